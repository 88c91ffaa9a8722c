/*
 * Tests the journal CSV export: the bytes written to the print folder, and the refusals that leave
 * no folder behind. JournalFile reads back the file that ExportJournalCsv writes. The tests queue
 * answers for the question the export asks and check the info messages it gives.
 */
#include "core/reports/journal_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "reports_fixture.h"

namespace morvane::testing {
namespace {

namespace fs = std::filesystem;

class JournalFile : public ReportTest {
  protected:
    std::string Written() const { return ReadBytes(PrintPath("000 仕訳日記帳.txt")); }
};

TEST_F(JournalFile, MonthHeadingsSeparatorsAndClosingMonth) {
    TSwkArray comment;
    comment.Comnt = "家賃は月末締め";
    // The rows span April, May and the 13/31 closing month, with a comment row inside April and
    // descriptions that hold a comma and quotes.
    Open({},
         {Named(Row("04/01", "100", "30,000", "700", "30,000", "101号室, 4月分"), "現金", "賃貸料"),
          Named(Row("04/25", "740", "1,500", "100", "1,500", "印紙 \"収入\""), "租税公課", "現金"),
          comment,
          Named(Row("05/01", "100", "1,234,567", "700", "1,234,567", "5月分"), "現金", "賃貸料"),
          Named(Row("13/31", "770", "100,000", "200", "100,000", "償却"), "減価償却費", "建　物")});
    books.SwkArray[0].DenNo = "A1";
    // One yes answers the question the export asks.
    messages.answers = {true};
    const ExportResult r = ExportJournalCsv(books, messages, Target());
    EXPECT_TRUE(r.written);
    EXPECT_FALSE(r.disableButton);
    EXPECT_EQ(messages.infos, std::vector<std::string>{"ＣＳＶ出力が終わりました\n" +
                                                       PrintPath("000 仕訳日記帳.txt")});
    // Each month opens with a starred heading, and an empty row separates it from the next. The
    // comment row keeps its serial 3 and joins April, and the amounts lose their commas. The
    // descriptions are quoted with inner quotes left as typed, and EOCSVR counts the 12 lines
    // above it.
    EXPECT_EQ(Written(), FileOf({
                             "仕訳日記帳     2016年,2016/01/30,",
                             "連番,伝票,月日,借方科目,借方金額,貸方科目,貸方金額,摘　要,",
                             ",,,\"*** 04月 ***\",,,,,",
                             "1,A1,04/01,現金,30000,賃貸料,30000,\"101号室, 4月分\",",
                             "2,,04/25,租税公課,1500,現金,1500,\"印紙 \"収入\"\",",
                             "3,,,,,,,\"家賃は月末締め\",",
                             ",,,,,,,,",
                             ",,,\"*** 05月 ***\",,,,,",
                             "4,,05/01,現金,1234567,賃貸料,1234567,\"5月分\",",
                             ",,,,,,,,",
                             ",,,\"*** 決算 ***\",,,,,",
                             "5,,13/31,減価償却費,100000,建　物,100000,\"償却\",",
                             "EOCSVR,12,",
                         }));
}

TEST_F(JournalFile, OnlyCommentRowsGiveNoHeading) {
    TSwkArray comment;
    comment.Comnt = "メモ";
    Open({}, {comment});
    // Without any dated row, no month heading or separator is written.
    EXPECT_EQ(PrintFileBytes(JournalPrintFile(books), kToday),
              FileOf({"仕訳日記帳     2016年,2016/01/30,",
                      "連番,伝票,月日,借方科目,借方金額,貸方科目,貸方金額,摘　要,",
                      "1,,,,,,,\"メモ\",", "EOCSVR,3,"}));
}

TEST_F(JournalFile, RefusalsWriteNothing) {
    // An empty journal is refused before any question, a No answer stops the export without a
    // message, and dates that go backwards are refused after a yes, with a message naming 連番 2.
    struct Case {
        const char* name;
        std::vector<TSwkArray> rows;
        std::vector<bool> answers;
        std::vector<std::string> infos;
    } const cases[] = {
        {"empty journal, before the question", {}, {}, {std::string(kJournalEmpty)}},
        {"answer No", {Row("04/01", "100", "1", "700", "1")}, {false}, {}},
        {"dates go backwards, after the question",
         {Row("04/02", "100", "1", "700", "1"), Row("04/01", "100", "1", "700", "1")},
         {true},
         {"月/日の順序ｴﾗｰです\n\n 連番:2  月/日:04/01\n\n仕訳日記帳に戻り訂正\nをしてください"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is cleared and the messages reset, so each case starts from nothing.
        books.SwkArray.clear();
        Open({}, c.rows);
        messages = RecordingMessages{};
        messages.answers = c.answers;
        EXPECT_FALSE(ExportJournalCsv(books, messages, Target()).written);
        EXPECT_EQ(messages.infos, c.infos);
        // No refusal creates the output folder.
        EXPECT_FALSE(fs::exists(Folder()));
    }
}

}  // namespace
}  // namespace morvane::testing
