/*
 * Lists the year folders under a root and deletes a year's folder tree, as these two tests check
 * on a TempDir layout.
 */
#include "core/books/year_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/test_support.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Only directories named "Y" plus four digits count, so Y16, y2016, Y20a6, X2016 and Y20166 are
// skipped. Y2016 is turned into a plain file and is skipped too. Years come back ascending with
// their Heisei numbers (2015 → 27, 2017 → 29). A missing root gives an empty list.
TEST(YearFoldersTest, OnlyYearFoldersAreListedInOrder) {
    testing::TempDir root;
    for (const char* name : {"Y2017", "Y2015", "Y16", "y2016", "Y20a6", "X2016", "Y20166", "Y2016"})
        fs::create_directories(root.path() / name);
    fs::remove(root.path() / "Y2016");
    testing::WriteBytes(root.File("Y2016"), "a plain file");
    auto years = ScanYearFolders(root.path().string());
    ASSERT_EQ(years.size(), 2u);
    EXPECT_EQ(years[0].Seireki, "Y2015");
    EXPECT_EQ(years[0].Wareki, 27);
    EXPECT_EQ(years[1].Seireki, "Y2017");
    EXPECT_EQ(years[1].Wareki, 29);
    EXPECT_TRUE(ScanYearFolders(root.File("missing")).empty());
    EXPECT_TRUE(IsYearFolderName("Y2050"));
}

// The symlink inside Y2016 goes with the tree, but the folder it points to keeps its file.
// Deleting a path that never existed still returns true.
TEST(YearFoldersTest, DeleteFolderTreeRemovesEverythingButNotLinkTargets) {
    testing::TempDir root;
    testing::WriteBytes(root.File("Y2016/Siwake.txt"), "x");
    testing::WriteBytes(root.File("Y2016/ExcelInp/001.txt"), "x");
    testing::WriteBytes(root.File("outside/keep.txt"), "x");
    fs::create_directory_symlink(root.path() / "outside", root.path() / "Y2016" / "link");
    EXPECT_TRUE(DeleteFolderTree(root.File("Y2016")));
    EXPECT_FALSE(fs::exists(root.path() / "Y2016"));
    EXPECT_TRUE(fs::exists(root.path() / "outside" / "keep.txt"));
    EXPECT_TRUE(DeleteFolderTree(root.File("never-there")));
}

}  // namespace
}  // namespace morvane
