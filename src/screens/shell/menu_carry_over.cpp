// 前年初期設定の引継ぎ: the open year takes the previous year's settings with its
// closing balances. The year as it was is kept as a backup generation first; the
// year's own files are written only when it is left with saving.

#include "core/books/backup_generations.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/engine/carry_over.h"
#include "screens/common/dialog_messages.h"
#include "screens/shell/menu_screen.h"
#include "screens/shell/wait_box.h"

namespace screens {

namespace {

const char* kReallyCarryOver = "本当に「引継ぎ」をしてもいいのですか";
const char* kControlFileThere =
    "新しい年の制御ﾌｧｲﾙがあります。引継ぎ\nをすると科目と期首残高、会社データ、仕訳ﾓﾃﾞﾙ、\n"
    "前年からの入居者と決算書の明細が前年の内容に\n置き換わります。この年に加えた入居者、\n"
    "e-Taxの登録と消費税の区分は残ります。\n"
    "初期設定画面、仕訳ﾓﾃﾞﾙ登録画面で\n確認してください\n\n実行してよいですか？";

// Where the year as it was before can be taken back from.
std::string KeptText(const std::string& year, const std::string& stamp) {
    if (stamp.empty())
        return {};
    return "\n\n引継ぎ前の" + year + "年はバックアップ世代\n" + morvane::GenerationShown(stamp) +
           " に残しました。\n起動時の「バックアップ世代から復元」で戻せます。";
}

}  // namespace

void MenuScreen::CarryOver() {
    ui::Dialogs& dialogs = App().dialogs();
    morvane::Books& books = state_.books;
    if (dialogs.Confirm(kReallyCarryOver) != ui::Answer::Yes)
        return;
    if (morvane::DataFilePresent(books.CtrlFile) &&
        dialogs.Confirm(kControlFileThere) != ui::Answer::Yes)
        return;
    std::optional<morvane::Books> carried;
    std::string kept;
    {
        WaitBoxScope wait(App(), false);
        DialogMessages messages(dialogs);
        // A read error leaves the books as they were and reaches the error box.
        carried = morvane::CarriedYear(books, state_.app.DataRoot, messages);
        if (carried)
            kept = morvane::KeepOpenYear(books);
    }
    if (!carried) {
        dialogs.Info(morvane::kNoPreviousYearText);
        return;
    }
    books = std::move(*carried);
    state_.app.SwkAction = morvane::JournalAction::None;
    state_.app.SwkScreenReset = 1;
    state_.app.MotoReset = 1;
    morvane::AnnounceReload(books);
    if (links_.yearOpened)
        links_.yearOpened();
    if (links_.refillSettings)
        links_.refillSettings();
    RefreshTenantAndTaxButtons();
    if (settingsButton.CanFocus())
        FocusControl(settingsButton);
    dialogs.Info("「引継ぎ」がおわりました" + KeptText(books.TargetYear, kept));
}

}  // namespace screens
