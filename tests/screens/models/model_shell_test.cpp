// The model screens inside the program: 登録 from the journal runs the
// registration modally over the journal's input row, and a year opened fills
// the display.

#include "screens/models/model_registration_screen.h"
#include "screens/reports/program_fixture.h"

namespace screens {
namespace {

using namespace ui::testing;

// Runs the whole program shell, so the journal, its menu button and the model screens are the real
// ones.
class ModelShellTest : public testing::ProgramTest {
  protected:
    JournalScreen& journal() { return shell.Journal(); }
};

// Types a debit-only row in the journal, then registers it through the modal registration screen
// and checks what the journal and the display show afterwards.
TEST_F(ModelShellTest, TheJournalsInputRowIsRegisteredAndTheJournalComesBack) {
    Click(shell.Menu().journalButton);
    Click(journal().newAction);
    journal().debitCode.SetText("740");
    journal().debitName.SetText("租税公課");
    journal().debitAmount.SetText("12,000");
    journal().description.SetText("固定資産税");
    const int before = shell.State().books.SwkMdlCount;
    // The callback runs while the modal registration is up; it checks that the journal's row
    // arrived, then registers it with 新規 and leaves with the back button.
    app.ExpectModal("modelRegistration", [](ui::Form& form) {
        auto& reg = dynamic_cast<ModelRegistrationScreen&>(form);
        EXPECT_EQ(reg.debitAmount.Text(), "12,000");
        EXPECT_EQ(reg.Focused(), &reg.modelNumber);
        Click(reg.newAction);
        Click(reg.actionButton);
        Click(reg.backButton);
    });
    ASSERT_TRUE(Click(journal().registerModelButton));
    ASSERT_EQ(shell.State().books.SwkMdlCount, before + 1);
    // The credit fields stay empty because only the debit side was typed in the journal.
    const morvane::TSwkMdlArray expected{"740", "租税公課", "12,000", "", "", "", "固定資産税"};
    EXPECT_EQ(shell.State().books.SwkMdlArray.back(), expected);
    EXPECT_EQ(shell.State().books.CtrlChanged, 1);
    EXPECT_TRUE(journal().Visible());
    EXPECT_EQ(journal().Focused(), &journal().voucherNumber);
    ModelDisplayScreen& display = shell.Models().Display();
    // Grid row before + 1 is the new model, since row 0 is the header; column 9 holds the
    // description.
    EXPECT_EQ(display.modelGrid.Cell(9, before + 1), "固定資産税");
    // 表示 hides the journal; 転送せずに戻る brings it back as it was.
    Click(journal().showModelsButton);
    EXPECT_FALSE(journal().Visible());
    EXPECT_TRUE(display.Visible());
    Click(display.backButton);
    EXPECT_TRUE(journal().Visible());
    EXPECT_EQ(journal().debitCode.Text(), "740");
    EXPECT_EQ(journal().Focused(), &journal().voucherNumber);
}

TEST_F(ModelShellTest, AYearOpenedShowsItsModels) {
    const morvane::Books& books = shell.State().books;
    const ui::StringGrid& grid = shell.Models().Display().modelGrid;
    // The grid has one row per model plus the header, or 22 rows when there are no models.
    EXPECT_EQ(grid.RowCount(), books.SwkMdlCount > 0 ? books.SwkMdlCount + 1 : 22);
    for (int i = 0; i < books.SwkMdlCount; ++i)
        EXPECT_EQ(grid.Cell(9, i + 1), books.SwkMdlArray[i].Comnt);
}

}  // namespace
}  // namespace screens
