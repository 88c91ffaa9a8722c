// The list: filling, drawing, scrolling, month buttons, jumps, the mouse rules.

#include "journal_fixture.h"

namespace screens::testing {
namespace {

// Months of rows 1..n: the first `counts[i]` rows in month months[i], and so on.
std::vector<morvane::TSwkArray> MonthRows(const std::vector<std::pair<std::string, int>>& runs) {
    // Each run adds its count of rows in order. An empty month gives a comment-only row with blank
    // date, codes and amounts. Any other month gives a row dated the first of that month, debit
    // 100 for 1,000 and credit 700 for 1,000. For example {{"03",2},{"04",1}} gives rows 1 and 2
    // on 03/01 and row 3 on 04/01.
    std::vector<morvane::TSwkArray> rows;
    for (const auto& [month, count] : runs)
        for (int i = 0; i < count; ++i)
            rows.push_back(month.empty() ? Row("", "", "", "", "", "comment")
                                         : Row(month + "/01", "100", "1,000", "700", "1,000"));
    return rows;
}

TEST_F(JournalTest, AnEmptyJournalShowsTwentyEmptyRows) {
    Open();
    // Even with no entries the grid keeps the header row plus twenty blank rows.
    EXPECT_EQ(screen.journalList.RowCount(), 21);
    EXPECT_EQ(screen.journalList.ColCount(), 16);
    EXPECT_EQ(Cell(15, 0), "摘   　要");
    EXPECT_EQ(Cell(0, 0), "＊");
    // These four columns exist in the grid but are given zero width, so they never show.
    for (int c : {1, 6, 10, 14}) EXPECT_EQ(screen.journalList.ColWidth(c), 0) << c;
    EXPECT_EQ(screen.journalList.ColWidth(15), 284);
    // The header row is drawn taller than the body rows: 22 against 18 pixels.
    EXPECT_EQ(screen.journalList.RowHeight(0), 22);
    EXPECT_EQ(screen.journalList.RowHeight(1), 18);
}

TEST_F(JournalTest, FillingShowsEveryRowAndEmptiesTheRest) {
    auto rows = Rows(3);
    rows[1].Fusen = "x";
    rows[2].DenNo = "D9";
    SetRows(rows);
    screen.FillSwkList();
    // Grid row r shows SwkArray[r-1] because row 0 is the header, so rows[2] lands in row 3.
    EXPECT_EQ(Cell(kDenNo, 3), "D9");
    // Shrinking the journal to two entries and refilling must blank the stale third row. It must
    // also pull a top row that now lies past the end back to 1.
    books().SwkArray.resize(2);
    books().SwkCount = 2;
    screen.journalList.SetTopRow(3);
    screen.FillSwkList();
    EXPECT_EQ(screen.journalList.RowCount(), 6);
    EXPECT_EQ(Cell(kFusen, 2), "x");
    EXPECT_EQ(Cell(kKariKin, 1), "1,000");
    EXPECT_EQ(Cell(kDenNo, 3), "");
    EXPECT_EQ(screen.journalList.TopRow(), 1);
}

TEST_F(JournalTest, CellsAreDrawnByColumn) {
    SetRows(Rows(1));
    Open();
    ui::StringGrid& g = screen.journalList;
    struct Case {
        int col, row;
        ui::Alignment align;
        ui::FontFamily family;
    } cases[] = {{kComnt, 0, ui::Alignment::Center, ui::FontFamily::Fixed},
                 {kFusen, 1, ui::Alignment::Center, ui::FontFamily::Fixed},
                 {kSerNo, 1, ui::Alignment::Left, ui::FontFamily::Fixed},
                 {kKariName, 1, ui::Alignment::Left, ui::FontFamily::Proportional},
                 {kKasiName, 1, ui::Alignment::Left, ui::FontFamily::Proportional},
                 {kKariKin, 1, ui::Alignment::Right, ui::FontFamily::Fixed},
                 {kKasiKin, 1, ui::Alignment::Right, ui::FontFamily::Fixed},
                 {kComnt, 1, ui::Alignment::Left, ui::FontFamily::Fixed}};
    // Header cells are centred. In the body the mark column is centred, names use the proportional
    // font, and amounts are right-aligned.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        const ui::CellStyle style = g.StyleAt(c.col, c.row);
        EXPECT_EQ(style.align, c.align);
        EXPECT_EQ(style.family, c.family);
    }
    // The header cell of the serial column carries its own background colour.
    EXPECT_EQ(g.StyleAt(kSerNo, 0).background, ui::Rgb(254, 235, 190));
}

TEST_F(JournalTest, PagesAndTheWheelMoveTheTopRow) {
    SetRows(Rows(60));
    Open();
    ui::StringGrid& g = screen.journalList;
    Click(screen.firstPageButton);
    EXPECT_EQ(g.TopRow(), 1);
    // A page step is 20 rows, not the 17 that fit in view: 1, 21, 41.
    Click(screen.pageForwardButton);
    EXPECT_EQ(g.TopRow(), 21);
    Click(screen.pageForwardButton);
    EXPECT_EQ(g.TopRow(), 41);
    Click(screen.pageForwardButton);  // 60 < 61: stays
    EXPECT_EQ(g.TopRow(), 41);
    Click(screen.pageBackButton);
    EXPECT_EQ(g.TopRow(), 21);
    Click(screen.pageBackButton);  // 21 > 20
    EXPECT_EQ(g.TopRow(), 1);
    // The last page puts row 60 at the bottom of the 17 visible rows: 60 - 17 + 1 = 44.
    Click(screen.lastPageButton);
    EXPECT_EQ(g.TopRow(), 44);
    // Scrolling down is capped at the same last-page top that the button gives.
    Wheel(g, -1);  // the last page is the end of the wheel
    EXPECT_EQ(g.TopRow(), 44);
    // A positive wheel delta moves toward the top by that many rows: 44 - 3 = 41.
    Wheel(g, 3);
    EXPECT_EQ(g.TopRow(), 41);
    // The wheel over the caption grid scrolls the list too, and a negative delta moves down: 41 +
    // 2 = 43.
    Wheel(screen.fieldCaptionGrid, -2);
    EXPECT_EQ(g.TopRow(), 43);
    Click(screen.firstPageButton);
    // At row 1, scrolling up has no effect.
    Wheel(g, 1);
    EXPECT_EQ(g.TopRow(), 1);
}

TEST_F(JournalTest, AGrownWindowShowsMoreRowsAndKeepsTheRestInPlace) {
    SetRows(Rows(60));
    Open();
    ui::StringGrid& g = screen.journalList;
    const int width = screen.Width(), height = screen.Height();
    const int searchTop = screen.searchGroup.Top(), buttonTop = screen.actionButton.Top();
    EXPECT_EQ(g.RowsThatFit(), 17);
    // Each extra row takes 19 pixels here, so 190 more pixels add ten rows: 17 becomes 27.
    screen.UserResize(width + 100, height + 10 * 19);
    EXPECT_EQ(g.RowsThatFit(), 27);
    Click(screen.firstPageButton);
    EXPECT_EQ(g.VisibleRowCount(), 27);
    // The list widens by the same 100 pixels as the window, from its designed 976.
    EXPECT_EQ(g.Width(), 976 + 100);
    EXPECT_EQ(screen.searchGroup.Top(), searchTop + 190);  // below the list, it stays below
    // The action button keeps its position while the controls below the list move down.
    EXPECT_EQ(screen.actionButton.Top(), buttonTop);
    Click(screen.lastPageButton);
    // The last page follows the new row count: 60 - 27 + 1 = 34.
    EXPECT_EQ(g.TopRow(), 60 - 27 + 1);
    // Scrolling down at the last page leaves the top at 34.
    Wheel(g, -1);
    EXPECT_EQ(g.TopRow(), 34);
    // Showing it again keeps the size the user gave it; it never gets smaller than designed.
    screen.Hide();
    screen.Show();
    EXPECT_EQ(screen.Height(), height + 190);
    // A resize below the designed size is clamped back to it, and the list again fits 17 rows.
    screen.UserResize(100, 100);
    EXPECT_EQ(screen.Width(), width);
    EXPECT_EQ(screen.Height(), height);
    EXPECT_EQ(g.RowsThatFit(), 17);
}

TEST_F(JournalTest, TheWheelDoesNothingOnAShortJournal) {
    SetRows(Rows(17));
    Open();
    // All 17 entries already fit in view, so there is nothing for the wheel to scroll.
    Wheel(screen.journalList, -1);
    EXPECT_EQ(screen.journalList.TopRow(), 1);
}

TEST_F(JournalTest, MonthButtonsFindTheFirstRowOfTheirMonth) {
    SetRows(MonthRows({{"03", 56}, {"04", 10}, {"", 1}, {"06", 5}}));
    Open();
    // Buttons are indexed month - 1. April follows 56 March rows, so its first row is 57.
    Click(*screen.monthButtons[3]);  // ４月
    EXPECT_EQ(screen.journalList.TopRow(), 57);
    // Each expected dialog is registered before the click that raises it. A month that is not
    // found leaves the top row where it was.
    app.Dialogs().ExpectInfo("１月は見つかりません");
    Click(*screen.monthButtons[0]);
    EXPECT_EQ(screen.journalList.TopRow(), 57);
    // No May: the scan stops at June.
    app.Dialogs().ExpectInfo("５月は見つかりません");
    Click(*screen.monthButtons[4]);
    // Rows 57-66 are April and row 67 is a blank comment row, so June starts at row 68.
    Click(*screen.monthButtons[5]);
    EXPECT_EQ(screen.journalList.TopRow(), 68);
    app.Dialogs().ExpectInfo("12月は見つかりません");
    Click(*screen.monthButtons[11]);
    // The December caption uses ASCII digits, while the messages for single-digit months use
    // full-width digits.
    EXPECT_EQ(screen.monthButtons[11]->Caption(), "12月");
}

TEST_F(JournalTest, JumpsNeedTwentyRows) {
    // Open leaves the list on its last page. With 19 entries that top is 19 - 17 + 1 = 3, and
    // neither jump moves it; with 20 entries both jumps work.
    for (int count : {19, 20}) {
        SCOPED_TRACE(count);
        auto rows = MonthRows({{"04", 10}, {"05", count - 10}});
        rows[14].Fusen = "v";
        // The journal is emptied between rounds so the second round does not add to the first
        // round's rows.
        books().SwkArray.clear();
        books().SwkCount = 0;
        SetRows(rows);
        Open();
        // Sticky forward from the last page, then back to the month before.
        ClickCell(screen.journalList, kFusen, 0);
        // Row 15 carries the mark, so with 20 entries the forward jump lands there.
        EXPECT_EQ(screen.journalList.TopRow(), count == 19 ? 3 : 15);
        ClickCell(screen.journalList, kMonDay, 0, ui::MouseButton::Right);
        // Jumping back from the May row 15 reaches the first April row, row 1.
        EXPECT_EQ(screen.journalList.TopRow(), count == 19 ? 3 : 1);
    }
}

TEST_F(JournalTest, StickyJumpsGoToTheNextAndPreviousMarks) {
    auto rows = Rows(60);
    for (int r : {5, 30, 31}) rows[r - 1].Fusen = "v";
    // Row 45 carries the other mark value "x", and the jumps stop there as well.
    rows[45 - 1].Fusen = "x";
    SetRows(rows);
    Open();
    ui::StringGrid& g = screen.journalList;
    Click(screen.firstPageButton);
    ClickCell(g, kFusen, 0);
    EXPECT_EQ(g.TopRow(), 5);
    ClickCell(g, kFusen, 0);  // the top row itself is marked: the next one
    EXPECT_EQ(g.TopRow(), 30);
    ClickCell(g, kFusen, 0);
    EXPECT_EQ(g.TopRow(), 31);
    ClickCell(g, kFusen, 0);
    // A jump can set the top to 45, past the last-page limit of 44 that the page buttons keep for
    // 60 rows.
    EXPECT_EQ(g.TopRow(), 45);
    app.Dialogs().ExpectInfo("付箋はこれより後方にはありません");
    ClickCell(g, kFusen, 0);
    EXPECT_EQ(g.TopRow(), 45);
    // The backward jump finds the nearest earlier mark, row 31, and skips row 30.
    ClickCell(g, kFusen, 0, ui::MouseButton::Right);
    EXPECT_EQ(g.TopRow(), 31);
    // No mark lies before row 4, since the first mark is row 5, so the top stays at 4.
    g.SetTopRow(4);
    app.Dialogs().ExpectInfo("付箋はこれより前方にはありません");
    ClickCell(g, kFusen, 0, ui::MouseButton::Right);
    EXPECT_EQ(g.TopRow(), 4);
}

TEST_F(JournalTest, MonthJumpsGoToTheFirstRowOfTheNextAndPreviousMonth) {
    // 04: rows 1-10, comment 11, 05: 12-25, comments 26-27, 06: 28-40.
    SetRows(MonthRows({{"04", 10}, {"", 1}, {"05", 14}, {"", 2}, {"06", 13}}));
    Open();
    ui::StringGrid& g = screen.journalList;
    Click(screen.firstPageButton);
    ClickCell(g, kMonDay, 0);
    // The forward jump skips the comment row 11 and lands on the first dated May row.
    EXPECT_EQ(g.TopRow(), 12);
    ClickCell(g, kMonDay, 0);
    EXPECT_EQ(g.TopRow(), 28);
    // From June there is no later month, so the top stays at 28.
    app.Dialogs().ExpectInfo("違う月はこれより後にはありません");
    ClickCell(g, kMonDay, 0);
    // Back from June: May begins with the comment row above its first row.
    g.SetTopRow(35);
    ClickCell(g, kMonDay, 0, ui::MouseButton::Right);
    EXPECT_EQ(g.TopRow(), 11);
    // From row 11 the backward jump reaches the start of April.
    ClickCell(g, kMonDay, 0, ui::MouseButton::Right);
    EXPECT_EQ(g.TopRow(), 1);
    app.Dialogs().ExpectInfo("違う月はこれより前にはありません");
    ClickCell(g, kMonDay, 0, ui::MouseButton::Right);
    // Starting inside April, the refusal message appears and the top ends at row 1.
    g.SetTopRow(5);
    app.Dialogs().ExpectInfo("違う月はこれより前にはありません");
    ClickCell(g, kMonDay, 0, ui::MouseButton::Right);
    EXPECT_EQ(g.TopRow(), 1);
    // Row 40 is the last June row, so a forward month jump has nowhere to go.
    g.SetTopRow(40);
    app.Dialogs().ExpectInfo("違う月はこれより後にはありません");
    ClickCell(g, kMonDay, 0);
}

TEST_F(JournalTest, HeaderClicksElsewhereAreRefused) {
    SetRows(Rows(30));
    Open();
    Click(screen.newAction);
    ui::StringGrid& g = screen.journalList;
    app.Dialogs().ExpectInfo("この位置は無効です");
    ClickCell(g, kComnt, 0);
    // After the refusal, focus goes to the voucher number field.
    EXPECT_EQ(Focused(), &screen.voucherNumber);
    // The "＊" header goes back to the remembered top row.
    Click(screen.firstPageButton);
    ClickCell(g, kMark, 0);
    // Row 14 is where Open left the list, the last page for 30 rows: 30 - 17 + 1.
    EXPECT_EQ(g.TopRow(), 14);
}

TEST_F(JournalTest, TheStickyToggleMarksAndUnmarksButKeepsTheCompoundMark) {
    auto rows = Rows(3);
    rows[2].Fusen = "x";
    SetRows(rows);
    Open();
    ui::StringGrid& g = screen.journalList;
    ClickCell(g, kFusen, 1);
    EXPECT_EQ(Cell(kFusen, 1), "v");
    EXPECT_EQ(books().SwkArray[0].Fusen, "v");
    // Toggling a mark sets the journal's changed flag.
    EXPECT_EQ(books().SwkChanged, 1);
    // After the toggle, the selection moves off the mark column to column 1.
    EXPECT_EQ(g.Col(), 1);
    ClickCell(g, kFusen, 1, ui::MouseButton::Right);
    EXPECT_EQ(books().SwkArray[0].Fusen, "");
    EXPECT_EQ(Cell(kFusen, 1), "");
    // Left-clicking a row that holds "x" leaves it as "x" rather than turning it into "v".
    ClickCell(g, kFusen, 3);
    EXPECT_EQ(books().SwkArray[2].Fusen, "x");
    // Empty rows below the journal are not marked.
    ClickCell(g, kFusen, 5);
    EXPECT_EQ(Cell(kFusen, 5), "");
    // A click below the last entry neither marks the cell nor grows the journal.
    EXPECT_EQ(books().SwkArray.size(), 3u);
}

TEST_F(JournalTest, RightClickTakesTheRowOrOneItem) {
    auto rows = Rows(5);
    rows[3].DenNo = "D4";
    rows[3].MonDay = "04/09";
    rows[3].KariName = "現　金";
    rows[3].KasiName = "賃貸料";
    rows[3].Comnt = " 家賃 ";
    SetRows(rows);
    Open();
    ui::StringGrid& g = screen.journalList;
    // No action yet.
    app.Dialogs().ExpectInfo("アクションの指定がありません");
    ClickCell(g, kSerNo, 4, ui::MouseButton::Right);
    // 訂正: the sequence number takes the row.
    Click(screen.correctAction);
    ClickCell(g, kSerNo, 4, ui::MouseButton::Right);
    EXPECT_EQ(screen.serialNumber.Text(), "4");
    // Taking the whole row also records it as the marked row.
    EXPECT_EQ(screen.SwkMarkRow(), 4);
    EXPECT_EQ(screen.voucherNumber.Text(), "D4");
    // The description is copied with its surrounding spaces kept.
    EXPECT_EQ(screen.description.Text(), " 家賃 ");
    EXPECT_EQ(Focused(), &screen.voucherNumber);
    // Single items under 新規.
    Click(screen.newAction);
    struct Case {
        int col;
        ui::Edit& field;
        const char* text;
        ui::Control& focus;
    } cases[] = {{kDenNo, screen.voucherNumber, "D4", screen.voucherNumber},
                 {kMonDay, screen.monthDay, "04/09", screen.monthDay},
                 {kKariName, screen.debitName, "現　金", screen.debitAmount},
                 {kKariCode, screen.debitCode, "100", screen.debitAmount},
                 {kKariKin, screen.debitAmount, "1,000", screen.creditCode},
                 {kKasiCode, screen.creditCode, "700", screen.creditAmount},
                 {kKasiKin, screen.creditAmount, "1,000", screen.description},
                 {kComnt, screen.description, " 家賃 ", screen.description}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        // Clearing the input before each case stops a value left from an earlier case from passing
        // the check.
        Click(screen.clearInputButton);
        ClickCell(g, c.col, 4, ui::MouseButton::Right);
        EXPECT_EQ(c.field.Text(), c.text);
        EXPECT_EQ(Focused(), &c.focus);
    }
    // Under 新規 the serial column cannot be taken, and focus returns to the voucher number.
    app.Dialogs().ExpectInfo("この位置は無効です");
    ClickCell(g, kSerNo, 4, ui::MouseButton::Right);
    EXPECT_EQ(Focused(), &screen.voucherNumber);
    // A left click only selects.
    Click(screen.clearInputButton);
    ClickCell(g, kDenNo, 4);
    EXPECT_EQ(screen.voucherNumber.Text(), "");
}

TEST_F(JournalTest, UnderDeleteOnlyTheRowCanBeTaken) {
    SetRows(Rows(5));
    Open();
    ui::StringGrid& g = screen.journalList;
    Click(screen.deleteAction);
    app.Dialogs().ExpectInfo("この位置は無効です");
    ClickCell(g, kDenNo, 2, ui::MouseButton::Right);
    EXPECT_EQ(Focused(), &screen.serialNumber);
    // Under 削除 a left click in the mark column takes the row, and focus moves to the action
    // button.
    ClickCell(g, kMark, 2);
    EXPECT_EQ(screen.serialNumber.Text(), "2");
    EXPECT_EQ(screen.monthDay.Text(), "04/01");
    EXPECT_EQ(Focused(), &screen.actionButton);
    // 前に挿入 takes the row number only.
    Click(screen.insertAction);
    Click(screen.clearInputButton);
    // Under 前に挿入 a middle click fills only the serial number, leaving the date blank.
    ClickCell(g, kSerNo, 3, ui::MouseButton::Middle);
    EXPECT_EQ(screen.serialNumber.Text(), "3");
    EXPECT_EQ(screen.monthDay.Text(), "");
    EXPECT_EQ(Focused(), &screen.voucherNumber);
}

}  // namespace
}  // namespace screens::testing
