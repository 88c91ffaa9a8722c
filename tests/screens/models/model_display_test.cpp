// The model display: its marks, its refusals, and a run of models sent into
// the journal's input row one by one as each is entered.

#include "screens/models/model_fixture.h"

namespace screens::testing {
namespace {

using ui::MouseButton;

class ModelDisplayTest : public ModelTest {
  protected:
    // Every test starts with eight models and the journal open.
    void SetUp() override {
        SetModels(8);
        Open();
    }
    ModelDisplayScreen& display() { return models.Display(); }
    void OpenDisplay() {
        // Showing the display hides the journal. These ASSERTs only leave this helper, so a
        // failure here does not stop the calling test.
        ASSERT_TRUE(Click(screen.showModelsButton));
        ASSERT_TRUE(display().Visible());
        ASSERT_FALSE(screen.Visible());
    }
};

TEST_F(ModelDisplayTest, MarksGiveTheStartAndEndRows) {
    OpenDisplay();
    EXPECT_EQ(display().Caption(), "仕訳モデルの表示：" + books().YearTitle);
    EXPECT_EQ(display().Focused(), &display().backButton);
    for (ui::Edit* shown : {&display().startRow, &display().endRow}) {
        SCOPED_TRACE(shown->Name());
        EXPECT_TRUE(shown->ReadOnly());
        Focus(*shown);
        // The start and end fields are read-only and keep the face colour even when focused.
        EXPECT_EQ(shown->DisplayColor(), ui::colors::Face);  // not the colour of a typing field
    }
    // The lower of the two marked rows becomes the start and the higher becomes the end, whatever
    // order they are clicked in.
    ClickCell(display().modelGrid, 0, 7);
    EXPECT_EQ(display().startRow.Text(), "7");
    ClickCell(display().modelGrid, 0, 3);
    EXPECT_EQ(display().startRow.Text(), "3");
    EXPECT_EQ(display().endRow.Text(), "7");
    // A third mark is refused with an info message and the grid's column moves to 1.
    app.Dialogs().ExpectInfo("2個以上の＊があります\nどれかを消してください");
    ClickCell(display().modelGrid, 0, 5);
    EXPECT_EQ(display().modelGrid.Col(), 1);
    // Removing a mark renumbers from the marks left.
    ClickCell(display().modelGrid, 0, 3);
    EXPECT_EQ(display().startRow.Text(), "5");
    EXPECT_EQ(display().endRow.Text(), "7");
    app.Dialogs().ExpectInfo("この行は無効です");
    // The header row and right-clicks are refused. A click outside column 0 sets no mark.
    ClickCell(display().modelGrid, 0, 0);
    app.Dialogs().ExpectInfo("右クリックは無効です");
    ClickCell(display().modelGrid, 0, 2, MouseButton::Right);
    ClickCell(display().modelGrid, 4, 2);
    EXPECT_EQ(display().modelGrid.Cell(mdl_grid::kMark, 2), "");
    // Hidden and shown again, the marks stay; a change of the list clears them.
    Click(display().backButton);
    EXPECT_TRUE(screen.Visible());
    OpenDisplay();
    EXPECT_EQ(display().startRow.Text(), "5");
    display().Hide();
    morvane::MarkChanged(state.books, morvane::Changed::Models);
    display().Show();
    EXPECT_EQ(display().startRow.Text(), "");
    EXPECT_EQ(display().modelGrid.Cell(mdl_grid::kMark, 5), "");
}

TEST_F(ModelDisplayTest, NoStartRowOrAMarkOnAnEmptyRowSendsNothing) {
    OpenDisplay();
    app.Dialogs().ExpectInfo("転送行が指定されていません");
    Click(display().transferButton);
    EXPECT_TRUE(display().Visible());
    // With no models, the grid still has 22 rows. A mark on an empty row sets the start row, but
    // the transfer refuses it and leaves the transfer state at 0.
    SetModels(0);
    EXPECT_EQ(display().modelGrid.RowCount(), 22);
    ClickCell(display().modelGrid, 0, 2);
    EXPECT_EQ(display().startRow.Text(), "2");
    app.Dialogs().ExpectInfo("転送行が指定されていません");
    Click(display().transferButton);
    EXPECT_TRUE(display().Visible());
    EXPECT_EQ(state.app.TensoKind, 0);
    EXPECT_EQ(screen.transferLeft.Text(), "");
}

// Each model arrives in the input row after the one before was entered.
TEST_F(ModelDisplayTest, ARunOfThreeModelsIsEnteredOneByOne) {
    // Models 3 to 5 are given distinct descriptions and codes. FillGrid then redraws the display
    // so the grid shows them.
    books().SwkMdlArray[2].Comnt = "rent 101";
    books().SwkMdlArray[3] = {"740", "租税公課", "12,000", "100", "現　金", "12,000", "tax"};
    books().SwkMdlArray[4] = {"750", "損害保険料", "3,000", "100", "現　金", "3,000", "insurance"};
    display().FillGrid();
    Click(screen.newAction);
    OpenDisplay();
    ClickCell(display().modelGrid, 0, 3);
    ClickCell(display().modelGrid, 0, 5);
    // Marking 3 and 5 and transferring closes the display and focuses the journal's voucher
    // number. It loads model 3, which is index 2 of the model array. The marks and the start row
    // are cleared.
    Click(display().transferButton);
    EXPECT_FALSE(display().Visible());
    EXPECT_TRUE(screen.Visible());
    EXPECT_EQ(screen.Focused(), &screen.voucherNumber);
    EXPECT_EQ(state.app.TensoKind, 'M');
    EXPECT_EQ(state.app.TensoMdlPos, 2);
    EXPECT_EQ(display().modelGrid.Cell(mdl_grid::kMark, 3), "");
    EXPECT_EQ(display().startRow.Text(), "");
    // Each row of expected values holds the description, the debit code and the count of models
    // still waiting. Model 3 keeps the fixture's debit code 100.
    const char* expected[][3] = {
        {"rent 101", "100", "2"}, {"tax", "740", "1"}, {"insurance", "750", "0"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(screen.description.Text(), expected[i][0]);
        EXPECT_EQ(screen.debitCode.Text(), expected[i][1]);
        EXPECT_EQ(screen.transferLeft.Text(), expected[i][2]);
        screen.monthDay.SetText("04/2" + std::to_string(i));
        // Entering the last model of the run shows the end-of-transfer message.
        if (i == 2)
            app.Dialogs().ExpectInfo("仕訳モデルからの転送は\nすべて終りました");
        Click(screen.actionButton);
        ASSERT_EQ(books().SwkCount, i + 1);
        EXPECT_EQ(books().SwkArray[i].Comnt, expected[i][0]);
    }
    EXPECT_EQ(screen.transferLeft.Text(), "");
    EXPECT_EQ(books().SwkArray[1].KariKin, "12,000");
    // The debit total of 740 is the 12,000 entered with the second model.
    EXPECT_EQ(Debit("740"), 12000);
}

// Models deleted in the registration while their transfer waits end the
// transfer instead of loading a model that is no longer there.
TEST_F(ModelDisplayTest, ModelsDeletedDuringATransferEndIt) {
    Click(screen.newAction);
    OpenDisplay();
    // Transferring 6 to 8 loads model 6 with two models still waiting.
    ClickCell(display().modelGrid, 0, 6);
    ClickCell(display().modelGrid, 0, 8);
    Click(display().transferButton);
    EXPECT_EQ(screen.transferLeft.Text(), "2");
    ModelRegistrationScreen& reg = OpenRegistration();
    Click(reg.deleteAction);
    // Models 5 to 8 are deleted with four confirmations, leaving four.
    ClickCell(reg.modelGrid, 0, 5);
    ClickCell(reg.modelGrid, 0, 8, MouseButton::Left, ui::Ctrl);
    for (int i = 0; i < 4; ++i)
        app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
    Click(reg.actionButton);
    registration.reset();
    ASSERT_EQ(books().SwkMdlCount, 4);
    screen.monthDay.SetText("04/30");
    app.Dialogs().ExpectInfo("仕訳モデルからの転送は\nすべて終りました");
    // The model already in the input row is entered. The next one no longer exists, so the
    // transfer ends with the message and the input row is left empty.
    Click(screen.actionButton);
    EXPECT_EQ(books().SwkCount, 1);
    EXPECT_EQ(books().SwkArray[0].Comnt, "m6");
    EXPECT_EQ(screen.transferLeft.Text(), "");
    EXPECT_EQ(screen.description.Text(), "");
}

}  // namespace
}  // namespace screens::testing
