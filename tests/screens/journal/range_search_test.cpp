// 条件検索 on the journal screen: rows found by a date range, an amount range
// and a text together, a wrong date or amount refused, and a double click that
// brings the row to the top of the journal's list.

#include "core/reports/search_rows.h"
#include "journal_fixture.h"
#include "screens/journal/range_search_screen.h"

namespace screens::testing {
namespace {

class RangeSearchTest : public JournalTest {
  protected:
    void SetUp() override {
        // Thirty rows with three dated in May and June: serial 10 on 05/02, serials 25 and 28
        // worth 25,000 with a description that starts the same.
        std::vector<morvane::TSwkArray> rows = DescribedRows(30);
        rows[9] = Row("05/02", "740", "3,000", "100", "3,000", "固定資産税");
        rows[24] = Row("05/20", "100", "25,000", "700", "25,000", "みなと商事 5月分");
        rows[27] = Row("06/01", "100", "25,000", "700", "25,000", "みなと商事 6月分");
        rows[27].KariName = "現　金";
        SetRows(rows);
        Open();
    }
    // All five fields are set on every call, so a blank one clears the condition a previous search
    // left.
    static void Search(RangeSearchScreen& s, const char* from, const char* to, const char* min,
                       const char* max, const char* text) {
        s.fromDay.SetText(from);
        s.toDay.SetText(to);
        s.minAmount.SetText(min);
        s.maxAmount.SetText(max);
        s.searchText.SetText(text);
        Click(s.searchButton);
    }
    static std::vector<std::string> SerNos(RangeSearchScreen& s) {
        std::vector<std::string> found;
        // Blank rows of the found grid are skipped, so only real hits are returned.
        for (int r = 1; r < s.foundGrid.RowCount(); ++r)
            if (!s.foundGrid.Cell(morvane::kFoundSerNo, r).empty())
                found.push_back(s.foundGrid.Cell(morvane::kFoundSerNo, r));
        return found;
    }
};

TEST_F(RangeSearchTest, TheConditionsCombineAndADoubleClickShowsTheRow) {
    // The search screen runs modally inside the button click, so its handler is registered before
    // the click.
    app.ExpectModal("journalRangeSearch", [](ui::Form& form) {
        auto& s = dynamic_cast<RangeSearchScreen&>(form);
        // Dates are accepted without zero padding, and from 5/1 on only the three May and June
        // rows match.
        Search(s, "5/1", "", "", "", "");
        EXPECT_EQ(SerNos(s), (std::vector<std::string>{"10", "25", "28"}));
        // A to-date typed without a slash works too; the minimum of 10,000 drops the 3,000 row,
        // and 06/01 falls past the end of the range.
        Search(s, "5/1", "0531", "10,000", "", "");
        EXPECT_EQ(SerNos(s), (std::vector<std::string>{"25"}));
        EXPECT_EQ(s.countLabel.Caption(), "1 件");
        // Both rows with the text are 25,000, so a 5,000 maximum leaves nothing.
        Search(s, "", "", "", "5000", "みなと");
        EXPECT_EQ(SerNos(s), std::vector<std::string>{});
        EXPECT_EQ(s.countLabel.Caption(), "0 件");
        Search(s, "", "", "20000", "", "みなと");
        ASSERT_EQ(SerNos(s), (std::vector<std::string>{"25", "28"}));
        // The debit column joins the code and the name, and the name is set only on row 28, the
        // second hit.
        EXPECT_EQ(s.foundGrid.Cell(morvane::kFoundKari, 2), "100 現　金");
        // Double clicking a hit closes the search and scrolls the journal to that row.
        EXPECT_TRUE(DoubleClickCell(s.foundGrid, morvane::kFoundComnt, 2));
    });
    Click(screen.rangeSearchButton);
    EXPECT_EQ(screen.journalList.TopRow(), 28);
}

TEST_F(RangeSearchTest, AWrongDateOrAmountIsRefused) {
    const int top = screen.journalList.TopRow();
    app.ExpectModal("journalRangeSearch", [this](ui::Form& form) {
        auto& s = dynamic_cast<RangeSearchScreen&>(form);
        app.Dialogs().ExpectInfo("月/日は 4/5 のように入力してください");
        // 2/30 is no real date, so it is refused like a badly typed one.
        Search(s, "2/30", "", "", "", "");
        app.Dialogs().ExpectInfo("金額は数字で入力してください");
        Search(s, "", "", "1万", "", "");
        // After a refused search the count label stays blank.
        EXPECT_EQ(s.countLabel.Caption(), "");
        Click(s.closeButton);
    });
    Click(screen.rangeSearchButton);
    // Closing without a double click leaves the journal where it was.
    EXPECT_EQ(screen.journalList.TopRow(), top);
}

}  // namespace
}  // namespace screens::testing
