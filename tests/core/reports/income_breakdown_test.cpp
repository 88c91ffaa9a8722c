// The income breakdown by tenant: attribution by the description, the deposit
// question and rule, the month, and its print file.

#include "core/reports/income_breakdown.h"

#include "core/books/errors.h"
#include "core/books/text_fields.h"
#include "reports_fixture.h"

namespace morvane::testing {
namespace {

class IncomeBreakdownTest : public ReportTest {
  protected:
    // The four figures of a grid row: rent, key money, other, deposit held.
    static std::vector<std::string> Figures(const ReportGrid& g, int row) {
        // Columns 5 to 8 hold rent, key money, other and deposit. Column 4 holds the monthly rent
        // from the tenant settings, and the total line follows the tenants.
        return {g.Cell(5, row), g.Cell(6, row), g.Cell(7, row), g.Cell(8, row)};
    }
    // Defaults to the year-wide 年次 choice.
    std::optional<ReportGrid> Build(const char* month = "年次") {
        return BuildIncomeBreakdown(books, messages, Month(month));
    }
};

TEST_F(IncomeBreakdownTest, RowsGoToTheFirstTenantWhoseNameBeginsTheDescription) {
    // The order matters: 山田 is listed before 山田太郎, so a description beginning with 山田 goes to the
    // earlier name.
    Tenants({Tenant("山田", "01/01--12/31", "80000", ""),
             Tenant("山田太郎", "01/01--12/31", "60000", "")});
    Open({}, {Row("01/05", "100", "80,000", "700", "80,000", "山田 1月分家賃"),
              Row("01/06", "100", "60,000", "700", "60,000", "山田太郎 1月分家賃"),
              Row("01/07", "700", "5,000", "100", "5,000", "山田 家賃の返金"),
              Row("02/01", "100", "30,000", "710", "30,000", "山田太郎 更新料"),
              Row("02/02", "100", "2,000", "720", "2,000", "山田太郎 名義書換料"),
              Row("02/03", "100", "9,999", "700", "9,999", "佐藤 家賃")});
    const auto g = Build();
    ASSERT_TRUE(g);
    using V = std::vector<std::string>;
    // 山田太郎's rows begin with 山田, so 山田 takes them all; 佐藤 is nobody's.
    EXPECT_EQ(Figures(*g, 1), (V{"135,000", "30,000", "2,000", "0"}));
    EXPECT_EQ(Figures(*g, 2), (V{"0", "0", "0", "0"}));
    EXPECT_EQ(Figures(*g, 3), (V{"135,000", "30,000", "2,000", "0"}));
    // Row 3 is the total line, starred and labelled in place of a tenant.
    EXPECT_EQ(g->Cell(1, 3), "**");
    EXPECT_EQ(g->Cell(3, 3), " * 合計 * ");
    EXPECT_EQ(g->Cell(4, 1), "80,000");
    // The unattributed 佐藤 row is dropped without any message.
    EXPECT_TRUE(messages.infos.empty());
}

TEST_F(IncomeBreakdownTest, DebitRentCountsNegative) {
    Tenants({Tenant("山田", "01/01--12/31", "80000", "")});
    Open({}, {Row("03/01", "700", "80,000", "100", "80,000", "山田 3月分家賃")});
    // Rent on the debit side is subtracted, so a lone debit shows as a negative figure.
    EXPECT_EQ(Build()->Cell(5, 1), "-80,000");
}

TEST_F(IncomeBreakdownTest, ADifferentDepositIsAskedAndYesKeepsTheJournalAmount) {
    Tenants({Tenant("山田", "04/01--12/31", "80000", "120000")});
    Open({}, {Row("04/01", "100", "100,000", "420", "100,000", "山田 敷金")});
    // The one queued answer is a yes to the deposit question, which is asked because the booked
    // 100,000 differs from the agreed 120,000.
    messages.answers = {true};
    const auto g = Build();
    ASSERT_TRUE(g);
    ASSERT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(messages.questions[0],
              "敷金が 1 仕訳日記帳の金額と\n一致しません。\n仕訳日記帳を優先して続行しますか");
    // Yes keeps the booked 100,000 both in the tenant's row and in the total.
    EXPECT_EQ(g->Cell(8, 1), "100,000");
    EXPECT_EQ(g->Cell(8, 2), "100,000");
}

TEST_F(IncomeBreakdownTest, NoAtTheDepositQuestionStopsTheDisplay) {
    Tenants({Tenant("山田", "04/01--12/31", "80000", "120000")});
    Open({}, {Row("04/01", "100", "80,000", "700", "80,000", "山田 家賃"),
              Row("04/01", "100", "100,000", "420", "100,000", "山田 敷金"),
              Row("05/01", "100", "80,000", "700", "80,000", "山田 家賃")});
    messages.answers = {false};
    // No makes the build return nothing and tell the user that the process stopped.
    EXPECT_FALSE(Build());
    EXPECT_EQ(messages.infos, std::vector<std::string>{"処理を中断しました"});
}

TEST_F(IncomeBreakdownTest, DepositHeldFollowsTheRule) {
    Tenants({Tenant("返却", "01/01--06/30", "1000", "50000"),    // returned: 0
             Tenant("受入", "01/01--12/31", "1000", "70000"),    // received: the booking
             Tenant("予定", "02/01--12/31", "1000", "90000"),    // none booked: agreed
             Tenant("後から", "05/01--12/31", "1000", "30000"),  // starts after March: 0
             Tenant("期間なし", "", "1000", "40000"),            // no period: 0
             Tenant("空欄", "01/01--12/31", "1000", "")});       // no agreed deposit: 0
    Open({}, {Row("01/10", "100", "50,000", "420", "50,000", "返却 敷金"),
              Row("01/11", "100", "70,000", "420", "70,000", "受入 敷金"),
              Row("01/12", "100", "5,000", "420", "5,000", "空欄 敷金"),
              Row("03/31", "420", "50,000", "100", "50,000", "返却 敷金返還")});
    // As of March, 返却 received and returned 50,000, and 受入 booked its agreed 70,000. 予定 has
    // nothing booked and gets its agreed 90,000. 後から starts after March and 期間なし has no period.
    const auto g = Build("3月");
    ASSERT_TRUE(g);
    std::vector<std::string> held;
    for (int r = 1; r <= 7; ++r) held.push_back(g->Cell(8, r));
    // An empty agreed deposit is no agreement: the booking counts without a question.
    EXPECT_EQ(held,
              (std::vector<std::string>{"0", "70,000", "90,000", "0", "0", "5,000", "165,000"}));
    EXPECT_TRUE(messages.questions.empty());
}

TEST_F(IncomeBreakdownTest, AMonthCountsItsRowsAndStopsAtTheFirstLaterRow) {
    Tenants({Tenant("山田", "01/01--12/31", "10000", "")});
    // The 02/05 row stands after 04/05, so a month that stops at its first later row never reaches
    // it.
    Open({}, {Row("01/05", "100", "10,000", "700", "10,000", "山田 1月"),
              Row("03/05", "100", "10,000", "700", "10,000", "山田 3月"),
              Row("04/05", "100", "10,000", "700", "10,000", "山田 4月"),
              Row("02/05", "100", "1,000", "700", "1,000", "山田 後から書いた2月"),
              Row("12/05", "100", "10,000", "700", "10,000", "山田 12月"),
              Row("13/31", "100", "500", "700", "500", "山田 決算")});
    // 3月 counts only 01/05 and 03/05, for 20,000. 12月 adds 04/05, the late 1,000 and 12/05, for
    // 41,000. 年次 also takes the 500 of the 13/31 closing row.
    const struct {
        const char* month;
        const char* rent;
        const char* header;
    } cases[] = {{"3月", "20,000", "賃貸料\n\r(3月迄)"},
                 {"12月", "41,000", "賃貸料\n\r(12月迄)"},
                 {"年次", "41,500", "賃貸料\n\r(年額)"}};
    for (const auto& c : cases) {
        const auto g = Build(c.month);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Cell(5, 1), c.rent) << c.month;
        // The rent header names the month or the year and is split over two lines by a newline and
        // a carriage return.
        EXPECT_EQ(g->headers[5], c.header) << c.month;
    }
}

TEST_F(IncomeBreakdownTest, EmptyJournalOrNoTenantsIsRefused) {
    // Each refusal builds nothing and adds one info message, the journal's first and then the
    // tenants'.
    Open({}, {});
    Tenants({Tenant("山田", "01/01--12/31", "10000", "")});
    EXPECT_FALSE(Build());
    Open({}, {Row("01/05", "100", "10,000", "700", "10,000", "山田")});
    Tenants({});
    EXPECT_FALSE(Build());
    EXPECT_EQ(messages.infos, (std::vector<std::string>{"仕訳日記帳の記帳がされていません",
                                                        "賃借人設定がされていません"}));
}

TEST_F(IncomeBreakdownTest, PrintFilesOfMarchAndOfTheYear) {
    TTenantSyuArray t = Tenant("山田", "01/01--12/31", "80000", "160000");
    // A mark in TSKeika[1] shows in grid column 10 of the tenant's row.
    t.TSKeika[1] = "済";
    // A name that holds quotes is written inside quotes as it stands, with the inner quotes not
    // doubled.
    Tenants({t, Tenant("鈴木 \"店\"", "05/01--12/31", "50000", "")});
    Open({}, {Row("01/05", "100", "80,000", "700", "80,000", "山田 1月"),
              Row("02/05", "100", "160,000", "420", "160,000", "山田 敷金"),
              Row("05/01", "100", "50,000", "710", "50,000", "鈴木 \"店\" 礼金"),
              Row("13/31", "100", "3,000", "720", "3,000", "山田 雑収入")});
    // In March, 鈴木 starts in May and its 礼金 is booked in May, so its row is all zero. 山田's 160,000
    // deposit, booked in February, matches the agreement.
    const auto march = Build("3月");
    ASSERT_TRUE(march);
    const PrintFile m = IncomeBreakdownPrintFile(books, *march, Month("3月"));
    // The file name carries the month as two digits, and 00 for the year.
    EXPECT_EQ(m.name, "006 収入内訳03.txt");
    EXPECT_EQ(PrintFileBytes(m, kToday),
              FileOf({"収入内訳：3月   2016年,2016/01/30,", ",,本年中の収入金額,,,,(期末残高),",
                      "賃借人,,賃貸料,賃貸料,礼 金,名義書換,保証金,",
                      ",,(月額),(3月迄),更新料,その他,敷 金,",
                      "\"山田\",\"01/01--12/31\",80000,80000,0,0,160000,",
                      "\"鈴木 \"店\"\",\"05/01--12/31\",50000,0,0,0,0,",
                      "\"\",\" * 合計 * \",,80000,0,0,160000,", "EOCSVR,7,"}));
    // For the year, 鈴木's 50,000 礼金 counts as key money and 山田's 3,000 on 13/31 as other income.
    const auto year = Build("年次");
    ASSERT_TRUE(year);
    const PrintFile y = IncomeBreakdownPrintFile(books, *year, Month("年次"));
    EXPECT_EQ(y.name, "006 収入内訳00.txt");
    EXPECT_EQ(PrintFileBytes(y, kToday),
              FileOf({"収入内訳：年次   2016年,2016/01/30,", ",,本年中の収入金額,,,,(期末残高),",
                      "賃借人,,賃貸料,賃貸料,礼 金,名義書換,保証金,",
                      ",,(月額),(年額),更新料,その他,敷 金,",
                      "\"山田\",\"01/01--12/31\",80000,80000,0,3000,160000,",
                      "\"鈴木 \"店\"\",\"05/01--12/31\",50000,0,50000,0,0,",
                      "\"\",\" * 合計 * \",,80000,50000,3000,160000,", "EOCSVR,7,"}));
    EXPECT_EQ(year->Cell(10, 1), "済");
}

}  // namespace
}  // namespace morvane::testing
