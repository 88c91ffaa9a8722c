/*
 * Tests for the profit-and-loss lines (soneki) and balance-sheet lines (taisyaku) built from the
 * chart and journal. ShowProfitAndLoss follows the screen's order: build the lines, add journal
 * rows for months 1..m into a StmtWork array, sum it, then copy it onto the lines.
 * ComputeStatements keeps the balance-sheet lines it returns and hands back the profit-and-loss
 * work array. The cases cover the blue-return deduction, family wages, refunds, opening capital,
 * proprietor accounts, the month limit, the line tables and the mapping of code prefixes to lines.
 */
#include "core/engine/statements.h"

#include <gtest/gtest.h>

#include "core/books/text_fields.h"
#include "core/engine/stmt_work.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

class EngineStatements : public ::testing::Test {
  protected:
    // This adds the sub-accounts the tests post to under the standard chart.
    void SetUp() override { SetStandardChart(books, {"701", "761", "7611", "1011"}); }

    // What the profit-and-loss screen does for the period up to month m.
    void ShowProfitAndLoss(int m) {
        // The lines must be built before CopyWorkToSoneki, which writes the summed figures into
        // them.
        soneki = BuildSonekiLines(books);
        StmtWork work{};
        // Months 1 to m. With m = 13 the closing period counts too, so the whole year is taken in.
        AddSwkToWork(books, StmtMode::Soneki, 1, m, work);
        SumStmtWork(books, StmtMode::Soneki, work);
        CopyWorkToSoneki(work, soneki);
    }
    // The balance-sheet lines up to month m, and the profit-and-loss figures.
    StmtWork ComputeStatements(int m) {
        // The qualified call reaches the library function and not this member of the same name.
        StatementFigures f = morvane::ComputeStatements(books, m);
        taisyaku = std::move(f.taisyaku);
        return f.soneki;
    }
    // Stored codes are padded (the line tables hold "700 "), so the search compares against
    // StoredCode. A missing line throws, which fails the test.
    const TSonekiArray& Soneki(const std::string& code) const {
        for (const auto& line : soneki)
            if (line.Code == StoredCode(code))
                return line;
        throw std::runtime_error("no line " + code);
    }
    const TTaisyakuArray& Taisyaku(const std::string& code) const {
        for (const auto& line : taisyaku)
            if (line.Code == StoredCode(code))
                return line;
        throw std::runtime_error("no line " + code);
    }

    Books books;
    std::vector<TSonekiArray> soneki;      // the profit-and-loss lines shown
    std::vector<TTaisyakuArray> taisyaku;  // the balance-sheet lines shown
};

struct DeductionCase {
    const char* name;
    const char* rent;
    RentalProperty let;  // what is let: 10 rooms, or 5 houses, are business scale
    Extended deduction;
    Extended diff;    // 880 差引金額
    Extended before;  // 900 控除前
    Extended taken;   // 910 控除額: never more than the income before it
    Extended after;   // 920 所得金額
};

// Expenses are 100,000 on 740, 150,000 on 761 and 50,000 on 7611. That makes 760 = 200,000 and 870
// = 300,000, so 880 is the rent minus 300,000. With a rent of 1,200,000, 880 is 900,000, 650,000
// is taken, and 920 is 250,000. Below business scale only 100,000 is taken, leaving 800,000. The
// amount taken never exceeds the income before it and is 0 on a loss.
TEST_F(EngineStatements, BlueReturnDeduction) {
    // Expenses 300,000 spread over a level-1 line, a sub-account and a
    // sub-sub-account; 専従者給与 only in the last case.
    const RentalProperty tenRooms{1, "アパート", PropertyUse::Housing, "", "", 1, 10};
    const RentalProperty fiveHouses{1, "貸家", PropertyUse::Housing, "", "", 5, 0};
    const RentalProperty nineRooms{1, "アパート", PropertyUse::Housing, "", "", 1, 9};
    const RentalProperty fourHousesTwoRooms{1, "貸家", PropertyUse::Housing, "", "", 4, 0};
    const RentalProperty fortyFiveLots{1, "駐車場", PropertyUse::NonHousing, "", "", 0, 45};
    const DeductionCase cases[] = {
        {"65万円, income above it", "1,200,000", tenRooms, 650000, 900000, 900000, 650000, 250000},
        {"65万円, income below it", "500,000", tenRooms, 650000, 200000, 200000, 200000, 0},
        {"65万円, income equal to it", "950,000", fiveHouses, 650000, 650000, 650000, 650000, 0},
        {"55万円, 9 rooms: 10万円", "1,200,000", nineRooms, 550000, 900000, 900000, 100000, 800000},
        {"65万円, 4 houses: 10万円", "1,200,000", fourHousesTwoRooms, 650000, 900000, 900000,
         100000, 800000},
        {"65万円, 45 lots of parking: 10万円", "1,200,000", fortyFiveLots, 650000, 900000, 900000,
         100000, 800000},
        {"10万円, a loss", "200,000", nineRooms, 100000, -100000, -100000, 0, -100000},
        {"10万円, no income", "300,000", nineRooms, 100000, 0, 0, 0, 0},
        {"なし", "1,200,000", tenRooms, 0, 900000, 900000, 0, 900000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetJournal appends, so the journal is emptied before each case.
        books.SwkArray.clear();
        books.SwkCount = 0;
        SetJournal(books, {
                              Row("01/31", "100", c.rent, "701", c.rent),
                              Row("03/01", "740", "100,000", "100", "100,000"),
                              Row("05/10", "761", "150,000", "100", "150,000"),
                              Row("13/31", "7611", "50,000", "100", "50,000"),
                          });
        // This is the deduction claimed. The cases show that the engine lowers it to 100,000 for
        // property under business scale, and to the income before the deduction.
        books.DeductionAmount = c.deduction;
        books.Details.properties = {c.let};
        ShowProfitAndLoss(13);
        EXPECT_EQ(Soneki("700").KingakF, ParseAmount(RightAlignPlain(c.rent, 0)));
        // The rent is the only income here, so the income total on 730 equals 700.
        EXPECT_EQ(Soneki("730").KingakF, Soneki("700").KingakF);
        EXPECT_EQ(Soneki("740").KingakF, 100000);
        EXPECT_EQ(Soneki("760").KingakF, 200000);
        EXPECT_EQ(Soneki("870").KingakF, 300000);
        EXPECT_EQ(Soneki("880").KingakF, c.diff);
        EXPECT_EQ(Soneki("900").KingakF, c.before);
        EXPECT_EQ(Soneki("910").KingakF, c.taken);
        EXPECT_EQ(Soneki("920").KingakF, c.after);
    }
}

// The 200,000 on 890 comes off 880's 1,000,000 to give 900 = 800,000. Then 800,000 − 650,000 =
// 150,000. Declaring business scale grants the full 650,000 with no properties listed.
TEST_F(EngineStatements, FamilyWagesComeOffBeforeTheDeduction) {
    SetJournal(books, {
                          Row("04/30", "100", "1,000,000", "700", "1,000,000"),
                          Row("04/30", "890", "200,000", "100", "200,000"),
                      });
    books.DeductionAmount = 650000;
    books.Details.scaleDeclared = true;
    ShowProfitAndLoss(13);
    EXPECT_EQ(Soneki("880").KingakF, 1000000);
    EXPECT_EQ(Soneki("890").KingakF, 200000);
    EXPECT_EQ(Soneki("900").KingakF, 800000);
    EXPECT_EQ(Soneki("920").KingakF, 150000);
}

// The 5,000 credited back to 750 is netted, 30,000 − 5,000 = 25,000, and not shown as income. 880
// falls to −25,000.
TEST_F(EngineStatements, RefundOfAnExpenseLowersTheLine) {
    SetJournal(books, {
                          Row("04/01", "750", "30,000", "100", "30,000"),
                          Row("05/01", "100", "5,000", "750", "5,000"),
                      });
    ShowProfitAndLoss(13);
    EXPECT_EQ(Soneki("750").KingakF, 25000);
    EXPECT_EQ(Soneki("880").KingakF, -25000);
}

// Opening cash of 300,000 and 100,000 on 400 make the opening capital on 620 equal to 300,000 −
// 100,000 = 200,000. The year's 50,000 profit appears on 630 at the close, so 640 is 100,000 +
// 200,000 + 50,000 = 350,000, matching the asset total on 340.
TEST_F(EngineStatements, OpeningCapitalAndClosingColumn) {
    Acc(books, "100").KisyuZanF = 300000;
    Acc(books, "400").KisyuZanF = 100000;
    SetJournal(books, {Row("04/25", "100", "50,000", "700", "50,000")});
    const StmtWork profitAndLoss = ComputeStatements(13);
    struct Line {
        const char* code;
        Extended begin, end;
    };
    const Line lines[] = {
        {"100", 300000, 350000}, {"340", 300000, 350000}, {"400", 100000, 100000},
        {"620", 200000, 200000}, {"630", 0, 50000},       {"640", 300000, 350000},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.code);
        EXPECT_EQ(Taisyaku(l.code).KinBgnF, l.begin);
        EXPECT_EQ(Taisyaku(l.code).KinEndF, l.end);
    }
    // Index 21 of the returned work array holds the year's 50,000 profit, so computing the balance
    // sheet leaves it in place.
    EXPECT_EQ(profitAndLoss[21], 50000);  // the profit-and-loss figures stay
}

// The 10,000 credited to 620 does not move its 300,000, and 610 keeps its opening 20,000 outside
// the capital. Cash ends at 300,000 + 10,000 − 4,000 + 1,000 = 307,000. 340 is that plus 330's
// 4,000, which is 311,000.
TEST_F(EngineStatements, ProprietorAccountsAndCapitalPostings) {
    Acc(books, "100").KisyuZanF = 300000;
    Acc(books, "610").KisyuZanF = 20000;  // 事業主借 stays out of the capital
    SetJournal(books, {
                          Row("04/01", "100", "10,000", "620", "10,000"),
                          Row("04/02", "330", "4,000", "100", "4,000"),
                          Row("04/03", "100", "1,000", "610", "1,000"),
                      });
    ComputeStatements(13);
    EXPECT_EQ(Taisyaku("620").KinBgnF, 300000);
    EXPECT_EQ(Taisyaku("620").KinEndF, 300000);
    EXPECT_EQ(Taisyaku("610").KinBgnF, 20000);
    EXPECT_EQ(Taisyaku("610").KinEndF, 21000);
    EXPECT_EQ(Taisyaku("330").KinEndF, 4000);
    EXPECT_EQ(Taisyaku("100").KinEndF, 307000);
    EXPECT_EQ(Taisyaku("640").KinEndF, Taisyaku("340").KinEndF);
    EXPECT_EQ(Taisyaku("340").KinEndF, 311000);
}

TEST_F(EngineStatements, MonthLimitIgnoresLaterRows) {
    SetJournal(books, {
                          Row("03/31", "1011", "7,000", "700", "7,000"),
                          Row("04/01", "100", "11,000", "700", "11,000"),
                          Row("", "", "", "", "", "メモ"),
                          Row("13/31", "100", "13,000", "700", "13,000"),
                      });
    ComputeStatements(3);
    EXPECT_EQ(Taisyaku("100").KinEndF, 7000);
    EXPECT_EQ(Taisyaku("630").KinEndF, 7000);
    ComputeStatements(13);
    EXPECT_EQ(Taisyaku("100").KinEndF, 31000);
    EXPECT_EQ(Taisyaku("630").KinEndF, 31000);
}

// No line table is built beforehand, yet all 50 balance-sheet lines come back. The 5,000 opening
// on 110 shows up on the capital line and the right-hand total.
TEST_F(EngineStatements, CarryOverComputesWithoutBuiltLines) {
    Acc(books, "110").KisyuZanF = 5000;
    ComputeStatements(13);
    ASSERT_EQ(taisyaku.size(), 50u);
    EXPECT_EQ(taisyaku[kLineMotoire].KinEndF, 5000);
    EXPECT_EQ(taisyaku[kLineRightTotal].KinEndF, 5000);
}

// Only level-1 accounts get a line, and CountC copies that account's own use count: 100 shows 3
// without 1011's 2. The extra code 9999 gets no line. Index 24 is 340, the last asset line, and
// index 25 is 400.
TEST_F(EngineStatements, LineTablesListTheLevelOneAccounts) {
    Acc(books, "100").CnoUseSu = 3;
    Acc(books, "1011").CnoUseSu = 2;             // sub-accounts have no line of their own
    books.CtrlArray.push_back(Account("9999"));  // not a statement line
    books.CtrlCount += 1;
    soneki = BuildSonekiLines(books);
    taisyaku = BuildTaisyakuLines(books);
    ASSERT_EQ(soneki.size(), 24u);
    ASSERT_EQ(taisyaku.size(), 50u);
    EXPECT_EQ(soneki.front().Code, "700 ");
    EXPECT_EQ(soneki.front().Name, "賃貸料");
    EXPECT_EQ(soneki.back().Code, "930 ");
    EXPECT_EQ(taisyaku[0].Code, "100 ");
    EXPECT_EQ(taisyaku[0].Name, "現　金");
    EXPECT_EQ(taisyaku[0].CountC, 3);
    EXPECT_EQ(taisyaku[1].Code, "110 ");
    EXPECT_EQ(taisyaku[1].CountC, 0);
    EXPECT_EQ(taisyaku[24].Code, "340 ");
    EXPECT_EQ(taisyaku[25].Code, "400 ");
    EXPECT_EQ(taisyaku[kLineMotoire].Name, "元入金");
    EXPECT_EQ(taisyaku[49].Code, "640 ");
}

TEST_F(EngineStatements, FourDigitCodeEndingInZeroIsNoStatementLine) {
    SetStandardChart(books, {"1010"});
    Acc(books, "1010").KisyuZanF = 999;
    Acc(books, "110").KisyuZanF = 50;
    StmtWork work{};
    AddKisyuToWork(books, work);
    EXPECT_EQ(work[1], 0);
    EXPECT_EQ(work[2], 50);
}

// Line = prefix − 9 on the asset side and prefix − 14 on the other, so 29 → 20, 34 → 25, 40 → 26
// and 64 → 50. Each case fills only the debit, and exactly one work line may be nonzero.
TEST_F(EngineStatements, EachBalanceSheetPrefixHasItsOwnLine) {
    // The asset side runs 10..34 onto lines 1..25, the other side 40..64 onto 26..50:
    // the last prefix of each side must not fall onto a line of another account.
    const struct {
        const char* code;
        int line;
    } cases[] = {{"101", 1}, {"291", 20}, {"341", 25}, {"401", 26}, {"641", 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SetJournal(books, {Row("04/01", c.code, "1,000", "", "")});
        StmtWork work{};
        AddSwkToWork(books, StmtMode::Taisyaku, 1, 13, work);
        for (int i = 1; i <= kStmtWorkSize; ++i)
            EXPECT_EQ(work[i] != 0, i == c.line) << "line " << i;
        books.SwkArray.clear();
        books.SwkCount = 0;
    }
}

}  // namespace
}  // namespace morvane::testing
