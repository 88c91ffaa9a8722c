// A reader in another process never sees one file of a save without the other.

#include "core/books/year_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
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

    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Each save writes a generation number into both files.
        Books books;
        LoadYearBooks(books, dataRoot, "2016", false, quiet);
        Notebook notebook;
        for (int generation = 1; generation <= 200; ++generation) {
            books.CompanyName = "G" + std::to_string(generation);
            books.SwkArray[0].Comnt = books.CompanyName;
            books.SwkChanged = books.CtrlChanged = 1;
            SaveYearFiles(books, notebook, books.MemoFile, quiet);
        }
        _exit(0);
    }
    int reads = 0, mixed = 0;
    for (int status = 0; waitpid(writer, &status, WNOHANG) == 0; ++reads) {
        Books books;
        LoadYearBooks(books, dataRoot, "2016", false, quiet);
        if (books.CompanyName.rfind("G", 0) == 0 && books.CompanyName != books.SwkArray[0].Comnt)
            ++mixed;
    }
    EXPECT_GT(reads, 10);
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
