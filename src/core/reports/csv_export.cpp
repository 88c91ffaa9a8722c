#include "core/reports/csv_export.h"

namespace morvane {

ExportResult Exported(Messages& messages, AfterExport after) {
    messages.Info(std::string(kCsvDone));
    return ExportResult{true, after == AfterExport::DisableButton};
}

ExportResult ExportPrintFile(Messages& messages, const PrintTarget& target, const PrintFile& file) {
    if (!messages.Confirm(std::string(kCsvAsk)))
        return {};
    WritePrintFile(target.folder, file, target.date);
    return Exported(messages, file.after);
}

}  // namespace morvane
