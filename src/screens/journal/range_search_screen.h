#pragma once
// 条件検索: the journal's rows by a date range, an amount range and a text in the
// description or the account names, any of them combined (電子帳簿保存法施行規則5条5項).
// A double click on a row found closes the box and shows that row in the journal.

#include <vector>

#include "core/books/books.h"
#include "screens/common/report_grid_view.h"
#include "ui/ui.h"

namespace screens {

class RangeSearchScreen : public ui::Form {
  public:
    RangeSearchScreen(ui::Application& app, const morvane::Books& books);

    ui::Label& dayLabel;  // 月/日
    ui::Edit& fromDay;
    ui::Label& dayToLabel;
    ui::Edit& toDay;
    ui::Label& amountLabel;  // 金額
    ui::Edit& minAmount;
    ui::Label& amountToLabel;
    ui::Edit& maxAmount;
    ui::Label& textLabel;  // 摘要・科目
    ui::Edit& searchText;
    ui::Button& searchButton;  // 検 索
    ui::Label& countLabel;     // n 件
    ui::StringGrid& foundGrid;
    ui::Button& closeButton;  // 戻 る

    // The journal row (1-based) chosen by a double click; 0 when none was.
    int ChosenRow() const { return chosen_; }

  private:
    void OnSearchClick();
    void OnFoundMouseUp(const ui::MouseInfo& m);

    const morvane::Books& books_;
    std::vector<int> rows_;
    int chosen_ = 0;
    ReportGridView view_;
};

}  // namespace screens
