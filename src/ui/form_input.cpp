// User input entry points. Each call is one user action inside the dispatcher.
// All events of one key go to the control that had the focus when it went down.

#include "text/utf8.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/text_entry.h"

namespace ui {
namespace {

// The form's Default (Enter) or Cancel (Escape) button, if one can be clicked.
Button* DialogButton(const Form& form, bool cancel) {
    // The scan follows creation order, so the first reachable button with the flag wins; the
    // static_cast depends on the Kind check above.
    for (Control* c : form.AllControls()) {
        if (c->Kind() != ControlKind::Button || !c->Reachable())
            continue;
        auto* b = static_cast<Button*>(c);
        if (cancel ? b->Cancel() : b->Default())
            return b;
    }
    return nullptr;
}

}  // namespace

void Form::UserKey(Key key, Modifiers mods, char32_t ch) {
    app_.Dispatch([&] { ProcessKey(key, mods, ch); });
}

void Form::ProcessKey(Key key, Modifiers mods, char32_t ch) {
    // The target is fixed before any handler runs, so key up and key press go to this control even
    // if a handler moves the focus; with nothing focused, the form itself is the target.
    Control& target = focused_ ? *focused_ : *this;
    // Preview is skipped when the form is the target itself, so its handlers do not run twice for
    // one key.
    const bool preview = key_preview_ && &target != this;
    Key k = key;
    if (preview && OnKeyDown)
        OnKeyDown(*this, k, mods);
    if (k != Key::None && target.OnKeyDown)
        target.OnKeyDown(target, k, mods);
    // Only a plain Tab or Shift+Tab moves the focus; Ctrl+Tab passes on. The key is consumed even
    // when no next control exists, so no character stage follows.
    if (k == Key::Tab && (mods == NoMod || mods == Shift) && !target.WantsTab()) {
        if (Control* next = NextInOrder(focused_, mods == NoMod))
            MoveFocus(next);
        k = Key::None;
    }
    if (k != Key::None)
        target.DefaultKeyDown(k, mods);
    if (k != Key::None && ch != 0) {
        char32_t c = ch;
        if (preview && OnKeyPress)
            OnKeyPress(*this, c);
        if (c != 0 && target.OnKeyPress)
            target.OnKeyPress(target, c);
        if (c != 0)
            target.DefaultKeyPress(c);
        // Enter or Escape clicks the Default or Cancel button only if no handler zeroed the
        // character and the target's default handling did not.
        if (c == U'\r' || c == 0x1B) {
            if (Button* b = DialogButton(*this, c == 0x1B))
                b->DefaultClick();
        }
    }
    // Key up starts again from the original key, so it fires even when key down was swallowed.
    Key up = key;
    if (preview && OnKeyUp)
        OnKeyUp(*this, up, mods);
    if (up != Key::None && target.OnKeyUp)
        target.OnKeyUp(target, up, mods);
}

void Form::UserText(std::string_view utf8) {
    for (char32_t ch : utf8::Decode(utf8)) {
        // Uppercase ASCII letters are sent with Shift; '\n' becomes '\r', so a newline in the text
        // acts as Enter and can click the Default button. Each character is dispatched as its own
        // action.
        const Modifiers mods = (ch >= U'A' && ch <= U'Z') ? Shift : NoMod;
        UserKey(KeyForChar(ch), mods, ch == U'\n' ? U'\r' : ch);
    }
}

bool Form::FocusForMouse(Control& c) {
    // Returns false only when the focus was requested but did not arrive, for example when OnExit
    // redirected it; the click or selection is then dropped.
    if (!c.Focusable() || c.Focused())
        return true;
    MoveFocus(&c);
    return focused_ == &c;
}

void Form::UserFocus(Control& c) {
    if (c.OwnerForm() != this || !c.CanFocus())
        return;
    app_.Dispatch([&] { MoveFocus(&c); });
}

bool Form::UserClick(Control& c) {
    if (c.OwnerForm() != this || !c.Reachable())
        return false;
    app_.Dispatch([&] {
        if (!FocusForMouse(c))
            return;
        c.DefaultClick();
        // A plain click is reported at the control's centre, with the left button and no
        // modifiers.
        const MouseInfo mouse{MouseButton::Left, NoMod, c.Width() / 2, c.Height() / 2};
        if (c.OnMouseUp)
            c.OnMouseUp(c, mouse);
    });
    // true means only that the click was dispatched, even if FocusForMouse later dropped it.
    return true;
}

bool Form::UserClickCell(StringGrid& grid, int col, int row, MouseButton button, Modifiers mods,
                         int clicks) {
    if (grid.OwnerForm() != this || !grid.Reachable() || !grid.ValidCell(col, row))
        return false;
    app_.Dispatch([&] {
        if (!FocusForMouse(grid))
            return;
        if (button == MouseButton::Left) {
            // Fixed cells are skipped because SetSelection throws for them; a click there still
            // runs DefaultClick.
            if (row >= grid.FixedRows() && col >= grid.FixedCols())
                grid.SetSelection(col, row);
            grid.DefaultClick();
        }
        // Other buttons only reach OnMouseUp. The pixel position is 0,0, and the cell and click
        // count carry the location.
        MouseInfo mouse{button, mods, 0, 0, col, row, clicks};
        if (grid.OnMouseUp)
            grid.OnMouseUp(grid, mouse);
    });
    return true;
}

void Form::UserWheel(Control& c, int notches, Modifiers mods) {
    // Zero notches are ignored; OnMouseWheel can set handled to suppress the default scroll.
    if (c.OwnerForm() != this || !c.Reachable() || notches == 0)
        return;
    app_.Dispatch([&] {
        bool handled = false;
        if (c.OnMouseWheel)
            c.OnMouseWheel(c, notches, mods, handled);
        if (!handled)
            c.DefaultWheel(notches);
    });
}

void Form::UserSelectItem(ComboBox& box, int index) {
    if (box.OwnerForm() != this || !box.Reachable())
        return;
    app_.Dispatch([&] {
        if (FocusForMouse(box))
            box.SelectItem(index);
    });
}

void Form::UserSelectText(TextEntry& entry, int start, int length) {
    // Unlike the clicks, this and UserScroll check only ownership and neither reachability nor
    // focus.
    if (entry.OwnerForm() != this)
        return;
    app_.Dispatch([&] { entry.SetSelection(start, length); });
}

void Form::UserScroll(StringGrid& grid, int top_row) {
    if (grid.OwnerForm() != this)
        return;
    app_.Dispatch([&] { grid.SetTopRow(top_row); });
}

void Form::UserResize(int width, int height) {
    app_.Dispatch([&] { Resize(width, height); });
}

void Form::UserClose() {
    // With the close box disabled, the title bar's close command does nothing, not even
    // OnCloseQuery.
    if (!close_box_)
        return;
    app_.Dispatch([&] { Close(); });
}

}  // namespace ui
