// Focus order and focus moves: OnExit of the control that loses the focus, then
// OnEnter of the one that gets it. The painted colour of entry fields follows
// the focus here, for every form alike.

#include <algorithm>
#include <stdexcept>

#include "ui/form.h"

namespace ui {

void Form::FocusControl(Control& c) {
    // Precondition: c belongs to this form and can take the focus. UserFocus makes the same check
    // but returns silently instead of throwing.
    if (c.OwnerForm() != this || !c.CanFocus())
        throw std::logic_error("cannot focus " + c.Name() +
                               ": it is disabled, hidden or elsewhere");
    MoveFocus(&c);
}

void Form::MoveFocus(Control* to) {
    // If several requests arrive during one OnExit, the last one wins.
    if (exiting_) {  // a focus request from OnExit replaces the move under way
        redirected_ = true;
        redirect_ = to;
        return;
    }
    if (to == focused_)
        return;
    Control* from = focused_;
    if (from && from->OnExit) {
        // Because this is a guard object, exiting_ is cleared even when OnExit throws.
        struct Exiting {
            bool& flag;
            explicit Exiting(bool& f) : flag(f) { flag = true; }
            ~Exiting() { flag = false; }
        };
        // The flag is cleared first, so a redirect recorded earlier is not applied to this move.
        redirected_ = false;
        {
            Exiting guard(exiting_);
            from->OnExit(*from);
        }
        if (redirected_)
            to = redirect_;
        // If OnExit asked for the focus to stay where it is, the move is cancelled and no further
        // events fire.
        if (to == from)
            return;
    }
    // focused_ changes before FocusLost, FocusGained and OnEnter run, so those handlers already
    // see the new focus; OnEnter comes last, after the form's Focus change.
    focused_ = to;
    if (from) {
        from->Changed(Change::Look);
        from->FocusLost();
    }
    if (to) {
        to->Changed(Change::Look);
        to->FocusGained();
    }
    Changed(Change::Focus);
    if (to && to->OnEnter)
        to->OnEnter(*to);
}

void Form::DropFocusWithin(const Control& c) {
    const Control* p = focused_;
    while (p && p != &c) p = p->Parent();
    if (!p)
        return;
    Control* from = focused_;
    focused_ = nullptr;
    from->Changed(Change::Look);
    Changed(Change::Focus);
}

void Form::AppendFocusable(const Control& parent, std::vector<Control*>& out) const {
    std::vector<Control*> kids;
    for (const auto& c : parent.Children()) kids.push_back(c.get());
    // The sort is stable, so children with equal TabOrder keep their child order.
    std::stable_sort(kids.begin(), kids.end(), [](const Control* a, const Control* b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (Control* c : kids) {
        // A hidden or disabled control excludes its whole subtree. A visible container that cannot
        // take the focus still contributes its descendants.
        if (!c->Visible() || !c->Enabled())
            continue;
        if (c->Focusable() && c->TabStop())
            out.push_back(c);
        AppendFocusable(*c, out);
    }
}

std::vector<Control*> Form::FocusOrder() const {
    std::vector<Control*> order;
    AppendFocusable(*this, order);
    return order;
}

Control* Form::NextInOrder(const Control* from, bool forward) const {
    const std::vector<Control*> order = FocusOrder();
    if (order.empty())
        return nullptr;
    auto it = std::find(order.begin(), order.end(), from);
    // A null from, or a control no longer in the order, starts at the first control going forward
    // or at the last going back.
    if (it == order.end())
        return forward ? order.front() : order.back();
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    // For n = 4, going forward from index 3 gives (3+1)%4 = 0, and going back from index 0 gives
    // (0+3)%4 = 3.
    const auto i = (it - order.begin() + (forward ? 1 : n - 1)) % n;
    return order[static_cast<std::size_t>(i)];
}

}  // namespace ui
