// 科目ｺｰﾄﾞの一括変更: one account code replaced by another through the journal.

#include <utility>

#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "core/engine/code_change.h"
#include "core/engine/journal_edits.h"
#include "screens/common/dialog_messages.h"
#include "screens/journal/journal_columns.h"
#include "screens/journal/journal_screen.h"

namespace screens {

using namespace journal_list;

// Both code fields must have passed their check; a field the user did not
// confirm with Enter is checked now, with the same messages and questions.
void JournalScreen::ShowCodeSwap(const morvane::CodeSwap& swap) {
    ui::UpdateBlock block(journalList);
    for (const morvane::ChangedSide& c : swap.sides) {
        const int col = c.side == morvane::Side::Kari ? kKariCode : kKasiCode;
        const morvane::TSwkArray& row = books_.SwkArray[c.index];
        journalList.SetCell(col, c.index + 1, col == kKariCode ? row.KariCode : row.KasiCode);
        journalList.SetCell(col + 1, c.index + 1, col == kKariCode ? row.KariName : row.KasiName);
    }
}

void JournalScreen::OnChangeCodeClick() {
    if (!old_code_accepted_ && !LookupAccount(oldCode, false)) {
        FocusControl(oldCode);
        return;
    }
    if (!new_code_accepted_ && !LookupAccount(newCode, false)) {
        if (Focused() != &oldCode)
            FocusControl(newCode);
        return;
    }
    const std::string fromCode = morvane::Trim(oldCode.Text());
    const std::string toCode = morvane::Trim(newCode.Text());
    const std::string name = morvane::LookupCodeName(books_, toCode).name;
    DialogMessages messages(App().dialogs());
    morvane::CodeSwap swap = morvane::PlanCodeChange(books_, fromCode, toCode, name);
    if (!WithReason([&] {
            morvane::MakeJournalChange(books_, messages, swap, morvane::LogKind::CodeChange);
        }))
        return;
    ShowCodeSwap(swap);
    if (!swap.sides.empty())
        RecordChange(std::move(swap));
    App().dialogs().Info("変更が終わりました");
}

}  // namespace screens
