#pragma once
// 仕訳の修正履歴: every change of the journal as the history keeps it (電子帳簿保存法
// 施行規則5条5項), the saved entries and those the next save writes, narrowed by the
// dates they were made and by a row number.

#include <vector>

#include "core/books/books.h"
#include "core/reports/history_rows.h"
#include "screens/common/report_grid_view.h"
#include "ui/ui.h"

namespace screens {

class HistoryScreen : public ui::Form {
  public:
    HistoryScreen(ui::Application& app, const morvane::Books& books);

    ui::Label& fromLabel;  // 変更日
    ui::Edit& fromDate;    // yyyy/mm/dd
    ui::Label& toLabel;    // ～
    ui::Edit& toDate;
    ui::Label& rowLabel;  // 連番
    ui::Edit& rowNumber;
    ui::Button& showButton;        // 表 示
    ui::Button& sinceFiledButton;  // 申告後の変更
    ui::Label& countLabel;         // n 件
    ui::StringGrid& historyGrid;
    ui::Button& closeButton;  // 戻 る

  private:
    void OnShowClick();
    void OnSinceFiledClick();
    void ShowEntries(const morvane::LogFilter& filter);

    std::vector<morvane::LogEntry> entries_;
    ReportGridView view_;
};

}  // namespace screens
