#pragma once
// The printed documents (PDF), reached through a port that the program sets: the
// print layer and the desktop's viewer live outside the screens.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/books/progress.h"
#include "screens/common/program_state.h"
#include "ui/application.h"

namespace screens {

enum class PrintDocument {
    Statement,              // 青色申告決算書 of the year
    Journal,                // 仕訳日記帳
    Ledger,                 // 総勘定元帳 of every account in use
    StatementEtax,          // 青色申告決算書 as an e-Tax file (.xtx), not shown in a viewer
    StatementWithRentRoll,  // 青色申告決算書 with the rent roll kept after its pages
};

struct PrintPort {
    // Writes the document of the open year into the folder, with the print date
    // in its footers, telling the progress as it goes. The path written, or none
    // when the user stopped it (nothing is written then). Throws IoError.
    std::function<std::optional<std::string>(PrintDocument, const morvane::Books&,
                                             morvane::Messages&, const std::string& folder,
                                             const std::string& date, morvane::Progress&)>
        write;
    // Shows the file in the desktop's viewer; false when there is none.
    std::function<bool(const std::string& path)> open;
    // A document that takes longer than this shows its progress and 中止.
    std::chrono::milliseconds progressAfter{300};
};

inline constexpr std::string_view kPdfWritten = "ＰＤＦを作成しました\n";
inline constexpr std::string_view kPdfNoViewer = "\nＰＤＦを表示するアプリケーションがありません";
inline constexpr std::string_view kPdfStopped = "ＰＤＦの作成を中止しました";

inline constexpr std::string_view kEtaxWritten =
    "e-Tax の決算書データを作成しました\n"
    "（決算書だけです。申告書は e-Tax ソフトで作ります）\n";
inline constexpr std::string_view kEtaxMadeWithMismatches =
    "\n\n決算書のページの間で一致しない金額があり、そのまま作成しました"
    "（決算書ＰＤＦの1ページに赤字で出るものと同じです）。\n"
    "直してから作り直すか、確かめてから e-Tax ソフトに読み込んでください：";

// The e-Tax button's step: writes the file into the year's print folder and
// tells its path.
void WriteEtaxFile(ui::Application& app, ProgramState& state, const PrintPort& port);

// A PDF button's step: writes the document into the year's print folder, opens
// it in the viewer and tells the path (and that no viewer opened it), or that
// the user stopped it with 中止.
void PrintPdf(ui::Application& app, ProgramState& state, const PrintPort& port,
              PrintDocument document);

}  // namespace screens
