/*
 * Builds the ledger form, lays it out and connects its controls to the handlers in
 * ledger_display.cpp. It also keeps the account list in step with the books. The constructor runs
 * Layout, then LayoutBottom, then Wire, and this order is needed because the bottom row is
 * measured from the grid that Layout places. A books change calls BooksChanged, which sets stale_.
 * If the screen is visible, the list is rebuilt and the choice cleared at once; otherwise FormShow
 * does this at the next showing. FormShow rebuilds the list each time, and it ends any running
 * sequence when MotoReset is set.
 */
#include "screens/reports/ledger_screen.h"

#include "screens/common/growing_list.h"

#include "core/reports/ledger.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

constexpr ui::Color kFormColor = ui::Rgb(232, 248, 236);

}  // namespace

LedgerScreen::LedgerScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "ledger"),
      titleLabel(Add<ui::Label>("titleLabel")),
      accountListLabel(Add<ui::Label>("accountListLabel")),
      accountList(Add<ui::ComboBox>("accountList")),
      displayButton(Add<ui::Button>("displayButton")),
      stopButton(Add<ui::Button>("stopButton")),
      codeEdit(Add<ui::Edit>("codeEdit")),
      nameEdit(Add<ui::Edit>("nameEdit")),
      fullNameLabel(Add<ui::Label>("fullNameLabel")),
      ledgerGrid(Add<ui::StringGrid>("ledgerGrid")),
      firstButton(Add<ui::Button>("firstButton")),
      lastButton(Add<ui::Button>("lastButton")),
      menuButton(Add<ui::Button>("menuButton")),
      journalButton(Add<ui::Button>("journalButton")),
      printBox(Add<ui::GroupBox>("printBox")),
      oneAccountRadio(printBox.Add<ui::RadioButton>("oneAccountRadio")),
      allAccountsRadio(printBox.Add<ui::RadioButton>("allAccountsRadio")),
      csvButton(printBox.Add<ui::Button>("csvButton")),
      pdfButton(printBox.Add<ui::Button>("pdfButton")),
      state_(state),
      view_(ledgerGrid) {
    // LayoutBottom reads the grid's top and height, so it must run after Layout has placed the
    // grid.
    Layout();
    LayoutBottom();
    Wire();
    // The grid starts with only the empty ledger, before any account is chosen.
    view_.Show(morvane::EmptyMotoGrid());
}

void LedgerScreen::Layout() {
    using namespace reports;
    SetColor(kFormColor);
    SetCloseBoxEnabled(false);
    Heading(titleLabel, "勘　定　元　帳", 380, 8, 240);
    Place(accountListLabel, "元帳一覧：", 16, 52, 80, 20);
    accountList.SetBounds(96, 48, 280, 24);
    accountList.SetDropDownCount(15);
    accountList.SetAutoComplete(false);
    Place(displayButton, "表 示", 388, 45, 90, 30);
    Place(stopButton, "中 止", 484, 45, 90, 30);
    // Both buttons start disabled. A choice in the list enables 表 示, and 中 止 is enabled only while
    // the all-in-turn sequence runs.
    displayButton.SetEnabled(false);
    stopButton.SetEnabled(false);
    struct Labelled {
        ui::Edit& edit;
        const char* label;
        int left, width;
    } edits[] = {{codeEdit, "コード：", 640, 60}, {nameEdit, "科目名：", 766, 150}};
    for (Labelled& e : edits) {
        e.edit.SetBounds(e.left, 48, e.width, 24);
        e.edit.SetLabelCaption(e.label);
        e.edit.SetLabelPosition(ui::LabelPosition::Left);
        e.edit.SetReadOnly(true);
        e.edit.SetTabStop(false);
    }
    Place(fullNameLabel, "科目名", 16, 86, 700, 22);
    fullNameLabel.SetBold(true);
    // Column 0 has width 0 and is not seen, which is why SelectJournalLine selects in column 1.
    PlaceGrid(ledgerGrid,
              {26, 0, {0, 38, 39, 45, 185, 284, 96, 96, 96}, ui::ScrollBars::Vertical, 25}, 16,
              112);
}

void LedgerScreen::LayoutBottom() {
    using namespace reports;
    // The bottom row starts 8 pixels below the grid's lower edge.
    const int top = ledgerGrid.Top() + ledgerGrid.Height() + 8;
    for (ui::Button* b : {&firstButton, &lastButton}) b->SetStyle(ui::ButtonStyle::Speed);
    Place(firstButton, "先頭", 16, top, 50, 26);
    Place(lastButton, "末尾", 70, top, 50, 26);
    Place(printBox, " 印刷用 ", 390, top - 2, 300, 58);
    printBox.SetColor(kGroupColor);
    Place(oneAccountRadio, "個別", 12, 26, 60, 20);
    Place(allAccountsRadio, "すべて", 76, 26, 70, 20);
    Place(csvButton, "ＣＳＶ出力", 150, 18, 70, 32);
    Place(pdfButton, "ＰＤＦ出力", 224, 18, 70, 32);
    pdfButton.SetEnabled(false);
    Place(menuButton, "メニューへ", 710, top + 14, 96, 34);
    Place(journalButton, "仕訳日記帳へ", 814, top + 14, 112, 34);
    // The form is as wide as the grid plus its left margin on both sides.
    SetWidth(2 * ledgerGrid.Left() + ledgerGrid.Width());
    SetHeight(top + 64);
}

void LedgerScreen::Wire() {
    OnShow = [this](ui::Control&) { FormShow(); };
    accountList.OnChange = [this](ui::Control&) { OnAccountListChange(); };
    displayButton.OnClick = [this](ui::Control&) { OnDisplayClick(); };
    // 中 止 shows a message first, then ends the sequence and clears the choice.
    stopButton.OnClick = [this](ui::Control&) {
        App().dialogs().Info("中止します");
        EndSequence();
    };
    csvButton.OnClick = [this](ui::Control&) { OnCsvClick(); };
    ledgerGrid.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { OnLedgerMouseUp(m); };
    // The callbacks are set by the owner and may be missing, so each one is called only when set.
    pdfButton.OnClick = [this](ui::Control&) {
        if (PrintPdf)
            PrintPdf();
    };
    firstButton.OnClick = [this](ui::Control&) { ledgerGrid.ScrollToFirst(); };
    lastButton.OnClick = [this](ui::Control&) { ledgerGrid.ScrollToLast(); };
    // メニューへ and 仕訳日記帳へ only hide this screen, because it lives for the whole run and must keep its
    // state.
    menuButton.OnClick = [this](ui::Control&) {
        if (ShowMenu)
            ShowMenu();
        Hide();
    };
    journalButton.OnClick = [this](ui::Control&) {
        if (ShowJournal)
            ShowJournal();
        Hide();
    };
}

void LedgerScreen::BooksChanged() {
    // stale_ is set even while the screen is hidden, so FormShow can clear the old choice when the
    // screen next shows.
    stale_ = true;
    if (!Visible())
        return;
    // While the screen is visible, the list is rebuilt and the choice cleared at once, since the
    // ledger shown may no longer match the books.
    list_ = morvane::BuildCnoNameArray(state_.books);
    accountList.SetItems(list_.items);
    ClearChoice();
}

void LedgerScreen::FormShow() {
    MakeResizable(*this, ledgerGrid);
    AppState& app = state_.app;
    // The left position depends on LargeScreen: 25 pixels on a large screen, else 10.
    SetLeft(app.LargeScreen ? 25 : 10);
    SetTop(30);
    SetCaption("勘定元帳：" + state_.books.YearTitle);
    // The list is rebuilt at every showing, so it follows the books even when no change was
    // announced.
    list_ = morvane::BuildCnoNameArray(state_.books);
    accountList.SetItems(list_.items);
    if (app.MotoReset) {
        // A new year: nothing of the last one stays, a running sequence included.
        EndSequence();
        // EndSequence does not reset all_index_, so it is set back to -1 here, and the flag is
        // lowered so this runs once per new year.
        all_index_ = -1;
        app.MotoReset = 0;
    }
    // When nothing changed, the last choice and its ledger stay as they were when the screen was
    // hidden.
    if (stale_) {
        ClearChoice();
        FocusControl(accountList);
    }
    ledgerGrid.ParkSelection();
}

// The edits, the box text, the name and the grid are emptied.
void LedgerScreen::ClearChoice() {
    codeEdit.SetText("");
    nameEdit.SetText("");
    accountList.SetItemIndex(-1);  // empties the text without a change event
    fullNameLabel.SetCaption("科目名");
    view_.Show(morvane::EmptyMotoGrid());
}

}  // namespace screens
