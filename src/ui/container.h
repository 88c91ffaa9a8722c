#pragma once
// A control that holds others (form, panel, group box). Children are created
// through Add and owned by their container; their geometry is relative to it.

#include <memory>
#include <string>
#include <utility>

#include "ui/control.h"

namespace ui {

class Container : public Control {
  public:
    using Control::Control;

    // Creates a child; its name must be unique on the form.
    template <class T>
    T& Add(std::string name) {
        auto owned = std::make_unique<T>(std::move(name));
        T& ref = *owned;
        Adopt(std::move(owned));
        return ref;
    }

  protected:
    // A form is its own owner form.
    void MakeFormRoot(Form* self) { form_ = self; }

  private:
    void Adopt(std::unique_ptr<Control> child);
};

}  // namespace ui
