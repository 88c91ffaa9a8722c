#pragma once
// The frame every print file shares: the year's print folder, the file name,
// CP932 with CR LF, the title line, the end line "EOCSVR,n,".

#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"

namespace morvane {

// What the screen does with its "ＣＳＶ出力" button after a written file.
enum class AfterExport { KeepButton, DisableButton };

struct PrintFile {
    std::string name;                // file name inside the print folder
    std::string title;               // first field of the title line
    std::vector<std::string> lines;  // header rows, then data rows, each ending in ","
    AfterExport after = AfterExport::DisableButton;
};

// The print folder of the open year: data root, year folder, "ExcelInp".
std::string PrintFolder(const std::string& dataRoot, const Books& books);

// The pattern with every "@" replaced by key. The key goes in as given, so a
// key built from user text must be made safe first (SafeFileName).
std::string PrintFileName(std::string_view pattern, std::string_view key);

// head (title text and label), blanks, the target year, "年".
std::string TitleText(std::string_view head, std::string_view year, int blanks = 5);

// The whole file: title line with the date, the lines, the end line whose count
// is the number of lines before it. CP932, CR LF.
std::string PrintFileBytes(const PrintFile& file, std::string_view date);

// Creates the folder when missing and replaces the file through a temporary one,
// so a failed write never leaves a cut-off file. Returns the path written.
// Throws IoError.
std::string WritePrintFile(const std::string& folder, const PrintFile& file, std::string_view date);

}  // namespace morvane
