// KOA220-1: 年分, 納税者, 依頼税理士等 and 損益計算書.

#include <cmath>

#include "core/books/code_sets.h"
#include "core/books/text_fields.h"
#include "core/engine/stmt_work.h"
#include "core/reports/etax_pages.h"
#include "core/reports/etax_values.h"

namespace morvane {

namespace {

// StmtWork index of the profit-and-loss line with this code prefix.
constexpr int Line(int prefix) {
    return prefix - 69;
}

// Boxes of one line each: 1..11 and 17..24 (12..16 are the chart's own accounts).
struct Box {
    const char* name;
    int prefix;
    // Boxes and Statement pass the negation of this flag as Yen's third argument.
    bool total;  // written even when 0
};

constexpr Box kIncomeBoxes[] = {{"ANF00080", 70, false},
                                {"ANF00090", 71, false},
                                {"ANF00100", 72, false},
                                {"ANF00110", 73, true}};
constexpr Box kExpenseBoxes[] = {{"ANF00130", 74, false}, {"ANF00140", 75, false},
                                 {"ANF00150", 76, false}, {"ANF00160", 77, false},
                                 {"ANF00170", 78, false}, {"ANF00180", 79, false},
                                 {"ANF00190", 80, false}};
constexpr Box kResultBoxes[] = {{"ANF00230", 88, true}, {"ANF00240", 89, false},
                                {"ANF00250", 90, true}, {"ANF00260", 91, false},
                                {"ANF00270", 92, true}, {"ANF00280", 93, false}};

// Adds one Yen box per entry of [first, last), in array order, reading the StmtWork value at the
// entry's line index; the array order becomes the element order in the group.
XmlElement Boxes(std::string group, const Box* first, const Box* last, const StmtWork& w) {
    XmlElement g = Group(std::move(group), {});
    for (const Box* b = first; b != last; ++b) g.Add(Yen(b->name, w[Line(b->prefix)], !b->total));
    return g;
}

// Each box refers to a taxpayer item by its identifier through RefIfHeld, in the order the group
// lists them.
XmlElement Taxpayer(const EtaxTaxpayer& t) {
    return Group("ANB00000",
                 {RefIfHeld(t, "ANB00010", "NOZEISHA_ADR"),
                  Group("ANB00020", {RefIfHeld(t, "ANB00030", "NOZEISHA_NM_KN"),
                                     RefIfHeld(t, "ANB00040", "NOZEISHA_NM")}),
                  RefIfHeld(t, "ANB00050", "SHOKUGYO"), RefIfHeld(t, "ANB00060", "NOZEISHA_TEL")});
}

XmlElement Accountant(const EtaxTaxpayer& t) {
    return Group("ANC00000",
                 {RefIfHeld(t, "ANC00010", "DAIRI_ADR"), RefIfHeld(t, "ANC00020", "DAIRI_NM"),
                  RefIfHeld(t, "ANC00030", "DAIRI_TEL")});
}

// 12..16: the chart's accounts 810..850 that have a name or an amount.
std::vector<XmlElement> ChartExpenses(const Books& books, const StmtWork& w) {
    std::vector<XmlElement> rows;
    for (int prefix = 81; prefix <= 85; ++prefix) {
        const std::string name = ChartLineName(books, std::to_string(prefix) + "0");
        const Extended amount = w[Line(prefix)];
        // A row is dropped only when the chart has no level-one line of that code and the amount
        // rounds to 0 yen. For example, 0.4 rounds to 0 and drops an unnamed row, while a named
        // line is kept even at 0.
        if (name.empty() && std::llround(amount) == 0)
            continue;
        rows.push_back(Group(
            "ANF00195", {Leaf("ANF00060", EtaxText(name, 10)), Yen("ANF00200", amount, false)}));
    }
    return rows;
}

XmlElement Expenses(const Books& books, const StmtWork& w) {
    XmlElement g = Boxes("ANF00120", std::begin(kExpenseBoxes), std::end(kExpenseBoxes), w);
    for (XmlElement& row : ChartExpenses(books, w)) g.Add(std::move(row));
    g.Add(Yen("ANF00210", w[Line(86)]));
    g.Add(Yen("ANF00220", w[Line(87)], false));
    return g;
}

XmlElement Statement(const Books& books, const StmtWork& w) {
    // The period is always 1 January to 31 December, because the figures are those of the whole
    // year.
    XmlElement inner =
        Group("ANF00010", {Group("ANF00020", {MonthDayElement("ANF00030", 1, 1),
                                              MonthDayElement("ANF00040", 12, 31)})});
    // 3 その他の収入 is the form's added income line, named as the chart names it.
    if (std::llround(w[Line(72)]) != 0)
        inner.Add(Leaf("ANF00050", EtaxText(ChartLineName(books, "720"), 10)));
    inner.Add(Boxes("ANF00070", std::begin(kIncomeBoxes), std::end(kIncomeBoxes), w));
    inner.Add(Expenses(books, w));
    // The result lines go straight into ANF00010, with no group of their own.
    for (const Box& b : kResultBoxes) inner.Add(Yen(b.name, w[Line(b.prefix)], !b.total));
    return Group("ANF00000", {std::move(inner)});
}

}  // namespace

// Scans CtrlArray in order and returns the first level-one entry whose trimmed code matches, so a
// later entry with the same code is never reached.
std::string ChartLineName(const Books& books, std::string_view code) {
    for (const TCtrlArray& a : books.CtrlArray)
        if (IsLevelOne(a) && Trim(a.Code) == code)
            return Trim(a.Name);
    return "";
}

XmlElement ProfitLossPage(const EtaxSources& s) {
    // The page holds the year, the taxpayer, the accountant and the statement, in that order.
    XmlElement page = Group("KOA220-1", {});
    page.Attribute("page", "1");
    page.Add(RefIfHeld(s.taxpayer, "ANA00000", "NENBUN"));
    page.Add(Taxpayer(s.taxpayer));
    page.Add(Accountant(s.taxpayer));
    page.Add(Statement(s.books, s.soneki));
    return page;
}

}  // namespace morvane
