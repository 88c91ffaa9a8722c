// KOA220-2: 不動産所得の収入の内訳, 15 rows a page; 計 and 次葉合計 on the first.

#include <cmath>

#include "core/books/let_area.h"

#include "core/reports/etax_pages.h"
#include "core/reports/etax_values.h"

namespace morvane {

namespace {

XmlElement Period(const IncomeFormRow& r) {
    XmlElement g = Group("ANF00400", {});
    // A period end whose year is 0 or less is left out, so an open-ended term gives only the start
    // box.
    if (r.from.year > 0)
        g.Add(EraMonthElement("ANF00410", r.from.year, r.from.month));
    if (r.to.year > 0)
        g.Add(EraMonthElement("ANF00420", r.to.year, r.to.month));
    return g;
}

// The box takes seven digits and two decimals (ANF00430-8-0Rtype).
constexpr int kAreaDecimals = 2;

// 貸付面積 as the number the box takes, rounded half up to two decimals; none
// for a text that is no number of ㎡.
std::string AreaNumber(const std::string& area) {
    // IncomeAreaNotes compares this rounded text with ReadLetArea's metres to tell when the box
    // changes the area.
    return RoundedMetres(ReadLetArea(area).metres, kAreaDecimals);
}

XmlElement Rent(const IncomeFormRow& r) {
    XmlElement g = Group("ANF00450", {});
    // With monthlyUntil set, the rent splits: months 1..monthlyUntil at monthly and from
    // monthlyUntil + 1 at monthlyAfter, so monthlyUntil 6 writes the month boxes 6 and 7.
    // Otherwise only the monthly amount is written.
    if (r.monthlyUntil > 0) {
        g.Add(Leaf("ANF00460", std::to_string(r.monthlyUntil)));
        g.Add(Yen("ANF00470", r.monthly));
        g.Add(Leaf("ANF00480", std::to_string(r.monthlyUntil + 1)));
        g.Add(Yen("ANF00490", r.monthlyAfter));
    } else {
        g.Add(Yen("ANF00470", r.monthly));
    }
    g.Add(Yen("ANF00500", r.annualRent, false));
    return g;
}

XmlElement Row(const IncomeFormRow& r) {
    return Group("ANF00340",
                 {Leaf("ANF00350", EtaxText(r.kind, 10)), Leaf("ANF00355", EtaxText(r.use, 10)),
                  Leaf("ANF00360", EtaxText(r.location, 0)),
                  Group("ANF00370", {Leaf("ANF00380", EtaxText(r.tenantAddress, 0)),
                                     Leaf("ANF00390", EtaxText(r.tenantName, 0))}),
                  Period(r), Leaf("ANF00430", AreaNumber(r.area)),
                  Group("ANF00440", {Rent(r), Yen("ANF00510", r.reikin),
                                     Yen("ANF00520", r.kenrikin), Yen("ANF00530", r.renewal),
                                     Yen("ANF00540", r.other), Yen("ANF00550", r.deposit)})});
}

// 次葉合計: the rows of the pages after the first.
XmlElement NextPages(const std::vector<IncomeFormRow>& rows) {
    if (rows.size() <= kIncomeRowsPerPage)
        return Group("ANF00551", {});
    Extended rent = 0, key = 0, other = 0, deposit = 0;
    for (std::size_t i = kIncomeRowsPerPage; i < rows.size(); ++i) {
        rent += rows[i].annualRent;
        // 礼金, 権利金 and renewal go together into one key-money sum for each row past the first page.
        key += rows[i].reikin + rows[i].kenrikin + rows[i].renewal;
        other += rows[i].other;
        deposit += rows[i].deposit;
    }
    return Group("ANF00551", {Leaf("ANF00552", "次葉合計"), Yen("ANF00553", rent, false),
                              Yen("ANF00554", key, false), Yen("ANF00555", other, false),
                              Yen("ANF00556", deposit, false)});
}

XmlElement Totals(const IncomeForm& f) {
    // 計 takes the form's own totals over all rows instead of summing the rows here.
    return Group("ANF00560",
                 {Yen("ANF00570", f.rentTotal, false), Yen("ANF00580", f.keyMoneyTotal, false),
                  Yen("ANF00590", f.otherTotal, false), Yen("ANF00600", f.depositTotal, false)});
}

XmlElement Head(const EtaxTaxpayer& t, int page) {
    XmlElement e =
        Group("KOA220-2", {RefIfHeld(t, "ANF00288", "NENBUN"),
                           Group("ANF00290", {RefIfHeld(t, "ANF00300", "NOZEISHA_NM_KN"),
                                              RefIfHeld(t, "ANF00310", "NOZEISHA_NM")})});
    e.Attribute("page", std::to_string(page));
    return e;
}

}  // namespace

std::vector<std::string> IncomeAreaNotes(const IncomeForm& form) {
    std::vector<std::string> notes;
    // At most one note per row, checked in order: an area that is no number of ㎡, then an area the
    // two-decimal box changes (for example, 12.345 is boxed as 12.35), then a shared area.
    for (const IncomeFormRow& r : form.rows) {
        const std::string who = "賃借人「" + r.tenantName + "」の貸付面積";
        const LetArea area = ReadLetArea(r.area);
        if (!area.fault.empty())
            notes.push_back(who + " " + r.area + " は㎡の数でないので、e-Tax には書きません（" +
                            area.fault + "）。");
        else if (const std::string boxed = AreaNumber(r.area); boxed != area.metres)
            notes.push_back(who + " " + area.metres + "㎡ は、e-Tax の欄が小数2桁までなので " +
                            boxed + " と書きます（四捨五入）。");
        else if (r.areaShared)
            notes.push_back(who +
                            "がありません（物件の面積は貸室が複数あるので使いません）。"
                            "賃借人設定の「決算書の明細」で部屋の面積を入れてください。");
    }
    return notes;
}

std::vector<XmlElement> IncomePages(const EtaxSources& s) {
    std::vector<XmlElement> pages;
    // Without an income form there are no pages at all.
    if (!s.income)
        return pages;
    const IncomeForm& form = *s.income;
    auto rowPages = SplitPages(form.rows, kIncomeRowsPerPage);
    // An empty row list still yields one page, which holds 次葉合計 and 計.
    if (rowPages.empty())
        rowPages.emplace_back();
    for (std::size_t p = 0; p < rowPages.size(); ++p) {
        XmlElement income = Group("ANF00330", {});
        for (const IncomeFormRow& r : rowPages[p]) income.Add(Row(r));
        // Only page 1 carries 次葉合計 and 計.
        if (p == 0)
            income.Add(NextPages(form.rows)).Add(Totals(form));
        // Head makes the page element with the taxpayer boxes and the page number; the rows group
        // is then added to it.
        pages.push_back(Head(s.taxpayer, static_cast<int>(p) + 1).Add(std::move(income)));
    }
    return pages;
}

}  // namespace morvane
