// Properties and behaviour of the single controls, and how an observer is told
// about changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "ui/testing/actions.h"

namespace {

using namespace ui;
using namespace ui::testing;

// FormFixture supplies the form and an edit named "edit". The edit holds the focus until another
// control takes it.
class ControlsTest : public FormFixture {
  protected:
    ControlsTest() { form.Show(); }
};

// Only radios with the same parent exclude each other. Checking from code fires OnClick, while
// clicking a radio that is already checked does not, so the tags seen are 1 and 3.
TEST_F(ControlsTest, RadioButtonsOfOneParentExcludeEachOtherAndClickWhenChecked) {
    GroupBox& group = form.Add<GroupBox>("group");
    std::vector<int> clicked;
    std::vector<RadioButton*> radios;
    const char* names[] = {"firstRadio", "secondRadio", "thirdRadio"};
    for (int tag = 1; tag <= 3; ++tag) {
        auto& r = group.Add<RadioButton>(names[tag - 1]);
        r.SetTag(tag);
        r.OnClick = [&](Control& s) { clicked.push_back(s.Tag()); };
        radios.push_back(&r);
    }
    RadioButton& elsewhere = form.Add<RadioButton>("elsewhereRadio");
    elsewhere.SetChecked(true);
    radios[0]->SetChecked(true);  // from code: fires OnClick, as a click would
    Click(*radios[2]);
    Click(*radios[2]);  // already checked: no second OnClick
    EXPECT_EQ(clicked, (std::vector<int>{1, 3}));
    EXPECT_FALSE(radios[0]->Checked());
    EXPECT_TRUE(radios[2]->Checked());
    EXPECT_TRUE(elsewhere.Checked());  // another parent is another group
    EXPECT_EQ(form.Focused(), radios[2]);
}

// From code only the Selection change is reported. A click and Space each turn the box over and
// fire OnClick after the change, recording false and then true.
TEST_F(ControlsTest, ACheckBoxTurnsOverWhenClickedOrSpacedButNotFromCode) {
    auto& box = form.Add<CheckBox>("scaleBox");
    std::vector<bool> clicked;
    std::vector<ui::Changes> told;
    box.OnClick = [&](Control&) { clicked.push_back(box.Checked()); };
    box.OnPropertyChanged = [&](Control&, ui::Changes what) { told.push_back(what); };
    box.SetChecked(true);  // from code: no OnClick
    EXPECT_TRUE(clicked.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].Has(Change::Selection));
    Click(box);
    EXPECT_EQ(form.Focused(), &box);
    PressKey(box, Key::Space);
    Type(box, "x");  // other characters do nothing
    EXPECT_EQ(clicked, (std::vector<bool>{false, true}));
    EXPECT_TRUE(box.Checked());
}

// SetItemIndex fires no OnChange, while SelectItem and Up each fire one, giving 2. Ctrl+A selects
// the text, so typing replaces it, and "x" matches no item, giving index -1.
TEST_F(ControlsTest, ComboBoxChoiceFiresOnChangeButCodeDoesNot) {
    auto& box = form.Add<ComboBox>("monthBox");
    int changes = 0;
    box.OnChange = [&](Control&) { ++changes; };
    box.SetItems({"付箋", "1月", "2月"});
    box.SetItemIndex(0);
    EXPECT_EQ(box.Text(), "付箋");
    EXPECT_EQ(changes, 0);
    SelectItem(box, 2);
    EXPECT_EQ(box.Text(), "2月");
    EXPECT_EQ(box.ItemIndex(), 2);
    PressKey(box, Key::Up);
    EXPECT_EQ(box.Text(), "1月");
    EXPECT_EQ(changes, 2);
    PressKey(box, LetterKey('A'), Ctrl);
    Type(box, "x");  // editable: typing replaces the selected text
    EXPECT_EQ(box.Text(), "x");
    EXPECT_EQ(box.ItemIndex(), -1);
}

// Unknown text clears the list and gives -1. Each typed "b" moves to the next item starting with
// b: first "bcd", then "bxy".
TEST_F(ControlsTest, APickListOnlyTakesItsItems) {
    auto& box = form.Add<ComboBox>("pickList");
    box.SetStyle(ComboStyle::DropDownList);
    box.SetItems({"abc", "bcd", "bxy"});
    box.SetText("bcd");
    EXPECT_EQ(box.ItemIndex(), 1);
    box.SetText("zzz");
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Text(), "");
    Focus(box);
    Type(box, "b");  // jumps to the next item starting with b
    Type(box, "b");
    EXPECT_EQ(box.Text(), "bxy");
}

// Click returns false, and fires nothing, for a disabled button and for a button inside a hidden
// panel, so the count stays at 1.
TEST_F(ControlsTest, ButtonsSpeedButtonsAndModalResults) {
    auto& button = form.Add<Button>("okButton");
    auto& speed = form.Add<Button>("speedButton");
    speed.SetStyle(ButtonStyle::Speed);
    button.SetModalResult(ModalResult::Ok);
    int speed_clicks = 0;
    speed.OnClick = [&](Control&) { ++speed_clicks; };
    EXPECT_TRUE(Click(speed));
    EXPECT_EQ(form.Focused(), &edit);  // a speed button never takes the focus
    EXPECT_EQ(speed_clicks, 1);
    Click(button);
    EXPECT_EQ(form.ModalResult(), ModalResult::Ok);
    speed.SetEnabled(false);
    EXPECT_FALSE(Click(speed));
    auto& panel = form.Add<Panel>("panel");
    auto& inside = panel.Add<Button>("insideButton");
    panel.SetVisible(false);
    EXPECT_FALSE(Click(inside));
    EXPECT_EQ(speed_clicks, 1);
}

// A disabled close box does nothing. OnClose choosing None keeps the form open, and Free hides it
// and asks for its release.
TEST_F(ControlsTest, TheCloseBoxCanBeDisabledAndOnCloseDecides) {
    form.SetCloseBoxEnabled(false);
    CloseBox(form);
    EXPECT_TRUE(form.Visible());
    form.SetCloseBoxEnabled(true);
    form.OnClose = [](Form&, CloseAction& action) { action = CloseAction::None; };
    CloseBox(form);
    EXPECT_TRUE(form.Visible());
    form.OnClose = [](Form&, CloseAction& action) { action = CloseAction::Free; };
    CloseBox(form);
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(form.ReleaseRequested());
}

// The position stops at the maximum of 100 (12 + 100 = 112 gives 100), and lowering the maximum to
// 50 pulls the position down with it.
TEST_F(ControlsTest, ProgressBarStaysInItsRange) {
    auto& bar = form.Add<ProgressBar>("progressBar");
    bar.StepBy(12);
    bar.StepBy(100);
    EXPECT_EQ(bar.Position(), 100);
    bar.SetMax(50);
    EXPECT_EQ(bar.Position(), 50);
}

// Setting the same caption twice gives one call. Inside the UpdateBlock the two changes are joined
// into one call when the block ends, yet each real change still bumps Version: caption, bounds,
// enabled and bold make 4.
TEST_F(ControlsTest, ObserverGetsOneCallPerChangeOrOnePerBlock) {
    auto& label = form.Add<Label>("label");
    std::vector<std::uint32_t> calls;
    const auto version = label.Version();
    label.OnPropertyChanged = [&](Control&, Changes what) { calls.push_back(what.Bits()); };
    label.SetCaption("x");
    label.SetCaption("x");  // no change, no call
    label.SetBounds(10, 20, 30, 40);
    {
        UpdateBlock block(label);
        label.SetEnabled(false);
        label.SetBold(true);
    }
    const auto bits = [](Changes c) { return c.Bits(); };
    EXPECT_EQ(calls, (std::vector<std::uint32_t>{bits(Change::Caption), bits(Change::Geometry),
                                                 bits(Change::Enabled | Change::Look)}));
    EXPECT_EQ(label.Version() - version, 4u);
}

// Find searches nested controls. A name must be unique across the whole form, so adding "edit" to
// the panel throws. The edit, the panel and the label make 3.
TEST_F(ControlsTest, LookupByNameAndUniqueNames) {
    auto& panel = form.Add<Panel>("panel");
    panel.Add<Label>("label");
    EXPECT_EQ(&form.Get<Edit>("edit"), &edit);
    EXPECT_EQ(form.Find("label")->Parent(), &panel);
    EXPECT_EQ(form.Find("Nothing"), nullptr);
    EXPECT_THROW(panel.Add<Edit>("edit"), std::logic_error);
    EXPECT_EQ(form.AllControls().size(), 3u);
}

}  // namespace
