// ＣＳＶ出力: the whole journal as "000 仕訳日記帳.txt" in the print folder.

#include "core/reports/journal_file.h"
#include "screens/common/dialog_messages.h"
#include "screens/journal/journal_screen.h"

namespace screens {

void JournalScreen::OnCsvClick() {
    DialogMessages messages(App().dialogs());
    morvane::ExportJournalCsv(books_, messages,
                              morvane::MakePrintTarget(app_state_.DataRoot, books_, App().Today()));
}

}  // namespace screens
