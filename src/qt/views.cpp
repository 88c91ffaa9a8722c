/*
 * Builds the Qt view for a model control by switching on its ControlKind and casting the control
 * to the matching model class. A form gets no view from here.
 */
#include "qt/views.h"

#include "qt/entry_views.h"
#include "qt/grid_view.h"
#include "qt/simple_views.h"

namespace qt {
namespace {

// The static_cast takes Kind() at its word: the kind must match the control's real class, or the
// view gets a wrong reference.
template <class View, class Model>
std::unique_ptr<ControlView> Make(ui::Control& control, QWidget* parent) {
    return std::make_unique<View>(static_cast<Model&>(control), parent);
}

}  // namespace

std::unique_ptr<ControlView> MakeView(ui::Control& control, QWidget* parent) {
    switch (control.Kind()) {
        case ui::ControlKind::Label:
            return Make<LabelView, ui::Label>(control, parent);
        case ui::ControlKind::Panel:
            return Make<PanelView, ui::Panel>(control, parent);
        case ui::ControlKind::GroupBox:
            return Make<GroupBoxView, ui::GroupBox>(control, parent);
        case ui::ControlKind::Button:
            return Make<ButtonView, ui::Button>(control, parent);
        case ui::ControlKind::Edit:
            return Make<EditView, ui::Edit>(control, parent);
        case ui::ControlKind::RadioButton:
            return Make<RadioButtonView, ui::RadioButton>(control, parent);
        case ui::ControlKind::CheckBox:
            return Make<CheckBoxView, ui::CheckBox>(control, parent);
        case ui::ControlKind::ComboBox:
            return Make<ComboBoxView, ui::ComboBox>(control, parent);
        case ui::ControlKind::StringGrid:
            return Make<GridView, ui::StringGrid>(control, parent);
        case ui::ControlKind::Memo:
            return Make<MemoView, ui::Memo>(control, parent);
        case ui::ControlKind::ProgressBar:
            return Make<ProgressBarView, ui::ProgressBar>(control, parent);
        // A form, and any value outside the cases, gives nullptr, so callers must check the
        // result.
        case ui::ControlKind::Form:
            break;
    }
    return nullptr;
}

}  // namespace qt
