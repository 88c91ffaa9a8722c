/*
 * Runs the CSV export exchange: it asks first, writes the print file into the target folder, then
 * shows the finished notice. It returns whether anything was written and whether the file's after
 * rule has the screen disable its button.
 */
#include "core/reports/csv_export.h"

namespace morvane {

std::string CsvDoneText(const std::string& written) {
    return std::string(kCsvDone) + "\n" + written;
}

ExportResult Exported(Messages& messages, AfterExport after, const std::string& written) {
    messages.Info(CsvDoneText(written));
    return ExportResult{true, after == AfterExport::DisableButton};
}

ExportResult ExportPrintFile(Messages& messages, const PrintTarget& target, const PrintFile& file) {
    if (!messages.Confirm(std::string(kCsvAsk)))
        return {};
    const std::string path = WritePrintFile(target.folder, file, target.date);
    return Exported(messages, file.after, path);
}

}  // namespace morvane
