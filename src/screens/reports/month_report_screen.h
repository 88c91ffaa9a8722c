#pragma once
// What the statement, trial-balance and monthly-list screens share: the month
// box, 表示 with the figures up to the chosen month, the journal-progress text,
// and ＣＳＶ出力, enabled only between a display and the next change of month,
// showing or export, so a file always holds the month named in it.

#include <optional>

#include "core/books/messages.h"
#include "core/reports/month_choice.h"
#include "core/reports/print_file.h"
#include "core/reports/report_grid.h"
#include "screens/common/program_state.h"
#include "screens/common/report_grid_view.h"
#include "ui/ui.h"

namespace screens {

class MonthReportScreen : public ui::Form {
  public:
    // What differs between the screens: the form, its captions and the core
    // builders of the report.
    struct Report {
        const char* form;
        const char* caption;  // before the year title
        const char* displayCaption;
        // The grid on showing.
        morvane::ReportGrid (*start)(const morvane::Books& books);
        // The figures up to the month; nothing when there is nothing to show.
        std::optional<morvane::ReportGrid> (*build)(const morvane::Books& books,
                                                    morvane::Messages& messages,
                                                    const morvane::MonthChoice& month);
        morvane::PrintFile (*file)(const morvane::Books& books, const morvane::ReportGrid& grid,
                                   const morvane::MonthChoice& month);
    };

    ui::Label& monthCaption;  // 表示月：
    ui::ComboBox& monthBox;
    ui::Button& displayButton;
    ui::Label& extentLabel;  // how far the journal is filled in
    ui::Label& monthLabel;   // the month shown
    ui::Label& titleLabel;
    ui::StringGrid& reportGrid;
    ui::GroupBox& printBox;  // 印刷用
    ui::Button& csvButton;   // ＣＳＶ出力
    ui::Button& menuButton;  // メニューへ

  protected:
    MonthReportScreen(ui::Application& app, ProgramState& state, const Report& report);

    // A new month empties the figures shown.
    virtual void MonthChangedGrid() = 0;
    // ReportMonth of the choice: the statements count the year as 0, the lists as 13.
    virtual int ReportMonthOf(const morvane::MonthChoice& month) const = 0;
    // After showing and after a display (scroll positions).
    virtual void AfterShow() {}
    virtual void AfterDisplay() {}

    // The month box, 表示 and the two labels in a row; the print group and
    // メニューへ in a row below the grid; the form fitted around them.
    void PlaceTopRow(int top);
    void PlaceBottomRow(int top, int csvLeft, int menuLeft);
    void FitForm(int right, int bottom);

    // The report's grid as on showing.
    void ShowStartGrid();

    ProgramState& state_;
    ReportGridView view_;

  private:
    void FormShow();
    void MonthChanged();
    void DisplayClick();
    void CsvClick();

    Report report_;
    morvane::MonthChoice shown_;
};

}  // namespace screens
