/*
 * Shows the books' candidate lines in a three-column grid and hands a chosen name to OnTake. Each
 * line is split as CSV: field 1 becomes column 1 and field 2 column 2. A line with an empty field
 * 1 becomes a heading row marked "****", which cannot be taken. Each show moves the form and
 * refills the grid. A right click or double click on any other row passes the trimmed text on and
 * closes the list.
 */
#include "screens/settings/candidate_screen.h"

#include <algorithm>

#include "core/books/text_fields.h"

namespace screens {

namespace {

constexpr int kRowsInView = 12;
constexpr int kRowHeight = 18;
constexpr const char* kHeadingMark = "****";

}  // namespace

CandidateScreen::CandidateScreen(ui::Application& app, const morvane::Books& books)
    : ui::Form(app, "candidates"),
      listLabel(Add<ui::Label>("listLabel")),
      candidateGrid(Add<ui::StringGrid>("candidateGrid")),
      closeButton(Add<ui::Button>("closeButton")),
      books_(books) {
    SetCaption("科目候補");
    SetColor(ui::Rgb(211, 249, 254));
    listLabel.SetCaption("科目候補一覧：");
    listLabel.SetBounds(10, 8, 120, 18);
    const std::vector<int> widths = {0, 35, 133};
    candidateGrid.SetSize(3, 1);
    candidateGrid.SetFixedRows(0);
    candidateGrid.SetFixedCols(0);
    candidateGrid.SetColWidths(widths);
    candidateGrid.SetDefaultRowHeight(kRowHeight);
    candidateGrid.SetScrollBars(ui::ScrollBars::Vertical);
    candidateGrid.SetSkipHiddenColumns(false);
    const int line = candidateGrid.GridLineWidth();
    // The grid's outer width is both frames and the scroll bar plus each column and one grid line
    // per column. With widths 0, 35 and 133 that is 168 plus three lines, frames and bar. The
    // height fits exactly twelve rows.
    int width = 2 * ui::kGridFrame + ui::kScrollBarThickness;
    for (int w : widths) width += w + line;
    candidateGrid.SetBounds(10, 28, width, 2 * ui::kGridFrame + kRowsInView * (kRowHeight + line));
    closeButton.SetCaption("閉じる");
    closeButton.SetBounds(10 + width - 90, candidateGrid.Top() + candidateGrid.Height() + 8, 90,
                          30);
    SetWidth(candidateGrid.Width() + 20);
    SetHeight(closeButton.Top() + closeButton.Height() + 10);

    OnShow = [this](ui::Control&) { FormShow(); };
    candidateGrid.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { GridMouseUp(m); };
    candidateGrid.OnMouseWheel = [this](ui::Control&, int notches, ui::Modifiers, bool& handled) {
        handled = true;
        const int rows = candidateGrid.RowCount();
        // The top row moves by the wheel notches, clamped to 0 through rows minus 12. With 20 rows
        // it stays within 0..8, and with 12 rows or fewer nothing scrolls. The event is marked
        // handled in every case.
        if (rows > kRowsInView)
            candidateGrid.SetTopRow(
                std::clamp(candidateGrid.TopRow() - notches, 0, rows - kRowsInView));
    };
    candidateGrid.OnKeyDown = [this](ui::Control&, ui::Key& k, ui::Modifiers) {
        // Column 0 is zero wide but not skipped. Left in it is turned into a move to column 1 and
        // the key is swallowed, so the cursor stays in a visible column.
        if (k == ui::Key::Left && candidateGrid.Col() == 0) {
            candidateGrid.SetCol(1);
            k = ui::Key::None;
        }
    };
    closeButton.OnClick = [this](ui::Control&) { Close(); };
}

void CandidateScreen::FormShow() {
    SetLeft(95);
    SetTop(230);
    SetCloseBoxEnabled(false);
    FillCandidates();
    candidateGrid.SetSelection(0, 0);
}

void CandidateScreen::FillCandidates() {
    const std::vector<std::string>& lines = books_.CandidateLines;
    ui::UpdateBlock block(candidateGrid);
    // The grid keeps at least one row even when the books hold no candidate lines.
    candidateGrid.SetRowCount(std::max<int>(1, static_cast<int>(lines.size())));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> fields = morvane::SplitCsvFields(lines[i]);
        const std::string& kind = morvane::FieldAt(fields, 1);
        const std::string& text = morvane::FieldAt(fields, 2);
        candidateGrid.SetRowCells(static_cast<int>(i), {"", kind.empty() ? kHeadingMark : kind,
                                                        kind.empty() ? text : " " + text});
    }
}

// A right click or a double click takes the candidate.
void CandidateScreen::GridMouseUp(const ui::MouseInfo& m) {
    // Only a left single click is ignored. Any other button, or any double click, takes the row if
    // it is a valid cell.
    const bool take = m.button != ui::MouseButton::Left || m.clicks == 2;
    if (!take || !candidateGrid.ValidCell(1, m.row))
        return;
    if (candidateGrid.Cell(1, m.row) == kHeadingMark)
        return;
    if (OnTake)
        OnTake(morvane::Trim(candidateGrid.Cell(2, m.row)));
    Close();
}

}  // namespace screens
