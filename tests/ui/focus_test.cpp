// Focus moves: OnExit before OnEnter, the focus order, refusals, and the one
// shared focus colour of entry fields.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"
#include "ui/ui.h"

namespace {

using namespace ui;
using namespace ui::testing;

class FocusTest : public ::testing::Test {
  protected:
    // Hooks OnEnter and OnExit on the five controls so each test can compare the log of focus
    // moves. The form itself is not hooked, so its own focus events never appear in the log.
    FocusTest() {
        for (Control* c :
             std::vector<Control*>{&firstEdit, &group, &secondEdit, &thirdEdit, &button}) {
            c->OnEnter = [this](Control& s) { log.push_back("enter " + s.Name()); };
            c->OnExit = [this](Control& s) { log.push_back("exit " + s.Name()); };
        }
    }
    // Members are built top to bottom. The application therefore exists before the form, and the
    // group exists before the edits added to it. The tests also rely on the Add order being the
    // default focus order.
    TestApplication app;
    Form form{app, "testForm"};
    Edit& firstEdit = form.Add<Edit>("firstEdit");
    GroupBox& group = form.Add<GroupBox>("group");
    Edit& secondEdit = group.Add<Edit>("secondEdit");
    Edit& thirdEdit = group.Add<Edit>("thirdEdit");
    Button& button = form.Add<Button>("button");
    // Filled by the hooks set in the constructor. A test that replaces OnEnter or OnExit on one
    // control drops that control's entries from the log.
    std::vector<std::string> log;
};

TEST_F(FocusTest, ShowingFocusesTheFirstInOrderAndTabWalksDepthFirst) {
    form.Show();
    EXPECT_EQ(form.Focused(), &firstEdit);
    // Each Tab logs the exit of the old control before the enter of the new one. The group is
    // hooked but never logged, so it takes no focus itself: the walk goes straight into its
    // children.
    PressKey(firstEdit, Key::Tab);
    PressKey(secondEdit, Key::Tab);
    PressKey(thirdEdit, Key::Tab);
    PressKey(button, Key::Tab);  // wraps round
    // Shift+Tab from the first control goes backwards and wraps to the last one, button.
    PressKey(firstEdit, Key::Tab, Shift);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "enter firstEdit", "exit firstEdit", "enter secondEdit", "exit secondEdit",
                       "enter thirdEdit", "exit thirdEdit", "enter button", "exit button",
                       "enter firstEdit", "exit firstEdit", "enter button"}));
}

TEST_F(FocusTest, TabOrderHiddenAndDisabledControlsShapeTheOrder) {
    // Only the order inside the parent changes, so the two edits swap while the group's place
    // between firstEdit and button stays.
    thirdEdit.SetTabOrder(0);  // before secondEdit inside the group
    EXPECT_EQ(form.FocusOrder(),
              (std::vector<Control*>{&firstEdit, &thirdEdit, &secondEdit, &button}));
    // A disabled control and a control with no tab stop both drop out of the order.
    secondEdit.SetEnabled(false);
    button.SetTabStop(false);
    EXPECT_EQ(form.FocusOrder(), (std::vector<Control*>{&firstEdit, &thirdEdit}));
    // Hiding the parent removes all of its children, including thirdEdit, which is still enabled
    // and a tab stop.
    group.SetVisible(false);
    EXPECT_EQ(form.FocusOrder(), (std::vector<Control*>{&firstEdit}));
}

TEST_F(FocusTest, ActiveControlGetsTheFirstFocus) {
    // Set before Show, so Show focuses thirdEdit instead of the first control in order.
    form.SetActiveControl(&thirdEdit);
    form.Show();
    EXPECT_EQ(form.Focused(), &thirdEdit);
}

TEST_F(FocusTest, OnExitThatKeepsTheFocusStopsTheMove) {
    form.Show();
    // This replaces the logging hook and calls SetFocus on the control being left, which cancels
    // the move. As a result, no "enter secondEdit" follows the refusal in the log.
    firstEdit.OnExit = [this](Control&) {
        log.push_back("exit firstEdit, refused");
        firstEdit.SetFocus();
    };
    firstEdit.SetText("bad");
    // Focus returns false when the move did not complete.
    EXPECT_FALSE(Focus(secondEdit));
    EXPECT_EQ(form.Focused(), &firstEdit);
    EXPECT_EQ(log.back(), "exit firstEdit, refused");
}

TEST_F(FocusTest, FocusingADisabledControlIsAnErrorOfTheAction) {
    form.Show();
    secondEdit.SetEnabled(false);
    // SetFocus on a disabled control inside a click handler is reported through the application's
    // dialogs as an error instead of escaping from Click. The focus stays on button, where the
    // click put it.
    button.OnClick = [this](Control&) { secondEdit.SetFocus(); };
    app.Dialogs().ExpectError("cannot focus secondEdit: it is disabled, hidden or elsewhere");
    Click(button);
    EXPECT_EQ(form.Focused(), &button);
}

TEST_F(FocusTest, HidingTheFocusedControlDropsTheFocusSilently) {
    form.Show();
    Focus(secondEdit);
    log.clear();
    // Hiding the group that holds the focused control leaves the form with no focused control, and
    // no OnExit runs.
    group.SetVisible(false);
    EXPECT_EQ(form.Focused(), nullptr);
    EXPECT_TRUE(log.empty());
    // With nothing focused, a Tab starts again at the first control in order.
    form.UserKey(Key::Tab, NoMod, 0);
    EXPECT_EQ(form.Focused(), &firstEdit);
}

TEST_F(FocusTest, FocusColourFollowsTheFocusAndRestoresEachOwnColour) {
    // These are added after button, so they come last in the focus order.
    Memo& memo = form.Add<Memo>("memo");
    ComboBox& editable = form.Add<ComboBox>("editableBox");
    ComboBox& list = form.Add<ComboBox>("pickList");
    list.SetStyle(ComboStyle::DropDownList);
    Edit& plain = form.Add<Edit>("plainEdit");
    plain.SetFocusHighlight(false);
    firstEdit.SetColor(colors::Yellow);
    form.Show();
    struct Case {
        Control* control;
        bool painted;
    };
    // Edits, memos and editable combo boxes take the shared focus colour. A drop-down list, an
    // edit with highlight turned off and a button keep their own colour.
    const Case cases[] = {{&firstEdit, true}, {&memo, true},   {&editable, true},
                          {&list, false},     {&plain, false}, {&button, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.control->Name());
        // Read before focusing, so for firstEdit this is Yellow. Moving away must restore exactly
        // that colour, not a default.
        const Color own = k.control->Color();
        ASSERT_TRUE(Focus(*k.control));
        EXPECT_EQ(k.control->DisplayColor(), k.painted ? colors::FocusedEntry : own);
        // secondEdit is only the place to move to. It is not in the list, so its own painting is
        // not checked here.
        ASSERT_TRUE(Focus(secondEdit));
        EXPECT_EQ(k.control->DisplayColor(), own);
    }
    EXPECT_EQ(colors::FocusedEntry, Rgb(255, 206, 255));
    EXPECT_EQ(firstEdit.DisplayColor(), colors::Yellow);
}

TEST_F(FocusTest, FocusMovesNotifyBothControlsAndTheForm) {
    form.Show();
    std::vector<std::string> seen;
    // The form is hooked as well as the two edits. The handler ignores changes that are neither
    // Look nor Focus.
    for (Control* ctl : std::vector<Control*>{&form, &firstEdit, &secondEdit}) {
        ctl->OnPropertyChanged = [&seen](Control& s, Changes what) {
            if (what.Has(Change::Look) || what.Has(Change::Focus))
                seen.push_back(s.Name());
        };
    }
    Focus(secondEdit);
    // The control losing the focus notifies first, then the one gaining it, then the form.
    EXPECT_EQ(seen, (std::vector<std::string>{"firstEdit", "secondEdit", "testForm"}));
}

}  // namespace
