#pragma once
// 他年次仕訳日記帳: another registered year's journal, read only. Rows marked with
// sticky marks go in a run to the journal's input row, one row per action there.
// Lives for the whole run; shown beside the journal and hidden.

#include <functional>
#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/engine/other_year.h"
#include "screens/common/program_state.h"
#include "screens/journal/journal_screen.h"
#include "ui/ui.h"

namespace screens {

class OtherYearScreen : public ui::Form {
  public:
    OtherYearScreen(ui::Application& app, ProgramState& state);

    // Set by the shell: the first row of a run goes into the journal's input row,
    // the others wait for the journal's next actions.
    std::function<void(std::vector<morvane::TSwkArray>)> Transfer;
    // Set by the shell: the journal takes the focus back when this window closes.
    std::function<void()> BackToJournal;

    // Rows read from the other year's journal (OtherSwkCount).
    int OtherSwkCount() const { return rows_.SwkCount; }
    const std::vector<morvane::TUseCodeArray>& UseCodeArray() const { return use_codes_; }
    const std::string& OtherYearDir() const { return other_year_dir_; }

    ui::Label& yearLabel;  // 年次：
    ui::ComboBox& yearBox;
    ui::Button& showButton;  // 表 示
    ui::Label& titleYear;    // the chosen item
    ui::Label& titleLabel;   // 仕訳日記帳
    ui::StringGrid& journalList;
    ui::Label& markHelpLabel;
    ui::Button& firstPageButton;  // 先頭
    ui::Button& lastPageButton;   // 末尾
    ui::Button& leftEdgeButton;   // 左端
    ui::Button& rightPartButton;  // 右端
    ui::GroupBox& searchGroup;    // 検索
    ui::RadioButton& searchVoucher;
    ui::RadioButton& searchMarkOrMonth;
    ui::RadioButton& searchCode;
    ui::RadioButton& searchAmount;
    ui::RadioButton& searchDescription;
    ui::Panel& searchHintPanel;
    ui::ComboBox& searchText;
    ui::Button& searchButton;
    ui::Button& transferButton;  // 仕訳日記帳へ移送 （付箋行）
    ui::Button& closeButton;     // 閉じる

  private:
    // Layout and showing (other_year_screen.cpp).
    void Layout();
    void LayoutList();
    void LayoutSearch();
    void WireEvents();
    void FormShow();
    void FillYearBox();
    void OnCloseClick();

    // The list (other_year_list.cpp).
    void OnShowClick();
    void FillList(const morvane::OtherYearJournal& journal);
    void OnListMouseUp(const ui::MouseInfo& mouse);
    void SetMark(int row, const std::string& mark);
    void MarkClick(int row, ui::MouseButton button);
    void JumpFusen(bool forward);
    void OnTransferClick();
    void ShowLastPage();
    void ListWheel(int notches, bool& handled);
    ui::CellStyle DrawListCell(int col, int row, const ui::CellState& state) const;

    // Search (other_year_search.cpp).
    SearchKind SearchChoice() const;
    void ChooseSearch(SearchKind kind);
    void OnSearchClick();

    ProgramState& state_;
    morvane::Books rows_;  // the other year's rows only; Fusen holds this window's marks
    std::vector<morvane::TUseCodeArray> use_codes_;
    std::string other_year_dir_;
    int other_find_row_ = 0;
    int fusen_start_row_ = 0;
    std::string fusen_start_mark_;
};

}  // namespace screens
