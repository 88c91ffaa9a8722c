// 申告済み: the year marked as filed, its caption, and the reason each later
// change of the journal asks for first (kept in the change's history entry).

#include "core/books/year_log.h"
#include "screens/journal/journal_screen.h"
#include "screens/journal/reason_prompt.h"

namespace screens {

void JournalScreen::OnFiledClick() {
    if (App().dialogs().Confirm(
            "この年分を申告済みにしますか\n以後の仕訳の変更には理由の入力が必要です") !=
        ui::Answer::Yes)
        return;
    morvane::MarkFiled(books_);
    ShowFiled();
}

void JournalScreen::ShowFiled() {
    const std::string& at = books_.Log.filedAt;
    filedLabel.SetCaption(at.empty() ? "" : "申告済み（" + at.substr(0, 10) + "）");
    filedButton.SetEnabled(at.empty());
}

bool JournalScreen::WithReason(const std::function<void()>& change) {
    if (MadeWithReason(App(), books_, change))
        return true;
    FocusAfterRefusal();
    return false;
}

}  // namespace screens
