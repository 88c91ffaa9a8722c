// The ledger's account choice, 表 示 with the all-in-turn sequence, 中 止 and
// ＣＳＶ出力.

#include "core/books/text_fields.h"
#include "core/engine/checks.h"
#include "core/reports/ledger.h"
#include "core/reports/ledger_file.h"
#include "screens/reports/ledger_screen.h"
#include "screens/shell/dialog_messages.h"

namespace screens {

namespace {

constexpr const char* kShow = "表 示";
constexpr const char* kNext = "次を表示";
constexpr std::string_view kAllCode = "****";

}  // namespace

// Typed text counts as a choice at every change, like a picked item.
void LedgerScreen::ComboBox1Change() {
    view_.Show(morvane::EmptyMotoGrid());
    const std::string text = morvane::Trim(ComboBox1.Text());
    const std::size_t blank = text.find(' ');
    const std::string code = text.substr(0, blank);
    LabeledEdit1.SetText(code);
    LabeledEdit2.SetText(blank == std::string::npos ? "" : text.substr(blank + 1));
    if (code == kAllCode) {
        mode_ = Mode::All;
    } else {
        mode_ = Mode::One;
        Label3.SetCaption(morvane::MotoFullName(state_.books, code));
        if (Label3.Caption().empty()) {
            App().dialogs().Info("ｺｰﾄﾞが見つかりません\n確認してください");
            return;
        }
    }
    Button3.SetEnabled(true);
    Button3.SetBold(true);
    FocusControl(Button3);
}

void LedgerScreen::Button3Click() {
    morvane::Books& books = state_.books;
    if (books.SwkCount == 0) {
        App().dialogs().Info("仕訳日記帳ができていません");
        return;
    }
    DialogMessages messages(App().dialogs());
    if (morvane::CheckMonDayOrder(books, messages))
        return;
    if (morvane::Trim(LabeledEdit1.Text()).empty()) {
        App().dialogs().Info("元帳一覧から選んでください");
        return;
    }
    if (mode_ == Mode::One) {
        if (ShowMoto(LabeledEdit1.Text()))
            state_.app.MotoRefresh = 0;
    } else if (Button3.Caption() == kShow) {
        StartSequence();
    } else {
        NextInSequence();
    }
}

void LedgerScreen::StartSequence() {
    if (list_.entries.empty())
        return;
    Button3.SetCaption(kNext);
    Button2.SetEnabled(true);
    Button2.SetBold(true);
    ShowEntry(list_.entries.front());
    all_index_ = 0;
    if (ShowMoto(list_.entries.front().cno))
        state_.app.MotoRefresh = 0;
}

void LedgerScreen::NextInSequence() {
    const int next = all_index_ + 1;
    if (next < static_cast<int>(list_.entries.size())) {
        ShowEntry(list_.entries[next]);
        all_index_ = next;
        ShowMoto(list_.entries[next].cno);
        return;
    }
    App().dialogs().Info("すべての表示がおわりました");
    EndSequence();
}

void LedgerScreen::EndSequence() {
    ClearChoice();
    Button3.SetCaption(kShow);
    Button3.SetEnabled(false);
    Button3.SetBold(false);
    Button2.SetEnabled(false);
    Button2.SetBold(false);
}

void LedgerScreen::ShowEntry(const morvane::TCnoNameArray& entry) {
    LabeledEdit1.SetText(entry.cno);
    LabeledEdit2.SetText(entry.name);
    Label3.SetCaption(morvane::MotoFullName(state_.books, entry.cno));
}

// Builds the account's ledger into the grid with its last lines in view.
bool LedgerScreen::ShowMoto(const std::string& code) {
    DialogMessages messages(App().dialogs());
    if (!morvane::BuildMoto(state_.books, messages, code, moto_))
        return false;
    view_.Show(morvane::MotoGrid(moto_));
    StringGrid1.ScrollToLast();
    return true;
}

void LedgerScreen::Button4Click() {
    using morvane::MotoCsvChoice;
    const MotoCsvChoice choice = RadioButton1.Checked()   ? MotoCsvChoice::Kobetsu
                                 : RadioButton2.Checked() ? MotoCsvChoice::Subete
                                                          : MotoCsvChoice::None;
    DialogMessages messages(App().dialogs());
    morvane::ExportMotoCsv(
        state_.books, messages,
        morvane::MakePrintTarget(state_.app.DataRoot, state_.books, App().Today()), list_.entries,
        choice, LabeledEdit1.Text());
}

}  // namespace screens
