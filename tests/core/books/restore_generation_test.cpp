// Restoring a backup generation: the round trip back to the original bytes, and
// a damaged generation refused with nothing changed.

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/test_support.h"
#include "core/books/backup_generations.h"
#include "core/books/errors.h"
#include "core/books/fixed_assets.h"
#include "core/books/restore_generation.h"
#include "core/books/save_year.h"
#include "core/engine/open_year.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;

// SetUp copies the fixture year, loads 2016 and records its bytes as original. It then saves one
// changed description, and the saved bytes become saved.
class RestoreGenerationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy(std::string(MORVANE_FIXTURES) + "/current", dir.path(),
                 fs::copy_options::recursive);
        LoadYearBooks(books, dir.path().string(), "2016", false, quiet);
        original = Files();
        // One save: the original files become the first generation.
        books.SwkArray[0].Comnt = "保存後の摘要";
        // Both change flags are set so that the save rewrites the control file and the journal
        // together.
        books.SwkChanged = books.CtrlChanged = 1;
        Notebook notebook;
        SaveYearFiles(books, notebook, books.MemoFile, quiet);
        saved = Files();
    }
    std::pair<std::string, std::string> Files() const {
        return {ReadBytes(books.CtrlFile), ReadBytes(books.SwkFile)};
    }
    // The year folder is taken from the folder of the control file.
    std::string Year() const { return FolderOf(books.CtrlFile); }

    testing::TempDir dir;
    Books books;
    SilentMessages quiet;
    std::pair<std::string, std::string> original, saved;
};

TEST_F(RestoreGenerationTest, ARestoreAndTheRestoreOfTheGenerationItMadeGiveBackTheBytes) {
    // The only generation is the one SetUp's save made. Its row count matches the loaded journal
    // because changing a description adds no rows.
    const auto kept = DescribeGenerations(books);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].rows, books.SwkCount);
    EXPECT_EQ(kept[0].damage, "");
    EXPECT_EQ(kept[0].shown.size(), 19u);
    ASSERT_NE(saved, original);

    // The restore returns the stamp of a new generation made from the files it replaces, which is
    // why there are two generations afterwards and why restoring that stamp brings saved back.
    const std::string made = RestoreGeneration(books, kept[0].stamp);
    EXPECT_EQ(Files(), original);
    EXPECT_EQ(ListGenerations(Year(), SystemFiles()).size(), 2u);
    RestoreGeneration(books, made);
    EXPECT_EQ(Files(), saved);
    EXPECT_FALSE(fs::exists(PendingSavePath(books)));
}

TEST_F(RestoreGenerationTest, TheAssetRegisterIsKeptAndRestoredWithTheBooks) {
    FixedAsset house;
    house.name = "木造アパート";
    house.acquiredYear = 2016;
    house.acquiredMonth = 4;
    house.cost = 20000000;
    house.life = 22;
    house.rate = 46;
    house.months = 9;
    house.openingBook = 20000000;
    house.creditCode = "200";
    books.Assets.assets = {house};
    books.Assets.changed = true;
    Notebook notebook;
    SaveYearFiles(books, notebook, books.MemoFile, quiet);
    // first is the register as the first save wrote it. The second save puts that copy into a
    // generation before writing the changed one.
    const std::string first = ReadBytes(books.AssetFile);
    books.Assets.assets[0].openingBook = 19000000;
    books.Assets.changed = true;
    SaveYearFiles(books, notebook, books.MemoFile, quiet);
    ASSERT_NE(ReadBytes(books.AssetFile), first);

    // The newest generation holds the register as the second save found it.
    const std::string stamp = ListGenerations(Year(), SystemFiles()).back();
    RestoreGeneration(books, stamp);
    EXPECT_EQ(ReadBytes(books.AssetFile), first);
    EXPECT_TRUE(fs::exists(books.AssetBakFile));
}

TEST_F(RestoreGenerationTest, AGenerationMadeBeforeTheRegisterPutsTheYearBackWithout) {
    FixedAsset shed;
    shed.name = "物置";
    shed.acquiredYear = 2016;
    shed.cost = 100000;
    books.Assets.assets = {shed};
    books.Assets.changed = true;
    Notebook notebook;
    SaveYearFiles(books, notebook, books.MemoFile, quiet);
    const std::string registerBytes = ReadBytes(books.AssetFile);

    // The first generation holds the year as it was before the register.
    const std::string made = RestoreGeneration(books, ListGenerations(Year(), SystemFiles())[0]);
    EXPECT_EQ(Files(), original);
    EXPECT_FALSE(fs::exists(books.AssetFile));
    EXPECT_FALSE(fs::exists(PendingSavePath(books)));
    // The generation the restore made keeps the register, and gives it back.
    RestoreGeneration(books, made);
    EXPECT_EQ(ReadBytes(books.AssetFile), registerBytes);
}

TEST_F(RestoreGenerationTest, ADamagedGenerationIsRefusedNamingTheFileAndTheLine) {
    const std::string stamp = ListGenerations(Year(), SystemFiles()).front();
    const fs::path swk = fs::path(GenerationsFolder(Year())) / stamp / "Siwake.txt";
    std::string bytes = ReadBytes(swk.string());
    // The added row has "12x00" as an amount, so reading this generation's journal must fail.
    bytes += ",7,,2016,06/01,100,x,12x00,700,y,12000,\"z\",\r\n";
    testing::WriteBytes(swk.string(), bytes);
    const auto before = ListGenerations(Year(), SystemFiles());
    try {
        RestoreGeneration(books, stamp);
        ADD_FAILURE() << "a damaged generation was restored";
    } catch (const std::exception& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(swk.string()), std::string::npos) << text;
        EXPECT_NE(text.find("行目"), std::string::npos) << text;
    }
    // A refused restore must leave the current files at saved and must not add a generation.
    // Afterwards DescribeGenerations reports the damage.
    EXPECT_EQ(Files(), saved);
    EXPECT_EQ(ListGenerations(Year(), SystemFiles()), before);
    EXPECT_NE(DescribeGenerations(books).front().damage, "");
}

}  // namespace
}  // namespace morvane
