// Booking: rows at their date's place, all or nothing, the row limit, totals
// equal to a recount, and the whole import as one undo step.

#include <gtest/gtest.h>

#include "bank_fixture.h"
#include "core/bank/import_booking.h"
#include "core/engine/recount.h"

namespace morvane::testing {
namespace {

class ImportBookingTest : public BankYearTest {
  protected:
    // Puts a fixed header of date, description, out and in before the given lines, encodes them as
    // CP932, reads them with no remembered columns and proposes rows for bank account 110 under
    // two rules: incoming ﾔﾁﾝ to 700 with a month pattern, outgoing ｼｭｳｾﾞﾝ to 760 with the bank
    // text as description.
    std::vector<Proposal> Propose(const std::vector<std::string>& statementLines) {
        std::vector<std::string> lines = {"日付,摘要,出金,入金"};
        lines.insert(lines.end(), statementLines.begin(), statementLines.end());
        return ProposeRows(books, ReadStatement(Cp932Statement(lines), std::nullopt),
                           RuleMatcher({{"ﾔﾁﾝ", MoneyWay::In, "700", "{月}分家賃", ""},
                                        {"ｼｭｳｾﾞﾝ", MoneyWay::Out, "760", "{摘要}", ""}}),
                           "110");
    }

    // Flattens each row to serial, date, debit code, credit code, debit amount and comment, so a
    // whole journal compares as one vector of strings.
    std::vector<std::string> Journal() const {
        std::vector<std::string> rows;
        for (int i = 0; i < books.SwkCount; ++i) {
            const TSwkArray& r = books.SwkArray[i];
            rows.push_back(r.SerNo + " " + r.MonDay + " " + r.KariCode + " " + r.KasiCode + " " +
                           r.KariKin + " " + r.Comnt);
        }
        return rows;
    }

    // Recounts a copy from its journal and requires the same totals that booking left, so
    // booking's own updates to the totals must agree with a full recount.
    void ExpectTotalsAsRecounted() {
        Books recounted = books;
        RecountTotals(recounted, messages, RecountMode::AfterCarryOver);
        EXPECT_EQ(recounted.CtrlArray, books.CtrlArray);
    }
};

// Traced: 03/31 has no earlier date and goes first; 04/02 goes directly after 04/01, ahead of the
// dateless comment row; the new 04/25 goes after the existing 04/25; 05/20 goes last. Serials are
// then 1 to 8. Account 110 gets 80,000 + 70,000 + 60,000 = 210,000 on the debit side, 500 on the
// credit side and 4 rows.
TEST_F(ImportBookingTest, RowsGoAfterTheLastRowOfTheSameOrAnEarlierDate) {
    SetJournal(books, {Row("04/01", "100", "1,000", "700", "1,000", "a"),
                       Row("", "", "", "", "", "comment"),
                       Row("04/25", "100", "2,000", "700", "2,000", "b"),
                       Row("05/10", "100", "3,000", "700", "3,000", "c")});
    RecountTotals(books, messages, RecountMode::AfterCarryOver);
    const auto p = Propose({"2016/05/20,ｼｭｳｾﾞﾝ,500,", "2016/04/25,ﾔﾁﾝ,,80000",
                            "2016/03/31,ﾔﾁﾝ,,70000", "2016/04/02,ﾔﾁﾝ,,60000"});
    const Booking b = BookProposals(books, messages, p);
    ASSERT_EQ(b.outcome, BookingOutcome::Booked);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "1 03/31 110 700 70,000 3月分家賃",
                             "2 04/01 100 700 1,000 a",
                             "3 04/02 110 700 60,000 4月分家賃",
                             "4     comment",  // stays after the row it followed
                             "5 04/25 100 700 2,000 b",
                             "6 04/25 110 700 80,000 4月分家賃",
                             "7 05/10 100 700 3,000 c",
                             "8 05/20 760 110 500 ｼｭｳｾﾞﾝ",
                         }));
    EXPECT_EQ(books.SwkChanged, 1);
    EXPECT_EQ(books.CtrlChanged, 1);
    ExpectTotalsAsRecounted();
    EXPECT_EQ(Year(books, "110").kari, 210000);
    EXPECT_EQ(Year(books, "110").kasi, 500);
    EXPECT_EQ(Year(books, "110").cnt, 4);
}

// The history holds just this one step, so one undo must remove all three booked rows and restore
// the earlier totals, after which nothing is left to undo; redo must give back the identical
// journal.
TEST_F(ImportBookingTest, OneUndoTakesTheWholeImportBackAndRedoBooksItAgain) {
    SetJournal(books, {Row("04/01", "100", "1,000", "700", "1,000", "a"),
                       Row("05/10", "100", "3,000", "700", "3,000", "c")});
    RecountTotals(books, messages, RecountMode::AfterCarryOver);
    const Books before = books;
    const Booking b = BookProposals(
        books, messages,
        Propose({"2016/05/20,ｼｭｳｾﾞﾝ,500,", "2016/04/25,ﾔﾁﾝ,,80000", "2016/03/31,ﾔﾁﾝ,,70000"}));
    ASSERT_EQ(b.outcome, BookingOutcome::Booked);
    const std::vector<std::string> booked = Journal();
    SwkHistory history;
    history.Record(b.step);
    ASSERT_TRUE(history.Undo(books, messages));
    EXPECT_EQ(Journal().size(), 2u);
    EXPECT_EQ(books.CtrlArray, before.CtrlArray);
    EXPECT_FALSE(history.CanUndo());
    ASSERT_TRUE(history.Redo(books, messages));
    EXPECT_EQ(Journal(), booked);
    ExpectTotalsAsRecounted();
}

// After the amount of the second booked row is edited, Undo returns false and both rows stay in
// the journal.
TEST_F(ImportBookingTest, UndoRefusesWhenTheJournalChangedSince) {
    const Booking b =
        BookProposals(books, messages, Propose({"2016/04/25,ﾔﾁﾝ,,80000", "2016/04/26,ﾔﾁﾝ,,1"}));
    ASSERT_EQ(b.outcome, BookingOutcome::Booked);
    SwkHistory history;
    history.Record(b.step);
    books.SwkArray[1].KariKin = "2";  // changed behind the history's back
    EXPECT_FALSE(history.Undo(books, messages));
    EXPECT_EQ(books.SwkCount, 2);
}

// Every case must refuse with its outcome and its firstRefused index, -1 where no single row is to
// blame, and leave the step empty and the row count, totals and change flag as they were.
TEST_F(ImportBookingTest, ARefusalBooksNothing) {
    struct Case {
        const char* name;
        int journalRows;
        std::vector<std::string> lines;
        std::function<void(std::vector<Proposal>&)> change;
        BookingOutcome outcome;
        int refused;
    };
    // The limit case starts one row short of kMaxSwkRows, so two more rows pass it by one; the
    // other cases tick a row that lacks an account, falls in 2017, or has a description holding a
    // lone double quote.
    const Case cases[] = {
        {"past the row limit",
         kMaxSwkRows - 1,
         {"2016/04/25,ﾔﾁﾝ,,1", "2016/04/26,ﾔﾁﾝ,,2"},
         [](auto&) {},
         BookingOutcome::TooManyRows,
         -1},
        {"a ticked row without its account",
         0,
         {"2016/04/25,ﾔﾁﾝ,,1", "2016/04/26,ﾎｶ,,2"},
         [](auto& p) { p[1].ticked = true; },
         BookingOutcome::CodeMissing,
         1},
        {"a ticked row of another year",
         0,
         {"2016/04/25,ﾔﾁﾝ,,1", "2017/01/02,ﾔﾁﾝ,,2"},
         [](auto& p) { p[1].ticked = true; },
         BookingOutcome::OutsideYear,
         1},
        {"a ticked row whose description holds a lone quote",
         0,
         {"2016/04/25,ﾔﾁﾝ,,1", "2016/04/26,ﾔﾁﾝ,,2"},
         [](auto& p) { p[1].comnt = "4月分\"家賃"; },
         BookingOutcome::TextUnwritable,
         1},
        {"nothing ticked",
         0,
         {"2016/04/25,ﾔﾁﾝ,,1"},
         [](auto& p) { p[0].ticked = false; },
         BookingOutcome::NothingTicked,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetJournal(books,
                   std::vector<TSwkArray>(c.journalRows, Row("04/01", "100", "1", "700", "1")));
        RecountTotals(books, messages, RecountMode::AfterCarryOver);
        // The flags are cleared after setup so that a change flag of 0 afterwards shows that the
        // refused booking set nothing.
        books.SwkChanged = books.CtrlChanged = 0;
        const Books before = books;
        auto p = Propose(c.lines);
        c.change(p);
        const Booking b = BookProposals(books, messages, p);
        EXPECT_EQ(b.outcome, c.outcome);
        EXPECT_EQ(b.firstRefused, c.refused);
        EXPECT_TRUE(b.step.rows.empty());
        EXPECT_EQ(books.SwkCount, before.SwkCount);
        EXPECT_EQ(books.CtrlArray, before.CtrlArray);
        EXPECT_EQ(books.SwkChanged, 0);
        // Empties the journal at the end of each case.
        books.SwkArray.clear();
        books.SwkCount = 0;
    }
}

// kMaxSwkRows - 2 rows plus two proposals reach the limit exactly, and that is still booked.
TEST_F(ImportBookingTest, ExactlyUpToTheRowLimitIsBooked) {
    SetJournal(books,
               std::vector<TSwkArray>(kMaxSwkRows - 2, Row("04/01", "100", "1", "700", "1")));
    const Booking b =
        BookProposals(books, messages, Propose({"2016/04/25,ﾔﾁﾝ,,1", "2016/04/26,ﾔﾁﾝ,,2"}));
    EXPECT_EQ(b.outcome, BookingOutcome::Booked);
    EXPECT_EQ(books.SwkCount, kMaxSwkRows);
}

// The fixture gives four proposals; the fourth, a 324 fee matching no rule, is completed by hand
// with 860 and ticked. Totals: 110 debit 80,000 already booked plus 80,000 + 65,000; 110 credit
// 10,000 already booked plus 43,200 + 324; 700 credit equals the 110 debit.
TEST_F(ImportBookingTest, AFixtureMonthBooksIntoTotalsEqualToARecount) {
    SetJournal(books, {Row("04/30", "110", "80,000", "700", "80,000", "4月分家賃"),
                       Row("05/31", "760", "10,000", "110", "10,000", "修繕")});
    RecountTotals(books, messages, RecountMode::AfterCarryOver);
    auto p = ProposeRows(books, ReadFixtureStatement("signed_era.csv"),
                         RuleMatcher({{"ﾔﾏﾀﾞ", MoneyWay::In, "700", "{月}分家賃", ""},
                                      {"ｶﾄｳ", MoneyWay::In, "700", "{月}分家賃", ""},
                                      {"ｼｭｳｾﾞﾝ", MoneyWay::Out, "760", "修繕", ""}}),
                         "110");
    ASSERT_EQ(p.size(), 4u);
    SetCounterCode(books, p[3], "860");
    p[3].ticked = true;
    ASSERT_EQ(BookProposals(books, messages, p).outcome, BookingOutcome::Booked);
    EXPECT_EQ(books.SwkCount, 6);
    ExpectTotalsAsRecounted();
    EXPECT_EQ(Year(books, "110").kari, 80000 + 80000 + 65000);
    EXPECT_EQ(Year(books, "110").kasi, 10000 + 43200 + 324);
    EXPECT_EQ(Year(books, "700").kasi, 80000 + 80000 + 65000);
    EXPECT_TRUE(messages.infos.empty());
}

}  // namespace
}  // namespace morvane::testing
