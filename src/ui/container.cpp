/*
 * Attaches a newly created child to this container's form. It sets the child's parent and form,
 * gives it the next tab order and registers it. A container on no form throws, and the child is
 * destroyed.
 */
#include "ui/container.h"

#include <stdexcept>

#include "ui/form.h"

namespace ui {

void Container::Adopt(std::unique_ptr<Control> child) {
    Form* form = OwnerForm();
    if (!form)
        throw std::logic_error("add " + child->Name() + ": " + Name() + " is on no form");
    child->parent_ = this;
    child->form_ = form;
    child->tab_order_ = static_cast<int>(children_.size());
    form->Register(*child);
    children_.push_back(std::move(child));
}

}  // namespace ui
