#include "core/reports/print_file.h"
#include "screens/common/dialog_messages.h"
#include "screens/common/print_port.h"
#include "screens/common/print_progress.h"

namespace screens {

namespace {

std::string DocumentName(PrintDocument document) {
    switch (document) {
        case PrintDocument::Statement:
            return "青色申告決算書";
        case PrintDocument::Journal:
            return "仕訳日記帳";
        case PrintDocument::Ledger:
            return "総勘定元帳";
    }
    return {};
}

}  // namespace

void PrintPdf(ui::Application& app, ProgramState& state, const PrintPort& port,
              PrintDocument document) {
    if (!port.write)
        return;
    DialogMessages messages(app.dialogs());
    const std::string folder = morvane::PrintFolder(state.app.DataRoot, state.books);
    std::optional<std::string> path;
    bool stopped = false;
    {
        PrintProgress progress(app, DocumentName(document), port.progressAfter);
        path = port.write(document, state.books, messages, folder, app.Today(), progress);
        stopped = progress.Stopped();
    }
    if (!path) {
        if (stopped)
            app.dialogs().Info(std::string(kPdfStopped));
        return;
    }
    const bool shown = port.open && port.open(*path);
    app.dialogs().Info(std::string(kPdfWritten) + *path + (shown ? "" : std::string(kPdfNoViewer)));
}

}  // namespace screens
