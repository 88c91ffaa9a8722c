// What a person types survives leaving the program and opening the year again:
// rows entered on the journal screen, their totals, and the reports built on them.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/books/account_codes.h"
#include "core/engine/recount.h"
#include "core/support/test_support.h"
#include "screens/shell/program_shell.h"
#include "screens/shell/start_dialog.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens {
namespace {

namespace fs = std::filesystem;
using namespace ui::testing;

// One program run against the data root: opens 2016 (a new year the first time).
class ProgramRun {
  public:
    // The startup modal is registered before Start, so the shell's first modal is answered by this
    // handler. It chooses bookkeeping, clears whatever year the dialog filled in and types 2016.
    explicit ProgramRun(const std::string& dataRoot) : shell_(app_, dataRoot) {
        app_.ExpectModal("startup", [this](ui::Form& form) {
            auto& d = dynamic_cast<StartDialog&>(form);
            Click(d.bookkeepingRadio);
            Focus(d.yearEdit);
            d.yearEdit.SetText("");
            Type(d.yearEdit, "2016");
            // An empty year cell in the first row means no year folder exists yet, which is the
            // case on the first run only. So the new-year question is expected just then.
            if (d.yearGrid.Cell(2, 0).empty())
                app_.Dialogs().ExpectConfirm("新しい年次です。処理を続けますか", ui::Answer::Yes);
            PressEnter(d.yearEdit);
            // Enter closes a new year answered Yes with Ok at once. On a registered year Enter
            // only marks its row and moves the focus to OK, so OK is clicked only in that case.
            if (d.ModalResult() == ui::ModalResult::None)
                Click(d.okButton);
        });
        shell_.OnQuit = [this] { quit_ = true; };
        shell_.Start();
    }
    // Checks that every expected message and modal was shown, so each run block fails if one of
    // its expectations went unused.
    ~ProgramRun() {
        app_.Dialogs().VerifyAllShown();
        app_.VerifyAllModalsShown();
    }
    TestApplication& app() { return app_; }
    ProgramShell& shell() { return shell_; }
    morvane::Books& books() { return shell_.State().books; }
    bool quit() const { return quit_; }

  private:
    TestApplication app_;
    ProgramShell shell_;
    bool quit_ = false;
};

// Types one row into the journal's input row the way a person does, field by field.
void EnterRow(JournalScreen& j, const std::string& date, const std::string& kari,
              const std::string& kasi, const std::string& amount, const std::string& comnt) {
    // The pairs follow the focus order of the input row. The voucher number and the credit amount
    // are left blank; the expected rows below show the credit amount taking the debit amount.
    for (auto [edit, text] : {std::pair<ui::Edit*, std::string>{&j.voucherNumber, ""},
                              {&j.monthDay, date},
                              {&j.debitCode, kari},
                              {&j.debitAmount, amount},
                              {&j.creditCode, kasi},
                              {&j.creditAmount, ""},
                              {&j.description, comnt}}) {
        // Each Enter must move the focus to the next field, so a wrong focus order fails before
        // any text lands in the wrong edit.
        ASSERT_EQ(j.Focused(), edit) << "focus before typing " << text;
        Type(*edit, text);
        PressEnter(*edit);
    }
    // Enter on the description leaves the focus on the action button, and clicking it commits the
    // row.
    ASSERT_EQ(j.Focused(), &j.actionButton);
    Click(j.actionButton);
}

TEST(RoundTripTest, RowsTypedOnTheJournalAreThereAfterQuittingAndReopening) {
    morvane::testing::TempDir root;
    const std::string dataRoot = (root.path() / "ZEMTARw").string();
    {
        ProgramRun run(dataRoot);
        Click(run.shell().Menu().journalButton);
        JournalScreen& j = run.shell().Journal();
        Click(j.newAction);
        EnterRow(j, "4/5", "110", "700", "80000", "4月分家賃");
        // "d" as the date gives this row the date of the row before it (04/05 in the expected
        // rows). "12,000" shows that a comma in an amount is accepted.
        EnterRow(j, "d", "740", "110", "12,000", "固定資産税");
        // 13/31 is kept as typed; the third expected row reads 13/31.
        EnterRow(j, "13/31", "760", "110", "20000", "修繕");
        ASSERT_EQ(run.books().SwkCount, 3);
        // Leaving the journal asks whether to save the changed files. Yes writes them, so the
        // second run reads them back.
        Click(j.menuButton);
        run.app().Dialogs().ExpectConfirm("変更ﾌｧｲﾙを保存しますか", ui::Answer::Yes);
        run.app().Dialogs().ExpectInfo("変更ﾌｧｲﾙの保存がおわりました");
        Click(run.shell().Menu().quitButton);
        EXPECT_TRUE(run.quit());
    }
    // The second run finds the year folder, so the start handler expects no new-year question.
    ProgramRun again(dataRoot);
    morvane::Books& books = again.books();
    ASSERT_EQ(books.SwkCount, 3);
    // Columns are serial, date, debit code and name, debit amount, credit code and name, credit
    // amount and description. The names come from the codes, and the amounts are shown with
    // thousands separators.
    const std::vector<std::vector<std::string>> want = {
        {"1", "04/05", "110", "普通預金", "80,000", "700", "賃貸料", "80,000", "4月分家賃"},
        {"2", "04/05", "740", "租税公課", "12,000", "110", "普通預金", "12,000", "固定資産税"},
        {"3", "13/31", "760", "修繕費", "20,000", "110", "普通預金", "20,000", "修繕"}};
    for (int i = 0; i < 3; ++i) {
        const morvane::TSwkArray& r = books.SwkArray[i];
        EXPECT_EQ((std::vector<std::string>{r.SerNo, r.MonDay, r.KariCode, r.KariName, r.KariKin,
                                            r.KasiCode, r.KasiName, r.KasiKin, r.Comnt}),
                  want[i]);
    }
    // The totals saved with the control file are the journal's own.
    morvane::Books recounted = books;
    morvane::testing::RecordingMessages quiet;
    morvane::RecountTotals(recounted, quiet, morvane::RecountMode::AfterCarryOver);
    for (int i = 0; i < books.CtrlCount; ++i) {
        SCOPED_TRACE(books.CtrlArray[i].Code);
        EXPECT_EQ(books.CtrlArray[i].CnoUseSu, recounted.CtrlArray[i].CnoUseSu);
        EXPECT_EQ(books.CtrlArray[i].TotKin[0], recounted.CtrlArray[i].TotKin[0]);
    }
    const auto k = morvane::FindCtrlCode(books, morvane::SearchDir::Fwd, "110", -1).index;
    // Account 110 is debited 80,000 in row 1 and credited 12,000 and 20,000 in rows 2 and 3, which
    // leaves 48,000. It is used in all three rows, hence a count of 3.
    EXPECT_EQ(books.CtrlArray[k].TotKin[0][2], 48000.0L);
    EXPECT_EQ(books.CtrlArray[k].CnoUseSu, 3);
    // The reopened journal screen lists the third row's description.
    EXPECT_EQ(again.shell().Journal().journalList.Cell(15, 3), "修繕");
    Click(again.shell().Menu().quitButton);
    EXPECT_TRUE(again.quit());
}

}  // namespace
}  // namespace screens
