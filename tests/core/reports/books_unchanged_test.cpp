// Building a report reads the books and never writes them: the work periods,
// the use counts and the journal's marks stay as they were.

#include <gtest/gtest.h>

#include "core/engine/checks.h"
#include "core/reports/account_list.h"
#include "core/reports/balance_sheet.h"
#include "core/reports/journal_file.h"
#include "core/reports/ledger.h"
#include "core/reports/ledger_list.h"
#include "core/reports/monthly_list.h"
#include "core/reports/profit_loss.h"
#include "core/reports/trial_balance.h"
#include "reports_fixture.h"

namespace morvane::testing {
namespace {

// Compares every member of the books that a report could change, so any write by a report shows up
// as a difference.
void ExpectSameBooks(const Books& after, const Books& before) {
    EXPECT_EQ(after.CtrlArray, before.CtrlArray);
    EXPECT_EQ(after.CtrlCount, before.CtrlCount);
    EXPECT_EQ(after.SwkArray, before.SwkArray);
    EXPECT_EQ(after.SwkCount, before.SwkCount);
    EXPECT_EQ(after.SwkMdlArray, before.SwkMdlArray);
    EXPECT_EQ(after.CandidateLines, before.CandidateLines);
    EXPECT_EQ(after.DeductionAmount, before.DeductionAmount);
    EXPECT_EQ(after.Details, before.Details);
    EXPECT_EQ(after.SwkChanged, before.SwkChanged);
    EXPECT_EQ(after.CtrlChanged, before.CtrlChanged);
}

class BooksUnchanged : public ReportTest {
  protected:
    void SetUp() override {
        // The journal holds a short compound group (3,000 debit against 2,000 credit), a
        // comment-only row and a 13/31 closing row, so the reports meet these cases while they
        // read.
        Open({"101"}, {Row("01/10", "101", "10,000", "700", "10,000"),
                       Row("02/15", "740", "3,000", "", ""),  // a compound group that is short
                       Row("02/15", "", "", "100", "2,000"), Row("", "", "", "", "", "メモ"),
                       Row("04/05", "100", "20,000", "700", "20,000"),
                       Row("13/31", "770", "2,000", "200", "2,000")});
        Acc(books, "100").KisyuZanF = 300000;
        // A work period that already holds figures would change if a report filled it.
        Acc(books, "100").TotKin[5] = {1, 2, 3};  // a work period holding something
        books.DeductionAmount = 650000;
    }
};

TEST_F(BooksUnchanged, EveryReportOfEveryMonth) {
    // This full copy, taken before any report runs, is what every later comparison uses.
    const Books before = books;
    for (const std::string& item : MonthItems()) {
        SCOPED_TRACE(item);
        const MonthChoice month = Month(item.c_str());
        SonekiPrintFile(books, BuildSonekiReport(books, month), month);
        TaisyakuPrintFile(books, BuildTaisyakuReport(books, month), month);
        TrialBalancePrintFile(books, BuildTrialBalance(books, messages, month), month);
        MonthlyListPrintFile(books, BuildMonthlyList(books, messages, month).value(), month);
        // Checking after each month lets SCOPED_TRACE name the month whose reports changed the
        // books.
        ExpectSameBooks(books, before);
    }
    // The reports that take no month are built once, after the monthly loop.
    SonekiNamesGrid(books);
    TaisyakuNamesGrid(books);
    JournalPrintFile(books);
    AccountListFile(books);
    for (const TCnoNameArray& entry : BuildCnoNameArray(books).entries)
        MotoGrid(BuildMoto(books, messages, entry.cno).value());
    // The short group makes the balance check report a fault, and reporting it still writes
    // nothing.
    EXPECT_TRUE(CheckSyokutiBalance(books).Faulty());
    ExpectSameBooks(books, before);
}

}  // namespace
}  // namespace morvane::testing
