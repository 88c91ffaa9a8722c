#pragma once
// A report grid on screen: the cells come from a core builder's ReportGrid,
// and every report screen draws them the same way (headers centred, names on
// the left, amounts on the right and red when negative).

#include "core/reports/report_grid.h"
#include "ui/ui.h"

namespace screens {

class ReportGridView {
  public:
    // Takes over the grid's drawing.
    explicit ReportGridView(ui::StringGrid& grid);

    // Copies every cell of the report; the grid takes its row and column counts.
    void Show(morvane::ReportGrid report);
    // Empties the amount cells and keeps the names and the headers.
    void ClearAmounts();
    const morvane::ReportGrid& Shown() const { return shown_; }

    ui::CellStyle Style(int col, int row) const;

  private:
    ui::StringGrid& grid_;
    morvane::ReportGrid shown_;
};

}  // namespace screens
