#include "core/engine/open_year.h"

#include "core/books/account_codes.h"
#include "core/books/ctrl_file.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/books/swk_file.h"
#include "core/engine/recount.h"

namespace morvane {

void LoadYearBooks(Books& books, const std::string& dataRoot, const std::string& targetYear,
                   bool rebuild, Messages& messages) {
    SetYearPaths(books, dataRoot, targetYear);
    if (FileExists(books.CtrlFile))
        ReadCtrlFile(books, books.CtrlFile, "All");
    else
        BuildDefaultChart(books);
    LoadCandidateLines(books);
    RecomputeLevels(books);
    if (FileExists(books.SwkFile))
        ReadSwkFile(books, books.SwkFile);
    if (rebuild)
        RecountTotals(books, messages, RecountMode::Sai);
}

void LoadNotebook(Notebook& notebook, const std::string& memoFile) {
    if (FileExists(memoFile)) {
        notebook.Text.clear();
        ReadNotebookFile(notebook, memoFile);
    }
    notebook.Modified = false;
}

}  // namespace morvane
