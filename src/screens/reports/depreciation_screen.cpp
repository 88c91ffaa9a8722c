/*
 * Builds the asset register form, shows it, and handles leaving it. The constructor creates each
 * control on the form or inside its group boxes, then lays out the sections and wires the events.
 * FormShow runs on every show: it resets the action and refills the list. The form can only be
 * left through Leave, either to the menu or with a journal row built from every asset or from the
 * one at the No. Leave closes the form first and then tells the owner.
 */
#include "screens/reports/depreciation_screen.h"

#include "core/reports/csv_export.h"
#include "core/reports/depreciation_report.h"
#include "screens/common/dialog_messages.h"

namespace screens {

// Members are initialised in declaration order, each reference bound to a control that Add
// creates; the layout runs only after every control exists, and wiring comes last.
DepreciationScreen::DepreciationScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "depreciation"),
      actionGroup(Add<ui::GroupBox>("actionGroup")),
      newAction(actionGroup.Add<ui::RadioButton>("newAction")),
      correctAction(actionGroup.Add<ui::RadioButton>("correctAction")),
      deleteAction(actionGroup.Add<ui::RadioButton>("deleteAction")),
      insertAction(actionGroup.Add<ui::RadioButton>("insertAction")),
      actionButton(Add<ui::Button>("actionButton")),
      clearButton(Add<ui::Button>("clearButton")),
      closeButton(Add<ui::Button>("closeButton")),
      keyHelp(Add<ui::Label>("keyHelp")),
      inputLabel(Add<ui::Label>("inputLabel")),
      inputHeader(Add<ui::StringGrid>("inputHeader")),
      number(Add<ui::Edit>("number")),
      assetName(Add<ui::Edit>("assetName")),
      quantity(Add<ui::Edit>("quantity")),
      acquired(Add<ui::Edit>("acquired")),
      cost(Add<ui::Edit>("cost")),
      method(Add<ui::ComboBox>("method")),
      life(Add<ui::Edit>("life")),
      elapsed(Add<ui::Edit>("elapsed")),
      rate(Add<ui::Edit>("rate")),
      months(Add<ui::Edit>("months")),
      business(Add<ui::Edit>("business")),
      openingBook(Add<ui::Edit>("openingBook")),
      debitCode(Add<ui::Edit>("debitCode")),
      creditCode(Add<ui::Edit>("creditCode")),
      memo(Add<ui::Edit>("memo")),
      lifeChoiceLabel(Add<ui::Label>("lifeChoiceLabel")),
      lifeChoice(Add<ui::ComboBox>("lifeChoice")),
      secondHandHelp(Add<ui::Label>("secondHandHelp")),
      privateUseBox(Add<ui::GroupBox>("privateUseBox")),
      privatePeriodLabel(privateUseBox.Add<ui::Label>("privatePeriodLabel")),
      privatePeriod(privateUseBox.Add<ui::Edit>("privatePeriod")),
      privateRateLabel(privateUseBox.Add<ui::Label>("privateRateLabel")),
      privateRate(privateUseBox.Add<ui::Edit>("privateRate")),
      privateButton(privateUseBox.Add<ui::Button>("privateButton")),
      privateResult(privateUseBox.Add<ui::Label>("privateResult")),
      listLabel(Add<ui::Label>("listLabel")),
      assetList(Add<ui::StringGrid>("assetList")),
      totalLabel(Add<ui::Label>("totalLabel")),
      transferBox(Add<ui::GroupBox>("transferBox")),
      transferAllButton(transferBox.Add<ui::Button>("transferAllButton")),
      transferOneButton(transferBox.Add<ui::Button>("transferOneButton")),
      printBox(Add<ui::GroupBox>("printBox")),
      csvButton(printBox.Add<ui::Button>("csvButton")),
      state_(state),
      books_(state.books) {
    LayoutActions();
    LayoutInput();
    LayoutWorkings();
    LayoutList();
    WireEvents();
}

void DepreciationScreen::WireEvents() {
    OnShow = [this](ui::Control&) { FormShow(); };
    // Closing the form frees it, so the form cannot be shown again once it is closed.
    OnClose = [](ui::Form&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    for (ui::RadioButton* rb : {&newAction, &correctAction, &deleteAction, &insertAction})
        rb->OnClick = [this](ui::Control& c) { ChooseAction(static_cast<AssetAction>(c.Tag())); };
    // Every input field shares the same key handlers, which look up the field that raised the
    // event.
    for (ui::TextEntry* e : InputFields()) {
        e->OnKeyPress = [this](ui::Control& c, char32_t& ch) {
            InputKeyPress(static_cast<ui::TextEntry&>(c), ch);
        };
        e->OnKeyDown = [this](ui::Control& c, ui::Key& k, ui::Modifiers m) {
            InputKeyDown(static_cast<ui::TextEntry&>(c), k, m);
        };
    }
    actionButton.OnClick = [this](ui::Control&) { OnActionClick(); };
    clearButton.OnClick = [this](ui::Control&) { ClearInput(); };
    // Going back to the menu carries no journal row.
    closeButton.OnClick = [this](ui::Control&) { Leave(Leaving::ToMenu, std::nullopt); };
    csvButton.OnClick = [this](ui::Control&) { CsvClick(); };
    transferAllButton.OnClick = [this](ui::Control&) { TransferClick(true); };
    transferOneButton.OnClick = [this](ui::Control&) { TransferClick(false); };
    lifeChoice.OnChange = [this](ui::Control&) { LifeChosen(); };
    privateButton.OnClick = [this](ui::Control&) { PrivateUseClick(); };
    assetList.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { ListMouseUp(m); };
    assetList.OnMouseWheel = [this](ui::Control&, int notches, ui::Modifiers, bool& handled) {
        ListWheel(notches, handled);
    };
}

// The close box is disabled, so the form can only be left through the menu button or a transfer.
// Every show starts with no action chosen and the action button disabled.
void DepreciationScreen::FormShow() {
    SetLeft(20);
    SetTop(40);
    SetCaption("減価償却：" + books_.YearTitle);
    SetCloseBoxEnabled(false);
    action_ = AssetAction::None;
    for (ui::RadioButton* rb : {&newAction, &correctAction, &deleteAction, &insertAction})
        rb->SetChecked(false);
    actionButton.SetEnabled(false);
    FillList();
    assetList.ParkSelection();
}

// The export reports through dialogs; the button is disabled only when the result asks for it.
void DepreciationScreen::CsvClick() {
    DialogMessages messages(App().dialogs());
    const morvane::ExportResult result = morvane::ExportPrintFile(
        messages, morvane::MakePrintTarget(state_.app.DataRoot, books_, App().Today()),
        morvane::DepreciationPrintFile(books_));
    if (result.disableButton)
        csvButton.SetEnabled(false);
}

void DepreciationScreen::TransferClick(bool all) {
    // Starts from a copy of the whole register. For a single transfer the copy is replaced by the
    // one asset at the No.
    std::vector<morvane::FixedAsset> assets = books_.Assets.assets;
    if (!all) {
        int n = 0;
        if (!CheckNumber(n)) {
            // Under New the No field is hidden, so the focus is not sent there.
            if (number.Visible())
                FocusControl(number);
            return;
        }
        assets = {books_.Assets.assets[static_cast<std::size_t>(n - 1)]};
    }
    const morvane::DepreciationTransfer transfer = morvane::DepreciationJournalRow(books_, assets);
    // A row is refused when the chosen assets differ in debit or credit code, or when there is no
    // depreciation to transfer.
    if (transfer.mixedCodes) {
        App().dialogs().Info("借方か貸方のｺｰﾄﾞが違う資産があります\n資産ごとに転送してください");
        return;
    }
    if (!transfer.row) {
        App().dialogs().Info("転送する償却費がありません");
        return;
    }
    Leave(Leaving::ToJournal, transfer.row);
}

// The form is closed first. The owner is told only when a release was requested and OnLeave is
// set; otherwise the row is dropped.
void DepreciationScreen::Leave(Leaving where, std::optional<morvane::TSwkArray> row) {
    Close();
    if (ReleaseRequested() && OnLeave)
        OnLeave(where, std::move(row));
}

}  // namespace screens
