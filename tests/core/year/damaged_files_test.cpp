// A year whose files were damaged by hand or by a disk either opens or fails
// with a message for the user; what opens can be reported without any other
// kind of failure.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "../support/damage.h"
#include "../support/test_support.h"
#include "core/books/account_codes.h"
#include "core/books/errors.h"
#include "core/engine/checks.h"
#include "core/engine/open_year.h"
#include "core/engine/posting.h"
#include "core/reports/balance_sheet.h"
#include "core/reports/journal_file.h"
#include "core/reports/ledger.h"
#include "core/reports/ledger_list.h"
#include "core/reports/monthly_list.h"
#include "core/reports/profit_loss.h"
#include "core/reports/trial_balance.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Runs each report builder and check over the loaded books for the whole year with a silent
// Messages. Any exception they throw reaches the caller. BuildMoto runs once for each entry of the
// code/name list, so every account's ledger is built.
void ReportEverything(const Books& books) {
    SilentMessages quiet;
    const MonthChoice year = WholeYearChoice();
    BuildSonekiReport(books, year);
    BuildTaisyakuReport(books, year);
    BuildTrialBalance(books, quiet, year);
    BuildMonthlyList(books, quiet, year);
    JournalPrintFile(books);
    CheckMonDayOrder(books, quiet);
    CheckSyokutiBalance(books);
    for (const auto& entry : BuildCnoNameArray(books).entries) BuildMoto(books, quiet, entry.cno);
}

// Each of 400 rounds damages exactly one fixture file and tries to open the year. A load that
// throws IoError or ConversionError counts as told. Any other exception escapes the try and fails
// the test. Books that did open must then go through ReportEverything without throwing any
// std::exception.
TEST(DamagedFilesTest, OpenOrToldNeverAnythingElse) {
    const std::string fixture = std::string(MORVANE_FIXTURES) + "/current/Y2016";
    const std::string ctrl = testing::ReadBytes(fixture + "/Control.txt");
    const std::string swk = testing::ReadBytes(fixture + "/Siwake.txt");
    // The fixed seed makes the same 400 damaged files on every run, so a round reported by
    // SCOPED_TRACE can be replayed.
    std::mt19937 rng(20161231);
    int opened = 0, told = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        testing::TempDir root;
        // Even rounds damage the journal and keep the control file intact; odd rounds do the
        // reverse.
        const bool damageJournal = round % 2 == 0;
        testing::WriteBytes(root.File("Y2016/Control.txt"),
                            damageJournal ? ctrl : testing::Damage(ctrl, rng));
        testing::WriteBytes(root.File("Y2016/Siwake.txt"),
                            damageJournal ? testing::Damage(swk, rng) : swk);
        Books books;
        SilentMessages quiet;
        try {
            // Every third round (0, 3, 6, …) passes true as the fourth argument, the flag that
            // OpenYearTest uses to rebuild the control file. Because a cycle of 3 does not line up
            // with the even/odd cycle, both damaged files meet both settings of the flag.
            LoadYearBooks(books, root.path().string(), "2016", round % 3 == 0, quiet);
        } catch (const IoError&) {
            ++told;
            continue;
        } catch (const ConversionError&) {
            ++told;
            continue;
        }
        ++opened;
        // The readers refuse a code, a date or an amount that is none, so what
        // opened can be reported without any error.
        try {
            ReportEverything(books);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // Both outcomes need a minimum count, so the damage is neither so mild that nothing is refused
    // nor so harsh that nothing opens.
    EXPECT_GT(opened, 30);
    EXPECT_GT(told, 50);
}

// The first row's "00/05" has month zero. BuildMonthlyList must refuse it with a ConversionError
// naming serial 1, the number SetJournal gives the first row. Account 100's first TotKin entry
// must be the same as before the call.
TEST(DamagedFilesTest, MonthZeroOfADamagedDateNeverReachesTheYearTotals) {
    Books books;
    testing::SetChart(books,
                      {testing::Account("100", "現　金"), testing::Account("700", "賃貸料")});
    testing::SetJournal(books, {testing::Row("00/05", "100", "5,000", "700", "5,000"),
                                testing::Row("04/01", "100", "1,000", "700", "1,000")});
    // A non-zero entry is seeded before the call, so the test can tell whether the failed build
    // wrote into or cleared the totals.
    books.CtrlArray[0].TotKin[0] = {5000, 0, 5000};
    const auto before = books.CtrlArray[0].TotKin;
    SilentMessages quiet;
    try {
        BuildMonthlyList(books, quiet, WholeYearChoice());
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "連番 1 の月/日 \"00/05\" は正しくありません");
    }
    EXPECT_EQ(books.CtrlArray[0].TotKin[0], before[0]);
}

// Row 0 carries -5,000 on both sides. Row 1's credit amount "1O0" has a letter O, so it cannot be
// parsed.
TEST(DamagedFilesTest, ARowIsPostedWholeOrNotAtAllAndUnpostsANegativeAmount) {
    Books books;
    testing::SetChart(books,
                      {testing::Account("100", "現　金"), testing::Account("700", "賃貸料")});
    testing::SetJournal(books, {testing::Row("04/01", "100", "-5,000", "700", "-5,000"),
                                testing::Row("04/02", "100", "1,000", "700", "1O0")});
    SilentMessages quiet;
    PostSwkRow(books, quiet, Sign::Plus, Area::Period(0), Count::UseCounts, 0);
    // Posting the negative row with Sign::Plus leaves -5,000 in the third kind of account 100's
    // first totals entry.
    EXPECT_EQ(books.CtrlArray[0].TotKin[0][2], -5000.0L);
    // Posting the same row with Sign::Minus must bring every total back to zero.
    PostSwkRow(books, quiet, Sign::Minus, Area::Period(0), Count::UseCounts, 0);
    // Row 1's debit "1,000" is valid but its credit is not. The loop below requires zero totals
    // and a zero CnoUseSu on every account, so the debit side must not have been posted before the
    // throw.
    EXPECT_THROW(PostSwkRow(books, quiet, Sign::Plus, Area::Period(0), Count::UseCounts, 1),
                 ConversionError);
    for (const TCtrlArray& a : books.CtrlArray) {
        SCOPED_TRACE(a.Code);
        EXPECT_EQ(a.TotKin[0], (std::array<Extended, kKinds>{0, 0, 0}));
        EXPECT_EQ(a.CnoUseSu, 0);
    }
}

}  // namespace
}  // namespace morvane
