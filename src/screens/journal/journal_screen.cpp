/*
 * Builds the journal screen's controls, lays them out and wires their events, then handles each
 * showing of the form and the reset after a year is opened. The constructor creates every control
 * by name, with those inside a group box added through that group, and binds the shared program
 * state before layout and wiring run. The event lambdas capture this and forward to handlers on
 * JournalScreen; each hook set by the shell is tested before it is called here, so an unset hook
 * does nothing. FormShow either resets the screen, when AppState's SwkScreenReset flag is set, or
 * focuses the field that suits the current action.
 */
#include "screens/journal/journal_screen.h"

#include "screens/common/growing_list.h"

#include "screens/journal/history_screen.h"
#include "screens/journal/journal_columns.h"
#include "screens/journal/range_search_screen.h"

namespace screens {

// The members are references to controls that Add creates, bound in their declaration order.
// books_ must be bound before accounts_changed_, whose default initializer uses it; the header's
// order declares books_ first.
JournalScreen::JournalScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "journal"),
      inputRowLabel(Add<ui::Label>("inputRowLabel")),
      fieldCaptionGrid(Add<ui::StringGrid>("fieldCaptionGrid")),
      sideCaptionGrid(Add<ui::StringGrid>("sideCaptionGrid")),
      descriptionCaptionGrid(Add<ui::StringGrid>("descriptionCaptionGrid")),
      serialNumber(Add<ui::Edit>("serialNumber")),
      voucherNumber(Add<ui::Edit>("voucherNumber")),
      monthDay(Add<ui::Edit>("monthDay")),
      debitCode(Add<ui::Edit>("debitCode")),
      debitName(Add<ui::Edit>("debitName")),
      debitAmount(Add<ui::Edit>("debitAmount")),
      creditCode(Add<ui::Edit>("creditCode")),
      creditName(Add<ui::Edit>("creditName")),
      creditAmount(Add<ui::Edit>("creditAmount")),
      description(Add<ui::Edit>("description")),
      savedDescription(Add<ui::Edit>("savedDescription")),
      monthDayStore(Add<ui::Panel>("monthDayStore")),
      saveDescriptionButton(Add<ui::Button>("saveDescriptionButton")),
      restoreDescriptionButton(Add<ui::Button>("restoreDescriptionButton")),
      actionGroup(Add<ui::GroupBox>("actionGroup")),
      newAction(actionGroup.Add<ui::RadioButton>("newAction")),
      correctAction(actionGroup.Add<ui::RadioButton>("correctAction")),
      deleteAction(actionGroup.Add<ui::RadioButton>("deleteAction")),
      insertAction(actionGroup.Add<ui::RadioButton>("insertAction")),
      actionButton(Add<ui::Button>("actionButton")),
      clearInputButton(Add<ui::Button>("clearInputButton")),
      undoButton(Add<ui::Button>("undoButton")),
      redoButton(Add<ui::Button>("redoButton")),
      transferLeftLabel(Add<ui::Label>("transferLeftLabel")),
      transferLeft(Add<ui::Edit>("transferLeft")),
      accountHelpPanel(Add<ui::Panel>("accountHelpPanel")),
      examplesPanel(Add<ui::Panel>("examplesPanel")),
      modelGroup(Add<ui::GroupBox>("modelGroup")),
      showModelsButton(modelGroup.Add<ui::Button>("showModelsButton")),
      registerModelButton(modelGroup.Add<ui::Button>("registerModelButton")),
      otherYearButton(Add<ui::Button>("otherYearButton")),
      bankImportButton(Add<ui::Button>("bankImportButton")),
      historyButton(Add<ui::Button>("historyButton")),
      rangeSearchButton(Add<ui::Button>("rangeSearchButton")),
      filedButton(Add<ui::Button>("filedButton")),
      filedLabel(Add<ui::Label>("filedLabel")),
      menuButton(Add<ui::Button>("menuButton")),
      ledgerButton(Add<ui::Button>("ledgerButton")),
      keyHelpLabel(Add<ui::Label>("keyHelpLabel")),
      listLabel(Add<ui::Label>("listLabel")),
      journalList(Add<ui::StringGrid>("journalList")),
      monthButtons{&Add<ui::Button>("month1Button"),  &Add<ui::Button>("month2Button"),
                   &Add<ui::Button>("month3Button"),  &Add<ui::Button>("month4Button"),
                   &Add<ui::Button>("month5Button"),  &Add<ui::Button>("month6Button"),
                   &Add<ui::Button>("month7Button"),  &Add<ui::Button>("month8Button"),
                   &Add<ui::Button>("month9Button"),  &Add<ui::Button>("month10Button"),
                   &Add<ui::Button>("month11Button"), &Add<ui::Button>("month12Button")},
      firstPageButton(Add<ui::Button>("firstPageButton")),
      lastPageButton(Add<ui::Button>("lastPageButton")),
      pageBackButton(Add<ui::Button>("pageBackButton")),
      pageForwardButton(Add<ui::Button>("pageForwardButton")),
      balanceHelpLabel(Add<ui::Label>("balanceHelpLabel")),
      searchGroup(Add<ui::GroupBox>("searchGroup")),
      searchVoucher(searchGroup.Add<ui::RadioButton>("searchVoucher")),
      searchMarkOrMonth(searchGroup.Add<ui::RadioButton>("searchMarkOrMonth")),
      searchCode(searchGroup.Add<ui::RadioButton>("searchCode")),
      searchAmount(searchGroup.Add<ui::RadioButton>("searchAmount")),
      searchDescription(searchGroup.Add<ui::RadioButton>("searchDescription")),
      searchHintPanel(searchGroup.Add<ui::Panel>("searchHintPanel")),
      searchText(searchGroup.Add<ui::ComboBox>("searchText")),
      searchButton(searchGroup.Add<ui::Button>("searchButton")),
      codeChangeGroup(Add<ui::GroupBox>("codeChangeGroup")),
      oldCodeLabel(codeChangeGroup.Add<ui::Label>("oldCodeLabel")),
      oldCode(codeChangeGroup.Add<ui::Edit>("oldCode")),
      arrowLabel(codeChangeGroup.Add<ui::Label>("arrowLabel")),
      newCodeLabel(codeChangeGroup.Add<ui::Label>("newCodeLabel")),
      newCode(codeChangeGroup.Add<ui::Edit>("newCode")),
      changeCodeButton(codeChangeGroup.Add<ui::Button>("changeCodeButton")),
      printGroup(Add<ui::GroupBox>("printGroup")),
      csvButton(printGroup.Add<ui::Button>("csvButton")),
      pdfButton(printGroup.Add<ui::Button>("pdfButton")),
      state_(state),
      books_(state.books),
      app_state_(state.app) {
    // Layout comes before wiring and before any showing, since FormShow sizes the form from the
    // laid-out positions of balanceHelpLabel, actionGroup and journalList.
    LayoutInputRow();
    LayoutInputButtons();
    LayoutList();
    LayoutListTools();
    LayoutSearch();
    WireEvents();
    WireListEvents();
    // 0 matches none of the numbered entry fields, whose numbers less 10 run from 1 to 12, so the
    // account help sees no field as focused.
    app_state_.SwkFieldNo = 0;
}

void JournalScreen::WireEvents() {
    OnShow = [this](ui::Control&) { FormShow(); };
    // Every entry field shares the same three handlers; EntryEnter and EntryKeyDown tell the
    // fields apart by the control passed in.
    for (ui::Edit* e : EntryFields()) {
        e->OnEnter = [this](ui::Control& c) { EntryEnter(c); };
        e->OnExit = [this](ui::Control&) { EntryExit(); };
        e->OnKeyDown = [this](ui::Control& c, ui::Key& k, ui::Modifiers m) {
            EntryKeyDown(c, k, m);
        };
    }
    // Each radio button's Tag is cast straight to JournalAction, so the tags must equal the enum's
    // values.
    for (ui::RadioButton* rb : {&newAction, &correctAction, &deleteAction, &insertAction})
        rb->OnClick = [this](ui::Control& c) { ChooseAction(static_cast<JournalAction>(c.Tag())); };
    actionButton.OnClick = [this](ui::Control&) { OnActionClick(); };
    actionButton.OnEnter = [this](ui::Control&) { SetButtonBold(true); };
    clearInputButton.OnClick = [this](ui::Control&) { OnClearInputClick(); };
    undoButton.OnClick = [this](ui::Control&) { UndoStep(false); };
    redoButton.OnClick = [this](ui::Control&) { UndoStep(true); };
    // With key preview the form's OnKeyDown sees keys before the focused control, so FormKeyDown
    // can take the undo and redo keys wherever the focus is.
    SetKeyPreview(true);
    OnKeyDown = [this](ui::Control&, ui::Key& k, ui::Modifiers m) { FormKeyDown(k, m); };
    // The stored month/day is copied in only for a new or inserted row and only when something is
    // stored; the focus then moves on to the debit code because the date is filled.
    monthDayStore.OnMouseUp = [this](ui::Control&, const ui::MouseInfo&) {
        const JournalAction action = app_state_.SwkAction;
        if (monthDayStore.Caption().empty() ||
            (action != JournalAction::New && action != JournalAction::Insert))
            return;
        monthDay.SetText(monthDayStore.Caption());
        FocusControl(debitCode);
    };
    // The two arrow buttons copy the description to the saved area and back; neither clears its
    // source.
    saveDescriptionButton.OnClick = [this](ui::Control&) {
        savedDescription.SetText(description.Text());
    };
    restoreDescriptionButton.OnClick = [this](ui::Control&) {
        description.SetText(savedDescription.Text());
    };
    // The screen hides even when ShowMenu is unset, and the same holds for the ledger button
    // below.
    menuButton.OnClick = [this](ui::Control&) {
        if (ShowMenu)
            ShowMenu();
        Hide();
    };
    ledgerButton.OnClick = [this](ui::Control&) {
        if (ShowLedger)
            ShowLedger();
        Hide();
    };
    // The screen stays shown here, since the other-year journal appears beside it.
    otherYearButton.OnClick = [this](ui::Control&) {
        if (ShowOtherYear)
            ShowOtherYear();
    };
    WireHelperEvents();
    // Editing either bulk-change field drops its accepted flag, so its check and questions run
    // again before the next change.
    oldCode.OnChange = [this](ui::Control&) { old_code_accepted_ = false; };
    newCode.OnChange = [this](ui::Control&) { new_code_accepted_ = false; };
    changeCodeButton.OnClick = [this](ui::Control&) { OnChangeCodeClick(); };
    csvButton.OnClick = [this](ui::Control&) { OnCsvClick(); };
    pdfButton.OnClick = [this](ui::Control&) {
        if (PrintPdf)
            PrintPdf();
    };
}

// The screens beside the journal: models, account help and examples.
void JournalScreen::WireHelperEvents() {
    // Both model buttons hide this screen before the model screen opens; the help panels below
    // leave it shown.
    showModelsButton.OnClick = [this](ui::Control&) {
        Hide();
        if (ShowModels)
            ShowModels();
    };
    registerModelButton.OnClick = [this](ui::Control&) {
        Hide();
        if (RegisterModels)
            RegisterModels();
    };
    accountHelpPanel.OnClick = [this](ui::Control&) {
        if (ShowAccountHelp)
            ShowAccountHelp();
    };
    examplesPanel.OnClick = [this](ui::Control&) {
        if (ShowExamples)
            ShowExamples();
    };
    bankImportButton.OnClick = [this](ui::Control&) {
        if (ImportStatement)
            ImportStatement();
    };
    historyButton.OnClick = [this](ui::Control&) {
        // The history screen is a local shown modally, so it is destroyed as soon as the user
        // closes it.
        HistoryScreen history(App(), books_);
        history.ShowModal();
    };
    filedButton.OnClick = [this](ui::Control&) { OnFiledClick(); };
    rangeSearchButton.OnClick = [this](ui::Control&) {
        RangeSearchScreen search(App(), books_);
        search.ShowModal();
        // The row chosen comes to the top, as the search by one item shows it.
        if (search.ChosenRow() > 0)
            journalList.SetTopRow(search.ChosenRow());
    };
}

void JournalScreen::WireListEvents() {
    journalList.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) {
        OnJournalListMouseUp(m);
    };
    // The wheel over any of the three caption grids scrolls the journal list as well, and
    // ListWheel marks the wheel handled in every case.
    for (ui::StringGrid* g :
         {&journalList, &sideCaptionGrid, &fieldCaptionGrid, &descriptionCaptionGrid})
        g->OnMouseWheel = [this](ui::Control&, int notches, ui::Modifiers, bool& handled) {
            ListWheel(notches, handled);
        };
    // Each month button's Tag is read by MonthButtonClick as its month number.
    for (ui::Button* b : monthButtons) b->OnClick = [this](ui::Control& c) { MonthButtonClick(c); };
    firstPageButton.OnClick = [this](ui::Control&) { journalList.SetTopRow(1); };
    lastPageButton.OnClick = [this](ui::Control&) { ShowLastPage(); };
    pageBackButton.OnClick = [this](ui::Control&) { PageBack(); };
    pageForwardButton.OnClick = [this](ui::Control&) { PageForward(); };
    for (ui::RadioButton* rb :
         {&searchVoucher, &searchMarkOrMonth, &searchCode, &searchAmount, &searchDescription})
        rb->OnClick = [this](ui::Control& c) { ChooseSearch(static_cast<SearchKind>(c.Tag())); };
    // Any key typed into the search text sets SwkFindRow back to 0, so a changed text does not
    // carry over the row kept by the last search.
    searchText.OnKeyPress = [this](ui::Control&, char32_t&) { app_state_.SwkFindRow = 0; };
    searchText.OnKeyDown = [this](ui::Control&, ui::Key& k, ui::Modifiers) {
        OnSearchTextKeyDown(k);
    };
    searchButton.OnClick = [this](ui::Control&) { OnSearchClick(); };
}

void JournalScreen::FormShow() {
    // Height is the bottom of balanceHelpLabel plus actionGroup's top as a bottom margin: with a
    // label at 600, height 20 and a group top of 8, the form is 628 high. Width is the list with
    // equal margins on both sides.
    SetLeft(app_state_.LargeScreen ? 25 : 10);
    SetTop(30);
    SetCaption("仕訳日記帳：" + books_.YearTitle);
    SetHeight(balanceHelpLabel.Top() + balanceHelpLabel.Height() + actionGroup.Top());
    SetWidth(2 * journalList.Left() + journalList.Width());
    MakeResizable(*this, journalList);
    journalList.ParkSelection();
    // A pending reset returns early and leaves the focus to ResetScreen; otherwise New starts at
    // the voucher number and every other action at the serial number that picks the row.
    if (app_state_.SwkScreenReset) {
        ResetScreen();
        return;
    }
    FocusControl(app_state_.SwkAction == JournalAction::New ? voucherNumber : serialNumber);
}

// A year was opened or switched: nothing of the last year's input stays.
void JournalScreen::ResetScreen() {
    // The action button stays disabled until an action is chosen again.
    actionButton.SetCaption("アクション");
    actionButton.SetEnabled(false);
    // Unchecking all nine radios leaves neither an action nor a search kind chosen.
    for (ui::RadioButton* rb :
         {&newAction, &correctAction, &deleteAction, &insertAction, &searchVoucher,
          &searchMarkOrMonth, &searchCode, &searchAmount, &searchDescription})
        rb->SetChecked(false);
    searchText.ClearItems();
    searchText.SetText("");
    searchHintPanel.SetCaption("");
    ClearInputRow(true);
    monthDayStore.SetCaption("");
    for (ui::Edit* e : {&savedDescription, &transferLeft, &oldCode, &newCode}) e->SetText("");
    serialNumber.SetVisible(true);
    serialNumber.SetText("");
    FocusControl(serialNumber);
    // Clearing the flag makes later showings keep the input row as the user left it.
    app_state_.SwkScreenReset = 0;
}

void JournalScreen::YearOpened() {
    // The mark of a row of the year before means nothing in this one, nor its undo.
    history_.Clear();
    ShowUndoButtons();
    ShowFiled();
    // 0 removes the "*" mark, since a row number from the year before points at nothing in this
    // one.
    MarkSwkRow(0);
    // FillSwkList scrolls to row 1; ShowLastPage then moves the view only when the journal is
    // longer than a page, so a short journal stays at the top.
    FillSwkList();
    ShowLastPage();
}

}  // namespace screens
