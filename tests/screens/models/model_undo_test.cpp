// 元に戻す / やり直し on the model registration: a range deleted or moved is one
// step, the display screen follows, and the history outlives the screen.

#include "screens/announced.h"
#include "screens/models/model_fixture.h"

namespace screens::testing {
namespace {

// Open comes before SetModels here, and the registration is already open when each test starts.
class ModelUndoTest : public ModelTest {
  protected:
    void SetUp() override {
        Open();
        SetModels(6);
        OpenRegistration();
    }
    ModelRegistrationScreen& reg() { return *registration; }
    // A plain click followed by a Ctrl click, as in the selection table; Range(1, 1) marks a
    // single row.
    void Range(int from, int to) {
        ClickCell(reg().modelGrid, 0, from);
        ClickCell(reg().modelGrid, 0, to, ui::MouseButton::Left, ui::Ctrl);
    }
    // Reads the description column of every display row after the header, each followed by a
    // comma.
    std::string DisplayedDescriptions() {
        std::string out;
        const auto& grid = models.Display().modelGrid;
        for (int r = 1; r < grid.RowCount(); ++r) out += grid.Cell(mdl_grid::kComnt, r) + ",";
        return out;
    }
};

TEST_F(ModelUndoTest, ARangeDeletedAndAMoveAreEachOneStep) {
    EXPECT_FALSE(reg().undoButton.Enabled());
    const auto start = Descriptions();
    const std::string shownAtStart = DisplayedDescriptions();
    Click(reg().deleteAction);
    Range(2, 4);
    // Three confirmations are expected, one for each of rows 2 to 4.
    for (int i = 0; i < 3; ++i)
        app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
    Click(reg().actionButton);
    const auto deleted = Descriptions();
    ASSERT_EQ(deleted.size(), 3u);
    Click(reg().moveToEndAction);
    Range(1, 1);
    Click(reg().actionButton);
    const auto moved = Descriptions();
    ASSERT_NE(moved, deleted);

    // Counts announcements from this point on, so only the two undos add to the Models count.
    const Announced announced(state.books);
    Click(reg().undoButton);
    EXPECT_EQ(Descriptions(), deleted);
    Click(reg().undoButton);
    EXPECT_EQ(Descriptions(), start);
    EXPECT_EQ(books().SwkMdlCount, 6);
    EXPECT_EQ(DisplayedDescriptions(), shownAtStart);
    EXPECT_EQ(reg().modelGrid.Cell(mdl_grid::kComnt, 2), "m2");
    EXPECT_EQ(announced.Count(morvane::Changed::Models), 2);
    EXPECT_FALSE(reg().undoButton.Enabled());

    // Back on another visit of the screen.
    registration.reset();
    OpenRegistration();
    ASSERT_TRUE(reg().redoButton.Enabled());
    ASSERT_NE(reg().Focused(), nullptr);
    // Ctrl+Y is pressed twice on whichever field has focus; the two presses redo the delete and
    // then the move.
    PressKey(*reg().Focused(), ui::LetterKey('Y'), ui::Ctrl);
    PressKey(*reg().Focused(), ui::LetterKey('Y'), ui::Ctrl);
    EXPECT_EQ(Descriptions(), moved);
    EXPECT_EQ(reg().modelNumber.Text(), "");  // the keys reached no field
}

}  // namespace
}  // namespace screens::testing
