/*
 * Loads one year into Books in a fixed order. It sets the paths, finishes any interrupted save,
 * reads the chart or builds the default one, adds candidate lines and levels, reads the journal,
 * asset register and details, and opens the journal log. Findings about the loaded books are
 * joined into one Info message. With rebuild, the totals are recounted last, after everything is
 * in.
 */
#include "core/engine/open_year.h"

#include "core/books/account_codes.h"
#include "core/books/asset_file.h"
#include "core/books/business_scale.h"
#include "core/books/ctrl_file.h"
#include "core/books/details_file.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/books/swk_file.h"
#include "core/books/year_commit.h"
#include "core/books/year_lock.h"
#include "core/books/year_log.h"
#include "core/engine/recount.h"
#include "core/engine/register_check.h"

namespace morvane {

void LoadYearBooks(Books& books, const std::string& dataRoot, const std::string& targetYear,
                   bool rebuild, Messages& messages) {
    SetYearPaths(books, dataRoot, targetYear);
    // The guard holds read access for the whole load. It is raised to Save only around finishing
    // the pending save, then set back to Read.
    YearFilesGuard guard(FolderOf(books.CtrlFile), FilesAccess::Read);
    const std::string pending = PendingSavePath(books);
    if (DataFilePresent(pending)) {
        // A save that a crash or an error interrupted after it was decided.
        guard.Change(FilesAccess::Save);
        // The interrupted save is finished before any year file is read, so the reads below see
        // the files it completes.
        FinishInterruptedSave(pending, YearSavedFiles(books), SystemFiles());
        guard.Change(FilesAccess::Read);
    }
    if (DataFilePresent(books.CtrlFile))
        ReadCtrlFile(books, books.CtrlFile, CtrlRecords::All);
    else
        BuildDefaultChart(books);
    LoadCandidateLines(books);
    RecomputeLevels(books);
    if (DataFilePresent(books.SwkFile))
        ReadSwkFile(books, books.SwkFile);
    // The asset register and the details are reset before reading, so a year without these files
    // does not keep what Books held before.
    books.Assets = {};
    if (DataFilePresent(books.AssetFile))
        books.Assets.assets = ReadAssetFile(books.AssetFile);
    books.Details = {};
    if (DataFilePresent(books.DetailsFile))
        books.Details = ReadDetailsFile(books.DetailsFile);
    OpenJournalLog(books);
    // The register is kept as read: what it should not hold is told, in one message,
    // with a journal changed outside the program.
    std::string warnings;
    std::vector<std::string> findings;
    if (std::string deduction = DeductionChoiceFinding(books); !deduction.empty())
        findings.push_back(std::move(deduction));
    for (std::string& text : RegisterWarnings(books)) findings.push_back(std::move(text));
    for (std::string& text : JournalLogFindings(books)) findings.push_back(std::move(text));
    // Each finding is a line: the findings "A" and "B" give "A\nB", with no newline in front.
    for (const std::string& warning : findings)
        warnings += (warnings.empty() ? "" : "\n") + warning;
    if (!warnings.empty())
        messages.Info(warnings);
    if (rebuild)
        RecountTotals(books, messages, RecountMode::Rebuild);
}

void LoadNotebook(Notebook& notebook, const std::string& memoFile) {
    if (DataFilePresent(memoFile)) {
        // The text is cleared only when the file exists. Without a file, the notebook keeps its
        // text but is still marked unmodified.
        notebook.Text.clear();
        ReadNotebookFile(notebook, memoFile);
    }
    notebook.Modified = false;
}

}  // namespace morvane
