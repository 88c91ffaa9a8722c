/*
 * Builds the frame that every print file shares: the folder path, the file name from a pattern,
 * the title text, and the full file content. PrintFileBytes puts the title line with the date
 * first, then the body lines, then the end line. WritePrintFile passes those bytes to
 * WriteOutputFile.
 */
#include "core/reports/print_file.h"

#include <filesystem>

#include "core/books/file_ops.h"
#include "core/books/safe_write.h"
#include "core/books/text_file.h"
#include "core/reports/csv_line.h"

namespace morvane {

namespace fs = std::filesystem;

std::string PrintFolder(const std::string& dataRoot, const Books& books) {
    return (fs::path(dataRoot) / books.YearDir / "ExcelInp").string();
}

std::string PrintFileName(std::string_view pattern, std::string_view key) {
    std::string name;
    for (char c : pattern) {
        // Every '@' is replaced, so a pattern with two of them gets the key twice. For example,
        // "001 損益計算書@.txt" with key "06" gives "001 損益計算書06.txt".
        if (c == '@')
            name += key;
        else
            name += c;
    }
    return name;
}

std::string TitleText(std::string_view head, std::string_view year, int blanks) {
    std::string text(head);
    // With the default of 5 blanks, head "損益計算書：" and year "2016" give "損益計算書：" followed by five
    // spaces and "2016年".
    text.append(blanks, ' ');
    text += year;
    text += "年";
    return text;
}

std::string PrintFileBytes(const PrintFile& file, std::string_view date) {
    TextFileWriter out;
    out.Line(CsvLine().Bare(file.title).Bare(date).Text());
    for (const std::string& line : file.lines) out.Line(line);
    // The count covers the title line and the body lines but not the end line itself, so three
    // body lines give a count of 4.
    const int count = static_cast<int>(file.lines.size()) + 1;
    out.Line(CsvLine().Bare("EOCSVR").Bare(std::to_string(count)).Text());
    return out.Bytes();
}

std::string WritePrintFile(const std::string& folder, const PrintFile& file,
                           std::string_view date) {
    return WriteOutputFile(folder, file.name, PrintFileBytes(file, date));
}

}  // namespace morvane
