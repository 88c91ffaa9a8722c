#include "core/reports/print_file.h"
#include "screens/common/dialog_messages.h"
#include "screens/common/print_port.h"

namespace screens {

namespace {

std::optional<std::string> Write(ui::Application& app, ProgramState& state, const PrintPort& port,
                                 PrintDocument document) {
    DialogMessages messages(app.dialogs());
    const std::string folder = morvane::PrintFolder(state.app.DataRoot, state.books);
    return port.write(document, state.books, messages, folder, app.Today());
}

}  // namespace

void WriteEtaxFile(ui::Application& app, ProgramState& state, const PrintPort& port) {
    if (!port.write)
        return;
    if (const auto path = Write(app, state, port, PrintDocument::StatementEtax))
        app.dialogs().Info(std::string(kEtaxWritten) + *path);
}

void PrintPdf(ui::Application& app, ProgramState& state, const PrintPort& port,
              PrintDocument document) {
    if (!port.write)
        return;
    const auto path = Write(app, state, port, document);
    if (!path)
        return;
    const bool shown = port.open && port.open(*path);
    app.dialogs().Info(std::string(kPdfWritten) + *path + (shown ? "" : std::string(kPdfNoViewer)));
}

}  // namespace screens
