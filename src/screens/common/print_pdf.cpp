#include "core/reports/print_file.h"
#include "core/reports/statement_checks.h"
#include "screens/common/dialog_messages.h"
#include "screens/common/print_port.h"
#include "screens/common/print_progress.h"

namespace screens {

namespace {

std::string DocumentName(PrintDocument document) {
    switch (document) {
        case PrintDocument::Statement:
        case PrintDocument::StatementEtax:
        case PrintDocument::StatementWithRentRoll:
            return "青色申告決算書";
        case PrintDocument::Journal:
            return "仕訳日記帳";
        case PrintDocument::Ledger:
            return "総勘定元帳";
    }
    return {};
}

// The document written with its progress shown; none when it was not written,
// after telling that the user stopped it.
std::optional<std::string> Write(ui::Application& app, ProgramState& state, const PrintPort& port,
                                 PrintDocument document) {
    DialogMessages messages(app.dialogs());
    const std::string folder = morvane::PrintFolder(state.app.DataRoot, state.books);
    std::optional<std::string> path;
    bool stopped = false;
    {
        PrintProgress progress(app, DocumentName(document), port.progressAfter);
        path = port.write(document, state.books, messages, folder, app.Today(), progress);
        stopped = progress.Stopped();
    }
    if (!path && stopped)
        app.dialogs().Info(std::string(kPdfStopped));
    return path;
}

}  // namespace

void WriteEtaxFile(ui::Application& app, ProgramState& state, const PrintPort& port) {
    if (!port.write)
        return;
    const auto path = Write(app, state, port, PrintDocument::StatementEtax);
    if (!path)
        return;
    // The file holds the figures as they are: what page 1 of the PDF shows in red
    // is told here too, so that it is not filed unnoticed.
    std::string told = std::string(kEtaxWritten) + *path;
    const std::vector<std::string> mismatches = morvane::StatementMismatches(state.books);
    if (!mismatches.empty()) {
        told += std::string(kEtaxMadeWithMismatches);
        for (const std::string& m : mismatches) told += "\n・" + m;
    }
    app.dialogs().Info(told);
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
