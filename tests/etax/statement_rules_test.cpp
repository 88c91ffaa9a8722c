// What the law does not let the statement take, on the demo year: a deduction
// the law has no amount for, 専従者給与 below business scale, 貸付面積 that is no
// number of ㎡ or a building's area on a room, the land interest of page 1. Each
// as page 1 (its red lines and figures), the e-Tax file and its messages show it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/books/business_scale.h"
#include "core/books/details_file.h"
#include "core/books/encoding.h"
#include "core/books/errors.h"
#include "core/books/let_area.h"
#include "core/engine/statements.h"
#include "core/reports/etax_pages.h"
#include "core/reports/etax_statement.h"
#include "core/reports/income_form.h"
#include "core/reports/statement_checks.h"
#include "etax/xsd_check.h"
#include "print/print_fixture.h"

namespace morvane::testing {

namespace {

// kDeduction indexes the figures in f.soneki, while kInterest and kIncomeBefore index the figures
// ComputeProfitAndLoss returns.
constexpr int kInterest = 9, kIncomeBefore = 21, kDeduction = 22;

// Each line ends with "\n", so an empty list gives "" and a single message "a" gives "a\n"; the
// substring checks below work whatever the separator.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// One rule case: a change to the demo books, the three page-1 figures expected after it (rounded
// to whole yen), and a piece of the message expected.
struct Case {
    const char* name;
    std::function<void(Books&)> change;
    long long familyWages;   // line 890 as page 1 shows it
    long long deduction;     // line 910
    long long landInterest;  // line 930 and ANF00280
    const char* told;        // on page 1 in red and by check; "" for nothing
};

// A journal row that pays 専従者給与 from account 111, with the same amount on the debit side (890) and
// the credit side, so the books stay balanced.
TSwkArray FamilyWages(const char* amount) {
    TSwkArray r;
    r.SerNo = "900";
    r.MonDay = "12/25";
    r.KariCode = "890";
    r.KariName = "専従者給与";
    r.KariKin = amount;
    r.KasiCode = "111";
    r.KasiName = "みなと銀行";
    r.KasiKin = amount;
    r.Comnt = "山田 太郎 専従者給与";
    return r;
}

// Needs at least three rows in SwkArray and SwkCount equal to its size; SwkCount is raised with
// the insert, so code that reads SwkCount rows sees the new row.
void AddRow(Books& b, const TSwkArray& row) {
    b.SwkArray.insert(b.SwkArray.begin() + b.SwkCount - 3, row);  // before the closing rows
    ++b.SwkCount;
}

// Sets the year, the chosen deduction text and its amount together, because a choice is allowed in
// some years and not others: 55万円 is taken in 2020 but refused in 2019.
void Deduction(Books& b, const char* year, const char* choice, long long amount) {
    b.TargetYear = year;
    b.BlueDeduction = choice;
    b.DeductionAmount = static_cast<Extended>(amount);
    b.Details.scaleDeclared = true;  // the guideline does not cap it
}

class StatementRulesTest : public DemoYearTest {
  protected:
    // Builds the income form first and the e-Tax statement from it, with messages silenced; it
    // reads the fixture's current books, so it must come after a case's change.
    EtaxStatement Etax() {
        SilentMessages silent;
        return BuildEtaxStatement(books, BuildIncomeForm(books, silent), kPrintDate);
    }
};

TEST_F(StatementRulesTest, WhatTheLawDoesNotAllowIsNeitherTakenNorFiledUnsaid) {
    const Case cases[] = {
        {"99万円 is no amount of the law", [](Books& b) { Deduction(b, "2016", "99万円", 990000); },
         0, 0, 0,
         "青色申告控除額 \"99万円\" は2016年分の青色申告特別控除の額（なし・10万円・65万円）"},
        {"75万円 in 2024", [](Books& b) { Deduction(b, "2024", "75万円", 750000); }, 0, 0, 0,
         "は2024年分の青色申告特別控除の額（なし・10万円・55万円・65万円）ではありません"},
        {"55万円 before 2020", [](Books& b) { Deduction(b, "2019", "55万円", 550000); }, 0, 0, 0,
         "2019年分の青色申告特別控除の額（なし・10万円・65万円）"},
        {"55万円 from 2020", [](Books& b) { Deduction(b, "2020", "55万円", 550000); }, 0, 550000, 0,
         ""},
        {"専従者給与 below business scale", [](Books& b) { AddRow(b, FamilyWages("300,000")); }, 0,
         100000, 0,
         "専従者給与 300,000円 は、貸付けが事業的規模（おおむね5棟10室以上）でないので"
         "必要経費になりません（所得税法57条）"},
        {"専従者給与 at business scale",
         [](Books& b) {
             AddRow(b, FamilyWages("300,000"));
             b.Details.properties[0].rooms = 8;  // 8 + 2 rooms: ten
         },
         300000, 100000, 0, ""},
        {"land interest given in the details", [](Books& b) { b.Details.landInterest = 120000; }, 0,
         100000, 120000, ""},
        {"land interest above the interest", [](Books& b) { b.Details.landInterest = 9999999; }, 0,
         100000, 9999999,
         "土地等を取得するために要した負債の利子 9,999,999円 が損益計算書の借入金利子"},
        {"a property's area that is no number of ㎡",
         [](Books& b) { b.Details.properties[1].area = "約120㎡"; }, 0, 100000, 0,
         "物件 2 の貸付面積 \"約120㎡\" は㎡の数ではありません"},
    };
    // A copy of the demo books taken once; each case restores it first, so no case's change leaks
    // into the next.
    const Books demo = books;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        books = demo;
        c.change(books);
        const StatementFigures f = ComputeStatements(books, 13);
        // Each figure is rounded with llround before it is compared, so a fractional Extended such
        // as 99999.6 compares as 100000.
        EXPECT_EQ(std::llround(f.soneki[kFamilyWagesLine]), c.familyWages);
        EXPECT_EQ(std::llround(f.soneki[kDeduction]), c.deduction);
        EXPECT_EQ(std::llround(f.soneki[kLandInterestLine]), c.landInterest);
        // The balance sheet's lines add up to its totals whatever page 1 leaves out.
        Extended right = 0, left = 0;
        for (int i = 0; i < kLineAssetTotal; ++i) left += f.taisyaku[i].KinEndF;
        for (int i = kLineFirstLiability; i < kLineRightTotal; ++i) right += f.taisyaku[i].KinEndF;
        EXPECT_EQ(std::llround(left), std::llround(f.taisyaku[kLineAssetTotal].KinEndF));
        EXPECT_EQ(std::llround(right), std::llround(f.taisyaku[kLineRightTotal].KinEndF));
        // All findings in one text: the statement mismatches one per line, then the deduction
        // message if any; a case expecting "" needs both to be empty.
        const std::string told =
            Joined(StatementMismatches(books)) + DeductionNotAllowed(books).value_or("");
        if (*c.told)
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
        else
            EXPECT_EQ(told, "");
        // The e-Tax file is compared only when the deduction choice has no fault; the next test
        // shows that writing the file throws ConversionError for such a choice.
        if (DeductionChoiceFault(books).empty()) {
            const std::string xml = Etax().xml;
            // A zero expected figure means the box is empty or absent, since BoxText returns ""
            // for both; otherwise the box holds the plain yen number without commas, e.g.
            // "550000".
            EXPECT_EQ(BoxText(xml, "ANF00260"), c.deduction ? std::to_string(c.deduction) : "");
            EXPECT_EQ(BoxText(xml, "ANF00280"),
                      c.landInterest ? std::to_string(c.landInterest) : "");
            EXPECT_EQ(BoxText(xml, "ANF00240"), c.familyWages ? std::to_string(c.familyWages) : "");
        }
    }
    // Guards the cases' premises on the demo: its interest is above 120,000, so that land interest
    // fits, and its income before the deduction is above 550,000, so the 55万円 case can be taken
    // whole.
    EXPECT_GT(std::llround(ComputeProfitAndLoss(demo, 13)[kInterest]), 120000);
    EXPECT_GT(std::llround(ComputeProfitAndLoss(demo, 13)[kIncomeBefore]), 550000);
}

TEST_F(StatementRulesTest, TheFileIsRefusedForADeductionTheLawDoesNotHave) {
    Deduction(books, "2016", "99万円", 990000);
    // With the line number set, the finding names the control file, its 10th line and its third
    // field, and says the calculation goes on with no deduction.
    books.DeductionLineNo = 10;
    EXPECT_EQ(
        DeductionChoiceFinding(books),
        books.CtrlFile +
            " の 10 行目、3 番目の項目: 青色申告控除額 \"99万円\" は2016年分の青色申告特別控除の"
            "額（なし・10万円・65万円）ではありません。控除なしで計算します。初期設定で選び直"
            "してください。");
    RecordingMessages told;
    // Writing the file with such a choice is refused with ConversionError rather than filed
    // without the deduction.
    EXPECT_THROW(WriteEtaxStatement(books, told, Folder(), kPrintDate), ConversionError);
}

// Page 2's 貸付面積: the number of ㎡ exact as far as the box's two decimals go,
// each tenant's room, never the building's on every room.
TEST_F(StatementRulesTest, EachTenantRowCarriesItsOwnAreaAsTheBoxTakesIt) {
    const struct {
        const char* property;  // of つばき荘 (2 rooms: 鈴木 and 田中商店)
        const char* suzuki;    // 鈴木's room; "" for none
        const char* box;       // ANF00430 of 鈴木's row; "" for none
        const char* note;      // what writing the file tells; "" for nothing
    } cases[] = {
        {"1,200㎡", "1,200㎡", "1200", ""},
        {"120㎡", "150.555㎡", "150.56",
         "150.555㎡ は、e-Tax の欄が小数2桁までなので 150.56 と書きます"},
        {"120㎡", "8台", "", "8台 は㎡の数でないので、e-Tax には書きません"},
        {"500㎡", "", "",
         "賃借人「鈴木　花子」の貸付面積がありません（物件の面積は貸室が複数あるので"},
        {"120㎡", "52.25", "52.25", ""},
    };
    // Restored before each case, as in the first test.
    const Books demo = books;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " " + c.suzuki);
        books = demo;
        // Only properties[1]'s area and 鈴木's room change per case; 田中商店's room keeps the demo's
        // value.
        books.Details.properties[1].area = c.property;
        for (TenantDetail& t : books.Details.tenants)
            if (t.tenant == "鈴木　花子")
                t.area = c.suzuki;
        SilentMessages silent;
        const std::optional<IncomeForm> form = BuildIncomeForm(books, silent);
        ASSERT_TRUE(form);
        const std::string xml = BuildEtaxStatement(books, form, kPrintDate).xml;
        // The search starts at 鈴木's first appearance in the document, so BoxText returns the first
        // ANF00430 at or after that point.
        const auto row = xml.find("鈴木　花子");
        ASSERT_NE(row, std::string::npos);
        const std::string box = BoxText(xml.substr(row), "ANF00430");
        // That box counts as 鈴木's only if it comes before the next <ANF00340>, or a later tenant's
        // area would be taken for his; for "8台" no box is in his row, so the expected "" holds. If
        // no ANF00340 follows, next is npos and any later box counts.
        const auto next = xml.find("<ANF00340>", row);
        EXPECT_EQ(xml.find("<ANF00430>", row) < next ? box : "", c.box);
        // When no note is expected, no note may mention 鈴木, though notes about other tenants may
        // still appear.
        const std::string notes = Joined(IncomeAreaNotes(*form));
        if (*c.note)
            EXPECT_NE(notes.find(c.note), std::string::npos) << notes;
        else
            EXPECT_EQ(notes.find("鈴木"), std::string::npos) << notes;
        // xmllint must have run, its output must name ZEIMUSHO, and it must not name ANF00430, so
        // every area that is written fits the box's type.
        const XsdResult valid = ValidateEtaxDocument(xml, root.path().string());
        ASSERT_TRUE(valid.ran);
        EXPECT_NE(valid.output.find("ZEIMUSHO"), std::string::npos) << "only the office is missing";
        EXPECT_EQ(valid.output.find("ANF00430"), std::string::npos) << valid.output;
    }
}

// ReadLetArea gives a plain decimal or a fault, and EnterLetArea gives the text kept with ㎡.
// Full-width digits and m2 read as ㎡ (１２０．５０ｍ２ becomes 120.5), an empty text is neither value nor
// fault, and 1,20 with a comma off a thousands' place is refused.
TEST(LetAreaTest, ANumberOfSquareMetresOrTheReasonItIsNone) {
    const struct {
        const char* text;
        const char* metres;
        const char* stored;  // what the details keep when it is entered
        const char* fault;
    } cases[] = {
        {"1,200㎡", "1200", "1200㎡", ""},
        {"150.555㎡", "150.555", "150.555㎡", ""},
        {"１２０．５０ｍ２", "120.5", "120.5㎡", ""},
        {"52.3 m2", "52.3", "52.3㎡", ""},
        {"9,999,999.99", "9999999.99", "9999999.99㎡", ""},
        {"", "", "", ""},
        {"8台", "", "", "台数・室数は「室数（区画）」に入れます"},
        {"約150㎡", "", "", "貸付面積は㎡の数だけを入れます"},
        {"52.3㎡×6", "", "", "貸付面積は㎡の数だけを入れます"},
        {"40坪", "", "", "坪は㎡に直します"},
        {"1,20㎡", "", "", "貸付面積は㎡の数だけを入れます"},
        {"9999999.995", "", "", "9,999,999.99㎡ までです"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const LetArea area = ReadLetArea(c.text);
        EXPECT_EQ(area.metres, c.metres);
        EXPECT_EQ(EnterLetArea(c.text).text, c.stored);
        if (*c.fault)
            EXPECT_NE(area.fault.find(c.fault), std::string::npos) << area.fault;
        else
            EXPECT_EQ(area.fault, "");
    }
    // RoundedMetres rounds at the given decimals with a 5 going up and drops trailing zeros:
    // 150.555 becomes 150.56, 150.554 becomes 150.55, 99.995 becomes 100.00 and then 100, and 0.5
    // and 12 stay as they are.
    for (auto [metres, rounded] : {std::pair{"150.555", "150.56"},
                                   {"150.554", "150.55"},
                                   {"99.995", "100"},
                                   {"12", "12"},
                                   {"0.5", "0.5"}})
        EXPECT_EQ(RoundedMetres(metres, 2), rounded) << metres;
}

// The room's area and the land interest are kept in the details file; a file
// without them is the bytes an older program wrote and reads.
TEST(DetailsFileAreaTest, TheRoomsAreaAndTheLandInterestReadBack) {
    StatementDetails d;
    d.properties = {{1, "アパート", PropertyUse::Housing, "横浜市", "500㎡", 1, 10}};
    d.tenants = {{"佐藤", 1, "", {}, {}, 0, 0, std::nullopt, ""}};
    // With no area and no land interest, the tenant's empty ninth field ends the bytes; find
    // returns the first ""\r\n, so it must also be the file's last four bytes.
    const std::string older = BuildDetailsFileBytes(d);
    EXPECT_EQ(older.find("\"\"\r\n"), older.size() - 4) << "nine fields on the tenant's line";
    // Setting both adds a field after that empty one, written in CP932, plus an L line carrying
    // the interest; parsing the new bytes gives back d whole.
    d.tenants[0].area = "50.25㎡";
    d.landInterest = 84000;
    const std::string bytes = BuildDetailsFileBytes(d);
    EXPECT_NE(bytes.find(Utf8ToCp932(",\"\",\"50.25㎡\"\r\n")), std::string::npos);
    EXPECT_NE(bytes.find("\r\nL,84000\r\n"), std::string::npos);
    EXPECT_EQ(ParseDetailsFileBytes(bytes, "決算書明細.txt"), d);
    // Parsing the older bytes leaves the area empty.
    EXPECT_EQ(ParseDetailsFileBytes(older, "決算書明細.txt").tenants[0].area, "");
    d.tenants[0].area = "8台";
    // An area that is no number of ㎡, such as 8台, stops the build with ConversionError.
    EXPECT_THROW(BuildDetailsFileBytes(d), ConversionError);
    // CarriedDetails does not keep the land interest: the 84000 here becomes 0.
    EXPECT_EQ(CarriedDetails(d).landInterest, 0);
}

}  // namespace

}  // namespace morvane::testing
