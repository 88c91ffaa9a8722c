// The row selection of the model registration: every click in every state of
// every action, with its marks, and the click-error question.

#include "screens/models/model_fixture.h"

namespace screens::testing {
namespace {

using ui::MouseButton;

// The expected click-error text is split around the action name, so the dialog text must match
// these two parts exactly, including the line breaks and the half-width kana.
constexpr const char* kClickError =
    "このｸﾘｯｸはｴﾗｰです。無視して先に進めるには「はい」\nを選んでから";
constexpr const char* kClickErrorEnd =
    "ﾎﾞﾀﾝを押してください。\n\n行の指定をやり直すには「いいえ」を選んでから,最初から\n"
    "指定してください";

// Builds the whole confirmation text for one action; for example, "「削除」" is put between
// kClickError and kClickErrorEnd.
std::string ClickErrorText(const char* action) {
    return std::string(kClickError) + action + kClickErrorEnd;
}

// One click in column 0 of the model grid: the grid row, where 1 is model 1 and row 0 is the
// header, and whether Ctrl is held.
struct Click1 {
    int row;
    bool ctrl;
};

// One table row: choice picks the action radio button, the clicks are replayed in order, and the
// other fields are the expected selection state, marks, start, end, target and focus after the
// last click.
struct SelectionCase {
    const char* name;
    ui::RadioButton& (*choice)(ModelRegistrationScreen&);
    std::vector<Click1> clicks;  // the last one is the click under test
    MdlSel state;
    std::string marks;        // rows 1 .. 8
    const char* errorAction;  // the click error's action name, or nullptr
    // Expected SelStart, SelEnd and SelTarget; target is 0 in every case where no destination has
    // been clicked, and for the delete cases it equals the start.
    int start, end, target;
    // Whether the action button has focus; in the table it is false only while a move or copy has
    // a source but no target.
    bool focusOnButton;
};

// Each of these returns one action radio button and has the signature that SelectionCase::choice
// points to.
ui::RadioButton& Delete(ModelRegistrationScreen& s) {
    return s.deleteAction;
}
ui::RadioButton& Move(ModelRegistrationScreen& s) {
    return s.moveAction;
}
ui::RadioButton& Copy(ModelRegistrationScreen& s) {
    return s.copyAction;
}
ui::RadioButton& MoveToEnd(ModelRegistrationScreen& s) {
    return s.moveToEndAction;
}
ui::RadioButton& CopyToEnd(ModelRegistrationScreen& s) {
    return s.copyToEndAction;
}

// Eight models, so that every marks string has eight characters, one per grid row 1 to 8.
class ModelSelectionTest : public ModelTest {
  protected:
    void SetUp() override {
        SetModels(8);
        Open();
    }
};

// In the case names, the letter before the arrow is the state the click meets: N is none, * is a
// delete started, F is a source started, T is a source range, and E is complete. After the arrow
// comes the state it leads to, or "error" when the click is refused.
TEST_F(ModelSelectionTest, EachClickInEachState) {
    const SelectionCase cases[] = {
        {"delete N -> *",
         Delete,
         {{3, false}},
         MdlSel::DeleteStart,
         "..*.....",
         nullptr,
         3,
         3,
         3,
         true},
        {"delete N ctrl -> *",
         Delete,
         {{3, true}},
         MdlSel::DeleteStart,
         "..*.....",
         nullptr,
         3,
         3,
         3,
         true},
        {"delete * ctrl -> E",
         Delete,
         {{3, false}, {5, true}},
         MdlSel::Complete,
         "..***...",
         nullptr,
         3,
         5,
         3,
         true},
        {"delete * plain: error",
         Delete,
         {{3, false}, {5, false}},
         MdlSel::Complete,
         "..*.....",
         "「削除」",
         3,
         3,
         3,
         true},
        {"delete E: error",
         Delete,
         {{3, false}, {5, true}, {7, true}},
         MdlSel::Complete,
         "..***...",
         "「削除」",
         3,
         5,
         3,
         true},
        {"move N -> F",
         Move,
         {{2, false}},
         MdlSel::SourceStart,
         ".F......",
         nullptr,
         2,
         2,
         0,
         false},
        {"move F ctrl -> T",
         Move,
         {{2, false}, {4, true}},
         MdlSel::SourceRange,
         ".FFF....",
         nullptr,
         2,
         4,
         0,
         false},
        {"move F plain -> E",
         Move,
         {{2, false}, {6, false}},
         MdlSel::Complete,
         ".F...T..",
         nullptr,
         2,
         2,
         6,
         true},
        {"move T any -> E",
         Move,
         {{2, false}, {4, true}, {7, true}},
         MdlSel::Complete,
         ".FFF..T.",
         nullptr,
         2,
         4,
         7,
         true},
        {"move E: error",
         Move,
         {{2, false}, {6, false}, {8, false}},
         MdlSel::Complete,
         ".F...T..",
         "「移動」",
         2,
         2,
         6,
         true},
        {"copy F ctrl -> T",
         Copy,
         {{5, false}, {6, true}},
         MdlSel::SourceRange,
         "....FF..",
         nullptr,
         5,
         6,
         0,
         false},
        {"copy T -> E",
         Copy,
         {{5, false}, {6, true}, {2, false}},
         MdlSel::Complete,
         ".T..FF..",
         nullptr,
         5,
         6,
         2,
         true},
        {"copy E: error",
         Copy,
         {{5, false}, {6, true}, {2, false}, {1, true}},
         MdlSel::Complete,
         ".T..FF..",
         "「複写」",
         5,
         6,
         2,
         true},
        {"to end N -> F",
         MoveToEnd,
         {{2, false}},
         MdlSel::SourceStart,
         ".F......",
         nullptr,
         2,
         2,
         0,
         true},
        {"to end F ctrl -> E",
         MoveToEnd,
         {{2, false}, {3, true}},
         MdlSel::Complete,
         ".FF.....",
         nullptr,
         2,
         3,
         0,
         true},
        {"to end F plain: error",
         MoveToEnd,
         {{2, false}, {3, false}},
         MdlSel::Complete,
         ".F......",
         "「末尾に移動」",
         2,
         2,
         0,
         true},
        {"copy to end E: error",
         CopyToEnd,
         {{2, false}, {3, true}, {5, true}},
         MdlSel::Complete,
         ".FF.....",
         "「末尾に複写」",
         2,
         3,
         0,
         true},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // OpenRegistration replaces the previous screen, so each case starts with no action chosen
        // and no marks.
        ModelRegistrationScreen& reg = OpenRegistration();
        Click(c.choice(reg));
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            // The confirm is expected only before the last click, so any dialog raised by an
            // earlier click fails VerifyAllShown.
            const bool last = i + 1 == c.clicks.size();
            // Answered Yes, the refused click leaves the selection as it was; in "delete * plain:
            // error", for example, only row 3 stays marked, with start and end 3.
            if (last && c.errorAction)
                app.Dialogs().ExpectConfirm(ClickErrorText(c.errorAction), ui::Answer::Yes);
            // Column 0 is the mark column that Marks reads.
            ClickCell(reg.modelGrid, 0, c.clicks[i].row, MouseButton::Left,
                      c.clicks[i].ctrl ? ui::Ctrl : ui::NoMod);
        }
        app.Dialogs().VerifyAllShown();
        EXPECT_EQ(reg.SelState(), c.state);
        EXPECT_EQ(Marks(reg.modelGrid, 8), c.marks);
        EXPECT_EQ(reg.SelStart(), c.start);
        EXPECT_EQ(reg.SelEnd(), c.end);
        EXPECT_EQ(reg.SelTarget(), c.target);
        EXPECT_EQ(reg.Focused() == &reg.actionButton, c.focusOnButton);
        // Destroys this case's screen before the next case opens a new one over the same input
        // row.
        registration.reset();
    }
}

// Answered No, the click error drops the whole selection back to None, and the next click starts a
// new delete range on its own row.
TEST_F(ModelSelectionTest, TheClickErrorAnsweredNoClearsEveryMark) {
    ModelRegistrationScreen& reg = OpenRegistration();
    Click(reg.deleteAction);
    ClickCell(reg.modelGrid, 0, 3);
    app.Dialogs().ExpectConfirm(ClickErrorText("「削除」"), ui::Answer::No);
    ClickCell(reg.modelGrid, 0, 5);
    EXPECT_EQ(reg.SelState(), MdlSel::None);
    EXPECT_EQ(Marks(reg.modelGrid, 8), "........");
    // The selection starts afresh.
    ClickCell(reg.modelGrid, 0, 6);
    EXPECT_EQ(Marks(reg.modelGrid, 8), ".....*..");
}

// Covers these rules: with no action, a click is only told so; with 訂正 a second click moves the
// single mark and loads that model; and with 新規, or with 削除 and a right click, the positions tried
// are refused.
TEST_F(ModelSelectionTest, SingleRowActionsMoveOneMarkAndOtherPlacesAreRefused) {
    ModelRegistrationScreen& reg = OpenRegistration();
    // The expectation is set before the click because the dialog is raised inside it.
    app.Dialogs().ExpectInfo("アクションの指定がありません");
    ClickCell(reg.modelGrid, 0, 2);
    Click(reg.correctAction);
    ClickCell(reg.modelGrid, 0, 2);
    ClickCell(reg.modelGrid, 0, 4);
    // Only row 4 is marked: the mark from the click on row 2 is moved, not added to.
    EXPECT_EQ(Marks(reg.modelGrid, 8), "...*....");
    EXPECT_EQ(reg.modelNumber.Text(), "4");
    EXPECT_EQ(reg.description.Text(), "m4");
    EXPECT_EQ(reg.Focused(), &reg.debitCode);
    Click(reg.newAction);
    app.Dialogs().ExpectInfo("この位置は無効です");
    ClickCell(reg.modelGrid, 0, 4);
    Click(reg.deleteAction);
    app.Dialogs().ExpectInfo("この位置は無効です");
    // The arguments are column then row, so this is a right click on column 5 of model 4.
    ClickCell(reg.modelGrid, 5, 4, MouseButton::Right);
    app.Dialogs().ExpectInfo("この位置は無効です");
    // Row 0 is the header; the right click there is refused, and the current column is expected to
    // be 1 afterwards.
    ClickCell(reg.modelGrid, 4, 0, MouseButton::Right);
    EXPECT_EQ(reg.modelGrid.Col(), 1);
    // The left button acts in column 0 only.
    ClickCell(reg.modelGrid, 4, 0, MouseButton::Left);
    EXPECT_EQ(Marks(reg.modelGrid, 8), "........");
}

// Model 7 (index 6) is given distinct values so that each right-clicked column can be told apart
// in the input row.
TEST_F(ModelSelectionTest, RightClicksTakeItemsIntoTheInputRow) {
    books().SwkMdlArray[6] = {"740",      "租税公課", "12,000",    "110",
                              "普通預金", "12,000",   "固定資産税"};
    ModelRegistrationScreen& again = OpenRegistration();
    Click(again.newAction);
    // Column 4 fills both the debit code and its name, and focus moves on to the debit amount.
    ClickCell(again.modelGrid, 4, 7, MouseButton::Right);
    EXPECT_EQ(again.debitCode.Text(), "740");
    EXPECT_EQ(again.debitName.Text(), "租税公課");
    EXPECT_EQ(again.Focused(), &again.debitAmount);
    ClickCell(again.modelGrid, 8, 7, MouseButton::Right);
    EXPECT_EQ(again.creditAmount.Text(), "12,000");
    EXPECT_EQ(again.Focused(), &again.creditAmount);
    ClickCell(again.modelGrid, 9, 7, MouseButton::Right);
    EXPECT_EQ(again.description.Text(), "固定資産税");
    // A left click outside column 0 does nothing.
    ClickCell(again.modelGrid, 6, 7, MouseButton::Left);
    EXPECT_EQ(again.creditCode.Text(), "");
}

// With 30 models the list is longer than the view, so the header search, the page buttons and the
// wheel all change TopRow.
TEST_F(ModelSelectionTest, TheHeaderFindsTheNextMarkAndTheListScrolls) {
    SetModels(30);
    ModelRegistrationScreen& reg = OpenRegistration();
    ui::StringGrid& g = reg.modelGrid;
    Click(reg.moveAction);
    g.SetTopRow(10);
    ClickCell(g, 0, 25);
    g.SetTopRow(1);
    // The header click searches after the current top row and scrolls the first mark it finds, row
    // 25, to the top.
    ClickCell(g, 0, 0);
    EXPECT_EQ(g.TopRow(), 25);
    app.Dialogs().ExpectInfo("マークはこれより後にありません");
    // The top row is now the mark itself, so no later mark is found.
    ClickCell(g, 0, 0);
    Click(reg.firstPageButton);
    EXPECT_EQ(g.TopRow(), 1);
    Click(reg.lastPageButton);
    EXPECT_EQ(g.TopRow(), 13);  // 30 - 17
    Wheel(g, -1);
    EXPECT_EQ(g.TopRow(), 13);  // the wheel goes down only to 31 rows - 19
    // A positive wheel step scrolls up here, from 13 to 10.
    Wheel(g, 3);
    EXPECT_EQ(g.TopRow(), 10);
    // Choosing 新規 scrolls back to the last page, top row 13.
    Click(reg.newAction);
    EXPECT_EQ(g.TopRow(), 13);
}

}  // namespace
}  // namespace screens::testing
