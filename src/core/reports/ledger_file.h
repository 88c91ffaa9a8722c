#pragma once
// "009 @.txt": the ledger of one account, one file per account.

#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/reports/csv_export.h"
#include "core/reports/ledger_list.h"
#include "core/reports/print_file.h"

namespace morvane {

// The two choices of the ledger's print group; neither is checked at start.
enum class MotoCsvChoice { None, Kobetsu, Subete };

// The file name: the code, one blank after a three-character code, the name;
// made safe so it stays inside the print folder.
std::string MotoFileName(const TCnoNameArray& entry);

PrintFile MotoPrintFile(const Books& books, const TCnoNameArray& entry,
                        const std::vector<TMotoArray>& moto);

// Builds one entry's ledger afresh and writes its file (the CLI writes every
// entry this way). Returns the path written; empty, after the build told the
// user, when the account has gone.
std::string WriteMotoFile(const Books& books, Messages& messages, const PrintTarget& target,
                          const TCnoNameArray& entry);

// The ledger screen's export. 個別 writes the entry whose code is codeText
// (the first entry when none has it); すべて writes every entry, with one
// notice at the end. The screen's own ledger is not touched.
ExportResult ExportMotoCsv(const Books& books, Messages& messages, const PrintTarget& target,
                           const std::vector<TCnoNameArray>& entries, MotoCsvChoice choice,
                           std::string_view codeText);

}  // namespace morvane
