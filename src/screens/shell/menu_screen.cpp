#include "screens/shell/menu_screen.h"

#include "core/books/errors.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/books/year_log.h"
#include "core/engine/checks.h"
#include "core/engine/open_year.h"
#include "screens/common/dialog_messages.h"
#include "screens/shell/notebook_screen.h"
#include "screens/shell/start_dialog.h"
#include "screens/shell/wait_box.h"

namespace screens {

namespace {

constexpr ui::Color kMenuColor = ui::Rgb(231, 221, 229);
constexpr ui::Color kBoxColor = ui::Rgb(240, 254, 209);
constexpr ui::Color kNoteColor = ui::Rgb(255, 230, 255);

// Shown when SaveYearFiles fails; LeaveYear then keeps the year open.
const char* kNotLeft = "保存できなかったﾌｧｲﾙがあるので\nこの年次の処理を続けます";

// The question asked after CheckSyokutiBalance finds faults; list is the check's text, indented
// under the heading. 「はい」 reopens the journal and 「いいえ」 saves anyway.
std::string CompoundQuestion(const std::string& list) {
    return "諸口に次のﾊﾞﾗﾝｽ ｴﾗｰがあります。\n\n    " + list + "\n" +
           "仕訳日記帳に戻り訂正するなら「はい」" + "\n" +
           "あとで訂正するなら「いいえ」を押してく" + "\n" + "ださい。" + "\n\n" +
           "変更ﾌｧｲﾙはまだ保存されていません。";
}

}  // namespace

// Members are initialised in header order, which puts each box and panel before the controls added
// to it.
MenuScreen::MenuScreen(ui::Application& app, ProgramState& state, NotebookScreen& notebook)
    : ui::Form(app, "menu"),
      menuTitle(Add<ui::Label>("menuTitle")),
      yearPanel(Add<ui::Panel>("yearPanel")),
      screensBox(Add<ui::GroupBox>("screensBox")),
      settingsButton(screensBox.Add<ui::Button>("settingsButton")),
      journalButton(screensBox.Add<ui::Button>("journalButton")),
      ledgerButton(screensBox.Add<ui::Button>("ledgerButton")),
      profitLossButton(screensBox.Add<ui::Button>("profitLossButton")),
      balanceSheetButton(screensBox.Add<ui::Button>("balanceSheetButton")),
      incomeBreakdownButton(screensBox.Add<ui::Button>("incomeBreakdownButton")),
      rentRollButton(screensBox.Add<ui::Button>("rentRollButton")),
      consumptionTaxButton(screensBox.Add<ui::Button>("consumptionTaxButton")),
      monthlyListButton(screensBox.Add<ui::Button>("monthlyListButton")),
      trialBalanceButton(screensBox.Add<ui::Button>("trialBalanceButton")),
      depreciationButton(screensBox.Add<ui::Button>("depreciationButton")),
      beforeYearBox(Add<ui::GroupBox>("beforeYearBox")),
      carryOverButton(beforeYearBox.Add<ui::Button>("carryOverButton")),
      carryOverNote(beforeYearBox.Add<ui::Panel>("carryOverNote")),
      carryOverText(carryOverNote.Add<ui::Label>("carryOverText")),
      settingsHint(Add<ui::Label>("settingsHint")),
      notebookButton(Add<ui::Button>("notebookButton")),
      statementPdfButton(Add<ui::Button>("statementPdfButton")),
      statementEtaxButton(Add<ui::Button>("statementEtaxButton")),
      leavePanel(Add<ui::Panel>("leavePanel")),
      otherYearButton(leavePanel.Add<ui::Button>("otherYearButton")),
      otherYearNote(leavePanel.Add<ui::Panel>("otherYearNote")),
      otherYearText(otherYearNote.Add<ui::Label>("otherYearText")),
      quitButton(leavePanel.Add<ui::Button>("quitButton")),
      state_(state),
      notebook_(notebook) {
    Layout();
    // FormCreate clears YearOpen, so the first show opens a year.
    FormCreate();
    OnShow = [this](ui::Control&) { FormShow(); };
    settingsButton.OnClick = [this](ui::Control&) { Open(links_.settings, true); };
    journalButton.OnClick = [this](ui::Control&) { Open(links_.journal, true); };
    ledgerButton.OnClick = [this](ui::Control&) { Open(links_.ledger, true); };
    profitLossButton.OnClick = [this](ui::Control&) { Open(links_.profitLoss, true); };
    balanceSheetButton.OnClick = [this](ui::Control&) { Open(links_.balanceSheet, true); };
    consumptionTaxButton.OnClick = [this](ui::Control&) { Open(links_.consumptionTax, true); };
    trialBalanceButton.OnClick = [this](ui::Control&) { Open(links_.trialBalance, true); };
    monthlyListButton.OnClick = [this](ui::Control&) { Open(links_.monthlyList, true); };
    depreciationButton.OnClick = [this](ui::Control&) { Open(links_.depreciation, true); };
    // Unlike the other screen buttons, this one shows the menu again as soon as the action
    // returns.
    incomeBreakdownButton.OnClick = [this](ui::Control&) {
        Open(links_.incomeBreakdown, true);
        Show();
    };
    rentRollButton.OnClick = [this](ui::Control&) { Open(links_.rentRoll, true); };
    // Carry-over and the statement outputs run with the menu left visible.
    carryOverButton.OnClick = [this](ui::Control&) { Open(links_.carryOver, false); };
    // The notebook is shown directly rather than through a link, so ApplyLinks never disables this
    // button.
    notebookButton.OnClick = [this](ui::Control&) { notebook_.Show(); };
    statementPdfButton.OnClick = [this](ui::Control&) { Open(links_.statementPdf, false); };
    statementEtaxButton.OnClick = [this](ui::Control&) { Open(links_.statementEtax, false); };
    quitButton.OnClick = [this](ui::Control&) { LeaveYear(false); };
    // The title bar's close (and Alt+F4) leave the year as 終　了 does.
    OnCloseQuery = [this](ui::Form&, bool& canClose) {
        // The form is never closed here; LeaveYear either quits, which hides it, or keeps it open
        // after a cancel.
        canClose = false;
        LeaveYear(false);
    };
    otherYearButton.OnClick = [this](ui::Control&) { LeaveYear(true); };
    // With no links set yet and year_usable_ false, every linked button starts disabled.
    ApplyLinks();
}

void MenuScreen::Layout() {
    SetCaption("メニュー ： 青色申告（Morvane）");
    SetColor(kMenuColor);
    SetBorderStyle(ui::BorderStyle::Single);
    menuTitle.SetBounds(16, 8, 200, 26);
    menuTitle.SetCaption("メニュー");
    ui::Font title = menuTitle.Font();
    title.bold = true;
    title.pixels = 20;
    menuTitle.SetFont(title);
    yearPanel.SetBounds(16, 40, 488, 30);
    yearPanel.SetCaption("対象年 ： 200X年");
    yearPanel.SetBold(true);

    screensBox.SetBounds(16, 80, 248, 396);
    screensBox.SetCaption(" 選んでください ");
    screensBox.SetColor(kBoxColor);
    struct Item {
        ui::Button& button;
        const char* caption;
    } items[] = {{settingsButton, "初期設定"},
                 {journalButton, "仕訳日記帳"},
                 {ledgerButton, "勘定元帳"},
                 {profitLossButton, "損益計算書"},
                 {balanceSheetButton, "貸借対照表"},
                 {incomeBreakdownButton, "収入の内訳"},
                 {rentRollButton, "家賃台帳"},
                 {consumptionTaxButton, "消費税"},
                 {monthlyListButton, "月別残高一覧表"},
                 {trialBalanceButton, "合計残高試算表"},
                 {depreciationButton, "減価償却"}};
    // Eleven buttons 30 high are placed at a 33 pitch: the last starts at 26 + 10 × 33 = 356 and
    // ends at 386, inside the box's 396.
    int top = 26;
    for (Item& item : items) {
        item.button.SetBounds(20, top, 208, 30);
        item.button.SetCaption(item.caption);
        top += 33;
    }

    beforeYearBox.SetBounds(280, 80, 224, 196);
    beforeYearBox.SetCaption("　今年の記帳の前に　");
    beforeYearBox.SetColor(kBoxColor);
    carryOverButton.SetBounds(12, 26, 200, 32);
    carryOverButton.SetCaption("前年初期設定の引継ぎ");
    carryOverNote.SetBounds(12, 66, 200, 118);
    carryOverNote.SetColor(kNoteColor);
    carryOverText.SetBounds(8, 6, 184, 106);
    carryOverText.SetCaption(
        "前年の記帳から勘定\n科目、期末残高を翌\n年に引き継ぎます。\n前年の記帳がなけれ\nば「初期設"
        "定」から\n始めます。");
    settingsHint.SetBounds(274, 288, 244, 40);
    notebookButton.SetBounds(280, 360, 224, 36);
    notebookButton.SetCaption("雑記帳の読み書き");
    statementPdfButton.SetBounds(280, 404, 130, 36);
    statementPdfButton.SetCaption("決算書PDF");
    statementEtaxButton.SetBounds(414, 404, 90, 36);
    statementEtaxButton.SetCaption("e-Tax");
    statementEtaxButton.SetHint("決算書を e-Tax ソフトに読み込むファイル（.xtx）にします");
    statementEtaxButton.SetShowHint(true);

    leavePanel.SetBounds(16, 486, 488, 60);
    leavePanel.SetColor(kBoxColor);
    otherYearButton.SetBounds(10, 12, 150, 36);
    otherYearButton.SetCaption("別の年次の処理");
    otherYearNote.SetBounds(170, 6, 150, 48);
    otherYearNote.SetColor(kNoteColor);
    otherYearText.SetBounds(8, 6, 134, 38);
    otherYearText.SetCaption("今の年次を自動\n的に終了します");
    quitButton.SetBounds(330, 12, 148, 36);
    quitButton.SetCaption("終　了");
}

void MenuScreen::FormCreate() {
    state_.app.YearOpen = 0;
    state_.app.SwkScreenReset = 0;
    state_.app.MotoReset = 1;
}

void MenuScreen::SetLinks(MenuLinks links) {
    links_ = std::move(links);
    ApplyLinks();
}

// A button is enabled only when the year is usable and its link is set. The tenant and tax buttons
// also depend on the books, so RefreshTenantAndTaxButtons handles them.
void MenuScreen::ApplyLinks() {
    const bool usable = year_usable_;
    settingsButton.SetEnabled(usable && links_.settings);
    journalButton.SetEnabled(usable && links_.journal);
    ledgerButton.SetEnabled(usable && links_.ledger);
    profitLossButton.SetEnabled(usable && links_.profitLoss);
    balanceSheetButton.SetEnabled(usable && links_.balanceSheet);
    trialBalanceButton.SetEnabled(usable && links_.trialBalance);
    monthlyListButton.SetEnabled(usable && links_.monthlyList);
    depreciationButton.SetEnabled(usable && links_.depreciation);
    carryOverButton.SetEnabled(usable && links_.carryOver);
    statementPdfButton.SetEnabled(usable && links_.statementPdf);
    statementEtaxButton.SetEnabled(usable && links_.statementEtax);
    RefreshTenantAndTaxButtons();
}

void MenuScreen::RefreshTenantAndTaxButtons() {
    // 収入の内訳 and 家賃台帳 need at least one tenant; the bold style follows the data even when the link
    // is missing.
    const bool tenants = year_usable_ && state_.books.TenantCount > 0;
    incomeBreakdownButton.SetEnabled(tenants && links_.incomeBreakdown);
    incomeBreakdownButton.SetBold(tenants);
    rentRollButton.SetEnabled(tenants && links_.rentRoll);
    rentRollButton.SetBold(tenants);
    RefreshTaxButton();
}

void MenuScreen::RefreshTaxButton() {
    // Only a TaxSimplified value of 1 counts; any other value disables the button.
    const bool simplified = year_usable_ && state_.books.TaxSimplified == 1;
    consumptionTaxButton.SetEnabled(simplified && links_.consumptionTax);
    consumptionTaxButton.SetBold(simplified);
}

// A missing link does nothing, and the menu is not hidden.
void MenuScreen::Open(const std::function<void()>& action, bool hideMenu) {
    if (!action)
        return;
    if (hideMenu)
        Hide();
    action();
}

void MenuScreen::FormShow() {
    SetLeft(192);
    SetTop(115);
    settingsHint.SetCaption(
        "仕訳モデルの設定は仕訳日記帳で行います。\nそのほかの設定は初期設定で行います。");
    // The position and the hint are set on every show, but a year is opened only when YearOpen is
    // 0: at the first show and after LeaveYear switches years.
    if (state_.app.YearOpen)
        return;
    state_.app.YearOpen = 1;
    // Set to 1 when the screen is taller than 768 pixels.
    state_.app.LargeScreen = App().ScreenSize().height > 768 ? 1 : 0;
    // The size comes from the layout: 280 + 224 + 16 = 520 wide and 486 + 60 + 2 × 40 = 626 high.
    SetWidth(beforeYearBox.Left() + beforeYearBox.Width() + screensBox.Left());
    SetHeight(leavePanel.Top() + leavePanel.Height() + 2 * yearPanel.Top());
    // Leaving the start dialog without Ok ends the program.
    if (!OpenYear())
        Quit();
}

bool MenuScreen::OpenYear() {
    // Both states are reset before the dialog, so nothing of a previous year carries into the
    // next.
    morvane::ResetYearState(state_.books);
    ResetYearState(state_.app);
    morvane::ForceFileDir(state_.app.DataRoot);
    {
        // The dialog is scoped so it is gone before LoadYear runs.
        StartDialog dialog(App(), state_);
        if (dialog.ShowModal() != ui::ModalResult::Ok)
            return false;
    }
    LoadYear();
    return true;
}

void MenuScreen::LoadYear() {
    morvane::Books& books = state_.books;
    std::string error;
    {
        WaitBoxScope wait(App(), state_.app.StartChoice == StartDialog::kRebuild);
        DialogMessages messages(App().dialogs());
        try {
            morvane::LoadYearBooks(books, state_.app.DataRoot, books.TargetYear,
                                   state_.app.StartChoice == StartDialog::kRebuild, messages);
            // AcceptJournalLog either returns true or throws, so a refused history repair ends in
            // the catch below.
            year_usable_ = AcceptJournalLog();
        } catch (const std::exception& e) {
            // Partly read books must never be written over the files.
            year_usable_ = false;
            morvane::ForgetChanges(books);
            error = e.what();
        }
        yearPanel.SetCaption("対象年：" +
                             books.YearTitle);  // the paths are set before anything is read
        // The notebook is read even when the books failed; its error is added on its own line.
        try {
            morvane::LoadNotebook(state_.notebook, books.MemoFile);
        } catch (const std::exception& e) {
            error += (error.empty() ? "" : "\n") + std::string(e.what());
        }
        notebook_.LoadFromState();
        // yearOpened runs only for a usable year, while ApplyLinks runs either way and disables
        // the buttons of an unusable one.
        if (year_usable_ && links_.yearOpened)
            links_.yearOpened();
        ApplyLinks();
    }
    // The error box appears only after the wait scope has ended.
    if (!error.empty())
        App().dialogs().Error(error);
}

bool MenuScreen::AcceptJournalLog() {
    morvane::Books& books = state_.books;
    // An empty damage text needs no question.
    if (books.Log.damage.empty())
        return true;
    const std::string question =
        books.Log.damage +
        "\n\n仕訳履歴が読めないため、このままではこの年次を変更できません。"
        "\n壊れた履歴を別の名前で残し、新しい履歴を始めますか。"
        "\n（いいえ：この年次を開きません）";
    // Answering 「いいえ」 throws, and LoadYear then forgets the read books and marks the year
    // unusable.
    if (App().dialogs().Confirm(question, ui::Buttons::YesNo) != ui::Answer::Yes)
        throw morvane::IoError("仕訳履歴が読めないため、" + books.YearTitle + "の帳簿は開けません");
    // SetAsideDamagedLog returns the name the damaged history was kept under.
    const std::string kept = morvane::SetAsideDamagedLog(books);
    App().dialogs().Info("壊れた履歴を " + kept +
                         " として残しました。\n次の保存から新しい履歴を始めます");
    return true;
}

bool MenuScreen::AnythingChanged() const {
    const morvane::Books& b = state_.books;
    // The notebook counts too, which is why LeaveYear stores the memo into the state before
    // asking.
    return b.SwkChanged || b.CtrlChanged || b.TenantChanged || b.Assets.changed ||
           b.Details.changed || state_.notebook.Modified;
}

void MenuScreen::LeaveYear(bool switching) {
    // Switching asks first; quitting goes straight to the save question.
    if (switching &&
        App().dialogs().Confirm(
            "いま処理中の年次を終了して\nから別の年次を処理します。\n\n実行していいですか。") !=
            ui::Answer::Yes)
        return;
    notebook_.StoreToState();
    if (AnythingChanged()) {
        const ui::Answer answer = App().dialogs().Confirm(
            "変更ﾌｧｲﾙを保存しますか", ui::Buttons::YesNoCancel, ui::Point{250, 400});
        // Cancel or a failed save keeps the year open; 「いいえ」 leaves without saving.
        if (answer == ui::Answer::Cancel)
            return;
        if (answer == ui::Answer::Yes && !SaveBeforeLeaving())
            return;
    }
    if (!switching) {
        Quit();
        return;
    }
    // Switching hides the menu, releases the year's lock and clears YearOpen. Show then runs
    // FormShow, which opens a year through the start dialog again.
    Hide();
    state_.yearLock.reset();
    state_.app.YearOpen = 0;
    state_.app.SwkScreenReset = 1;
    state_.app.MotoReset = 1;
    Show();
}

bool MenuScreen::SaveBeforeLeaving() {
    morvane::Books& books = state_.books;
    DialogMessages messages(App().dialogs());
    // The journal checks run only on a usable year.
    if (year_usable_) {
        // A true result stops leaving; the check reports through messages.
        if (morvane::CheckMonDayOrder(books, messages))
            return false;
        morvane::SyokutiCheck check;
        {
            WaitBoxScope wait(App(), false);
            check = morvane::CheckSyokutiBalance(books);
            // The groups are marked before the question so the journal can show them, and
            // journalMarksChanged tells it the marks changed.
            morvane::MarkSyokutiGroups(books, check);
        }
        if (check.Faulty()) {
            if (links_.journalMarksChanged)
                links_.journalMarksChanged();
            // 「はい」 opens the journal and keeps the year open; 「いいえ」 saves despite the faults.
            if (App().dialogs().Confirm(CompoundQuestion(check.list)) == ui::Answer::Yes) {
                Open(links_.journal, true);
                return false;
            }
        }
    }
    if (morvane::SaveYearFiles(books, state_.notebook, books.MemoFile, messages))
        return true;
    // Leaving now would lose what could not be written.
    App().dialogs().Info(kNotLeft);
    return false;
}

void MenuScreen::Quit() {
    // The year's lock is released before the screens are freed and OnQuit runs.
    state_.yearLock.reset();
    if (links_.freeScreens)
        links_.freeScreens();
    Hide();
    if (OnQuit)
        OnQuit();
}

}  // namespace screens
