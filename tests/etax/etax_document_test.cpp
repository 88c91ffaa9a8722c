// The e-Tax file of the demo year: valid against the official schemas, every
// reference resolved, and its boxes the statement's own figures.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

#include "core/books/errors.h"
#include "core/books/save_year.h"
#include "core/books/text_fields.h"
#include "core/engine/amounts.h"
#include "core/engine/statements.h"
#include "core/reports/etax_schemas.h"
#include "core/reports/etax_statement.h"
#include "core/reports/income_breakdown.h"
#include "core/reports/month_choice.h"
#include "etax/xsd_check.h"
#include "print/print_fixture.h"

namespace morvane::testing {

namespace {

// An absent or empty box counts as 0 yen. That is why the comparing tests first assert a non-zero
// figure, so they cannot pass as 0 == 0. Text that is not a number makes std::stoll throw and
// fails the test.
long long BoxYen(const std::string& xml, const std::string& name) {
    const std::string text = BoxText(xml, name);
    return text.empty() ? 0 : std::stoll(text);
}

// The search resumes one character after each hit, so overlapping hits count: "aa" in "aaa" gives
// 2.
int Count(const std::string& xml, const std::string& text) {
    int n = 0;
    for (auto at = xml.find(text); at != std::string::npos; at = xml.find(text, at + 1)) ++n;
    return n;
}

// The pattern needs a space before the name and '=' right after it. So Values(xml, "ID") does not
// pick up IDREF attributes, and the other way round.
std::set<std::string> Values(const std::string& xml, const std::string& attribute) {
    std::set<std::string> values;
    const std::regex re(" " + attribute + "=\"([^\"]*)\"");
    for (std::sregex_iterator i(xml.begin(), xml.end(), re), end; i != end; ++i)
        values.insert((*i)[1].str());
    return values;
}

// All tenants share the same figures (60,000 a month, 720,000 a year, 120,000 deposit). The
// exception is tenant 1, whose rent goes to 62,000 after month 6, giving 732,000 a year, plus a
// 60,000 renewal fee.
IncomeFormRow Tenant(int n) {
    IncomeFormRow r;
    r.kind = "アパート";
    r.use = "住宅用";
    r.location = "東京都杉並区1-2-3";
    r.tenantName = "借主" + std::to_string(n);
    r.from = {2015, 4};
    r.to = {2019, 3};
    r.area = "23.45㎡";
    r.monthly = 60000;
    r.annualRent = 720000;
    r.deposit = 120000;
    if (n == 1) {
        r.monthlyUntil = 6;
        r.monthlyAfter = 62000;
        r.annualRent = 732000;
        r.renewal = 60000;
    }
    return r;
}

// Page 2 of 16 tenants: two pages, 次葉合計 of the last one.
IncomeForm SixteenTenants() {
    IncomeForm form;
    for (int n = 1; n <= 16; ++n) {
        form.rows.push_back(Tenant(n));
        form.rentTotal += form.rows.back().annualRent;
        form.keyMoneyTotal += form.rows.back().renewal;
        form.depositTotal += form.rows.back().deposit;
    }
    return form;
}

// Builds on the demo year, fills the statement details and pads the fixed-asset register, so one
// Build() exercises every page of the form.
class EtaxDocumentTest : public DemoYearTest {
  protected:
    void SetUp() override {
        DemoYearTest::SetUp();
        StatementDetails& d = books.Details;
        d.ownerKana = "ﾓﾙｳﾞｧﾝ ﾀﾛｳ";
        d.occupation = "不動産賃貸業";
        d.accountant = {"東京都中野区4-5-6", "税理士　中野一郎", "03-3333-4444"};
        // Three rent payees are given, one more than the form's two rows.
        // PayeesBeyondTheFormsRowsAreToldAndLeftOut relies on the third being left out.
        d.rentPayees = {{"東京都", "地主A", "駐車場", 0, 0, 120000, 120000},
                        {"東京都", "地主B", "土地", 0, 0, 60000, 60000},
                        {"東京都", "地主C", "土地", 0, 0, 10000, 10000}};
        // The "&" in the payee name and the "<…>" with a line break in the notes test XML escaping
        // and multi-line text.
        d.interestPayees = {{"大阪府", "貸主 & 子", 1000000, 30000, 30000}};
        d.feePayees = {{"東京都中野区4-5-6", "中野一郎", 110000, 110000, 11231}};
        d.notes = {"<敷金> は預金で管理", "第2行"};
        d.etax = {"01101", "1234567890123456"};
        // 14 assets: the register runs onto a second page 3.
        const std::vector<FixedAsset> demo = books.Assets.assets;
        ASSERT_FALSE(demo.empty());
        // Copies cycle through the demo assets by index size % demo.size(). For example, with 5
        // demo assets the next copies are assets 0, 1, 2 … until there are 14.
        while (books.Assets.assets.size() < 14)
            books.Assets.assets.push_back(demo[books.Assets.assets.size() % demo.size()]);
    }

    // Every test using Build() gets the sixteen-tenant income form, not the one the books would
    // make.
    EtaxStatement Build() { return BuildEtaxStatement(books, SixteenTenants(), kPrintDate); }
};

// The whole document is checked with xmllint against the form schema. When xmllint is absent, ran
// is false and the assertion names the package to install.
TEST_F(EtaxDocumentTest, ValidatesAgainstTheFormSchemaWithTheRegistration) {
    const EtaxStatement statement = Build();
    const XsdResult result = ValidateEtaxDocument(statement.xml, root.path().string());
    ASSERT_TRUE(result.ran) << "xmllint が見つかりません: libxml2-utils を入れてください "
                               "(scripts/packages.txt)";
    EXPECT_TRUE(result.valid) << result.output;
}

// The procedure and the form name the versions of the return year, which the e-Tax
// software reads them as; a year whose versions are not known is written with the
// last known ones and the user is told. 2025's document is valid in its procedure.
TEST_F(EtaxDocumentTest, TheVersionsAreThoseOfTheReturnYear) {
    // Known return years carry their own procedure version. 2026 and 2016 fall back to 25.0.0 and
    // must come with a note that starts with the year. The form element KOA220 is version 8.0 in
    // every case.
    const struct {
        const char* year;
        const char* procedure;
        bool known;
    } years[] = {{"2023", "23.1.1", true},
                 {"2024", "24.0.1", true},
                 {"2025", "25.0.0", true},
                 {"2026", "25.0.0", false},
                 {"2016", "25.0.0", false}};
    for (const auto& y : years) {
        SCOPED_TRACE(y.year);
        SetTargetYear(books, y.year);
        const EtaxStatement statement = Build();
        EXPECT_EQ(Count(statement.xml, "<RKO0010 VR=\"" + std::string(y.procedure) + "\""), 1);
        EXPECT_EQ(Count(statement.xml, "<KOA220 VR=\"8.0\""), 1);
        EXPECT_EQ(statement.versionNote.empty(), y.known) << statement.versionNote;
        if (!y.known) {
            EXPECT_EQ(statement.versionNote.rfind(std::string(y.year) + "年分の e-Tax の", 0), 0u);
        }
    }
    // Only the 2025 document is also checked against the full income-tax procedure schema.
    SetTargetYear(books, "2025");
    const XsdResult result = ValidateIncomeTaxDocument(Build().xml, root.path().string());
    ASSERT_TRUE(result.ran) << "xmllint is missing";
    EXPECT_TRUE(result.valid) << result.output;
}

// The program checks each document against the schemas before it writes the file:
// a box the schema refuses stops the writing with the first error; without the
// registration the taxpayer part is left to e-Taxソフト.
TEST_F(EtaxDocumentTest, TheProgramRefusesADocumentTheSchemaRefuses) {
    // The untouched document has no fault, shown by an empty string. Replacing the NOZEISHA_YAGO
    // text with 31 x's makes it one the schema refuses. The fault must name the element and give a
    // line, and RequireValidEtax turns that fault into an IoError.
    const std::string xml = Build().xml;
    EXPECT_EQ(EtaxSchemaFault(xml, EtaxSchema::Statement), "");
    const std::string longName = std::regex_replace(xml, std::regex("(<NOZEISHA_YAGO[^>]*>)[^<]*<"),
                                                    "$1" + std::string(31, 'x') + "<");
    ASSERT_NE(longName, xml);
    const std::string fault = EtaxSchemaFault(longName, EtaxSchema::Statement);
    EXPECT_NE(fault.find("NOZEISHA_YAGO"), std::string::npos) << fault;
    EXPECT_NE(fault.find(" 行目: "), std::string::npos) << fault;
    EXPECT_THROW(RequireValidEtax(longName, EtaxSchema::Statement, kEtaxStatementName), IoError);

    // With empty registration details, the document fails the registered statement schema but
    // passes the unregistered one.
    books.Details.etax = {};
    const std::string unregistered = Build().xml;
    EXPECT_NE(EtaxSchemaFault(unregistered, EtaxSchema::Statement), "");
    EXPECT_EQ(EtaxSchemaFault(unregistered, EtaxSchema::StatementUnregistered), "");
}

// Without the registration, exactly one validity error is reported, and it concerns ZEIMUSHO.
TEST_F(EtaxDocumentTest, WithoutTheRegistrationTheTaxpayerPartLacksTheTaxOffice) {
    books.Details.etax = {};
    const XsdResult result = ValidateEtaxDocument(Build().xml, root.path().string());
    ASSERT_TRUE(result.ran) << "xmllint が見つかりません: libxml2-utils を入れてください";
    EXPECT_FALSE(result.valid);
    EXPECT_NE(result.output.find("ZEIMUSHO"), std::string::npos) << result.output;
    EXPECT_EQ(Count(result.output, "Schemas validity error"), 1) << result.output;
}

// Three references are required outright; after that, every IDREF value must appear among the ID
// values.
TEST_F(EtaxDocumentTest, EveryReferenceNamesAnItemOfTheTaxpayerPart) {
    const std::string xml = Build().xml;
    const std::set<std::string> refs = Values(xml, "IDREF");
    const std::set<std::string> ids = Values(xml, "ID");
    EXPECT_TRUE(refs.contains("NENBUN") && refs.contains("NOZEISHA_NM_KN") &&
                refs.contains("DAIRI_TEL"));
    for (const std::string& ref : refs) EXPECT_TRUE(ids.contains(ref)) << ref;
}

TEST_F(EtaxDocumentTest, PageOneHoldsTheProfitAndLossFigures) {
    const std::string xml = Build().xml;
    const StmtWork w = ComputeProfitAndLoss(books, 13);
    ASSERT_NE(std::llround(w[1]), 0);
    ASSERT_NE(std::llround(w[23]), 0);
    const struct {
        const char* box;
        int line;
    } cases[] = {{"ANF00080", 1},  {"ANF00090", 2},  {"ANF00100", 3},  {"ANF00110", 4},
                 {"ANF00130", 5},  {"ANF00140", 6},  {"ANF00150", 7},  {"ANF00160", 8},
                 {"ANF00170", 9},  {"ANF00180", 10}, {"ANF00190", 11}, {"ANF00210", 17},
                 {"ANF00220", 18}, {"ANF00230", 19}, {"ANF00240", 20}, {"ANF00250", 21},
                 {"ANF00260", 22}, {"ANF00270", 23}, {"ANF00280", 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(BoxYen(xml, c.box), std::llround(w[c.line]));
    }
}

// line() finds a balance-sheet line by its trimmed code. An empty opening entry means the form has
// only a closing box for that code, so only KinEndF is compared.
TEST_F(EtaxDocumentTest, PageFourHoldsBothColumnsOfTheBalanceSheet) {
    const std::string xml = Build().xml;
    const StatementFigures f = ComputeStatements(books, 13);
    auto line = [&](const std::string& code) {
        for (const TTaisyakuArray& l : f.taisyaku)
            if (Trim(l.Code) == code)
                return l;
        ADD_FAILURE() << "no line " << code;
        return TTaisyakuArray{};
    };
    ASSERT_NE(std::llround(line("340").KinEndF), 0);
    const struct {
        const char* code;
        const char* opening;  // "" where the form has no opening box
        const char* closing;
    } cases[] = {{"100", "ANG00060", "ANG00280"}, {"110", "ANG00070", "ANG00290"},
                 {"200", "ANG00160", "ANG00380"}, {"250", "ANG00210", "ANG00430"},
                 {"270", "ANG00230", "ANG00450"}, {"330", "", "ANG00470"},
                 {"340", "ANG00250", "ANG00480"}, {"400", "ANG00530", "ANG00610"},
                 {"420", "ANG00550", "ANG00630"}, {"610", "", "ANG00650"},
                 {"620", "ANG00570", "ANG00660"}, {"630", "", "ANG00670"},
                 {"640", "ANG00580", "ANG00680"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const TTaisyakuArray l = line(c.code);
        if (*c.opening) {
            EXPECT_EQ(BoxYen(xml, c.opening), std::llround(l.KinBgnF));
        }
        EXPECT_EQ(BoxYen(xml, c.closing), std::llround(l.KinEndF));
    }
}

// Unlike Build(), this uses the income form made from the books' own tenants. It expects one
// ANF00340 row per tenant and reads the totals from grid row TenantCount + 1. Each cell is
// right-aligned text, parsed back into an amount before comparing.
TEST_F(EtaxDocumentTest, PageTwoOfTheBooksHoldsTheIncomeBreakdownsTotals) {
    const MonthChoice year = WholeYearChoice();
    const std::optional<ReportGrid> grid = BuildIncomeBreakdown(books, messages, year);
    const std::optional<IncomeForm> form = BuildIncomeForm(books, messages);
    ASSERT_TRUE(grid && form);
    const std::string xml = BuildEtaxStatement(books, form, kPrintDate).xml;
    EXPECT_EQ(Count(xml, "<ANF00340>"), books.TenantCount);
    const int total = books.TenantCount + 1;
    const struct {
        const char* box;
        int column;  // of the income breakdown: rent, key money, other, deposits
    } cases[] = {{"ANF00570", 5}, {"ANF00580", 6}, {"ANF00590", 7}, {"ANF00600", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(BoxYen(xml, c.box),
                  std::llround(ParseAmount(RightAlignPlain(grid->Cell(c.column, total), 0))));
    }
}

// Sixteen tenants fill two KOA220-2 pages. ANF00553 holds the annual rent of the last tenant,
// 720,000, and ANF00570 holds the total of all sixteen, 11,532,000. The 14 padded assets likewise
// fill two KOA220-3 pages with 14 ANF00890 rows.
TEST_F(EtaxDocumentTest, RowsRunOntoFurtherPagesWithTheirTotalOnTheFirst) {
    const std::string xml = Build().xml;
    EXPECT_EQ(Count(xml, "<KOA220-2 "), 2);
    EXPECT_EQ(Count(xml, "<ANF00340>"), 16);
    const IncomeForm form = SixteenTenants();
    EXPECT_EQ(BoxYen(xml, "ANF00553"), std::llround(form.rows[15].annualRent));
    EXPECT_EQ(BoxYen(xml, "ANF00570"), std::llround(form.rentTotal));
    EXPECT_EQ(Count(xml, "<KOA220-3 "), 2);
    EXPECT_EQ(Count(xml, "<ANF00890>"), 14);
}

// Only two of the three rent payees get a row, and the one omission names the rent breakdown. The
// "&" and "<>" come out escaped, and the notes keep their line break.
TEST_F(EtaxDocumentTest, PayeesBeyondTheFormsRowsAreToldAndLeftOut) {
    const EtaxStatement statement = Build();
    EXPECT_EQ(Count(statement.xml, "<ANF01160>"), 2);
    ASSERT_EQ(statement.omitted.size(), 1u);
    EXPECT_NE(statement.omitted[0].find("地代家賃の内訳"), std::string::npos);
    EXPECT_EQ(BoxText(statement.xml, "ANF01290"), "貸主 &amp; 子");
    EXPECT_EQ(BoxText(statement.xml, "ANG00690"), "&lt;敷金&gt; は預金で管理\n第2行");
}

// With empty details apart from the registration, no assets and no income form, pages 2 and 3 are
// left out entirely and the document still validates.
TEST_F(EtaxDocumentTest, WithoutPageTwoOrDetailsTheDocumentStillValidates) {
    books.Details = StatementDetails{};
    books.Details.etax = {"01101", "1234567890123456"};
    books.Assets.assets.clear();
    const EtaxStatement statement = BuildEtaxStatement(books, std::nullopt, kPrintDate);
    EXPECT_EQ(Count(statement.xml, "<KOA220-2"), 0);
    EXPECT_EQ(Count(statement.xml, "<KOA220-3"), 0);
    const XsdResult result = ValidateEtaxDocument(statement.xml, root.path().string());
    ASSERT_TRUE(result.ran) << "xmllint が見つかりません: libxml2-utils を入れてください";
    EXPECT_TRUE(result.valid) << result.output;
}

}  // namespace

}  // namespace morvane::testing
