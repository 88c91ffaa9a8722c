// 修正履歴 on the journal screen: the changes made on the screen listed with
// the rows before and after, narrowed by a row number and by dates.

#include "screens/journal/history_screen.h"
#include "journal_fixture.h"

namespace screens::testing {
namespace {

// Each test starts from three described rows with row 2 corrected once, so the history holds one
// unsaved correction.
class HistoryScreenTest : public JournalTest {
  protected:
    void SetUp() override {
        SetRows(DescribedRows(3));
        Open();
        Click(screen.correctAction);
        EnterText(screen.serialNumber, "2");
        EnterRow("04/02", "740", "3000", "100", "訂正した行");
        ClickAction(kCorrect, ui::Answer::Yes);
    }
    // Column `col` of every grid row.
    static std::vector<std::string> Column(HistoryScreen& h, int col) {
        // Row 0 of the history grid is its header, so cells are gathered from row 1 on.
        std::vector<std::string> cells;
        for (int r = 1; r < h.historyGrid.RowCount(); ++r)
            cells.push_back(h.historyGrid.Cell(col, r));
        return cells;
    }
};

TEST_F(HistoryScreenTest, TheCorrectionIsListedWithItsRowBeforeAndAfter) {
    app.ExpectModal("journalHistory", [](ui::Form& form) {
        auto& h = dynamic_cast<HistoryScreen&>(form);
        EXPECT_EQ(h.historyGrid.Cell(morvane::kHistKind, 0), "種類");
        // One entry, not saved yet, over two lines.
        EXPECT_EQ(Column(h, morvane::kHistKind), (std::vector<std::string>{"訂正", ""}));
        EXPECT_EQ(Column(h, morvane::kHistOp), (std::vector<std::string>{"訂正前", "訂正後"}));
        EXPECT_EQ(Column(h, morvane::kHistComnt), (std::vector<std::string>{"row2", "訂正した行"}));
        // The row after the correction shows its debit as code and name together.
        EXPECT_EQ(Column(h, morvane::kHistKari)[1], "740 租税公課");
        EXPECT_EQ(Column(h, morvane::kHistNote)[0], "未保存");
        EXPECT_EQ(h.countLabel.Caption(), "1 件");
        Click(h.closeButton);
    });
    Click(screen.historyButton);
}

// Row 3 has no entry. Row 2 from 2000/01/01 matches, and an end date of 2000/12/31 excludes its
// change.
TEST_F(HistoryScreenTest, ARowNumberAndDatesNarrowTheList) {
    app.ExpectModal("journalHistory", [this](ui::Form& form) {
        auto& h = dynamic_cast<HistoryScreen&>(form);
        h.rowNumber.SetText("3");
        Click(h.showButton);
        EXPECT_EQ(h.countLabel.Caption(), "0 件");
        h.rowNumber.SetText("2");
        h.fromDate.SetText("2000/01/01");
        Click(h.showButton);
        EXPECT_EQ(h.countLabel.Caption(), "1 件");
        h.toDate.SetText("2000/12/31");
        Click(h.showButton);
        EXPECT_EQ(h.countLabel.Caption(), "0 件");
        // A date without a two-digit month and day is refused with its message, as is a row number
        // that is not a number.
        h.toDate.SetText("2000/1/1");
        app.Dialogs().ExpectInfo("変更日は yyyy/mm/dd で入力してください");
        Click(h.showButton);
        h.toDate.SetText("");
        h.rowNumber.SetText("x");
        app.Dialogs().ExpectInfo("連番は数字で入力してください");
        Click(h.showButton);
        Click(h.closeButton);
    });
    Click(screen.historyButton);
}

TEST_F(HistoryScreenTest, TheChangesSinceFilingAreListedAlone) {
    // Opens the history and clicks the since-filed button. With no mark it expects the message;
    // otherwise it checks the kinds listed and the first note.
    auto sinceFiled = [this](const std::vector<std::string>& kinds, const std::string& note) {
        app.ExpectModal("journalHistory", [this, kinds, note](ui::Form& form) {
            auto& h = dynamic_cast<HistoryScreen&>(form);
            if (kinds.empty())
                app.Dialogs().ExpectInfo("申告済みの印はまだありません");
            Click(h.sinceFiledButton);
            if (!kinds.empty()) {
                EXPECT_EQ(Column(h, morvane::kHistKind), kinds);
                EXPECT_EQ(Column(h, morvane::kHistNote)[0], note);
            }
            Click(h.closeButton);
        });
        Click(screen.historyButton);
    };
    // Before the mark nothing is listed. Afterwards only the deletion made since shows, with its
    // reason and 未保存.
    sinceFiled({}, "");
    MarkFiled();
    Click(screen.deleteAction);
    EnterText(screen.serialNumber, "1");
    ExpectReason("二重計上");
    ClickAction(kDelete, ui::Answer::Yes);
    sinceFiled({"削除"}, "理由：二重計上（未保存）");
}

}  // namespace
}  // namespace screens::testing
