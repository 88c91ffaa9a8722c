/*
 * Checks how journal rows are stored, corrected, inserted and deleted, and how each change moves
 * the yearly totals of the accounts a row names. SetUp books a standard chart and five rows that
 * debit 740 and credit 100 with 1,000 to 5,000, 15,000 in all. It then clears the info messages,
 * so each test sees only its own. AddRow grows SwkCount before it writes at the last index, as the
 * screen does. The other tests call PutSwkRow, InsertSwkRow and DeleteSwkRow with a zero-based row
 * index and read the Year totals.
 */
#include "core/engine/swk_rows.h"

#include <gtest/gtest.h>

#include "core/engine/posting.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

class EngineSwkRows : public ::testing::Test {
  protected:
    void SetUp() override {
        SetStandardChart(books, {"741"});
        const char* amounts[] = {"1,000", "2,000", "3,000", "4,000", "5,000"};
        for (const char* kin : amounts) AddRow(Input("04/01", "740", kin, "100", kin));
        messages.infos.clear();
    }
    // What the journal screen does for 新規.
    void AddRow(const SwkInput& in) {
        // After the five setup rows SwkCount becomes 6 here, so the new row goes to index 5, just
        // past the last one.
        books.SwkCount += 1;
        PutSwkRow(books, messages, JournalAction::New, in, books.SwkCount - 1);
    }
    std::vector<std::string> SerNos() const {
        std::vector<std::string> s;
        for (const auto& r : books.SwkArray) s.push_back(r.SerNo);
        return s;
    }
    std::vector<std::string> Amounts() const {
        std::vector<std::string> s;
        for (const auto& r : books.SwkArray) s.push_back(r.KariKin);
        return s;
    }

    Books books;
    RecordingMessages messages;
};

TEST_F(EngineSwkRows, NewRowIsStoredAndPosted) {
    // The spaces around the amounts are typed on purpose; the stored row holds a trimmed 12,000.
    SwkInput in = Input("05/10", "741", " 12,000 ", "100", "12,000 ");
    in.DenNo = "A12";
    in.KariName = "固定資産税";
    in.KasiName = "現　金";
    in.Comnt = "第1期分";
    in.SerNo = "77";  // the 連番 field is hidden: the position numbers the row
    AddRow(in);
    ASSERT_EQ(books.SwkArray.size(), 6u);
    const TSwkArray& r = books.SwkArray[5];
    // SerNo comes out as 6, the row's position, not the typed 77.
    EXPECT_EQ(r, (TSwkArray{"", "6", "A12", "05/10", "741", "固定資産税", "12,000", "100", "現　金",
                            "12,000", "第1期分"}));
    EXPECT_EQ(Year(books, "741"), (YearTotals{12000, 0, 12000, 1}));
    // 741's 12,000 also lands in 740: 15,000 + 12,000 = 27,000, and 5 + 1 = 6 rows, while 741
    // itself counts one row.
    EXPECT_EQ(Year(books, "740"), (YearTotals{27000, 0, 27000, 6}));
    EXPECT_EQ(Year(books, "100"), (YearTotals{0, 27000, -27000, 6}));
}

TEST_F(EngineSwkRows, ShownRowNumberFieldIsStoredAsTyped) {
    SwkInput in = Input("05/10", "740", "1", "100", "1");
    in.SerNo = "0123";
    in.SerNoShown = true;
    // Row 2 is given a mark so the test can see the New write clear it.
    books.SwkArray[2].Fusen = "x";
    PutSwkRow(books, messages, JournalAction::New, in, 2);
    EXPECT_EQ(books.SwkArray[2].SerNo, "0123");
    EXPECT_EQ(books.SwkArray[2].Fusen, "");
}

TEST_F(EngineSwkRows, CorrectionMovesAmountAndUseCount) {
    // Row 1 moves from 740 with 2,000 to 750 with 2,500. 740 drops to 13,000 over 4 rows and 750
    // gains one row. 100's credit becomes 15,000 − 2,000 + 2,500 = 15,500 over the same 5 rows.
    PutSwkRow(books, messages, JournalAction::Correct,
              Input("04/01", "750", "2,500", "100", "2,500"), 1);
    EXPECT_EQ(Year(books, "740"), (YearTotals{13000, 0, 13000, 4}));
    EXPECT_EQ(Year(books, "750"), (YearTotals{2500, 0, 2500, 1}));
    EXPECT_EQ(Year(books, "100"), (YearTotals{0, 15500, -15500, 5}));
    EXPECT_EQ(books.SwkArray[1].KariCode, "750");
    EXPECT_TRUE(messages.infos.empty());
}

TEST_F(EngineSwkRows, InsertShiftsAndRenumbersTheRows) {
    // Inserting at index 1 puts the 700 row second and pushes the rest down; the serial numbers
    // are rewritten 1 to 6, and 740 grows by 741's 700 to 15,700.
    InsertSwkRow(books, messages, Input("04/01", "741", "700", "100", "700"), 1);
    EXPECT_EQ(books.SwkCount, 6);
    EXPECT_EQ(SerNos(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Amounts(),
              (std::vector<std::string>{"1,000", "700", "2,000", "3,000", "4,000", "5,000"}));
    EXPECT_EQ(Year(books, "741"), (YearTotals{700, 0, 700, 1}));
    EXPECT_EQ(Year(books, "740"), (YearTotals{15700, 0, 15700, 6}));
}

TEST_F(EngineSwkRows, DeleteUnpostsAndRenumbers) {
    // Removing index 2 drops the 3,000 row, so 740 and 100 fall to 12,000 over 4 rows and the
    // serial numbers close the gap.
    DeleteSwkRow(books, messages, 2);
    EXPECT_EQ(books.SwkCount, 4);
    EXPECT_EQ(SerNos(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"1,000", "2,000", "4,000", "5,000"}));
    EXPECT_EQ(Year(books, "740"), (YearTotals{12000, 0, 12000, 4}));
    EXPECT_EQ(Year(books, "100"), (YearTotals{0, 12000, -12000, 4}));
}

TEST_F(EngineSwkRows, DeletingTheLastRowLeavesTheOthers) {
    // Index 4 is the last of the five rows; deleting it takes 5,000 off 740.
    DeleteSwkRow(books, messages, 4);
    EXPECT_EQ(SerNos(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Year(books, "740"), (YearTotals{10000, 0, 10000, 4}));
}

}  // namespace
}  // namespace morvane::testing
