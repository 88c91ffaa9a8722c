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
    FocusTest() {
        for (Control* c : std::vector<Control*>{&a, &group, &b, &c, &button}) {
            c->OnEnter = [this](Control& s) { log.push_back("enter " + s.Name()); };
            c->OnExit = [this](Control& s) { log.push_back("exit " + s.Name()); };
        }
    }
    TestApplication app;
    Form form{app, "TFormTest"};
    Edit& a = form.Add<Edit>("EditA");
    GroupBox& group = form.Add<GroupBox>("Group");
    Edit& b = group.Add<Edit>("EditB");
    Edit& c = group.Add<Edit>("EditC");
    Button& button = form.Add<Button>("Button1");
    std::vector<std::string> log;
};

TEST_F(FocusTest, ShowingFocusesTheFirstInOrderAndTabWalksDepthFirst) {
    form.Show();
    EXPECT_EQ(form.Focused(), &a);
    PressKey(a, Key::Tab);
    PressKey(b, Key::Tab);
    PressKey(c, Key::Tab);
    PressKey(button, Key::Tab);  // wraps round
    PressKey(a, Key::Tab, Shift);
    EXPECT_EQ(
        log, (std::vector<std::string>{"enter EditA", "exit EditA", "enter EditB", "exit EditB",
                                       "enter EditC", "exit EditC", "enter Button1", "exit Button1",
                                       "enter EditA", "exit EditA", "enter Button1"}));
}

TEST_F(FocusTest, TabOrderHiddenAndDisabledControlsShapeTheOrder) {
    c.SetTabOrder(0);  // before EditB inside the group
    EXPECT_EQ(form.FocusOrder(), (std::vector<Control*>{&a, &c, &b, &button}));
    b.SetEnabled(false);
    button.SetTabStop(false);
    EXPECT_EQ(form.FocusOrder(), (std::vector<Control*>{&a, &c}));
    group.SetVisible(false);
    EXPECT_EQ(form.FocusOrder(), (std::vector<Control*>{&a}));
}

TEST_F(FocusTest, ActiveControlGetsTheFirstFocus) {
    form.SetActiveControl(&c);
    form.Show();
    EXPECT_EQ(form.Focused(), &c);
}

TEST_F(FocusTest, OnExitThatKeepsTheFocusStopsTheMove) {
    form.Show();
    a.OnExit = [this](Control&) {
        log.push_back("exit EditA, refused");
        a.SetFocus();
    };
    a.SetText("bad");
    EXPECT_FALSE(Focus(b));
    EXPECT_EQ(form.Focused(), &a);
    EXPECT_EQ(log.back(), "exit EditA, refused");
}

TEST_F(FocusTest, FocusingADisabledControlIsAnErrorOfTheAction) {
    form.Show();
    b.SetEnabled(false);
    button.OnClick = [this](Control&) { b.SetFocus(); };
    app.Dialogs().ExpectError("cannot focus EditB: it is disabled, hidden or elsewhere");
    Click(button);
    EXPECT_EQ(form.Focused(), &button);
}

TEST_F(FocusTest, HidingTheFocusedControlDropsTheFocusSilently) {
    form.Show();
    Focus(b);
    log.clear();
    group.SetVisible(false);
    EXPECT_EQ(form.Focused(), nullptr);
    EXPECT_TRUE(log.empty());
    form.UserKey(Key::Tab, NoMod, 0);
    EXPECT_EQ(form.Focused(), &a);
}

TEST_F(FocusTest, FocusColourFollowsTheFocusAndRestoresEachOwnColour) {
    Memo& memo = form.Add<Memo>("Memo1");
    ComboBox& editable = form.Add<ComboBox>("Combo1");
    ComboBox& list = form.Add<ComboBox>("Combo2");
    list.SetStyle(ComboStyle::DropDownList);
    Edit& plain = form.Add<Edit>("EditPlain");
    plain.SetFocusHighlight(false);
    a.SetColor(colors::Yellow);
    form.Show();
    struct Case {
        Control* control;
        bool painted;
    };
    const Case cases[] = {{&a, true},     {&memo, true},   {&editable, true},
                          {&list, false}, {&plain, false}, {&button, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.control->Name());
        const Color own = k.control->Color();
        ASSERT_TRUE(Focus(*k.control));
        EXPECT_EQ(k.control->DisplayColor(), k.painted ? colors::FocusedEntry : own);
        ASSERT_TRUE(Focus(b));
        EXPECT_EQ(k.control->DisplayColor(), own);
    }
    EXPECT_EQ(colors::FocusedEntry, Rgb(255, 206, 255));
    EXPECT_EQ(a.DisplayColor(), colors::Yellow);
}

TEST_F(FocusTest, FocusMovesNotifyBothControlsAndTheForm) {
    form.Show();
    std::vector<std::string> seen;
    for (Control* ctl : std::vector<Control*>{&form, &a, &b}) {
        ctl->OnPropertyChanged = [&seen](Control& s, Changes what) {
            if (what.Has(Change::Look) || what.Has(Change::Focus))
                seen.push_back(s.Name());
        };
    }
    Focus(b);
    EXPECT_EQ(seen, (std::vector<std::string>{"EditA", "EditB", "TFormTest"}));
}

}  // namespace
