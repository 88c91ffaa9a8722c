// Every user action runs in one dispatcher: an exception becomes an error
// message, the rest of the action is skipped and the form stays open.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "ui/testing/actions.h"

namespace {

using namespace ui;
using namespace ui::testing;

// Stands for the books' own errors, which derive from std::runtime_error.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Member initializers run before the constructor body, so the button and the grid are added before
// the form is shown.
class DispatcherTest : public FormFixture {
  protected:
    DispatcherTest() { form.Show(); }
    Button& button = form.Add<Button>("button");
    StringGrid& grid = form.Add<StringGrid>("grid");
};

// Each kind of handler throws, and the dispatcher shows that message as an error. Pending 0 means
// the expected error was used up by exactly this action.
TEST_F(DispatcherTest, EachKindOfUserActionShowsItsErrorAndTheFormStaysOpen) {
    auto fail = [](const char* text) { throw FileError(text); };
    button.OnClick = [&](Control&) { fail("click failed"); };
    edit.OnKeyPress = [&](Control&, char32_t&) { fail("Siwake.txt の 3 行目が読めません"); };
    grid.OnMouseUp = [&](Control&, const MouseInfo&) { fail("mouse failed"); };
    grid.OnMouseWheel = [&](Control&, int, Modifiers, bool&) { fail("wheel failed"); };
    form.OnCloseQuery = [&](Form&, bool&) { fail("close failed"); };
    struct Case {
        const char* message;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"click failed", [&] { Click(button); }},
        {"Siwake.txt の 3 行目が読めません",
         [&] {
             Focus(edit);
             Type(edit, "1");
         }},
        {"mouse failed", [&] { ClickCell(grid, 1, 1); }},
        {"wheel failed", [&] { Wheel(grid, -1); }},
        {"close failed", [&] { CloseBox(form); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        app.Dialogs().ExpectError(c.message);
        c.act();
        EXPECT_EQ(app.Dialogs().Pending(), 0u);
        EXPECT_TRUE(form.Visible());
    }
    // The throwing key press is skipped whole, so "1" never reaches the edit.
    EXPECT_EQ(edit.Text(), "");  // the failed key press typed nothing
}

// OnExit runs as the click moves the focus off the edit. Its throw keeps the focus on the edit and
// cancels the click.
TEST_F(DispatcherTest, AnErrorInOnExitStopsTheFocusMoveAndTheClick) {
    bool clicked = false;
    edit.OnExit = [](Control&) { throw std::invalid_argument("月/日のあやまり"); };
    button.OnClick = [&](Control&) { clicked = true; };
    app.Dialogs().ExpectError("月/日のあやまり");
    Click(button);
    EXPECT_EQ(form.Focused(), &edit);
    EXPECT_FALSE(clicked);
}

// The throw from OnChange inside OnClick ends the whole click: "after SetText" is never reached,
// and only one error is shown.
TEST_F(DispatcherTest, NestedEventsStopAtTheFirstErrorOfTheWholeAction) {
    std::vector<std::string> steps;
    edit.OnChange = [&](Control&) {
        steps.push_back("change");
        throw std::runtime_error("変換できません");
    };
    button.OnClick = [&](Control&) {
        steps.push_back("click");
        edit.SetText("x");  // fires OnChange inside the click
        steps.push_back("after SetText");
    };
    app.Dialogs().ExpectError("変換できません");
    Click(button);
    EXPECT_EQ(steps, (std::vector<std::string>{"click", "change"}));
}

// The modal's own loop catches the first throw and keeps the dialog open with None. The second
// click sets Ok, so ShowModal returns Ok and the dialog is hidden.
TEST_F(DispatcherTest, AModalFormCatchesItsOwnErrorsAndKeepsRunning) {
    Form dialog(app, "yearDialog");
    Button& ok = dialog.Add<Button>("okButton");
    int tries = 0;
    ok.OnClick = [&](Control&) {
        if (++tries == 1)
            throw std::runtime_error("対象年を選んでください");
        dialog.SetModalResult(ModalResult::Ok);
    };
    ModalResult result = ModalResult::None;
    button.OnClick = [&](Control&) { result = dialog.ShowModal(); };
    app.ExpectModal("yearDialog", [&](Form&) {
        Click(ok);  // fails: the error is shown, the dialog stays
        EXPECT_EQ(dialog.ModalResult(), ModalResult::None);
        Click(ok);
    });
    app.Dialogs().ExpectError("対象年を選んでください");
    Click(button);
    EXPECT_EQ(result, ModalResult::Ok);
    EXPECT_FALSE(dialog.Visible());
}

}  // namespace
