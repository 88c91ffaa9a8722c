#include "core/reports/print_file.h"
#include "screens/common/dialog_messages.h"
#include "screens/common/print_port.h"

namespace screens {

void PrintPdf(ui::Application& app, ProgramState& state, const PrintPort& port,
              PrintDocument document) {
    if (!port.write)
        return;
    DialogMessages messages(app.dialogs());
    const std::string folder = morvane::PrintFolder(state.app.DataRoot, state.books);
    const auto path = port.write(document, state.books, messages, folder, app.Today());
    if (!path)
        return;
    const bool shown = port.open && port.open(*path);
    app.dialogs().Info(std::string(kPdfWritten) + *path + (shown ? "" : std::string(kPdfNoViewer)));
}

}  // namespace screens
