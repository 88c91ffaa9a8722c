// The balance of an account through the journal, shown in the balance box.

#include "core/books/text_fields.h"
#include "core/engine/running_balance.h"
#include "screens/journal/journal_screen.h"
#include "screens/journal/zan_box.h"

namespace screens {

// balanceMode: the balance after the row `count` (CTRL + click); otherwise the
// box shows only an account that goes below zero somewhere up to `count`.
void JournalScreen::ZanCheck(bool balanceMode, const std::string& count, const std::string& code,
                             const std::string& name) {
    const std::string last = morvane::Trim(count);
    const int rows = morvane::CheckDigitText(last) == morvane::DigitText::Number
                         ? morvane::ParseInt(last)
                         : books_.SwkCount;
    const morvane::RunningBalance run = morvane::AccountRunningBalance(books_, rows, code);
    if (!balanceMode && !run.negative)
        return;
    ZanBox box(App(), balanceMode ? ZanBox::Mode::Balance : ZanBox::Mode::Negative,
               code + " " + name, morvane::FormatComma(run.balance), run.serNo);
    box.ShowModal();
}

}  // namespace screens
