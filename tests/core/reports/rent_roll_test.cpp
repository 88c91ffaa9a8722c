// The rent roll: rent due by the tenant list, rent received by the journal,
// the month a row is for, the arrears, the carry from the year before and the
// roll's print file.

#include "core/reports/rent_roll.h"

#include <algorithm>
#include <filesystem>

#include "core/books/ctrl_file.h"
#include "core/books/file_ops.h"
#include "core/books/swk_file.h"
#include "core/reports/rent_carry.h"
#include "core/reports/rent_roll_file.h"
#include "reports_fixture.h"

namespace morvane::testing {
namespace {

// A rent row of the tenant: credit 賃貸料 700 against the bank.
TSwkArray Rent(const std::string& monDay, const std::string& amount, const std::string& comnt) {
    // Each rent row has equal debit and credit. The refund case swaps the sides to count an amount
    // against a month.
    return Row(monDay, "100", amount, "700", amount, comnt);
}

// The states of the months 1..12: P paid, p partly, U unpaid, - not due.
std::string States(const RentRollTenant& t) {
    // One character per month 1 to 12, so a whole year compares as one string.
    std::string s;
    for (int m = 1; m <= 12; ++m) {
        const RentState st = t.Month(m).state;
        s += st == RentState::Paid     ? 'P'
             : st == RentState::Partly ? 'p'
             : st == RentState::Unpaid ? 'U'
                                       : '-';
    }
    return s;
}

struct RollCase {
    const char* name;
    std::vector<TTenantSyuArray> tenants;
    std::vector<TSwkArray> rows;
    // The last month the roll is built through. Arrears count only months up to it.
    int upTo;
    int tenant;  // 0-based, the one checked
    const char* states;
    Extended arrears;
    std::vector<int> arrearsMonths;
};

class RentRollTest : public ReportTest {};

// Worked cases: a full-width "２月分" paid on 03/10 is February's rent, leaving March's 80000 unpaid.
// 50000 with no month named goes to the date's month and leaves 30000. A 10000 refund named for
// January leaves 10000. April to September with two payments leaves 4 × 75000 = 300000. A
// 10/01--03/31 period makes months 1–3 and 10–12 due, 6 × 75000 = 450000. 160000 in January makes
// arrears 0, yet February still shows U and stays in arrearsMonths.
TEST_F(RentRollTest, DueReceivedStatesAndArrears) {
    const TTenantSyuArray yamada = Tenant("山田", "01/01--12/31", "80000", "");
    const RollCase cases[] = {
        {"paid on time",
         {yamada},
         {Rent("01/31", "80,000", "山田 1月分"), Rent("02/27", "80,000", "山田 2月分"),
          Rent("03/31", "80,000", "山田 3月分")},
         3,
         0,
         "PPP---------",
         0,
         {}},
        {"paid late, for the month named",
         {yamada},
         {Rent("01/31", "80,000", "山田 1月分"), Rent("03/10", "80,000", "山田 ２月分家賃")},
         3,
         0,
         "PPU---------",
         80000,
         {3}},
        {"paid in advance",
         {yamada},
         {Rent("01/25", "80,000", "山田 2月分")},
         1,
         0,
         "UP----------",
         80000,
         {1}},
        {"partly paid, by the date without a month named",
         {yamada},
         {Rent("01/31", "50,000", "山田 家賃")},
         1,
         0,
         "p-----------",
         30000,
         {1}},
        {"a refund counts against its month",
         {yamada},
         {Rent("01/31", "80,000", "山田 1月分"),
          Row("02/05", "700", "10,000", "100", "10,000", "山田 1月分 返金")},
         1,
         0,
         "p-----------",
         10000,
         {1}},
        {"contract from April to September",
         {Tenant("鈴木", "04/01--09/30", "75000", "")},
         {Rent("04/30", "75,000", "鈴木 4月分"), Rent("05/31", "75,000", "鈴木 5月分")},
         12,
         0,
         "---PPUUUU---",
         300000,
         {6, 7, 8, 9}},
        {"a period over the year end lets the months on both sides",
         {Tenant("鈴木", "10/01--03/31", "75000", "")},
         {},
         12,
         0,
         "UUU------UUU",
         450000,
         {1, 2, 3, 10, 11, 12}},
        {"rows beginning with another tenant's name go to the first tenant",
         {yamada, Tenant("山田太郎", "01/01--12/31", "60000", "")},
         {Rent("01/31", "60,000", "山田太郎 1月分")},
         1,
         1,
         "U-----------",
         60000,
         {1}},
        {"overpaid months make up for a short one",
         {yamada},
         {Rent("01/31", "160,000", "山田 家賃")},
         2,
         0,
         "PU----------",
         0,
         {2}},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The books are remade for each case so tenants and rows don't carry over.
        books = MakeYearBooks(dir.path().string(), "2016");
        Tenants(c.tenants);
        Open({}, c.rows);
        const RentRoll roll = BuildRentRoll(books, c.upTo);
        // Index 1 is checked in the prefix case: 山田太郎's row went to 山田, leaving 山田太郎 unpaid.
        const RentRollTenant& t = roll.tenants.at(static_cast<std::size_t>(c.tenant));
        EXPECT_EQ(States(t), c.states);
        EXPECT_EQ(t.arrears, c.arrears);
        EXPECT_EQ(t.arrearsMonths, c.arrearsMonths);
    }
}

TEST_F(RentRollTest, ARentChangeTakesTheNewRentAfterItsMonth) {
    Tenants({Tenant("山田", "01/01--12/31", "80000", "")});
    TenantDetail change;
    change.tenant = "山田";
    change.changeMonth = 6;
    change.rentAfter = 90000;
    // From month 7 the due rent is 90000. July receives 80000 and is partly paid, and with January
    // to May unpaid the arrears are 10000 + 5 × 80000.
    books.Details.tenants.push_back(change);
    Open({}, {Rent("06/30", "80,000", "山田 6月分"), Rent("07/31", "80,000", "山田 7月分")});
    const RentRoll roll = BuildRentRoll(books, 7);
    const RentRollTenant& t = roll.tenants[0];
    EXPECT_EQ(t.Month(6).due, 80000);
    EXPECT_EQ(t.Month(7).due, 90000);
    EXPECT_EQ(t.Month(7).state, RentState::Partly);
    EXPECT_EQ(t.arrears, 10000 + 5 * 80000);
    // roll.due is indexed by month minus one, so index 11 is December.
    EXPECT_EQ(roll.due[11], 90000);
}

TEST_F(RentRollTest, ACellKeepsTheRowsBehindItAndTheTotalsAddUp) {
    // Tenants with no period are due every month: February's due is 80000 + 50000.
    Tenants({Tenant("山田", "", "80000", ""), Tenant("佐藤", "", "50000", "")});
    Open({}, {Rent("01/31", "80,000", "山田 1月分"), Rent("01/31", "30,000", "佐藤 1月分"),
              Rent("02/10", "20,000", "佐藤 1月分の残り"), Rent("02/10", "9,999", "誰か 家賃")});
    const RentRoll roll = BuildRentRoll(books, 1);
    const RentCell& cell = roll.tenants[1].Month(1);
    ASSERT_EQ(cell.receipts.size(), 2u);
    EXPECT_EQ(cell.receipts[0].row, 1);
    EXPECT_EQ(cell.receipts[1].row, 2);
    EXPECT_EQ(cell.receipts[1].amount, 20000);
    EXPECT_EQ(cell.state, RentState::Paid);
    // January's received total is 80000 + 30000 + 20000, including the row dated in February.
    EXPECT_EQ(roll.received[0], 130000);
    EXPECT_EQ(roll.due[1], 130000);
    EXPECT_EQ(roll.arrears, 0);
}

TEST_F(RentRollTest, RowsOfTheClosingMonthHaveTheirOwnColumn) {
    Tenants({Tenant("山田", "12/01--12/31", "80000", "")});
    // 13/31 is the closing month. Its row fills column 13, so December stays Unpaid while the
    // arrears come to 0.
    Open({}, {Row("13/31", "100", "80,000", "700", "80,000", "山田 未収家賃")});
    const RentRoll roll = BuildRentRoll(books, 12);
    EXPECT_TRUE(roll.closingUsed);
    EXPECT_EQ(roll.tenants[0].Month(13).received, 80000);
    EXPECT_EQ(roll.tenants[0].Month(12).state, RentState::Unpaid);
    EXPECT_EQ(roll.tenants[0].arrears, 0);
}

TEST_F(RentRollTest, MarksForTheTenantListFollowTheCells) {
    Tenants({Tenant("鈴木", "04/01--12/31", "75000", "")});
    Open({}, {Rent("04/30", "75,000", "鈴木 4月分"), Rent("05/31", "70,000", "鈴木 5月分")});
    const std::array<std::string, 13> marks = RentMarks(BuildRentRoll(books, 6).tenants[0]);
    // Index 0 is blank and index m is month m. Months 1–3 are not due ("--"), April is paid, May's
    // 70000 of 75000 is partly paid, and June is unpaid. Months past upTo 6 stay blank.
    EXPECT_EQ(marks, (std::array<std::string, 13>{"", "--", "--", "--", "済", "一", "未", "", "",
                                                  "", "", "", ""}));
}

TEST(RentPlaceTest, TheMonthNamedOrTheMonthOfTheDate) {
    const struct {
        const char *monDay, *comnt;
        RentPlace place;
    } cases[] = {
        {"05/25", "山田 6月分", {0, 6}},     {"06/02", "山田 ６月", {0, 6}},
        {"03/10", "山田 家賃", {0, 3}},      {"09/10", "2016年3月分 山田", {0, 3}},
        {"01/10", "山田 12月分", {-1, 12}},  {"12/25", "山田 1月分", {1, 1}},
        {"12/25", "山田 2月分", {1, 2}},     {"12/25", "山田 3月分", {0, 3}},
        {"13/31", "山田 未収家賃", {0, 13}}, {"04/10", "山田 13月 106月", {0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comnt);
        // The place is {year offset, month}. A month named in the comment wins, in half- or
        // full-width digits. With no valid month named, as with "13月 106月", the date's month is
        // used, and 13/31 gives 13. On 01/10, "12月" is last year; on 12/25, "1月" and "2月" are next
        // year.
        EXPECT_EQ(PlaceOfRent(c.monDay, c.comnt), c.place);
    }
}

// Rent is paid at most two months ahead: named two months after its row it is
// this year's; three months after, it is the month of the year before.
TEST_F(RentRollTest, ARentNamedTwoMonthsAheadIsThisYearsAndThreeAheadLastYears) {
    const struct {
        const char *monDay, *comnt;
        RentPlace place;
        int month;  // the cell of this year that holds it, 0: the year before's arrears
    } cases[] = {
        {"04/25", "山田 6月分", {0, 6}, 6},    {"04/25", "鈴木 7月分", {-1, 7}, 0},
        {"10/28", "田中 12月分", {0, 12}, 12}, {"01/05", "佐藤 3月分", {0, 3}, 3},
        {"01/05", "高橋 4月分", {-1, 4}, 0},
    };
    std::vector<TTenantSyuArray> tenants;
    std::vector<TSwkArray> rows;
    for (const auto& c : cases) {
        // The first six bytes are the two-kanji surname in UTF-8, so each row finds its own
        // tenant.
        tenants.push_back(Tenant(std::string(c.comnt).substr(0, 6), "", "80000", ""));
        rows.push_back(Rent(c.monDay, "80,000", c.comnt));
    }
    std::sort(rows.begin(), rows.end(),
              [](const TSwkArray& a, const TSwkArray& b) { return a.MonDay < b.MonDay; });
    Tenants(tenants);
    Open({}, rows);
    const RentRoll roll = BuildRentRoll(books, 12);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(std::string(c.monDay) + " " + c.comnt);
        EXPECT_EQ(PlaceOfRent(c.monDay, c.comnt), c.place);
        const RentRollTenant& tenant = roll.tenants[i];
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(tenant.Month(m).received, m == c.month ? 80000 : 0) << m;
        // A rent placed in the year before fills no cell of this year and counts as openingPaid
        // instead.
        EXPECT_EQ(tenant.openingPaid, c.month == 0 ? 80000 : 0);
    }
}

// Two years on disk: 2015's closing arrears and its rent paid ahead for 2016.
class RentCarryTest : public ReportTest {
  protected:
    // The 2015 chart, tenant list and journal are written to disk after its folder is made, so
    // PreviousYearsCarry can read them.
    void SavePreviousYear(std::vector<TTenantSyuArray> tenants, std::vector<TSwkArray> rows) {
        Books previous = MakeYearBooks(dir.path().string(), "2015");
        SetStandardChart(previous);
        previous.TenantSyuArray = std::move(tenants);
        previous.TenantCount = static_cast<int>(previous.TenantSyuArray.size());
        SetJournal(previous, std::move(rows));
        ForceFileDir(previous.CtrlFile);
        previous.SwkFileVer = "2";
        WriteSwkFile(previous);
        WriteCtrlFile(previous);
    }
};

TEST_F(RentCarryTest, ArrearsAtTheYearEndOpenTheNextYear) {
    SavePreviousYear(
        {Tenant("山田", "11/01--12/31", "80000", ""),
         Tenant("去った人", "01/01--06/30", "50000", "")},
        {Rent("06/30", "20,000", "去った人 6月分"), Rent("11/30", "80,000", "山田 11月分"),
         Rent("12/25", "80,000", "山田 1月分")});
    Tenants({Tenant("山田", "01/01--12/31", "80000", "")});
    Open({}, {Rent("01/10", "50,000", "山田 12月分")});
    // 2015 山田: November paid, December unpaid, and the 12/25 row named "1月分" pays 2016 January
    // ahead. So the opening is 80000, the 01/10 "12月分" row pays 50000 of it, and 30000 stays as
    // month 0. The former tenant owed 6 × 50000 − 20000 = 280000 and stays in the roll though not
    // listed.
    const RentRoll roll = BuildRentRoll(books, 1, PreviousYearsCarry(dir.path().string(), books));
    ASSERT_EQ(roll.tenants.size(), 2u);
    const RentRollTenant& yamada = roll.tenants[0];
    // 2015: Dec unpaid (its Jan row paid 2016 ahead); 2016 pays 50,000 of it.
    EXPECT_EQ(yamada.opening, 80000);
    EXPECT_EQ(yamada.openingPaid, 50000);
    EXPECT_EQ(yamada.Month(1).state, RentState::Paid);
    EXPECT_EQ(yamada.Month(1).receipts.at(0).year, 2015);
    EXPECT_EQ(yamada.arrears, 30000);
    EXPECT_EQ(yamada.arrearsMonths, std::vector<int>{0});
    const RentRollTenant& former = roll.tenants[1];
    EXPECT_FALSE(former.listed);
    EXPECT_EQ(former.opening, 6 * 50000 - 20000);
    EXPECT_EQ(former.arrears, 280000);
    EXPECT_EQ(ArrearsLines(roll),
              (std::vector<std::string>{"山田\t前年\t30,000", "去った人\t前年\t280,000"}));
}

TEST_F(RentCarryTest, NoPreviousYearOpensWithNothing) {
    Tenants({Tenant("山田", "01/01--12/31", "80000", "")});
    Open({}, {});
    const RentCarry carry = PreviousYearsCarry(dir.path().string(), books);
    // With no 2015 folder on disk, nothing is carried.
    EXPECT_TRUE(carry.arrears.empty());
    EXPECT_TRUE(carry.advances.empty());
}

TEST_F(RentRollTest, PrintFileHoldsDueReceivedAndArrears) {
    Tenants({Tenant("山田", "11/01--12/31", "80000", "")});
    Open({}, {Rent("11/30", "80,000", "山田 11月分"), Rent("12/28", "30,000", "山田 12月分")});
    const RentRoll roll = BuildRentRoll(books, 12);
    // Each tenant gets a due line and a received line, and so do the totals. Arrears go on the
    // received line: 80000 − 30000 = 50000. EOCSVR counts 6.
    EXPECT_EQ(PrintFileBytes(RentRollPrintFile(books, roll), kToday),
              FileOf({"家賃台帳：12月迄     2016年,2016/01/30,",
                      "No,賃借人,区分,前年,1月,2月,3月,4月,5月,6月,7月,8月,9月,10月,11月,12月,決算,"
                      "滞納額,",
                      "1,\"山田\",予定,0,0,0,0,0,0,0,0,0,0,0,80000,80000,0,,",
                      ",\"\",入金,0,0,0,0,0,0,0,0,0,0,0,80000,30000,0,50000,",
                      ",\" * 合計 * \",予定,0,0,0,0,0,0,0,0,0,0,0,80000,80000,0,,",
                      ",\"\",入金,0,0,0,0,0,0,0,0,0,0,0,80000,30000,0,50000,", "EOCSVR,6,"}));
    const ReportGrid g = RentRollGrid(roll);
    // A month cell shows received over due. January, not due under a November start, shows
    // nothing.
    EXPECT_EQ(g.Cell(kRentFirstMonthCol + 11, 1), "30,000\n80,000");
    EXPECT_EQ(g.Cell(kRentFirstMonthCol, 1), "");
    EXPECT_EQ(g.Cell(kRentArrearsCol, 2), "50,000");
}

}  // namespace
}  // namespace morvane::testing
