/*
 * Tests the chart-of-accounts helpers against small hand-built charts and the default chart. The
 * helpers covered are class names by code range, membership in the fixed code sets, parent links
 * and levels, searching by code, looking up names, inserting and deleting rows, and pick marks.
 * SmallChart gives most tests the same five rows, in this order: 100, 101, 1011, 102 and 110.
 * Indices in the expectations refer to that order.
 */
#include "core/books/account_codes.h"

#include <gtest/gtest.h>

#include "../support/test_support.h"
#include "core/books/code_sets.h"
#include "core/books/ctrl_file.h"

namespace morvane {
namespace {

using testing::Account;

// SetChart must leave Attr and TotLvl already filled, because LevelsAndParents reads them straight
// after this without calling RecomputeLevels.
Books SmallChart() {
    Books b;
    testing::SetChart(b, {Account("100", "現　金"), Account("101", "小口"), Account("1011", "A"),
                          Account("102", "B"), Account("110", "普通預金")});
    return b;
}

// The cases sample range edges. Codes between the ranges (340, 630, 730, 870, 900) give an empty
// class. A four-digit code like 1011 is classed with its three-digit range.
TEST(AccountCodesTest, ClassNames) {
    struct Case {
        const char* code;
        const char* cls;
    } cases[] = {{"100", "資産"}, {"330", "資産"}, {"340", ""},     {"400", "負債"},
                 {"610", "負債"}, {"620", "資本"}, {"630", ""},     {"700", "収益"},
                 {"730", ""},     {"740", "費用"}, {"860", "費用"}, {"870", ""},
                 {"890", "費用"}, {"900", ""},     {"1011", "資産"}};
    // The streamed code names the failing case, since one loop checks every pair.
    for (const Case& c : cases) EXPECT_EQ(AccountClassName(c.code), c.cls) << c.code;
}

TEST(AccountCodesTest, CodeInSet) {
    EXPECT_TRUE(CodeInSet("340", TotalLineCodes));
    // 341 passes as well as 340, so a set entry matches more than the one exact code.
    EXPECT_TRUE(CodeInSet("341", TotalLineCodes));
    EXPECT_FALSE(CodeInSet("990", TotalLineCodes));
    EXPECT_FALSE(CodeInSet("050", KariZanCodes));
    EXPECT_TRUE(CodeInSet("890", KariZanCodes));
    EXPECT_FALSE(CodeInSet("700", KariZanCodes));
    EXPECT_TRUE(CodeInSet("620", FixNameCodes));
    EXPECT_FALSE(CodeInSet("810", FixNameCodes));
    EXPECT_TRUE(CodeInSet("930", SonekiCodes));
    EXPECT_FALSE(CodeInSet("700", KisyuZanCodes));
}

TEST(AccountCodesTest, LevelsAndParents) {
    Books b = SmallChart();
    std::vector<int> attrs, parents;
    for (const auto& a : b.CtrlArray) attrs.push_back(a.Attr), parents.push_back(a.TotLvl);
    EXPECT_EQ(attrs, (std::vector<int>{12, 22, 32, 21, 11}));
    // TotLvl holds the index of the parent row. 101 and 102 point to 100 at index 0, and 1011
    // points to 101 at index 1. The top-level rows 100 and 110 hold -1.
    EXPECT_EQ(parents, (std::vector<int>{-1, 0, 1, 0, -1}));
}

TEST(AccountCodesTest, FourDigitCodeWithoutThreeDigitParentHangsUnderTheLine) {
    Books b;
    testing::SetChart(
        b, {Account("100"), Account("101"), Account("1051"), Account("1101"), Account("110")});
    // No row 105 exists, so 1051 takes the line's head, 100 at index 0, as its parent.
    EXPECT_EQ(b.CtrlArray[2].Attr, 31);
    EXPECT_EQ(b.CtrlArray[2].TotLvl, 0);
    EXPECT_EQ(b.CtrlArray[3].Attr, 31);  // third digit 0
    // 1101 is listed before 110 here, and it still gets index 0 rather than 110's row as its
    // parent.
    EXPECT_EQ(b.CtrlArray[3].TotLvl, 0);
}

TEST(AccountCodesTest, ForwardAndBackwardSearch) {
    Books b = SmallChart();
    // "105" sorts between 102 (index 3) and 110 (index 4). A forward search stops at the next
    // greater row, 4, and a reverse search at the next smaller row, 3.
    EXPECT_EQ(FindCtrlCode(b, SearchDir::Fwd, "105", -1).result, CodeFound::NextGreater);
    EXPECT_EQ(FindCtrlCode(b, SearchDir::Fwd, "105", -1).index, 4);
    EXPECT_EQ(FindCtrlCode(b, SearchDir::Rev, "105", -1).result, CodeFound::NextSmaller);
    EXPECT_EQ(FindCtrlCode(b, SearchDir::Rev, "105", -1).index, 3);
    EXPECT_EQ(FindCtrlCode(b, SearchDir::Fwd, "1011", -1).result, CodeFound::Exact);
    EXPECT_EQ(FindCtrlCode(b, SearchDir::Fwd, "1011", -1).index, 2);
    // A miss past either end reports None with index -1.
    EXPECT_EQ(FindCtrlCode(b, SearchDir::Fwd, "999", -1).result, CodeFound::None);
    EXPECT_EQ(FindCtrlCode(b, SearchDir::Fwd, "999", -1).index, -1);
    EXPECT_EQ(FindCtrlCode(b, SearchDir::Rev, "050", -1).result, CodeFound::None);
    EXPECT_EQ(FindCtrlCode(b, SearchDir::Fwd, "100", 1).index, 1);  // starts after it
}

TEST(AccountCodesTest, LookupCodeName) {
    Books b = SmallChart();
    using K = LookupKind;
    // Three-digit codes come back padded to four characters ("100 "). The two-digit "12" comes
    // back unpadded. A code with children is a Parent, and a row without children is a Posting.
    EXPECT_EQ(LookupCodeName(b, "100"), (CodeLookup{K::Parent, "100 ", "現　金"}));
    EXPECT_EQ(LookupCodeName(b, "110"), (CodeLookup{K::Posting, "110 ", "普通預金"}));
    EXPECT_EQ(LookupCodeName(b, "1011"), (CodeLookup{K::Posting, "1011", "A"}));
    EXPECT_EQ(LookupCodeName(b, "101"), (CodeLookup{K::Parent, "101 ", "小口"}));
    EXPECT_EQ(LookupCodeName(b, "12"), (CodeLookup{K::UnknownCode, "12", ""}));
    EXPECT_EQ(LookupCodeName(b, "105"), (CodeLookup{K::UnknownCode, "105 ", ""}));
    // An empty code is told apart from an unknown one.
    EXPECT_EQ(LookupCodeName(b, ""), (CodeLookup{K::EmptyCode, "", ""}));
    b.CtrlArray[4].Name = " 普通 ";
    EXPECT_EQ(LookupCodeName(b, "110"), (CodeLookup{K::Posting, "110 ", "普通"}));
    Books chart;
    BuildDefaultChart(chart);
    RecomputeLevels(chart);
    // The default chart has rows but no children, so 100 is a Posting there. 280 is present with
    // an empty name, which gives NoName rather than UnknownCode.
    EXPECT_EQ(LookupCodeName(chart, "280"), (CodeLookup{K::NoName, "280 ", ""}));
    EXPECT_EQ(LookupCodeName(chart, "100"), (CodeLookup{K::Posting, "100 ", "現　金"}));
}

TEST(AccountCodesTest, InsertAndDeleteKeepOrderAndCounts) {
    Books b = SmallChart();
    // The use count of 102 is set so the test can check that a deletion does not pass it to the
    // row that moves into the freed slot.
    b.CtrlArray[3].CnoUseSu = 7;  // 102
    CodeSearch at = FindCtrlCode(b, SearchDir::Fwd, "105", -1);
    // Inserting at index 4 shifts 110 to index 5 and grows both the count and the vector to 6.
    InsertCtrlRow(b, at.index);
    ASSERT_EQ(b.CtrlCount, 6);
    ASSERT_EQ(b.CtrlArray.size(), 6u);
    EXPECT_EQ(b.CtrlArray[5].Code, "110 ");
    // The blank inserted row is filled before levels are recomputed. 105 then hangs under 100 at
    // index 0.
    b.CtrlArray[at.index] = Account("105", "新");
    RecomputeLevels(b);
    EXPECT_EQ(b.CtrlArray[4].Attr, 21);
    EXPECT_EQ(b.CtrlArray[4].TotLvl, 0);

    DeleteCtrlRow(b, 3);  // 102
    ASSERT_EQ(b.CtrlCount, 5);
    ASSERT_EQ(b.CtrlArray.size(), 5u);
    // After 102 at index 3 is deleted, 105 moves up to index 3. It keeps its own use count of 0,
    // not the deleted row's 7.
    EXPECT_EQ(b.CtrlArray[3].Code, "105 ");
    EXPECT_EQ(b.CtrlArray[3].Name, "新");
    EXPECT_EQ(b.CtrlArray[3].CnoUseSu, 0);
}

TEST(AccountCodesTest, PickMarks) {
    Books b;
    testing::SetChart(b, {Account("100", "現　金"), Account("280"), Account("340", "合　計"),
                          Account("700", "賃貸料")});
    b.CtrlArray[0].CnoUseSu = 2;
    b.CtrlArray[2].CnoUseSu = 2;
    // Both modes return fewer entries than the chart's four rows, and fewer for Help than for
    // KamoZ. The sizes are asserted beside the contents.
    const std::vector<std::string> kamoZ = BuildPickMarks(b, PickMode::KamoZ);
    EXPECT_EQ(kamoZ, (std::vector<std::string>{"*", "", ""}));
    EXPECT_EQ(kamoZ.size(), 3u);
    const std::vector<std::string> help = BuildPickMarks(b, PickMode::Help);
    EXPECT_EQ(help, (std::vector<std::string>{"*", ""}));
    EXPECT_EQ(help.size(), 2u);
    // The whole string is "| |  ". It can only split as LevelIndent(11) = "", LevelIndent(22) =
    // one space and LevelIndent(32) = two spaces.
    EXPECT_EQ(LevelIndent(11) + "|" + LevelIndent(22) + "|" + LevelIndent(32), "| |  ");
}

}  // namespace
}  // namespace morvane
