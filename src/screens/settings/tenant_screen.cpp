/*
 * Builds the tenant settings form. The constructor creates the form's named controls, then runs
 * layout and event wiring in a fixed order, because later layout steps place controls relative to
 * earlier ones. WireEvents sends key, mouse and click events to the handlers in the input and list
 * code. Those handlers share action_, mark_row_ and top_row_ and edit books_, which refers to the
 * program state's books. FormShow resets the chosen action and refills the list and details box
 * each time the form appears.
 */
#include "screens/settings/tenant_screen.h"

namespace screens {

// marks holds 13 edits in the order previous year, then months 1 to 12. This matches MonthHeaders
// and the list's mark columns 7 to 19.
TenantScreen::TenantScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "tenants"),
      actionGroup(Add<ui::GroupBox>("actionGroup")),
      newAction(actionGroup.Add<ui::RadioButton>("newAction")),
      correctAction(actionGroup.Add<ui::RadioButton>("correctAction")),
      deleteAction(actionGroup.Add<ui::RadioButton>("deleteAction")),
      insertAction(actionGroup.Add<ui::RadioButton>("insertAction")),
      actionButton(Add<ui::Button>("actionButton")),
      clearButton(Add<ui::Button>("clearButton")),
      closeButton(Add<ui::Button>("closeButton")),
      inputLabel(Add<ui::Label>("inputLabel")),
      inputHeader(Add<ui::StringGrid>("inputHeader")),
      inputMarkHeader(Add<ui::StringGrid>("inputMarkHeader")),
      number(Add<ui::Edit>("number")),
      tenantName(Add<ui::Edit>("tenantName")),
      period(Add<ui::Edit>("period")),
      rent(Add<ui::Edit>("rent")),
      deposit(Add<ui::Edit>("deposit")),
      marks{&Add<ui::Edit>("previousYearMark"), &Add<ui::Edit>("month1Mark"),
            &Add<ui::Edit>("month2Mark"),       &Add<ui::Edit>("month3Mark"),
            &Add<ui::Edit>("month4Mark"),       &Add<ui::Edit>("month5Mark"),
            &Add<ui::Edit>("month6Mark"),       &Add<ui::Edit>("month7Mark"),
            &Add<ui::Edit>("month8Mark"),       &Add<ui::Edit>("month9Mark"),
            &Add<ui::Edit>("month10Mark"),      &Add<ui::Edit>("month11Mark"),
            &Add<ui::Edit>("month12Mark")},
      keyHelp(Add<ui::Label>("keyHelp")),
      markHelp(Add<ui::Label>("markHelp")),
      periodHelp(Add<ui::Label>("periodHelp")),
      listLabel(Add<ui::Label>("listLabel")),
      firstRowButton(Add<ui::Button>("firstRowButton")),
      lastRowButton(Add<ui::Button>("lastRowButton")),
      undoButton(Add<ui::Button>("undoButton")),
      redoButton(Add<ui::Button>("redoButton")),
      tenantList(Add<ui::StringGrid>("tenantList")),
      listMarkHeader(Add<ui::StringGrid>("listMarkHeader")),
      detailGroup(Add<ui::GroupBox>("detailGroup")),
      detailTenantLabel(detailGroup.Add<ui::Label>("detailTenantLabel")),
      detailTenant(detailGroup.Add<ui::ComboBox>("detailTenant")),
      detailState(detailGroup.Add<ui::Label>("detailState")),
      detailPropertyLabel(detailGroup.Add<ui::Label>("detailPropertyLabel")),
      detailProperty(detailGroup.Add<ui::ComboBox>("detailProperty")),
      propertiesButton(detailGroup.Add<ui::Button>("propertiesButton")),
      detailUseLabel(detailGroup.Add<ui::Label>("detailUseLabel")),
      detailUse(detailGroup.Add<ui::ComboBox>("detailUse")),
      detailAddressLabel(detailGroup.Add<ui::Label>("detailAddressLabel")),
      detailAddress(detailGroup.Add<ui::Edit>("detailAddress")),
      contractLabel(detailGroup.Add<ui::Label>("contractLabel")),
      contractFrom(detailGroup.Add<ui::Edit>("contractFrom")),
      contractDash(detailGroup.Add<ui::Label>("contractDash")),
      contractTo(detailGroup.Add<ui::Edit>("contractTo")),
      changeLabel(detailGroup.Add<ui::Label>("changeLabel")),
      changeMonth(detailGroup.Add<ui::Edit>("changeMonth")),
      rentAfterLabel(detailGroup.Add<ui::Label>("rentAfterLabel")),
      rentAfter(detailGroup.Add<ui::Edit>("rentAfter")),
      detailAreaLabel(detailGroup.Add<ui::Label>("detailAreaLabel")),
      detailArea(detailGroup.Add<ui::Edit>("detailArea")),
      detailHelp(detailGroup.Add<ui::Label>("detailHelp")),
      detailButton(detailGroup.Add<ui::Button>("detailButton")),
      state_(state),
      books_(state.books) {
    // Order matters. LayoutList reads periodHelp from LayoutInput and markHelp from LayoutActions.
    // The wiring comes after the controls exist.
    LayoutActions();
    LayoutInput();
    LayoutList();
    LayoutDetails();
    WireEvents();
    WireDetails();
}

void TenantScreen::WireEvents() {
    OnShow = [this](ui::Control&) { FormShow(); };
    for (ui::RadioButton* rb : {&newAction, &correctAction, &deleteAction, &insertAction})
        rb->OnClick = [this](ui::Control& c) { ChooseAction(static_cast<TenantAction>(c.Tag())); };
    // Every input edit, marks included, gets the Enter and CTRL+← handlers. Marks additionally get
    // key-up handling for → and Delete.
    for (ui::Edit* e : InputFields()) {
        e->OnKeyPress = [this](ui::Control& c, char32_t& ch) {
            InputKeyPress(static_cast<ui::Edit&>(c), ch);
        };
        e->OnKeyDown = [this](ui::Control& c, ui::Key& k, ui::Modifiers m) {
            InputKeyDown(static_cast<ui::Edit&>(c), k, m);
        };
    }
    for (ui::Edit* e : marks)
        e->OnKeyUp = [this](ui::Control& c, ui::Key& k, ui::Modifiers m) {
            MarkKeyUp(static_cast<ui::Edit&>(c), k, m);
        };
    actionButton.OnClick = [this](ui::Control&) { OnActionClick(); };
    clearButton.OnClick = [this](ui::Control&) { ClearInput(); };
    closeButton.OnClick = [this](ui::Control&) { Close(); };
    tenantList.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { ListMouseUp(m); };
    tenantList.OnMouseWheel = [this](ui::Control&, int notches, ui::Modifiers, bool& handled) {
        ListWheel(notches, handled);
    };
    tenantList.OnKeyDown = [this](ui::Control&, ui::Key& k, ui::Modifiers) {
        // ← from the zero-width column 1 lands on column 2 (No) instead of moving further left.
        if (k == ui::Key::Left && tenantList.Col() == 1) {
            tenantList.SetCol(2);
            k = ui::Key::None;
        }
    };
    firstRowButton.OnClick = [this](ui::Control&) { tenantList.SetTopRow(1); };
    lastRowButton.OnClick = [this](ui::Control&) {
        // The top row becomes RowCount − 9, the same as TenantCount − 8. For example, 15 tenants
        // give 16 rows and top row 7, matching ChooseAction's scroll for New.
        if (books_.TenantCount > 10)
            tenantList.SetTopRow(tenantList.RowCount() - 9);
    };
}

void TenantScreen::FormShow() {
    SetLeft(100);
    SetTop(120);
    SetCaption("賃借人設定：" + books_.YearTitle);
    // The form can then only be closed through closeButton.
    SetCloseBoxEnabled(false);
    // Every show starts with no action. With the radio buttons unchecked and the action button
    // disabled, the user must pick an action again.
    action_ = TenantAction::None;
    for (ui::RadioButton* rb : {&newAction, &correctAction, &deleteAction, &insertAction})
        rb->SetChecked(false);
    FillTenantList();
    undo_.ShowState();
    actionButton.SetEnabled(false);
    tenantList.ParkSelection();
    // The details box starts on the first tenant.
    FillDetailChoices(0);
}

}  // namespace screens
