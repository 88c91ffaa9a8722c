/*
 * Builds and shows the other-year window. The constructor creates every control, then lays out the
 * header row, the list and the search group, and wires the events, in that order. Each showing
 * places and sizes the window from the list and the help label under it, refills the year box,
 * clears any half-made mark range and parks the list's selection. With the close box off, closing
 * goes through closeButton, which calls BackToJournal and then hides the form, so it is kept for
 * the next showing.
 */
#include "screens/journal/other_year_screen.h"

#include "screens/common/place.h"
#include "screens/journal/search_target.h"

#include "core/books/era.h"
#include "screens/common/growing_list.h"
#include "screens/journal/other_year_columns.h"

namespace screens {

using namespace other_year_list;

namespace {

// Colors of the form, the search group, the list's fixed cells and the year box.
constexpr ui::Color kFormColor = ui::Rgb(207, 252, 207);
constexpr ui::Color kSearchColor = ui::Rgb(244, 226, 254);
constexpr ui::Color kFixedColor = ui::Rgb(254, 230, 222);
constexpr ui::Color kCream = ui::Rgb(255, 251, 240);

}  // namespace

// Members are built in declaration order; searchGroup is declared before the controls added to it,
// so it already exists when they are added.
OtherYearScreen::OtherYearScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "otherYear"),
      yearLabel(Add<ui::Label>("yearLabel")),
      yearBox(Add<ui::ComboBox>("yearBox")),
      showButton(Add<ui::Button>("showButton")),
      titleYear(Add<ui::Label>("titleYear")),
      titleLabel(Add<ui::Label>("titleLabel")),
      journalList(Add<ui::StringGrid>("journalList")),
      markHelpLabel(Add<ui::Label>("markHelpLabel")),
      firstPageButton(Add<ui::Button>("firstPageButton")),
      lastPageButton(Add<ui::Button>("lastPageButton")),
      leftEdgeButton(Add<ui::Button>("leftEdgeButton")),
      rightPartButton(Add<ui::Button>("rightPartButton")),
      searchGroup(Add<ui::GroupBox>("searchGroup")),
      searchVoucher(searchGroup.Add<ui::RadioButton>("searchVoucher")),
      searchMarkOrMonth(searchGroup.Add<ui::RadioButton>("searchMarkOrMonth")),
      searchCode(searchGroup.Add<ui::RadioButton>("searchCode")),
      searchAmount(searchGroup.Add<ui::RadioButton>("searchAmount")),
      searchDescription(searchGroup.Add<ui::RadioButton>("searchDescription")),
      searchHintPanel(searchGroup.Add<ui::Panel>("searchHintPanel")),
      searchText(searchGroup.Add<ui::ComboBox>("searchText")),
      searchButton(searchGroup.Add<ui::Button>("searchButton")),
      transferButton(Add<ui::Button>("transferButton")),
      closeButton(Add<ui::Button>("closeButton")),
      state_(state) {
    Layout();
    LayoutList();
    LayoutSearch();
    WireEvents();
    // The close box is off so that closing goes through closeButton and its BackToJournal call.
    SetCloseBoxEnabled(false);
}

void OtherYearScreen::Layout() {
    SetColor(kFormColor);
    Place(yearLabel, "年次：", 16, 16, 44, 16);
    yearBox.SetBounds(60, 12, 150, 22);
    yearBox.SetStyle(ui::ComboStyle::DropDownList);
    yearBox.SetColor(kCream);
    Place(showButton, "表 示", 218, 10, 70, 28);
    Place(titleYear, "xxxx年", 300, 14, 124, 20);
    Place(titleLabel, "仕訳日記帳", 428, 14, 100, 20);
    for (ui::Label* l : {&titleYear, &titleLabel}) l->SetBold(true);
    Place(closeButton, "閉じる", 636, 10, 90, 28);
    Place(transferButton, " 仕訳日記帳へ移送 （付箋行）", 496, 50, 230, 30);
    struct Speed {
        ui::Button& button;
        const char* caption;
    } speeds[] = {{firstPageButton, "先頭"},
                  {lastPageButton, "末尾"},
                  {leftEdgeButton, "左端"},
                  {rightPartButton, "右端"}};
    // The speed buttons are 56 wide and step 58, so their left edges fall at 496, 554, 612 and 670
    // with 2 pixels between them.
    int left = 496;
    for (Speed& s : speeds) {
        Place(s.button, s.caption, left, 90, 56, 24);
        s.button.SetStyle(ui::ButtonStyle::Speed);
        left += 58;
    }
}

void OtherYearScreen::LayoutList() {
    ui::StringGrid& g = journalList;
    g.SetSize(kColumns, 2);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    g.SetDefaultRowHeight(18);
    g.SetRowHeight(0, 22);
    // Zero widths hide columns 1, 5, 9 and 13; the hidden columns are set to be skipped, while
    // MarkClick moves the cursor into kHidden directly.
    g.SetColWidths({38, 0, 15, 39, 44, 0, 34, 136, 81, 0, 34, 136, 81, 0, 284});
    g.SetRowCells(0, {"連番", "", "付", "伝票", "月/日", "", "ｺｰﾄﾞ", "借方科目", "借方金額", "",
                      "ｺｰﾄﾞ", "貸方科目", "貸方金額", "", "　　　　摘　要"});
    g.SetScrollBars(ui::ScrollBars::Both);
    g.SetFixedColor(kFixedColor);
    g.SetParkOnExit(true);
    g.SetSkipHiddenColumns(true);
    // 19 rows in view: frame, header, 19 rows of 18 plus their lines, the scroll bar.
    g.SetBounds(16, 124, 710,
                2 * ui::kGridFrame + 23 + kPageRows * 19 + ui::kScrollBarThickness + 2);
    g.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState& state) {
        return DrawListCell(col, row, state);
    };
    // The help label sits 4 pixels under the grid, and FormShow takes the window height from its
    // bottom, so it must stay the lowest control.
    Place(markHelpLabel,
          "↑複数行に付箋を付ける：最初の行でﾏｳｽ左ｸﾘｯｸ,最後の行でﾏｳｽ右ｸﾘｯｸ。消すときも同じ。", 16,
          g.Top() + g.Height() + 4, 710, 16);
}

void OtherYearScreen::LayoutSearch() {
    Place(searchGroup, " 検索 ", 16, 46, 470, 70);
    searchGroup.SetColor(kSearchColor);
    PlaceSearchChoices(
        {searchVoucher, searchMarkOrMonth, searchCode, searchAmount, searchDescription});
    Place(searchHintPanel, "", 10, 42, 100, 22);
    searchHintPanel.SetColor(ui::colors::Yellow);
    searchText.SetBounds(114, 42, 270, 22);
    // The fourteen mark and month items fit in the drop-down without scrolling, and autocomplete
    // is off so typed text is not completed to an item.
    searchText.SetDropDownCount(15);
    searchText.SetAutoComplete(false);
    Place(searchButton, "検 索", 392, 38, 66, 28);
}

void OtherYearScreen::WireEvents() {
    OnShow = [this](ui::Control&) { FormShow(); };
    yearBox.OnChange = [this](ui::Control&) { FocusControl(showButton); };
    showButton.OnClick = [this](ui::Control&) { OnShowClick(); };
    journalList.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { OnListMouseUp(m); };
    journalList.OnMouseWheel = [this](ui::Control&, int notches, ui::Modifiers, bool& handled) {
        ListWheel(notches, handled);
    };
    firstPageButton.OnClick = [this](ui::Control&) { journalList.SetTopRow(1); };
    lastPageButton.OnClick = [this](ui::Control&) { ShowLastPage(); };
    // Column 0 is fixed, so column 1 is the leftmost one that scrolls; 右端 scrolls to kRightPartCol
    // instead.
    leftEdgeButton.OnClick = [this](ui::Control&) { journalList.SetLeftCol(1); };
    rightPartButton.OnClick = [this](ui::Control&) { journalList.SetLeftCol(kRightPartCol); };
    for (ui::RadioButton* rb :
         {&searchVoucher, &searchMarkOrMonth, &searchCode, &searchAmount, &searchDescription})
        rb->OnClick = [this](ui::Control& c) { ChooseSearch(static_cast<SearchKind>(c.Tag())); };
    searchButton.OnClick = [this](ui::Control&) { OnSearchClick(); };
    transferButton.OnClick = [this](ui::Control&) { OnTransferClick(); };
    closeButton.OnClick = [this](ui::Control&) { OnCloseClick(); };
}

void OtherYearScreen::FormShow() {
    SetLeft(170);
    SetTop(40);
    SetCaption("他年次仕訳日記帳(Morvane)");
    // The bottom margin equals showButton's top, 10 pixels, and the width leaves the list's
    // 16-pixel margin on each side: 2 * 16 + 710 = 742.
    SetHeight(markHelpLabel.Top() + markHelpLabel.Height() + showButton.Top());
    SetWidth(2 * journalList.Left() + journalList.Width());
    MakeResizable(*this, journalList);
    // The box is refilled on each showing, so the year that is left out always follows the books
    // open at that moment.
    FillYearBox();
    // A range start kept from an earlier showing would let a right click spread marks from a stale
    // row.
    fusen_start_row_ = 0;
    journalList.ParkSelection();
}

// Every registered year but the open one, as "2015年(平成27)", in the era of that year.
void OtherYearScreen::FillYearBox() {
    std::vector<std::string> items;
    for (const morvane::TYearArray& y : state_.app.YearArray) {
        // The year is Seireki without its first character; OnShowClick takes the first four
        // characters of the chosen item as the year, so each item must begin with it.
        const std::string year = y.Seireki.substr(1);
        if (year != state_.books.TargetYear)
            items.push_back(year + "年(" + morvane::EraYear(std::stoi(year)) + ")");
    }
    yearBox.SetItems(std::move(items));
}

void OtherYearScreen::OnCloseClick() {
    // BackToJournal may be unset; the window is only hidden, so the loaded year and its marks
    // stay.
    if (BackToJournal)
        BackToJournal();
    Hide();
}

}  // namespace screens
