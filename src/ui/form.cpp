/*
 * Holds a form's own state: the name registry behind Find, window properties, resizing, showing
 * and closing. Every property setter returns early when the value is unchanged and otherwise
 * raises one Change notification. Show, Hide and ShowModal hand the form to the Application, while
 * SetVisible fires OnShow or OnHide and, on showing, places the first focus. Close runs
 * OnCloseQuery and then OnClose, and their answers decide whether the form is hidden, left open,
 * marked for release or given a modal result.
 */
#include "ui/form.h"

#include <algorithm>
#include <stdexcept>

#include "ui/application.h"

namespace ui {

Form::Form(Application& app, std::string name)
    : Container(ControlKind::Form, std::move(name)), app_(app) {
    MakeFormRoot(this);
    // The qualified call runs Control's version and bypasses Form::SetVisible, so constructing a
    // form fires no OnHide.
    Control::SetVisible(false);
}

Form::~Form() {
    app_.Forget(*this);
}

// The map is keyed by std::string with the default hash, so the view is copied into a string
// before lookup; an unknown name gives nullptr.
Control* Form::Find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : it->second;
}

void Form::Register(Control& c) {
    // Names must be non-empty, must differ from the form's own name and must be unique, so Find
    // can never match two controls; registering a second "Ok" throws here.
    if (c.Name().empty() || c.Name() == Name() || by_name_.count(c.Name()))
        throw std::logic_error("control name '" + c.Name() + "' is empty or taken on " + Name());
    by_name_.emplace(c.Name(), &c);
    // all_ keeps registration order, and DialogButton relies on that order when it scans
    // AllControls.
    all_.push_back(&c);
}

void Form::SetPosition(FormPosition v) {
    if (v == position_)
        return;
    position_ = v;
    Changed(Change::Window);
}

void Form::SetBorderStyle(ui::BorderStyle v) {
    if (v == border_)
        return;
    border_ = v;
    Changed(Change::Window);
}

void Form::SetStayOnTop(bool v) {
    if (v == stay_on_top_)
        return;
    stay_on_top_ = v;
    Changed(Change::Window);
}

void Form::SetCloseBoxEnabled(bool v) {
    if (v == close_box_)
        return;
    close_box_ = v;
    Changed(Change::Window);
}

void Form::SetResizable(int minWidth, int minHeight) {
    // Resizable() is min_width_ > 0, so SetResizable(0, h) turns resizing off, and
    // SetResizable(300, 200) turns it on.
    if (minWidth == min_width_ && minHeight == min_height_)
        return;
    min_width_ = minWidth;
    min_height_ = minHeight;
    Changed(Change::Window);
}

void Form::Resize(int width, int height) {
    if (!Resizable())
        return;
    // With a minimum of 300, a request of 250 becomes 300.
    width = std::max(width, min_width_);
    height = std::max(height, min_height_);
    const int dw = width - Width(), dh = height - Height();
    if (dw == 0 && dh == 0)
        return;
    // Only direct children move. moveDown shifts Top by dh, growRight widens by dw, growDown
    // heightens by dh, and Left never changes; widening the form from 400 to 500 takes a growRight
    // child of width 100 to 200.
    for (const auto& child : children_) {
        const ui::Anchors a = child->Anchors();
        child->SetBounds(child->Left(), child->Top() + (a.moveDown ? dh : 0),
                         child->Width() + (a.growRight ? dw : 0),
                         child->Height() + (a.growDown ? dh : 0));
    }
    // The form's own bounds are set after its children, and OnResize runs last, when everything
    // already has its new size.
    SetBounds(Left(), Top(), width, height);
    if (OnResize)
        OnResize(*this);
}

void Form::Show() {
    app_.Show(*this);
}
void Form::Hide() {
    app_.Hide(*this);
}
ui::ModalResult Form::ShowModal() {
    return app_.ShowModal(*this);
}

void Form::SetVisible(bool v) {
    // The equality check keeps repeated calls from firing OnShow or OnHide twice.
    if (v == Visible())
        return;
    Control::SetVisible(v);
    if (!v) {
        if (OnHide)
            OnHide(*this);
        return;
    }
    if (OnShow)
        OnShow(*this);
    // Focus is placed only when nothing holds it, so a form shown again keeps its previous focus.
    if (!focused_) {
        // NextInOrder with nullptr gives the first control in focus order, because nullptr is
        // never in that list.
        Control* first = active_ && active_->CanFocus() ? active_ : NextInOrder(nullptr, true);
        if (first)
            MoveFocus(first);
    }
    if (OnActivate)
        OnActivate(*this);
}

void Form::SetModalResult(ui::ModalResult v) {
    if (v == modal_result_)
        return;
    modal_result_ = v;
    Changed(Change::Window);
}

void Form::Close() {
    bool can_close = true;
    // OnCloseQuery vetoes the close by setting can_close to false.
    if (OnCloseQuery)
        OnCloseQuery(*this, can_close);
    if (!can_close)
        return;
    CloseAction action = CloseAction::Hide;
    if (OnClose)
        OnClose(*this, action);
    if (action == CloseAction::None)
        return;
    // Any action other than Free resets the flag, so only the latest Close counts.
    release_requested_ = action == CloseAction::Free;
    // A modal form is not hidden here; it gets Cancel unless a result was already set.
    if (modal_) {
        if (modal_result_ == ui::ModalResult::None)
            SetModalResult(ui::ModalResult::Cancel);
    } else {
        Hide();
    }
}

void Form::SetFocusColor(ui::Color v) {
    if (v == focus_color_)
        return;
    focus_color_ = v;
    // The focused control is repainted as well, because entry fields use the focus colour while
    // they hold the focus.
    if (focused_)
        focused_->Changed(Change::Look);
    Changed(Change::Look);
}

}  // namespace ui
