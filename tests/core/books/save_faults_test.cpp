// A save that fails or is cut off at any single file operation leaves a year that
// opens with all of its old files or all of its new ones, and backups that are
// whole previous versions.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "../support/faulty_files.h"
#include "../support/test_support.h"
#include "core/books/ctrl_file.h"
#include "core/books/errors.h"
#include "core/books/save_year.h"
#include "core/books/swk_file.h"
#include "core/engine/open_year.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::Fault;
using testing::FaultyFiles;
using testing::ReadBytes;

struct YearFiles {
    std::string swk, ctrl, swkBak, ctrlBak, memo;
    bool operator==(const YearFiles&) const = default;
};

std::string BytesOrNone(const std::string& path) {
    return fs::exists(path) ? ReadBytes(path) : "<none>";
}

// The fields are filled in the same order as the `after` list built in ChangedYear: journal,
// control, journal backup, control backup, memo.
YearFiles OnDisk(const Books& b) {
    return {BytesOrNone(b.SwkFile), BytesOrNone(b.CtrlFile), BytesOrNone(b.SwkBakFile),
            BytesOrNone(b.CtrlBakFile), BytesOrNone(b.MemoFile)};
}

// Names in the data root and the year folder that a finished save never leaves.
std::vector<std::string> Leftovers(const fs::path& root) {
    // Walks the folder tree recursively, so a leftover in the year folder and one in the data root
    // are both found. A name is caught if it contains ".tmp" or ".pending" anywhere in it.
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string name = e.path().filename().string();
        if (name.find(".tmp") != std::string::npos || name.find(".pending") != std::string::npos)
            found.push_back(name);
    }
    return found;
}

// `name` labels the test instance, `fixture` is a folder under MORVANE_FIXTURES copied whole into
// the temporary root, and `year` is the year opened from it.
struct Scenario {
    const char* name;
    const char* fixture;
    const char* year;
};

// A fixture year opened, changed in its journal, its control file and the notebook.
class ChangedYear {
  public:
    // The backups and memo are written before the year is loaded, so `before` holds backups that
    // differ from the main files. The journal, company name and notebook are changed only after
    // `before` is read.
    explicit ChangedYear(const Scenario& s) : year_(s.year) {
        fs::copy(std::string(MORVANE_FIXTURES) + "/" + s.fixture, dir_.path(),
                 fs::copy_options::recursive);
        // These Books are used only for the year's file paths, before anything is loaded.
        Books b = testing::MakeYearBooks(Root(), year_);
        testing::WriteBytes(b.SwkBakFile, "journal of two saves ago");
        testing::WriteBytes(b.CtrlBakFile, "control of two saves ago");
        testing::WriteBytes(b.MemoFile, "old memo\r\n");
        LoadYearBooks(books, Root(), year_, false, quiet_);
        LoadNotebook(notebook, books.MemoFile);
        before = OnDisk(books);
        books.SwkArray[0].Comnt = "変更後の摘要";
        books.CompanyName = "新しい名前";
        // Both flags are set so the save must write the journal and the control file, which gives
        // it the most operations to cut off.
        books.SwkChanged = books.CtrlChanged = 1;
        notebook.Text = "new memo";
        notebook.Modified = true;
        // A finished save writes new journal, control and memo bytes, and it turns the old journal
        // and control files (before.swk, before.ctrl) into the backups. That is why the backups in
        // `after` are the old main files.
        after = {BuildSwkFileBytes(books), BuildCtrlFileBytes(books), before.swk, before.ctrl,
                 BuildNotebookBytes(notebook)};
    }
    std::string Root() const { return dir_.path().string(); }
    const fs::path& path() const { return dir_.path(); }

    // Opens the year again as the program does; its files are then on disk.
    YearFiles Reopen() {
        Books again;
        LoadYearBooks(again, Root(), year_, false, quiet_);
        return OnDisk(again);
    }

    Books books;
    Notebook notebook;
    YearFiles before, after;

  private:
    testing::TempDir dir_;
    std::string year_;
    SilentMessages quiet_;
};

// Runs one fault-free save through FaultyFiles, which only counts. It also checks that the save
// really produces `after`, so the expectation used by every cut-off run is proven first. The count
// returned is the number of operations the test loops over.
int CountOperations(const Scenario& s) {
    ChangedYear year(s);
    FaultyFiles counting(Fault::None, 0);
    SilentMessages quiet;
    EXPECT_TRUE(SaveYearFiles(year.books, year.notebook, year.books.MemoFile, quiet, counting));
    EXPECT_EQ(OnDisk(year.books), year.after);
    return counting.Operations();
}

// The save runs in a forked child, so whatever the crash does stays in the child's memory. The
// parent's `year` object is untouched, and only what reached disk carries over.
void SaveInChildThatDies(ChangedYear& year, int at) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FaultyFiles crashing(Fault::Crash, at);
        SilentMessages quiet;
        try {
            SaveYearFiles(year.books, year.notebook, year.books.MemoFile, quiet, crashing);
        } catch (...) {
        }
        // _exit skips atexit handlers and stdio flushing, so the child does not run gtest's
        // teardown or report results a second time.
        _exit(1);  // the save ran through: operation `at` was never made
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The parent only requires that the child exited rather than being killed by a signal. The
    // state on disk is judged afterwards by the caller.
    ASSERT_TRUE(WIFEXITED(status));
}

// The save must throw IoError, and the message must include the system text for EIO. A save that
// returns normally counts as a failure that went unreported.
void SaveWithFailure(ChangedYear& year, int at) {
    FaultyFiles failing(Fault::Error, at);
    SilentMessages quiet;
    try {
        SaveYearFiles(year.books, year.notebook, year.books.MemoFile, quiet, failing);
        ADD_FAILURE() << "the failure was not told";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find(std::strerror(EIO)), std::string::npos) << e.what();
    }
}

class SaveFaultsTest : public ::testing::TestWithParam<Scenario> {};

// For each fault kind and each operation from 1 to the counted total, a fresh year is faulted at
// that one operation and then reopened. The result must equal `before` or `after`, never a mix.
// The keptOld and tookNew counts prove that the cut-off points fall on both sides of the point
// where the new year takes effect.
TEST_P(SaveFaultsTest, EveryOperationFailedOrCutOffLeavesTheWholeOldOrTheWholeNewYear) {
    const int operations = CountOperations(GetParam());
    // A small count would mean the counting run saw almost nothing, and the loop below would then
    // prove little.
    ASSERT_GT(operations, 20);
    // Records the count as a property in gtest's XML output.
    RecordProperty("operations", operations);
    for (const Fault fault : {Fault::Error, Fault::Crash}) {
        int keptOld = 0, tookNew = 0;
        for (int at = 1; at <= operations; ++at) {
            SCOPED_TRACE((fault == Fault::Error ? "error at operation " : "crash at operation ") +
                         std::to_string(at));
            ChangedYear year(GetParam());
            if (fault == Fault::Error)
                SaveWithFailure(year, at);
            else
                SaveInChildThatDies(year, at);
            const YearFiles found = year.Reopen();
            // The bool comparison adds 0 or 1.
            keptOld += found == year.before;
            tookNew += found == year.after;
            EXPECT_TRUE(found == year.before || found == year.after);

            // The next save finishes the job and clears what the failed one left.
            SilentMessages quiet;
            // A save without the FaultyFiles argument, run on the same changed books.
            EXPECT_TRUE(SaveYearFiles(year.books, year.notebook, year.books.MemoFile, quiet));
            // Only the journal is compared. If the failed save had already taken the new year,
            // this second save would turn the new files into the backups, so the backups would no
            // longer match `after`.
            EXPECT_EQ(OnDisk(year.books).swk, year.after.swk);
            EXPECT_EQ(Leftovers(year.path()), std::vector<std::string>{});
        }
        EXPECT_GT(keptOld, 0);
        EXPECT_GT(tookNew, 0);
    }
}

// The lambda turns each Scenario's name into the suffix of the test name, for example
// "Layouts/SaveFaultsTest.….../old".
INSTANTIATE_TEST_SUITE_P(Layouts, SaveFaultsTest,
                         ::testing::Values(Scenario{"current", "current", "2016"},
                                           Scenario{"old", "old", "2015"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
