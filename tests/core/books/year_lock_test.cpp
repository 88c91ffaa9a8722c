// A reader in another process never sees one file of a save without the other.

#include "core/books/year_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>

#include "../support/test_support.h"
#include "core/books/save_year.h"
#include "core/engine/open_year.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

TEST(YearLockTest, AReaderSeesEverySaveWholeWhileAnotherProcessSaves) {
    testing::TempDir root;
    fs::copy(std::string(MORVANE_FIXTURES) + "/current", root.path(), fs::copy_options::recursive);
    const std::string dataRoot = root.path().string();
    SilentMessages quiet;

    // The writer saves until the reader has seen enough saves; the reader's count,
    // not the timing of the two processes, decides when the test has looked enough.
    const std::string stop = root.File("stop");
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Each save writes a generation number into both files.
        Books books;
        LoadYearBooks(books, dataRoot, "2016", false, quiet);
        Notebook notebook;
        for (int generation = 1; generation <= 100000 && !fs::exists(stop); ++generation) {
            books.CompanyName = "G" + std::to_string(generation);
            books.SwkArray[0].Comnt = books.CompanyName;
            books.SwkChanged = books.CtrlChanged = 1;
            SaveYearFiles(books, notebook, books.MemoFile, quiet);
        }
        _exit(0);
    }
    std::set<std::string> seen;
    int reads = 0, mixed = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((reads < 20 || seen.size() < 5) && std::chrono::steady_clock::now() < deadline) {
        Books books;
        LoadYearBooks(books, dataRoot, "2016", false, quiet);
        ++reads;
        if (books.CompanyName.rfind("G", 0) != 0)
            continue;
        seen.insert(books.CompanyName);
        if (books.CompanyName != books.SwkArray[0].Comnt)
            ++mixed;
    }
    testing::WriteBytes(stop, "");
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_GE(seen.size(), 5u) << "saves seen while they were made, in " << reads << " reads";
    EXPECT_EQ(mixed, 0);
}

TEST(YearLockTest, OpeningForChangesWaitsForAReaderThatLooksAtTheLock) {
    testing::TempDir root;
    const std::string folder = root.File("Y2016");
    fs::create_directories(folder);
    // A second descriptor conflicts as another process would.
    auto glance = std::make_unique<YearLock>(folder);
    std::thread reader([&glance] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        glance.reset();
    });
    EXPECT_NO_THROW(YearLock taken(folder));
    reader.join();
    // A holder that stays is still told after the wait.
    const YearLock held(folder);
    EXPECT_THROW(YearLock(folder, std::chrono::milliseconds(50)), YearInUse);
}

}  // namespace
}  // namespace morvane
