// The column map remembered per bank account in the data root.

#include <gtest/gtest.h>

#include "../support/test_support.h"
#include "core/bank/column_choices.h"
#include "core/books/errors.h"

namespace morvane::testing {
namespace {

// Each account code keeps one line in the file, and remembering again for a code already there
// replaces that line where it stands instead of adding one: the final bytes show 110 still first,
// now holding the corrected values, then 1201, each line ended by CR LF.
TEST(ColumnChoicesTest, EachAccountKeepsItsOwnMap) {
    TempDir dir;
    const std::string path = BankColumnsPath(dir.path().string());
    // Before anything is remembered the file gives no map for the account: nullopt, not a default
    // map.
    EXPECT_EQ(ColumnChoiceOf(path, "110"), std::nullopt);
    const ColumnMap western{3, 1, 2, 3, 4, 0, 5};
    const ColumnMap era{1, 1, 2, 0, 0, 3, 4};
    RememberColumnChoice(path, "110", western);
    RememberColumnChoice(path, "1201", era);
    EXPECT_EQ(ColumnChoiceOf(path, "110"), western);
    EXPECT_EQ(ColumnChoiceOf(path, "1201"), era);
    const ColumnMap corrected{3, 1, 2, 4, 3, 0, 5};
    RememberColumnChoice(path, "110", corrected);
    EXPECT_EQ(ColumnChoiceOf(path, "110"), corrected);
    EXPECT_EQ(ColumnChoiceOf(path, "1201"), era);
    EXPECT_EQ(ReadBytes(path), "110,3,1,2,4,3,0,5\r\n1201,1,1,2,0,0,3,4\r\n");
}

TEST(ColumnChoicesTest, ALineThatIsNotAMapIsNamed) {
    TempDir dir;
    const std::string path = BankColumnsPath(dir.path().string());
    WriteBytes(path, "110,3,1,2,4,3,0,5\r\n120,x,1,2,4,3,0,5\r\n");
    try {
        ReadColumnChoices(path);
        FAIL() << "read a broken line";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()), path + " の 2 行目を読めません");
    }
}

}  // namespace
}  // namespace morvane::testing
