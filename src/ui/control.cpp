/*
 * Holds the state every control shares and reports each real change. Setters return early on an
 * equal value. Otherwise they call Changed, which bumps Version and either notifies
 * OnPropertyChanged at once or gathers the bits until the outermost EndUpdate. Disabling or hiding
 * a control asks the owner form to drop the focus within it.
 */
#include "ui/control.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ui/form.h"

namespace ui {

Control::Control(ControlKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

Control::~Control() = default;

void Control::SetCaption(std::string caption) {
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    Changed(Change::Caption);
}

void Control::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(Change::Geometry);
}

void Control::SetEnabled(bool v) {
    if (v == enabled_)
        return;
    enabled_ = v;
    Changed(Change::Enabled);
    // Whatever holds the focus inside a disabled control must give it up.
    if (!v && form_)
        form_->DropFocusWithin(*this);
}

void Control::SetVisible(bool v) {
    if (v == visible_)
        return;
    visible_ = v;
    Changed(Change::Visible);
    // A form is its own owner form, so hiding the form itself leaves its focus alone.
    if (!v && form_ && form_ != this)
        form_->DropFocusWithin(*this);
}

bool Control::Reachable() const {
    // The walk stops below the form, so the form's own Visible does not count. A control on no
    // form is never reachable.
    for (const Control* c = this; c && c->kind_ != ControlKind::Form; c = c->parent_) {
        if (!c->visible_ || !c->enabled_)
            return false;
    }
    return form_ != nullptr;
}

void Control::SetTag(int v) {
    if (v == tag_)
        return;
    tag_ = v;
    Changed(Change::Behaviour);
}

void Control::SetHint(std::string v) {
    if (v == hint_)
        return;
    hint_ = std::move(v);
    Changed(Change::Behaviour);
}

void Control::SetShowHint(bool v) {
    if (v == show_hint_)
        return;
    show_hint_ = v;
    Changed(Change::Behaviour);
}

void Control::SetColor(ui::Color v) {
    if (v == color_)
        return;
    color_ = v;
    Changed(Change::Look);
}

void Control::SetFont(const ui::Font& v) {
    if (v == font_)
        return;
    font_ = v;
    Changed(Change::Look);
}

void Control::SetBold(bool v) {
    // Goes through SetFont, so only a real change notifies Look.
    ui::Font f = font_;
    f.bold = v;
    SetFont(f);
}

void Control::SetFontColor(ui::Color v) {
    ui::Font f = font_;
    f.color = v;
    SetFont(f);
}

void Control::SetAlignment(ui::Alignment v) {
    if (v == alignment_)
        return;
    alignment_ = v;
    Changed(Change::Look);
}

bool Control::Focused() const {
    return form_ && form_->Focused() == this;
}

void Control::SetFocus() {
    if (!form_)
        throw std::logic_error("cannot focus " + name_ + ": it is on no form");
    form_->FocusControl(*this);
}

void Control::SetTabStop(bool v) {
    if (v == tab_stop_)
        return;
    tab_stop_ = v;
    Changed(Change::Behaviour);
}

// Like a form designer: the control takes place v among its siblings, which
// are renumbered around it.
void Control::SetTabOrder(int v) {
    // Without a parent there are no siblings to renumber.
    if (!parent_) {
        tab_order_ = v;
        return;
    }
    std::vector<Control*> order;
    for (const auto& c : parent_->children_) order.push_back(c.get());
    // A stable sort keeps siblings with equal tab orders in the order they were added.
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->tab_order_ < b->tab_order_;
    });
    order.erase(std::find(order.begin(), order.end(), this));
    // Siblings A0, B1, C2 with C set to 0 become C0, A1, B2. Only the siblings whose number
    // changed notify Behaviour. A value of 99 clamps to the last place.
    v = std::clamp(v, 0, static_cast<int>(order.size()));
    order.insert(order.begin() + v, this);
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        if (order[static_cast<std::size_t>(i)]->tab_order_ == i)
            continue;
        order[static_cast<std::size_t>(i)]->tab_order_ = i;
        order[static_cast<std::size_t>(i)]->Changed(Change::Behaviour);
    }
}

void Control::EndUpdate() {
    // An unmatched EndUpdate is ignored. Only the outermost one delivers, and only if something
    // changed meanwhile.
    if (update_depth_ == 0 || --update_depth_ > 0 || pending_.Empty())
        return;
    const Changes what = pending_;
    // Cleared before the callback, so changes the observer makes go out as their own notifications
    // and are not sent again.
    pending_ = Changes{};
    if (OnPropertyChanged)
        OnPropertyChanged(*this, what);
}

void Control::Changed(Changes what) {
    // Version rises even inside an update block, so it shows changes that are not yet notified.
    ++version_;
    if (update_depth_ > 0) {
        pending_ |= what;
    } else if (OnPropertyChanged) {
        OnPropertyChanged(*this, what);
    }
}

Application& Control::App() const {
    if (!form_)
        throw std::logic_error(name_ + " is on no form");
    return form_->App();
}

void Control::DefaultKeyDown(Key&, Modifiers) {}
void Control::DefaultKeyPress(char32_t&) {}

// Subclasses do their own work first and then call this to fire OnClick.
void Control::DefaultClick() {
    if (OnClick)
        OnClick(*this);
}

void Control::DefaultWheel(int) {}

}  // namespace ui
