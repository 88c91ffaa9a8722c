/*
 * Tests for RecountTotals, which clears the chart's totals and reposts the saved journal. A
 * Rebuild ends with a notice, while a recount after carry-over says nothing. The fixture makes
 * year books in a temporary directory and a journal of two posting rows around a comment row. The
 * journal is posted only when SaveJournalFile has written books.SwkFile; without it the totals are
 * just cleared. A row with an unknown code is dropped whole under a recount, whereas single-row
 * posting still posts the known side.
 */
#include "core/engine/recount.h"

#include <gtest/gtest.h>

#include "core/engine/posting.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

// The exact info text shown once a Rebuild finishes, whether or not there was a journal to post.
const std::string kRebuildNotice =
    "制御ﾌｧｲﾙの再構築が終りました\n初期設定で期首残高を確認して\nください\n"
    "ﾌﾟﾛｸﾞﾗﾑ終了時に変更ﾌｧｲﾙの保\n存をしてください";

// The longer unknown-code message a recount reports. It differs from the short one PostSwkRow
// gives.
std::string LongUnknown(const std::string& code) {
    return "科目ｺｰﾄﾞ：" + code +
           " がありません。\n無視します。\n\nメモしておきあとで「初期設定」で追加\n"
           "登録してください。\n親ｺｰﾄﾞもあれば忘れずに登録します。";
}

class EngineRecount : public ::testing::Test {
  protected:
    void SetUp() override {
        books = MakeYearBooks(dir.path().string());
        SetStandardChart(books, {"101", "1011", "741"});
        SetJournal(books, {
                              Row("04/05", "1011", "50,000", "700", "50,000"),
                              Row("", "", "", "", "", "4月分"),
                              Row("04/20", "741", "3,000", "100", "3,000"),
                          });
    }
    // A recount reposts only when this file exists. Tests that skip the call take the clear-only
    // path.
    void SaveJournalFile() { WriteBytes(books.SwkFile, "journal"); }

    TempDir dir;
    Books books;
    RecordingMessages messages;
};

// The stale totals and the 9 on 700 are replaced by figures from the journal alone. Cash 100 is
// debited 50,000 through 1011 and credited 3,000 by the third row, giving 47,000 and count 2. 741
// rolls up into 740. Period 5 keeps its 6, so a report's work period survives a recount.
TEST_F(EngineRecount, RebuildPostsTheJournalAfresh) {
    SaveJournalFile();
    Acc(books, "100").TotKin[0] = {1, 2, 3};  // stale year totals
    Acc(books, "700").CnoUseSu = 9;
    Acc(books, "100").TotKin[5] = {4, 5, 6};  // a report's work period
    RecountTotals(books, messages, RecountMode::Rebuild);
    EXPECT_EQ(Year(books, "1011"), (YearTotals{50000, 0, 50000, 1}));
    EXPECT_EQ(Year(books, "100"), (YearTotals{50000, 3000, 47000, 2}));
    EXPECT_EQ(Year(books, "700"), (YearTotals{0, 50000, 50000, 1}));
    EXPECT_EQ(Year(books, "741"), (YearTotals{3000, 0, 3000, 1}));
    EXPECT_EQ(Year(books, "740"), (YearTotals{3000, 0, 3000, 1}));
    EXPECT_EQ(Acc(books, "100").TotKin[5][2], 6);
    EXPECT_EQ(books.CtrlChanged, 1);
    EXPECT_EQ(messages.infos, std::vector<std::string>{kRebuildNotice});
}

TEST_F(EngineRecount, CarryOverRecountIsSilent) {
    SaveJournalFile();
    RecountTotals(books, messages, RecountMode::AfterCarryOver);
    EXPECT_EQ(Year(books, "100"), (YearTotals{50000, 3000, 47000, 2}));
    EXPECT_TRUE(messages.infos.empty());
    EXPECT_EQ(books.CtrlChanged, 1);
}

TEST_F(EngineRecount, WithoutAJournalFileOnlyClears) {
    Acc(books, "100").TotKin[0] = {1, 2, 3};
    Acc(books, "100").CnoUseSu = 4;
    RecountTotals(books, messages, RecountMode::Rebuild);
    for (const TCtrlArray& a : books.CtrlArray) {
        EXPECT_EQ(a.CnoUseSu, 0) << a.Code;
        EXPECT_EQ(a.TotKin[0], (std::array<Extended, 3>{0, 0, 0})) << a.Code;
    }
    EXPECT_EQ(books.CtrlChanged, 1);
    EXPECT_EQ(messages.infos, std::vector<std::string>{kRebuildNotice});
}

struct UnknownRow {
    const char* name;
    const char* kari;
    const char* kasi;
    const char* named;
};

// Only the books and the messages are touched between cases; the recount clears the totals, so a
// case cannot carry totals into the next. With the first row dropped, 100 holds only the third
// row's 3,000 credit and 700 stays empty.
TEST_F(EngineRecount, RowWithAnUnknownCodeIsLeftOutWhole) {
    const UnknownRow cases[] = {
        {"credit unknown", "100", "999", "999"},
        {"debit unknown", "998", "700", "998"},
        {"both unknown: the debit is named", "998", "999", "998"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages = RecordingMessages();
        books.SwkArray[0] = Row("04/05", c.kari, "50,000", c.kasi, "50,000");
        SaveJournalFile();
        RecountTotals(books, messages, RecountMode::AfterCarryOver);
        EXPECT_EQ(messages.infos, std::vector<std::string>{LongUnknown(c.named)});
        EXPECT_EQ(Year(books, "100"), (YearTotals{0, 3000, -3000, 1}));
        EXPECT_EQ(Year(books, "700"), (YearTotals{0, 0, 0, 0}));
    }
}

// The same row posted through PostSwkRow still posts the debit on 100 and reports the short
// message.
TEST_F(EngineRecount, SingleRowPostingOfTheSameRowStillPostsTheKnownSide) {
    books.SwkArray[0] = Row("04/05", "100", "50,000", "999", "50,000");
    PostSwkRow(books, messages, Sign::Plus, Area::Period(0), Count::UseCounts, 0);
    EXPECT_EQ(messages.infos, std::vector<std::string>{"科目ｺｰﾄﾞ：999 がありません。\n無視します"});
    EXPECT_EQ(Year(books, "100"), (YearTotals{50000, 0, 50000, 1}));
}

}  // namespace
}  // namespace morvane::testing
