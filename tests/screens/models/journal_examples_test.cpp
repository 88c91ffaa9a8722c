// The journal examples: the built-in table as the screen shows it, opened from
// the journal's panel.

#include "screens/journal/journal_examples_screen.h"
#include "screens/models/model_fixture.h"

namespace screens::testing {
namespace {

// This fixture adds no setup of its own; each test calls Open itself.
class JournalExamplesTest : public ModelTest {};

TEST_F(JournalExamplesTest, TheTableShowsTwentyNineNumberedExamples) {
    Open();
    // The callback runs when the screen named journalExamples is shown modally, which happens
    // during the panel click below. An ASSERT inside it only leaves the callback.
    app.ExpectModal("journalExamples", [](ui::Form& form) {
        auto& s = dynamic_cast<JournalExamplesScreen&>(form);
        const ui::StringGrid& g = s.exampleGrid;
        EXPECT_EQ(s.Caption(), "仕訳の例(Morvane)");
        // The grid has one header row and 40 example rows.
        ASSERT_EQ(g.RowCount(), 41);
        EXPECT_EQ(g.Cell(1, 0), "No");
        EXPECT_EQ(g.Cell(3, 0), "金\n\r額");
        EXPECT_EQ(g.Cell(8, 0), " 説明");
        // Every non-empty number must equal the running count. This proves the 29 numbers run on
        // without gaps across blank and heading rows.
        int numbered = 0;
        for (int r = 1; r <= 40; ++r)
            if (!g.Cell(1, r).empty()) {
                EXPECT_EQ(g.Cell(1, r), std::to_string(++numbered)) << r;
            }
        EXPECT_EQ(numbered, 29);
        // These rows are blank separators, with every column from 1 to 8 empty.
        for (int r : {6, 17, 21, 25, 30, 35, 38})
            for (int c = 1; c <= 8; ++c) EXPECT_EQ(g.Cell(c, r), "") << r << "," << c;
        // A heading row has text only in the description column 8. Its number, debit and credit
        // cells are empty.
        const std::pair<int, const char*> headings[] = {{18, "--- 2行続けて記入 例１ ---"},
                                                        {22, "--- 2行続けて記入 例２ ---"},
                                                        {36, "--- 12月末に記帳 ---"},
                                                        {39, "--- 翌年支払ったときに記帳 ---"}};
        for (const auto& [r, text] : headings) {
            EXPECT_EQ(g.Cell(8, r), text);
            EXPECT_EQ(g.Cell(1, r) + g.Cell(2, r) + g.Cell(5, r), "");
        }
        // One-sided rows of the compound examples are numbered too.
        EXPECT_EQ(g.Cell(1, 20), "17");
        EXPECT_EQ(g.Cell(2, 20), "借入金利子");
        EXPECT_EQ(g.Cell(3, 20), "y");
        EXPECT_EQ(g.Cell(5, 20), "");
        EXPECT_EQ(g.Cell(1, 24), "19");
        EXPECT_EQ(g.Cell(5, 24), "事業主借");
        EXPECT_EQ(g.Cell(2, 24), "");
        EXPECT_EQ(g.Cell(1, 40), "29");
        EXPECT_EQ(g.Cell(8, 40), "前年未払いの固定資産税分(翌年記帳)");
        EXPECT_EQ(g.Cell(6, 19), "z");
        EXPECT_EQ(s.noteLabel.Caption(),
                  "標準の勘定科目を使った主な例です。科目の追加や変更をしたときは、それに\n"
                  "応じた科目を使います。");
        Click(s.lastPageButton);
        // The last-page button puts the top row at 41 − 13 = 28. A wheel step of −1 there changes
        // nothing, and +1 moves up one row to 27.
        EXPECT_EQ(g.TopRow(), 41 - 13);
        Wheel(s.exampleGrid, -1);
        EXPECT_EQ(g.TopRow(), 41 - 13);
        Wheel(s.exampleGrid, 1);
        EXPECT_EQ(g.TopRow(), 41 - 14);
        Click(s.firstPageButton);
        EXPECT_EQ(g.TopRow(), 1);
        // The screen is closed from inside the callback, which ends the modal before the click
        // below returns.
        Click(s.closeButton);
    });
    // Exactly one modal is shown, and the journal stays visible behind it.
    ASSERT_TRUE(Click(screen.examplesPanel));
    EXPECT_EQ(app.ModalsShown(), std::vector<std::string>{"journalExamples"});
    EXPECT_TRUE(screen.Visible());
}

}  // namespace
}  // namespace screens::testing
