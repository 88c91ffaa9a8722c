// export statement-xtx: the statement's e-Tax file written into the year's print
// folder beside its PDF, its path printed; refusals on stderr.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "core/books/encoding.h"
#include "core/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using cli::testing::RunCliOn;

// Each test gets a fresh temporary directory, and the data root is its ZEMTARw subfolder, so
// PrintFolder repeats that segment rather than calling Root().
class EtaxExportTest : public ::testing::Test {
  protected:
    // Every test needs the demo books, so a failing demo stops the test before any export runs.
    void SetUp() override { ASSERT_EQ(Cli("demo").exit, 0); }
    cli::testing::Result Cli(const std::string& args) { return RunCliOn(Root(), args); }
    std::string Root() const { return (root.path() / "ZEMTARw").string(); }
    // This path is built apart from the program, so output written to any other folder fails the
    // exact path comparison below.
    fs::path PrintFolder() const { return root.path() / "ZEMTARw" / "Y2016" / "ExcelInp"; }
    morvane::testing::TempDir root;
};

TEST_F(EtaxExportTest, TheFileGoesIntoThePrintFolderAndItsPathIsPrinted) {
    // --date fixes the creation day written into the file, so the sakuseiDay check does not depend
    // on the day the test runs.
    const auto r = Cli("export 2016 statement-xtx --date 2017/01/10");
    EXPECT_EQ(r.exit, 0) << r.err;
    const fs::path path = PrintFolder() / "010 青色申告決算書.xtx";
    // Stdout must carry only the written path and one newline, so a script can read the path
    // directly.
    EXPECT_EQ(r.out, path.string() + "\n");
    const std::string xml = morvane::testing::ReadBytes(path.string());
    // rfind with position 0 can only match at the very start, so this is a prefix test: no byte
    // may come before the XML declaration.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    EXPECT_NE(xml.find("<KOA220 VR=\"8.0\""), std::string::npos);
    EXPECT_NE(xml.find("sakuseiDay=\"2017-01-10\""), std::string::npos);
    // The second-page element is expected because the demo has enough tenants to need it.
    EXPECT_NE(xml.find("<KOA220-2 "), std::string::npos) << "page 2 of the demo's tenants";
}

TEST_F(EtaxExportTest, RefusalsAreToldOnStderrAndWriteNothing) {
    const struct {
        const char* args;
        const char* told;
    } cases[] = {
        {"export 2016 statement-xtx --month 3", "--month は e-Tax の決算書には使えません"},
        {"export 2016 statement-xtx --date 平成29年1月10日",
         "作成日は yyyy/MM/dd で指定してください"},
    };
    // Each refusal must exit 2, print nothing on stdout and name its reason on stderr, found as a
    // substring.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = Cli(c.args);
        EXPECT_EQ(r.exit, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.told), std::string::npos) << r.err;
    }
    // This is checked after both cases, so neither refused run may have left a file behind.
    EXPECT_FALSE(fs::exists(PrintFolder() / "010 青色申告決算書.xtx"));
}

// What the law does not have, in the files as a hand or an older program left
// them: check names it and exits 1, and the e-Tax file is not made from it.
TEST_F(EtaxExportTest, CheckTellsWhatTheLawDoesNotAllowAndExitsOne) {
    // In each case, from is replaced by to in the named file. etaxExit is what the export returns
    // afterwards: 2 when it refuses the changed value, 0 when it still writes its file although
    // check complains.
    const struct {
        const char* file;
        const char *from, *to;
        const char* told;
        int etaxExit;
    } cases[] = {
        {"Control.txt", "B,青色申告控除額,10万円,", "B,青色申告控除額,99万円,",
         "Control.txt の 10 行目、3 番目の項目: 青色申告控除額 \"99万円\" は2016年分の"
         "青色申告特別控除の額（なし・10万円・65万円）ではありません",
         2},
        {"決算書明細.txt", "\"180㎡\",1,6", "\"約180㎡\",1,6",
         "決算書: 物件 1 の貸付面積 \"約180㎡\" は㎡の数ではありません", 0},
    };
    const fs::path year = root.path() / "ZEMTARw" / "Y2016";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = (year / c.file).string();
        const std::string before = morvane::testing::ReadBytes(path);
        std::string bytes = before;
        // The source strings are UTF-8 but the books are stored in CP932, so the search text must
        // be converted or find would never match.
        const std::string from = morvane::Utf8ToCp932(c.from);
        // If the demo's text were not found, find would return npos and replace would throw, so
        // the assertion stops the case first.
        ASSERT_NE(bytes.find(from), std::string::npos);
        bytes.replace(bytes.find(from), from.size(), morvane::Utf8ToCp932(c.to));
        morvane::testing::WriteBytes(path, bytes);
        const auto check = Cli("check 2016");
        // Exit 1 means check found problems and listed them on stdout. It is kept apart from exit
        // 2, which is used for refusals.
        EXPECT_EQ(check.exit, 1);
        EXPECT_NE(check.out.find(c.told), std::string::npos) << check.out;
        const auto etax = Cli("export 2016 statement-xtx --date 2017/01/10");
        EXPECT_EQ(etax.exit, c.etaxExit) << etax.err;
        // Restoring the original bytes keeps the cases independent. The final check proves the
        // year is clean again.
        morvane::testing::WriteBytes(path, before);
    }
    EXPECT_EQ(Cli("check 2016").exit, 0);
}

}  // namespace
