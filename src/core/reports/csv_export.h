#pragma once
// The export dialogue around a print file: the question, the write, the notice.

#include <string>
#include <string_view>

#include "core/books/messages.h"
#include "core/reports/print_file.h"

namespace morvane {

inline constexpr std::string_view kCsvAsk = "ＣＳＶ出力をしていいですか";
inline constexpr std::string_view kCsvDone = "ＣＳＶ出力が終わりました";

// Where the files go and the date of their title lines. The date is today's
// short date text (yyyy/MM/dd), given by the caller's clock.
struct PrintTarget {
    std::string folder;
    std::string date;
};

inline PrintTarget MakePrintTarget(const std::string& dataRoot, const Books& books,
                                   std::string date) {
    return PrintTarget{PrintFolder(dataRoot, books), std::move(date)};
}

struct ExportResult {
    bool written = false;        // the file (every file) was written and the notice shown
    bool disableButton = false;  // the screen disables "ＣＳＶ出力" now
};

// Asks, writes, tells. On No nothing is written, not even the folder. A failed
// write throws IoError: no notice, the button stays as it was.
ExportResult ExportPrintFile(Messages& messages, const PrintTarget& target, const PrintFile& file);

// The notice of a finished export: kCsvDone, and on a second line the file
// written (the folder, when there were several files).
std::string CsvDoneText(const std::string& written);

// The result of a finished export of files whose button rule is `after`.
ExportResult Exported(Messages& messages, AfterExport after, const std::string& written);

}  // namespace morvane
