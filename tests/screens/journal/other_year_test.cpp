// 他年次仕訳日記帳: another year's journal read only, its sticky marks, the transfer of
// a marked run into the journal, the search, the jumps and an older file layout.

#include "screens/journal/other_year_screen.h"
#include "screens/journal/search_target.h"

#include <filesystem>

#include "core/books/ctrl_file.h"
#include "core/books/file_ops.h"
#include "core/books/swk_file.h"
#include "core/books/year_folders.h"
#include "core/engine/open_year.h"
#include "core/engine/recount.h"
#include "journal_fixture.h"
#include "screens/journal/other_year_columns.h"

namespace screens::testing {
namespace {

namespace fs = std::filesystem;
namespace col = other_year_list;

// Expected dialog texts used by more than one test: no journal in the chosen year, and the note
// shown after a transfer.
const char* kNoJournal = "仕訳日記帳はありません。\n画面を閉じてください。";
const char* kSent = " 転送しました。\n「閉じる」ﾎﾞﾀﾝから「仕訳日記帳」へいきます";

class OtherYearTest : public JournalTest {
  protected:
    // The open year's folder is created so the folder scan sees 2016; the two callbacks tie the
    // other-year screen to the journal, one to start a transfer and one to put the focus back on
    // the voucher number.
    OtherYearTest() {
        fs::create_directories(fs::path(DataRoot()) / "Y2016");
        other.Transfer = [this](std::vector<morvane::TSwkArray> rows) {
            screen.StartOtherYearTransfer(std::move(rows));
        };
        other.BackToJournal = [this] { screen.FocusControl(screen.voucherNumber); };
    }
    std::string DataRoot() const { return state.app.DataRoot; }

    // 2015 saved with the journal's chart: rows "row1".."rowN", every third one
    // paid in from 111 instead of cash, amounts growing by 1,000.
    void SaveOtherYear(int n, const std::string& year = "2015") {
        // The other year is built with the same chart as the open year, so codes and names match
        // on both screens.
        morvane::Books b = morvane::testing::MakeYearBooks(DataRoot(), year);
        morvane::testing::SetChart(b, Chart());
        b.SwkFileVer = "2";
        std::vector<morvane::TSwkArray> rows;
        for (int i = 1; i <= n; ++i) {
            // The amount is i thousand with commas: i = 3 gives "3,000".
            const std::string amount = morvane::RightAlignComma(std::to_string(i * 1000), 0);
            // The day is i % 28 + 1, zero padded while i % 28 is below 9: i = 3 gives "04/04", and
            // every third row is paid in from 111.
            rows.push_back(
                Row("04/" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1),
                    i % 3 == 0 ? "111" : "100", amount, "700", amount, "row" + std::to_string(i)));
            rows.back().DenNo = std::to_string(i);
            rows.back().KariName = i % 3 == 0 ? "みなと銀行" : "現　金";
            rows.back().KasiName = "賃貸料";
            rows.back().Fusen = i == 1 ? "x" : "";  // a mark of that year is not shown
        }
        morvane::testing::SetJournal(b, rows);
        // The year's folder is created before the journal is written.
        morvane::ForceFileDir(b.SwkFile);
        morvane::WriteSwkFile(b);
        morvane::SilentMessages quiet;
        // The totals are recounted from the written journal before the control file is saved, so
        // the saved year is consistent.
        morvane::RecountTotals(b, quiet, morvane::RecountMode::AfterCarryOver);
        morvane::WriteCtrlFile(b);
    }
    // The screen shown and the year of `item` loaded from the year box.
    void ShowYear(const std::string& item) {
        // The year folders are scanned again so that a year saved after the fixture was built
        // appears in the year box.
        state.app.YearArray = morvane::ScanYearFolders(DataRoot());
        Open();
        other.Show();
        const auto& items = other.yearBox.Items();
        const auto at = std::find(items.begin(), items.end(), item);
        // A missing item fails the test here and names it, instead of selecting a wrong index.
        ASSERT_NE(at, items.end()) << item;
        SelectItem(other.yearBox, static_cast<int>(at - items.begin()));
        Click(other.showButton);
    }
    std::string OtherCell(int c, int r) { return other.journalList.Cell(c, r); }
    std::vector<int> MarkedRows() {
        std::vector<int> rows;
        // Row 0 is the header, and rows 1 to RowCount - 1 are the journal rows.
        for (int r = 1; r < other.journalList.RowCount(); ++r)
            if (OtherCell(col::kFusen, r) == "v")
                rows.push_back(r);
        return rows;
    }
    // The left click starts a range on the first row and the right click on the last row spreads
    // the first row's new state over the whole range.
    void Mark(int first, int last) {
        ClickCell(other.journalList, col::kFusen, first);
        ClickCell(other.journalList, col::kFusen, last, ui::MouseButton::Right);
    }

    // The other-year screen shares the app and state with the journal screen, so a transfer lands
    // in the open year's books.
    OtherYearScreen other{app, state};
};

TEST_F(OtherYearTest, TheYearBoxLeavesOutTheOpenYearAndShowLoadsTheChosenYear) {
    SaveOtherYear(12);
    fs::create_directories(fs::path(DataRoot()) / "Y2014");
    fs::create_directories(fs::path(DataRoot()) / "Y2019");
    state.app.YearArray = morvane::ScanYearFolders(DataRoot());
    // Open year 2016 is left out of the year box, even though its folder exists.
    Open();
    other.Show();
    EXPECT_EQ(other.Caption(), "他年次仕訳日記帳(Morvane)");
    EXPECT_EQ(other.yearBox.Items(),
              (std::vector<std::string>{"2014年(平成26)", "2015年(平成27)", "2019年(令和元)"}));
    // Show with no year chosen only gives an info dialog.
    app.Dialogs().ExpectInfo("年次の指定がありません");
    Click(other.showButton);

    SelectItem(other.yearBox, 1);
    // Choosing a year moves the focus to the show button.
    EXPECT_EQ(other.Focused(), &other.showButton);
    Click(other.showButton);
    EXPECT_EQ(other.titleYear.Caption(), "2015年(平成27)");
    EXPECT_EQ(other.OtherSwkCount(), 12);
    // Twelve rows plus the header row make 13.
    EXPECT_EQ(other.journalList.RowCount(), 13);
    const std::vector<std::string> row3 = {"3",   "",       "",           "3",     "04/04",
                                           "",    "111",    "みなと銀行", "3,000", "",
                                           "700", "賃貸料", "3,000",      "",      "row3"};
    for (int c = 0; c < col::kColumns; ++c) EXPECT_EQ(OtherCell(c, 3), row3[c]) << "column " << c;
    // The mark saved on row 1 of the other year is not carried into the list.
    EXPECT_EQ(OtherCell(col::kFusen, 1), "");
    EXPECT_EQ(
        other.UseCodeArray(),
        (std::vector<morvane::TUseCodeArray>{
            {"100 ", "現　金"}, {"110 ", "普通預金"}, {"111 ", "みなと銀行"}, {"700 ", "賃貸料"}}));
    EXPECT_EQ(other.OtherYearDir(), DataRoot() + "/Y2015");

    // 2014 has no journal: the list stays; an empty journal leaves one empty row.
    SelectItem(other.yearBox, 0);
    // The 2014 folder has no journal file, so the list keeps showing 2015 after the dialog.
    app.Dialogs().ExpectInfo(kNoJournal);
    Click(other.showButton);
    EXPECT_EQ(other.OtherSwkCount(), 12);
    EXPECT_EQ(OtherCell(col::kComnt, 12), "row12");
    EXPECT_EQ(other.titleYear.Caption(), "2015年(平成27)");
    // An empty journal file still gives the dialog, but it replaces the list with a header and one
    // blank row.
    morvane::testing::WriteBytes(DataRoot() + "/Y2014/Siwake.txt", "");
    app.Dialogs().ExpectInfo(kNoJournal);
    Click(other.showButton);
    EXPECT_EQ(other.OtherSwkCount(), 0);
    EXPECT_EQ(other.journalList.RowCount(), 2);
    EXPECT_EQ(OtherCell(col::kComnt, 1), "");
    // Nothing of the open year changed.
    EXPECT_EQ(books().SwkCount, 0);
    EXPECT_EQ(books().TargetYear, "2016");
}

TEST_F(OtherYearTest, TheWindowGrowsWithItsList) {
    Open();
    other.Show();
    const int fit = other.journalList.RowsThatFit();
    const int closeTop = other.closeButton.Top();
    // Growing the window by 95 pixels makes room for 5 more rows, one row every 19 pixels, and the
    // close button moves down with it.
    other.UserResize(other.Width() + 50, other.Height() + 5 * 19);
    EXPECT_EQ(other.journalList.RowsThatFit(), fit + 5);
    EXPECT_GE(other.closeButton.Top(), closeTop);
    EXPECT_TRUE(other.Resizable());
}

TEST_F(OtherYearTest, LeftClickStartsARangeAndRightClickSpreadsItsMark) {
    SaveOtherYear(12);
    ShowYear("2015年(平成27)");
    Mark(5, 9);
    EXPECT_EQ(MarkedRows(), (std::vector<int>{5, 6, 7, 8, 9}));
    // After a mark click the cursor is moved to the hidden column, so no visible cell stays
    // selected.
    EXPECT_EQ(other.journalList.Col(), col::kHidden);
    // Upwards as well.
    Mark(11, 10);
    // A range also works upwards: 11 then 10 marks both.
    EXPECT_EQ(MarkedRows(), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    // A left click on a marked row clears it; a right click then clears the range.
    ClickCell(other.journalList, col::kFusen, 7);
    // The left click on marked row 7 clears it and starts a range with the cleared state.
    EXPECT_EQ(MarkedRows(), (std::vector<int>{5, 6, 8, 9, 10, 11}));
    // The right click spreads that cleared state over rows 3 to 7, which takes 5 and 6 off and
    // leaves 8 to 11.
    ClickCell(other.journalList, col::kFusen, 3, ui::MouseButton::Right);
    EXPECT_EQ(MarkedRows(), (std::vector<int>{8, 9, 10, 11}));
    // A right click without a started range toggles like a left one.
    ClickCell(other.journalList, col::kFusen, 1, ui::MouseButton::Right);
    // The previous right click ended the range, so this one toggles row 1 on by itself.
    EXPECT_EQ(MarkedRows(), (std::vector<int>{1, 8, 9, 10, 11}));
    // Any column of a row takes the clicks; a new load starts without marks.
    ClickCell(other.journalList, col::kComnt, 2);
    // A left click on the comment column of row 2 starts a range that a right click on another
    // column of row 4 finishes, marking 2 to 4.
    ClickCell(other.journalList, col::kKariName, 4, ui::MouseButton::Right);
    EXPECT_EQ(MarkedRows(), (std::vector<int>{1, 2, 3, 4, 8, 9, 10, 11}));
    EXPECT_EQ(other.journalList.Col(), col::kHidden);
    // Showing the year again reloads the list and drops every mark.
    Click(other.showButton);
    EXPECT_TRUE(MarkedRows().empty());
}

TEST_F(OtherYearTest, AMarkedRunArrivesInTheJournalOneRowPerAction) {
    SaveOtherYear(12);
    ShowYear("2015年(平成27)");
    app.Dialogs().ExpectInfo("付箋行がありません");
    // A transfer with no marked row is refused with an info dialog.
    Click(other.transferButton);
    Mark(5, 9);
    // Row 11 is marked apart from the run 5 to 9.
    ClickCell(other.journalList, col::kFusen, 11);  // after a gap: not sent
    // The journal is put on its new action before the transfer.
    Click(screen.newAction);
    app.Dialogs().ExpectInfo(kSent);
    Click(other.transferButton);
    EXPECT_TRUE(other.Visible());
    // Sending the run leaves the marks in place, row 11 included.
    EXPECT_EQ(MarkedRows(), (std::vector<int>{5, 6, 7, 8, 9, 11}));
    EXPECT_EQ(state.app.TensoKind, 'T');
    // Five rows are sent: the first is loaded into the entry fields at once and 4 are left.
    EXPECT_EQ(screen.transferLeft.Text(), "4");
    EXPECT_EQ(screen.debitCode.Text(), "100");
    EXPECT_EQ(screen.debitName.Text(), "現　金");
    EXPECT_EQ(screen.debitAmount.Text(), "5,000");
    EXPECT_EQ(screen.creditCode.Text(), "700");
    EXPECT_EQ(screen.creditAmount.Text(), "5,000");
    EXPECT_EQ(screen.description.Text(), "row5");
    EXPECT_EQ(screen.voucherNumber.Text(), "");  // voucher and date are not sent
    EXPECT_EQ(screen.monthDay.Text(), "");

    Click(other.closeButton);
    EXPECT_FALSE(other.Visible());
    EXPECT_EQ(screen.Focused(), &screen.voucherNumber);
    // Each action click enters the loaded row and loads the next, so the count left falls 3, 2, 1,
    // 0; after row 9 it is blank and the end dialog appears.
    for (int row = 5; row <= 9; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(screen.description.Text(), "row" + std::to_string(row));
        // A date is typed for every row, because dates are not sent.
        screen.monthDay.SetText("01/10");
        if (row == 9)
            app.Dialogs().ExpectInfo("他年次の仕訳日記帳からの転送は\nすべて終りました");
        Click(screen.actionButton);
        EXPECT_EQ(screen.transferLeft.Text(), row == 9 ? "" : std::to_string(9 - row - 1));
    }
    ASSERT_EQ(books().SwkCount, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(books().SwkArray[i].Comnt, "row" + std::to_string(i + 5));
        EXPECT_EQ(books().SwkArray[i].KariKin,
                  morvane::RightAlignComma(std::to_string((i + 5) * 1000), 0));
    }
    // Row 9 is a multiple of three, so it was paid in from 111.
    EXPECT_EQ(books().SwkArray[4].KariCode, "111");  // row 9 was paid in from 111
}

TEST_F(OtherYearTest, OnlyTheFirstRunIsSentAndANewTransferReplacesAPendingOne) {
    SaveOtherYear(12);
    ShowYear("2015年(平成27)");
    // Rows 5, 6 and 9 are marked one by one, which makes two runs: 5 to 6 and row 9.
    for (int row : {5, 6, 9}) ClickCell(other.journalList, col::kFusen, row);
    app.Dialogs().ExpectInfo(kSent);
    Click(other.transferButton);
    // Only the first run is sent: row 5 is loaded and row 6 waits in TensoArray.
    EXPECT_EQ(screen.transferLeft.Text(), "1");
    EXPECT_EQ(state.app.TensoArray.size(), 1u);
    EXPECT_EQ(state.app.TensoArray[0].Comnt, "row6");
    // Rows 5 and 6 unmarked: the next run is row 9 alone.
    Mark(5, 6);
    EXPECT_EQ(MarkedRows(), (std::vector<int>{9}));
    app.Dialogs().ExpectInfo(kSent);
    Click(other.transferButton);
    // Row 9 replaces the pending row 6, and the queue is empty once it is loaded.
    EXPECT_EQ(screen.transferLeft.Text(), "0");
    EXPECT_EQ(screen.description.Text(), "row9");
    EXPECT_TRUE(state.app.TensoArray.empty());
}

TEST_F(OtherYearTest, SearchOverTheOtherYearsList) {
    SaveOtherYear(40);
    ShowYear("2015年(平成27)");
    // Search refuses until a search kind is chosen.
    app.Dialogs().ExpectInfo("検索項目選択ﾎﾞﾀﾝがﾁｪｯｸされていません");
    Click(other.searchButton);

    Click(other.searchCode);
    EXPECT_EQ(other.searchHintPanel.Caption(), "▼で選びます");
    EXPECT_EQ(other.searchText.Items(),
              (std::vector<std::string>{"100  現　金", "110  普通預金", " 111  みなと銀行",
                                        "700  賃貸料"}));
    // 111 is on the debit side of every third row; 700 on the credit side of all.
    SelectItem(other.searchText, 2);
    // Item 2 is 111, on the debit side of every third row, so the hits are 3 and then 6.
    Click(other.searchButton);
    EXPECT_EQ(other.journalList.TopRow(), 3);
    Click(other.searchButton);
    EXPECT_EQ(other.journalList.TopRow(), 6);
    for (int row : {3, 6}) {
        SCOPED_TRACE(row);
        const bool found = row == 6;
        // Only the latest hit, row 6, carries the found-row colour; row 3 loses it.
        EXPECT_EQ(other.journalList.StyleAt(col::kComnt, row).background == kFoundRowColor, found);
    }
    SelectItem(other.searchText, 3);
    Click(other.searchButton);
    // Searching for 700 starts below the last hit at 6, so it finds 7 and not 1.
    EXPECT_EQ(other.journalList.TopRow(), 7);  // goes on from below the last hit

    Click(other.searchAmount);
    EXPECT_EQ(other.searchHintPanel.Caption(), "右に入力します");
    // Switching to the amount search clears the text.
    EXPECT_EQ(other.searchText.Text(), "");
    other.searchText.SetText("21000");
    other.journalList.SetTopRow(1);
    Click(other.searchButton);
    // The amount is reformatted with commas before the search, and row 21 holds 21,000 since row i
    // holds i thousand.
    EXPECT_EQ(other.searchText.Text(), "21,000");
    EXPECT_EQ(other.journalList.TopRow(), 21);
    other.searchText.SetText("12a");
    app.Dialogs().ExpectInfo("数字ではありません");
    Click(other.searchButton);

    Click(other.searchVoucher);
    other.searchText.SetText("12345");
    // A voucher number longer than four digits is refused, and the focus goes back to the text.
    app.Dialogs().ExpectInfo("長さが4桁を越えています");
    Click(other.searchButton);
    EXPECT_EQ(other.Focused(), &other.searchText);

    // An empty description and a text that is no month are simply not found.
    Click(other.searchDescription);
    // The description search switches the text box to hiragana input.
    EXPECT_EQ(other.searchText.ImeMode(), ui::ImeMode::Hiragana);
    // An empty description is searched like any text and simply not found.
    app.Dialogs().ExpectInfo("「」はありません");
    Click(other.searchButton);
    other.searchText.SetText("row33");
    other.journalList.SetTopRow(1);
    Click(other.searchButton);
    EXPECT_EQ(other.journalList.TopRow(), 33);

    Click(other.searchMarkOrMonth);
    // The mark-or-month search offers a fixed list of 14 items.
    EXPECT_EQ(other.searchText.Items().size(), 14u);
    other.searchText.SetText("ほげ");
    app.Dialogs().ExpectInfo("「ほげ月」はありません");
    Click(other.searchButton);
    other.journalList.SetTopRow(20);
    // Row 25 is scrolled to the top before it is clicked, so it is on screen; then the view goes
    // back to the top.
    ClickCell(other.journalList, col::kFusen, 25);
    other.journalList.SetTopRow(1);
    SelectItem(other.searchText, 0);
    Click(other.searchButton);
    // The first item leads to the marked row 25.
    EXPECT_EQ(other.journalList.TopRow(), 25);
}

TEST_F(OtherYearTest, JumpsToMarksPagesAndTheWheel) {
    SaveOtherYear(19);
    ShowYear("2015年(平成27)");
    ClickCell(other.journalList, col::kFusen, 10);
    // The click is on header row 0, and with only 19 journal lines the list does not jump.
    ClickCell(other.journalList, 2, 0);  // 19 lines: no jumps
    EXPECT_EQ(other.journalList.TopRow(), 1);
    // The list already starts at row 1, so the wheel cannot scroll it further.
    Wheel(other.journalList, -1);
    EXPECT_EQ(other.journalList.TopRow(), 1);

    SaveOtherYear(80);
    Click(other.showButton);
    // With 80 rows the list shows a full page of kPageRows rows.
    EXPECT_EQ(other.journalList.VisibleRowCount(), col::kPageRows);
    for (int row : {10, 50}) {
        other.journalList.SetTopRow(row);
        ClickCell(other.journalList, col::kFusen, row);
    }
    other.journalList.SetTopRow(1);
    // A left click on the mark column's header jumps forward to the next marked row: 10, then 50,
    // then a dialog that there is none further on.
    ClickCell(other.journalList, col::kFusen, 0);
    EXPECT_EQ(other.journalList.TopRow(), 10);
    ClickCell(other.journalList, col::kFusen, 0);
    EXPECT_EQ(other.journalList.TopRow(), 50);
    app.Dialogs().ExpectInfo("付箋はこれより後方にはありません");
    ClickCell(other.journalList, col::kFusen, 0);
    // A right click on the header jumps back to the previous marked row, from 50 to 10.
    ClickCell(other.journalList, col::kFusen, 0, ui::MouseButton::Right);
    EXPECT_EQ(other.journalList.TopRow(), 10);
    other.journalList.SetTopRow(15);  // the backward jump needs a top row past 20
    ClickCell(other.journalList, col::kFusen, 0, ui::MouseButton::Right);
    EXPECT_EQ(other.journalList.TopRow(), 15);
    other.journalList.SetTopRow(10);
    // Clicking marked row 10 clears it, so from 40 there is no earlier mark left.
    ClickCell(other.journalList, col::kFusen, 10);  // unmarked
    other.journalList.SetTopRow(40);
    app.Dialogs().ExpectInfo("付箋はこれより前方にはありません");
    ClickCell(other.journalList, col::kFusen, 0, ui::MouseButton::Right);

    Click(other.lastPageButton);
    // 80 rows plus the header make 81, and the last page starts 19 rows from the end, at 62.
    EXPECT_EQ(other.journalList.TopRow(), 81 - 19);
    Wheel(other.journalList, -1);
    EXPECT_EQ(other.journalList.TopRow(), 62);
    // A positive wheel step scrolls up one row, 62 to 60 for two steps, while a negative one
    // cannot pass the last page.
    Wheel(other.journalList, 2);
    EXPECT_EQ(other.journalList.TopRow(), 60);
    Click(other.firstPageButton);
    EXPECT_EQ(other.journalList.TopRow(), 1);
    Wheel(other.journalList, 1);
    EXPECT_EQ(other.journalList.TopRow(), 1);
    Click(other.rightPartButton);
    EXPECT_EQ(other.journalList.LeftCol(), col::kRightPartCol);
    Click(other.leftEdgeButton);
    EXPECT_EQ(other.journalList.LeftCol(), 1);
}

// A year kept in the older file layout shows its fields in their own columns.
TEST_F(OtherYearTest, AYearInTheOlderLayoutIsShownAsTheCurrentLayoutWouldBe) {
    // The fixture year in the older layout is copied into the data root, where the year scan finds
    // it.
    fs::copy(std::string(MORVANE_FIXTURES) + "/old", DataRoot(), fs::copy_options::recursive);
    ShowYear("2015年(平成27)");
    // The same year as the program rewrites it in the current layout.
    const std::string convertedRoot = root.File("converted");
    fs::copy(std::string(MORVANE_FIXTURES) + "/old-converted", convertedRoot,
             fs::copy_options::recursive);
    morvane::Books converted;
    morvane::testing::RecordingMessages quiet;
    // The same year in its rewritten form is loaded with the ordinary loader, as the reference for
    // each cell.
    morvane::LoadYearBooks(converted, convertedRoot, "2015", false, quiet);
    ASSERT_GT(converted.SwkCount, 0);
    ASSERT_EQ(other.OtherSwkCount(), converted.SwkCount);
    for (int r = 1; r <= converted.SwkCount; ++r) {
        const morvane::TSwkArray& row = converted.SwkArray[r - 1];
        SCOPED_TRACE(r);
        EXPECT_EQ(OtherCell(col::kSerNo, r), row.SerNo);
        EXPECT_EQ(OtherCell(col::kMonDay, r), row.MonDay);
        EXPECT_EQ(OtherCell(col::kKariCode, r), row.KariCode);
        EXPECT_EQ(OtherCell(col::kKariKin, r), row.KariKin);
        EXPECT_EQ(OtherCell(col::kKasiCode, r), row.KasiCode);
        EXPECT_EQ(OtherCell(col::kKasiName, r), row.KasiName);
        EXPECT_EQ(OtherCell(col::kKasiKin, r), row.KasiKin);
        EXPECT_EQ(OtherCell(col::kComnt, r), row.Comnt);
    }
    // The other year's files are only read.
    EXPECT_EQ(morvane::testing::ReadBytes(DataRoot() + "/Y2015/Siwake.txt"),
              morvane::testing::ReadBytes(std::string(MORVANE_FIXTURES) + "/old/Y2015/Siwake.txt"));
}

// A damaged journal of the other year is told; the list shows what it showed.
TEST_F(OtherYearTest, AnUnreadableYearIsToldAndTheListStays) {
    SaveOtherYear(12);
    // A second year, 2014, is saved so that it can be damaged without touching the year on screen.
    SaveOtherYear(5, "2014");
    ShowYear("2015年(平成27)");
    ClickCell(other.journalList, col::kFusen, 4);
    const std::string path = DataRoot() + "/Y2014/Siwake.txt";
    std::string bytes = morvane::testing::ReadBytes(path);
    // Row 3's amount is stored without a comma, so the find hits it, and one digit becomes a
    // letter, which makes the file unreadable.
    bytes.replace(bytes.find(",3000,"), 6, ",3O00,");
    morvane::testing::WriteBytes(path, bytes);
    std::string error;
    // The reader's own message is caught first, so the dialog can be expected with exactly that
    // text.
    try {
        morvane::ReadOtherYearJournal(DataRoot(), "2014");
    } catch (const std::exception& e) {
        error = e.what();
    }
    ASSERT_NE(error.find("Siwake.txt"), std::string::npos) << error;
    SelectItem(other.yearBox, 0);
    app.Dialogs().ExpectError(error);
    Click(other.showButton);
    // After the error the list, its title and its mark on row 4 are those of 2015.
    EXPECT_EQ(other.titleYear.Caption(), "2015年(平成27)");
    EXPECT_EQ(other.OtherSwkCount(), 12);
    EXPECT_EQ(OtherCell(col::kComnt, 12), "row12");
    EXPECT_EQ(MarkedRows(), (std::vector<int>{4}));
}

// Arrow keys step over the hidden columns; leaving the list parks its selection.
TEST_F(OtherYearTest, ArrowKeysSkipTheHiddenColumnsAndTheSelectionIsParked) {
    SaveOtherYear(30);
    ShowYear("2015年(平成27)");
    ui::StringGrid& g = other.journalList;
    Focus(g);
    g.SetSelection(col::kFusen, 3);
    // Left from the mark column stays there, since nothing visible lies before it.
    PressKey(g, ui::Key::Left);
    EXPECT_EQ(g.Col(), col::kFusen);
    g.SetSelection(col::kMonDay, 3);
    // Right from the date skips the hidden columns and lands on the debit code; from the credit
    // amount it lands on the comment.
    PressKey(g, ui::Key::Right);
    EXPECT_EQ(g.Col(), col::kKariCode);
    g.SetSelection(col::kKasiKin, 3);
    PressKey(g, ui::Key::Right);
    EXPECT_EQ(g.Col(), col::kComnt);
    g.SetTopRow(5);
    Focus(other.searchButton);
    // When the focus leaves the list, the cursor is parked on the hidden column at the top row, 5,
    // and not on row 3 where it was.
    EXPECT_EQ(g.Col(), col::kHidden);
    EXPECT_EQ(g.Row(), 5);
}

}  // namespace
}  // namespace screens::testing
