/*
 * Builds the model registration form, wires its events and prepares the screen on each show. The
 * constructor creates each control as a child of the form or of the action group, lays them out,
 * hooks the events and clears the shared action. OnShow then loads the journal row passed in and
 * fills the model list. app_state_.MdlFieldNo tracks which input edit has focus, and HelpField
 * maps such a number back to an edit. The destructor unregisters from the help and zeroes the
 * number.
 */
#include "screens/models/model_registration_screen.h"

#include "screens/common/wheel_rows.h"

#include "screens/common/growing_list.h"

#include "screens/models/mdl_grid.h"

namespace screens {

ModelRegistrationScreen::ModelRegistrationScreen(ui::Application& app, ProgramState& state,
                                                 AccountHelp& help,
                                                 const morvane::TSwkMdlArray& journalRow)
    : ui::Form(app, "modelRegistration"),
      actionGroup(Add<ui::GroupBox>("actionGroup")),
      newAction(actionGroup.Add<ui::RadioButton>("newAction")),
      correctAction(actionGroup.Add<ui::RadioButton>("correctAction")),
      deleteAction(actionGroup.Add<ui::RadioButton>("deleteAction")),
      insertAction(actionGroup.Add<ui::RadioButton>("insertAction")),
      moveAction(actionGroup.Add<ui::RadioButton>("moveAction")),
      moveToEndAction(actionGroup.Add<ui::RadioButton>("moveToEndAction")),
      copyAction(actionGroup.Add<ui::RadioButton>("copyAction")),
      copyToEndAction(actionGroup.Add<ui::RadioButton>("copyToEndAction")),
      actionButton(Add<ui::Button>("actionButton")),
      backButton(Add<ui::Button>("backButton")),
      clearInputButton(Add<ui::Button>("clearInputButton")),
      accountHelpPanel(Add<ui::Panel>("accountHelpPanel")),
      inputRowLabel(Add<ui::Label>("inputRowLabel")),
      captionGrid(Add<ui::StringGrid>("captionGrid")),
      modelNumber(Add<ui::Edit>("modelNumber")),
      debitCode(Add<ui::Edit>("debitCode")),
      debitName(Add<ui::Edit>("debitName")),
      debitAmount(Add<ui::Edit>("debitAmount")),
      creditCode(Add<ui::Edit>("creditCode")),
      creditName(Add<ui::Edit>("creditName")),
      creditAmount(Add<ui::Edit>("creditAmount")),
      description(Add<ui::Edit>("description")),
      savedDescription(Add<ui::Edit>("savedDescription")),
      saveDescriptionButton(Add<ui::Button>("saveDescriptionButton")),
      restoreDescriptionButton(Add<ui::Button>("restoreDescriptionButton")),
      listLabel(Add<ui::Label>("listLabel")),
      firstPageButton(Add<ui::Button>("firstPageButton")),
      lastPageButton(Add<ui::Button>("lastPageButton")),
      undoButton(Add<ui::Button>("undoButton")),
      redoButton(Add<ui::Button>("redoButton")),
      modelGrid(Add<ui::StringGrid>("modelGrid")),
      state_(state),
      books_(state.books),
      app_state_(state.app),
      help_(help) {
    LayoutActions();
    LayoutInputRow();
    LayoutList();
    WireEvents();
    // Every visit starts without an action, selection or marks.
    app_state_.MdlAction = static_cast<int>(ModelAction::None);
    // journalRow is captured by value, so the lambda keeps its own copy after the constructor
    // returns. Every show reloads the same row.
    OnShow = [this, journalRow](ui::Control&) { FormShow(journalRow); };
}

ModelRegistrationScreen::~ModelRegistrationScreen() {
    // Stops the help from referring to this form once it is gone.
    help_.Forget(*this);
    app_state_.MdlFieldNo = 0;
}

void ModelRegistrationScreen::WireEvents() {
    for (ui::Edit* e : InputFields()) {
        // MdlFieldNo is the tag minus 10, and HelpField adds the 10 back, so the two must change
        // together. Leaving a field sets 0.
        e->OnEnter = [this](ui::Control& c) { app_state_.MdlFieldNo = c.Tag() - 10; };
        e->OnExit = [this](ui::Control&) { app_state_.MdlFieldNo = 0; };
        e->OnKeyDown = [this](ui::Control& c, ui::Key& k, ui::Modifiers m) {
            FieldKeyDown(c, k, m);
        };
    }
    for (ui::RadioButton* rb : {&newAction, &correctAction, &deleteAction, &insertAction,
                                &moveAction, &moveToEndAction, &copyAction, &copyToEndAction})
        rb->OnClick = [this](ui::Control& c) { ChooseAction(static_cast<ModelAction>(c.Tag())); };
    actionButton.OnClick = [this](ui::Control&) { OnActionClick(); };
    // Bold shows that the button has focus.
    actionButton.OnEnter = [this](ui::Control&) { actionButton.SetBold(true); };
    actionButton.OnExit = [this](ui::Control&) { actionButton.SetBold(false); };
    clearInputButton.OnClick = [this](ui::Control&) { ClearInput(); };
    backButton.OnClick = [this](ui::Control&) { SetModalResult(ui::ModalResult::Ok); };
    accountHelpPanel.OnClick = [this](ui::Control&) { help_.Open(*this); };
    // The two arrow buttons copy one way each, so the saved text survives edits of the
    // description.
    saveDescriptionButton.OnClick = [this](ui::Control&) {
        savedDescription.SetText(description.Text());
    };
    restoreDescriptionButton.OnClick = [this](ui::Control&) {
        description.SetText(savedDescription.Text());
    };
    modelGrid.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { OnGridMouseUp(m); };
    // The grid's own wheel scrolling is replaced by GridWheel.
    modelGrid.OnMouseWheel = [this](ui::Control&, int notches, ui::Modifiers, bool& handled) {
        GridWheel(notches, handled);
    };
    // Row 0 is the caption row, so row 1 is the first model.
    firstPageButton.OnClick = [this](ui::Control&) { modelGrid.SetTopRow(1); };
    lastPageButton.OnClick = [this](ui::Control&) { ScrollNearEnd(); };
}

// Runs on every show: position, caption with the year title, a cleared number, the journal row, a
// list filled in Reg mode, the undo buttons' state, the first page with no visible selection, and
// focus.
void ModelRegistrationScreen::FormShow(const morvane::TSwkMdlArray& journalRow) {
    MakeResizable(*this, modelGrid);
    SetLeft(50);
    SetTop(110);
    SetCaption("仕訳モデルの登録：" + books_.YearTitle);
    modelNumber.SetText("");
    PutModel(journalRow);
    savedDescription.SetText("");
    mdl_grid::Fill(modelGrid, books_, mdl_grid::Mode::Reg);
    undo_.ShowState();
    modelGrid.SetTopRow(1);
    modelGrid.ParkSelection();
    FocusControl(modelNumber.Visible() ? modelNumber : debitCode);
}

ui::Edit* ModelRegistrationScreen::HelpField(int fieldNo) {
    // A number that matches no field, or None, gives null.
    switch (static_cast<ModelField>(fieldNo + 10)) {
        case ModelField::Number:
            return &modelNumber;
        case ModelField::DebitAmount:
            return &debitAmount;
        case ModelField::DebitCode:
            return &debitCode;
        case ModelField::DebitName:
            return &debitName;
        case ModelField::CreditCode:
            return &creditCode;
        case ModelField::CreditName:
            return &creditName;
        case ModelField::CreditAmount:
            return &creditAmount;
        case ModelField::Description:
            return &description;
        case ModelField::None:
            break;
    }
    return nullptr;
}

// "末尾": the last page, when the list runs past one.
void ModelRegistrationScreen::ScrollNearEnd() {
    // With more than 20 models the top row becomes count minus 17. For 50 models that is 33,
    // showing rows 33 to 50. With 20 or fewer, nothing scrolls.
    if (books_.SwkMdlCount > 20)
        modelGrid.SetTopRow(books_.SwkMdlCount - 17);
}

void ModelRegistrationScreen::GridWheel(int notches, bool& handled) {
    // Marked handled first, so the grid never scrolls by itself. With 20 or fewer rows the wheel
    // does nothing.
    handled = true;
    ui::StringGrid& g = modelGrid;
    if (g.RowCount() <= 20)
        return;
    // Scrolling is limited to RowCount minus 19. For 51 rows the top row stops at 32.
    WheelRows(g, notches, g.RowCount() - 19);
}

}  // namespace screens
