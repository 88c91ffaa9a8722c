/*
 * Turns the journal into the printed journal file. JournalPrintLines walks the rows in stored
 * order and puts a month heading before each dated row whose month differs from the last heading.
 * JournalPrintFile turns headings and rows into CSV lines. ExportJournalCsv refuses an empty
 * journal, asks the user, runs the date-order check and then writes the file.
 */
#include "core/reports/journal_file.h"

#include "core/books/text_fields.h"
#include "core/engine/checks.h"
#include "core/reports/csv_line.h"

namespace morvane {

namespace {

std::string MonthHeading(std::string_view label) {
    return CsvLine().Empty(3).Quoted("*** " + std::string(label) + " ***").Empty(4);
}

std::string JournalLine(const TSwkArray& r) {
    return CsvLine()
        .Bare(r.SerNo)
        .Bare(r.DenNo)
        .Bare(r.MonDay)
        .Bare(r.KariName)
        .Amount(r.KariKin)
        .Bare(r.KasiName)
        .Amount(r.KasiKin)
        .Quoted(r.Comnt);
}

}  // namespace

std::vector<JournalPrintLine> JournalPrintLines(const Books& books) {
    std::vector<JournalPrintLine> lines;
    // This is only a hint: one line per row plus the 13 possible month keys. A month that comes
    // back adds a further heading, and the vector simply grows.
    lines.reserve(books.SwkCount + 13);
    std::string month;  // of the last heading
    for (int i = 0; i < books.SwkCount; ++i) {
        const TSwkArray& r = books.SwkArray[i];
        // Undated rows start no heading and stay under the current one.
        if (!r.MonDay.empty() && r.MonDay.substr(0, 2) != month) {
            month = r.MonDay.substr(0, 2);
            // Key "13" is the closing month. Any other key keeps its two characters, so "04" gives
            // "04月".
            lines.push_back({month == "13" ? "決算" : month + "月", nullptr});
        }
        // Points into books.SwkArray, so the lines hold only while books is unchanged.
        lines.push_back({"", &r});
    }
    return lines;
}

PrintFile JournalPrintFile(const Books& books) {
    PrintFile file;
    file.name = "000 仕訳日記帳.txt";
    file.title = TitleText("仕訳日記帳", books.TargetYear);
    file.after = AfterExport::KeepButton;
    file.lines.push_back("連番,伝票,月日,借方科目,借方金額,貸方科目,貸方金額,摘　要,");
    bool headed = false;
    for (const JournalPrintLine& line : JournalPrintLines(books)) {
        if (line.row) {
            file.lines.push_back(JournalLine(*line.row));
            continue;
        }
        // A line of eight commas separates each month block from the one before; the first heading
        // gets none.
        if (headed)
            file.lines.push_back(std::string(8, ','));
        headed = true;
        file.lines.push_back(MonthHeading(line.monthHeading));
    }
    return file;
}

ExportResult ExportJournalCsv(const Books& books, Messages& messages, const PrintTarget& target) {
    if (books.SwkCount == 0) {
        messages.Info(std::string(kJournalEmpty));
        return {};
    }
    if (!messages.Confirm(std::string(kCsvAsk)))
        return {};
    // A true result means the check found dates out of order and has already told the user.
    if (CheckMonDayOrder(books, messages))
        return {};
    const std::string path = WritePrintFile(target.folder, JournalPrintFile(books), target.date);
    return Exported(messages, AfterExport::KeepButton, path);
}

}  // namespace morvane
