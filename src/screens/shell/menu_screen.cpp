#include "screens/shell/menu_screen.h"

#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/engine/checks.h"
#include "core/engine/open_year.h"
#include "screens/shell/dialog_messages.h"
#include "screens/shell/notebook_screen.h"
#include "screens/shell/start_dialog.h"
#include "screens/shell/wait_box.h"

namespace screens {

namespace {

constexpr ui::Color kMenuColor = ui::Rgb(231, 221, 229);
constexpr ui::Color kBoxColor = ui::Rgb(240, 254, 209);
constexpr ui::Color kNoteColor = ui::Rgb(255, 230, 255);

const char* kNotLeft = "保存できなかったﾌｧｲﾙがあるので\nこの年次の処理を続けます";

std::string CompoundQuestion(const std::string& list) {
    return "諸口に次のﾊﾞﾗﾝｽ ｴﾗｰがあります。\n\n    " + list + "\n" +
           "仕訳日記帳に戻り訂正するなら「はい」" + "\n" +
           "あとで訂正するなら「いいえ」を押してく" + "\n" + "ださい。" + "\n\n" +
           "変更ﾌｧｲﾙはまだ保存されていません。";
}

}  // namespace

MenuScreen::MenuScreen(ui::Application& app, ProgramState& state, NotebookScreen& notebook)
    : ui::Form(app, "TForm1"),
      Label1(Add<ui::Label>("Label1")),
      Panel2(Add<ui::Panel>("Panel2")),
      GroupBox2(Add<ui::GroupBox>("GroupBox2")),
      Button1(GroupBox2.Add<ui::Button>("Button1")),
      Button2(GroupBox2.Add<ui::Button>("Button2")),
      Button3(GroupBox2.Add<ui::Button>("Button3")),
      Button7(GroupBox2.Add<ui::Button>("Button7")),
      Button6(GroupBox2.Add<ui::Button>("Button6")),
      Button14(GroupBox2.Add<ui::Button>("Button14")),
      Button12(GroupBox2.Add<ui::Button>("Button12")),
      Button9(GroupBox2.Add<ui::Button>("Button9")),
      Button8(GroupBox2.Add<ui::Button>("Button8")),
      GroupBox1(Add<ui::GroupBox>("GroupBox1")),
      Button5(GroupBox1.Add<ui::Button>("Button5")),
      Panel1(GroupBox1.Add<ui::Panel>("Panel1")),
      Label2(Panel1.Add<ui::Label>("Label2")),
      Label4(Add<ui::Label>("Label4")),
      Button10(Add<ui::Button>("Button10")),
      Panel3(Add<ui::Panel>("Panel3")),
      Button13(Panel3.Add<ui::Button>("Button13")),
      Panel4(Panel3.Add<ui::Panel>("Panel4")),
      Label3(Panel4.Add<ui::Label>("Label3")),
      Button4(Panel3.Add<ui::Button>("Button4")),
      state_(state),
      notebook_(notebook) {
    Layout();
    FormCreate();
    OnShow = [this](ui::Control&) { FormShow(); };
    Button1.OnClick = [this](ui::Control&) { Open(links_.settings, true); };
    Button2.OnClick = [this](ui::Control&) { Open(links_.journal, true); };
    Button3.OnClick = [this](ui::Control&) { Open(links_.ledger, true); };
    Button7.OnClick = [this](ui::Control&) { Open(links_.profitLoss, true); };
    Button6.OnClick = [this](ui::Control&) { Open(links_.balanceSheet, true); };
    Button12.OnClick = [this](ui::Control&) { Open(links_.consumptionTax, true); };
    Button8.OnClick = [this](ui::Control&) { Open(links_.trialBalance, true); };
    Button9.OnClick = [this](ui::Control&) { Open(links_.monthlyList, true); };
    Button14.OnClick = [this](ui::Control&) {
        Open(links_.incomeBreakdown, true);
        Show();
    };
    Button5.OnClick = [this](ui::Control&) { Open(links_.carryOver, false); };
    Button10.OnClick = [this](ui::Control&) { notebook_.Show(); };
    Button4.OnClick = [this](ui::Control&) { LeaveYear(false); };
    Button13.OnClick = [this](ui::Control&) { LeaveYear(true); };
    ApplyLinks();
}

void MenuScreen::Layout() {
    SetCaption("メニュー ： 青色申告（Morvane）");
    SetColor(kMenuColor);
    SetBorderStyle(ui::BorderStyle::Single);
    Label1.SetBounds(16, 8, 200, 26);
    Label1.SetCaption("メニュー");
    ui::Font title = Label1.Font();
    title.bold = true;
    title.pixels = 20;
    Label1.SetFont(title);
    Panel2.SetBounds(16, 40, 488, 30);
    Panel2.SetCaption("対象年 ： 200X年");
    Panel2.SetBold(true);

    GroupBox2.SetBounds(16, 80, 248, 330);
    GroupBox2.SetCaption(" 選んでください ");
    GroupBox2.SetColor(kBoxColor);
    struct Item {
        ui::Button& button;
        const char* caption;
    } items[] = {{Button1, "初期設定"},   {Button2, "仕訳日記帳"},     {Button3, "勘定元帳"},
                 {Button7, "損益計算書"}, {Button6, "貸借対照表"},     {Button14, "収入の内訳"},
                 {Button12, "消費税"},    {Button9, "月別残高一覧表"}, {Button8, "合計残高試算表"}};
    int top = 26;
    for (Item& item : items) {
        item.button.SetBounds(20, top, 208, 30);
        item.button.SetCaption(item.caption);
        top += 33;
    }

    GroupBox1.SetBounds(280, 80, 224, 196);
    GroupBox1.SetCaption("　今年の記帳の前に　");
    GroupBox1.SetColor(kBoxColor);
    Button5.SetBounds(12, 26, 200, 32);
    Button5.SetCaption("前年初期設定の引継ぎ");
    Panel1.SetBounds(12, 66, 200, 118);
    Panel1.SetColor(kNoteColor);
    Label2.SetBounds(8, 6, 184, 106);
    Label2.SetCaption(
        "前年の記帳から勘定\n科目、期末残高を翌\n年に引き継ぎます。\n前年の記帳がなけれ\nば「初期設"
        "定」から\n始めます。");
    Label4.SetBounds(274, 288, 244, 40);
    Button10.SetBounds(280, 360, 224, 36);
    Button10.SetCaption("雑記帳の読み書き");

    Panel3.SetBounds(16, 420, 488, 60);
    Panel3.SetColor(kBoxColor);
    Button13.SetBounds(10, 12, 150, 36);
    Button13.SetCaption("別の年次の処理");
    Button13.SetTag(2);
    Panel4.SetBounds(170, 6, 150, 48);
    Panel4.SetColor(kNoteColor);
    Label3.SetBounds(8, 6, 134, 38);
    Label3.SetCaption("今の年次を自動\n的に終了します");
    Button4.SetBounds(330, 12, 148, 36);
    Button4.SetCaption("終　了");
    Button4.SetTag(1);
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

void MenuScreen::ApplyLinks() {
    const bool usable = year_usable_;
    Button1.SetEnabled(usable && links_.settings);
    Button2.SetEnabled(usable && links_.journal);
    Button3.SetEnabled(usable && links_.ledger);
    Button7.SetEnabled(usable && links_.profitLoss);
    Button6.SetEnabled(usable && links_.balanceSheet);
    Button8.SetEnabled(usable && links_.trialBalance);
    Button9.SetEnabled(usable && links_.monthlyList);
    Button5.SetEnabled(usable && links_.carryOver);
    RefreshTenantAndTaxButtons();
}

void MenuScreen::RefreshTenantAndTaxButtons() {
    const bool tenants = year_usable_ && state_.books.TenantCount > 0;
    Button14.SetEnabled(tenants && links_.incomeBreakdown);
    Button14.SetBold(tenants);
    const bool simplified = year_usable_ && state_.books.TaxSimplified == 1;
    Button12.SetEnabled(simplified && links_.consumptionTax);
    Button12.SetBold(simplified);
}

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
    Label4.SetCaption(
        "仕訳モデルの設定は仕訳日記帳で行います。\nそのほかの設定は初期設定で行います。");
    if (state_.app.YearOpen)
        return;
    state_.app.YearOpen = 1;
    SetCloseBoxEnabled(false);
    state_.app.LargeScreen = App().ScreenSize().height > 768 ? 1 : 0;
    SetWidth(GroupBox1.Left() + GroupBox1.Width() + GroupBox2.Left());
    SetHeight(Panel3.Top() + Panel3.Height() + 2 * Panel2.Top());
    if (!OpenYear())
        Quit();
}

bool MenuScreen::OpenYear() {
    morvane::ResetYearState(state_.books, state_.app);
    morvane::ForceFileDir(state_.app.DataRoot);
    {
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
        WaitBoxScope wait(App(), state_.app.StartChoice == 1);
        DialogMessages messages(App().dialogs());
        try {
            morvane::LoadYearBooks(books, state_.app.DataRoot, books.TargetYear,
                                   state_.app.StartChoice == 1, messages);
            year_usable_ = true;
        } catch (const std::exception& e) {
            // Partly read books must never be written over the files.
            year_usable_ = false;
            books.SwkChanged = books.CtrlChanged = books.TenantChanged = 0;
            error = e.what();
        }
        Panel2.SetCaption("対象年：" +
                          books.YearTitle);  // the paths are set before anything is read
        try {
            morvane::LoadNotebook(state_.notebook, books.MemoFile);
        } catch (const std::exception& e) {
            error += (error.empty() ? "" : "\n") + std::string(e.what());
        }
        notebook_.LoadFromState();
        if (year_usable_ && links_.yearOpened)
            links_.yearOpened();
        ApplyLinks();
    }
    if (!error.empty())
        App().dialogs().Error(error);
}

bool MenuScreen::AnythingChanged() const {
    const morvane::Books& b = state_.books;
    return b.SwkChanged || b.CtrlChanged || b.TenantChanged || state_.notebook.Modified;
}

void MenuScreen::LeaveYear(bool switching) {
    if (switching &&
        App().dialogs().Confirm(
            "いま処理中の年次を終了して\nから別の年次を処理します。\n\n実行していいですか。") !=
            ui::Answer::Yes)
        return;
    notebook_.StoreToState();
    if (AnythingChanged()) {
        const ui::Answer answer = App().dialogs().Confirm(
            "変更ﾌｧｲﾙを保存しますか", ui::Buttons::YesNoCancel, ui::Point{250, 400});
        if (answer == ui::Answer::Cancel)
            return;
        if (answer == ui::Answer::Yes && !SaveBeforeLeaving())
            return;
    }
    if (!switching) {
        Quit();
        return;
    }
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
    if (year_usable_) {
        if (morvane::CheckMonDayOrder(books, messages))
            return false;
        bool faulty = false;
        {
            WaitBoxScope wait(App(), false);
            faulty = morvane::CheckSyokutiBalance(books);
        }
        if (faulty) {
            if (links_.journalMarksChanged)
                links_.journalMarksChanged();
            if (App().dialogs().Confirm(CompoundQuestion(books.WorkLines[0])) == ui::Answer::Yes) {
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
    state_.yearLock.reset();
    if (links_.freeScreens)
        links_.freeScreens();
    Hide();
    if (OnQuit)
        OnQuit();
}

}  // namespace screens
