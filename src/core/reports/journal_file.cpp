#include "core/reports/journal_file.h"

#include "core/books/text_fields.h"
#include "core/engine/checks.h"
#include "core/reports/csv_line.h"

namespace morvane {

namespace {

std::string MonthHeading(std::string_view month) {
    const std::string label = month == "13" ? "決算" : std::string(month) + "月";
    return CsvLine().Empty(3).Quoted("*** " + label + " ***").Empty(4);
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

PrintFile JournalPrintFile(const Books& books) {
    PrintFile file;
    file.name = "000 仕訳日記帳.txt";
    file.title = TitleText("仕訳日記帳", books.TargetYear);
    file.after = AfterExport::KeepButton;
    file.lines.push_back("連番,伝票,月日,借方科目,借方金額,貸方科目,貸方金額,摘　要,");
    std::string month;  // of the last heading
    for (int i = 0; i < books.SwkCount; ++i) {
        const TSwkArray& r = books.SwkArray[i];
        if (!r.MonDay.empty() && r.MonDay.substr(0, 2) != month) {
            if (!month.empty())
                file.lines.push_back(std::string(8, ','));
            month = r.MonDay.substr(0, 2);
            file.lines.push_back(MonthHeading(month));
        }
        file.lines.push_back(JournalLine(r));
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
    if (CheckMonDayOrder(books, messages))
        return {};
    WritePrintFile(target.folder, JournalPrintFile(books), target.date);
    return Exported(messages, AfterExport::KeepButton);
}

}  // namespace morvane
