/*
 * The model display form: builds its layout, fills the grid from the books in Disp mode and
 * refills it whenever the models change. A left click in the kMark column toggles a "*". ReadMarks
 * then rebuilds startRow and endRow from the first two marks from the top. Transfer checks those
 * rows against the model count, clears the marks and hides the form. It then calls StartTransfer
 * with a 0-based first index and a count, while Back hides and calls ShowJournal. Both callbacks
 * are called only when set.
 */
#include "screens/models/model_display_screen.h"

#include "screens/common/wheel_rows.h"

#include "screens/common/place.h"

#include "screens/common/growing_list.h"

#include <string>

#include "core/books/text_fields.h"
#include "screens/models/mdl_grid.h"

namespace screens {

using namespace mdl_grid;

namespace {

constexpr ui::Color kFormColor = ui::Rgb(211, 249, 254);
constexpr ui::Color kFixedColor = ui::Rgb(254, 235, 190);
constexpr int kRowsInView = 20;

}  // namespace

ModelDisplayScreen::ModelDisplayScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "modelDisplay"),
      transferGroup(Add<ui::GroupBox>("transferGroup")),
      startLabel(transferGroup.Add<ui::Label>("startLabel")),
      startRow(transferGroup.Add<ui::Edit>("startRow")),
      endLabel(transferGroup.Add<ui::Label>("endLabel")),
      endRow(transferGroup.Add<ui::Edit>("endRow")),
      markHelpLabel(Add<ui::Label>("markHelpLabel")),
      unmarkHelpLabel(Add<ui::Label>("unmarkHelpLabel")),
      transferButton(Add<ui::Button>("transferButton")),
      backButton(Add<ui::Button>("backButton")),
      listLabel(Add<ui::Label>("listLabel")),
      firstPageButton(Add<ui::Button>("firstPageButton")),
      lastPageButton(Add<ui::Button>("lastPageButton")),
      modelGrid(Add<ui::StringGrid>("modelGrid")),
      state_(state) {
    Layout();
    OnShow = [this](ui::Control&) { FormShow(); };
    modelGrid.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { OnGridMouseUp(m); };
    modelGrid.OnMouseWheel = [this](ui::Control&, int notches, ui::Modifiers, bool& handled) {
        GridWheel(notches, handled);
    };
    firstPageButton.OnClick = [this](ui::Control&) { modelGrid.SetTopRow(1); };
    lastPageButton.OnClick = [this](ui::Control&) {
        // Only when the rows exceed what fits by more than two. The top row is then set so the
        // last rows fill the view.
        if (modelGrid.RowCount() > modelGrid.RowsThatFit() + 2)
            modelGrid.SetTopRow(modelGrid.RowCount() - modelGrid.RowsThatFit());
    };
    transferButton.OnClick = [this](ui::Control&) { OnTransferClick(); };
    backButton.OnClick = [this](ui::Control&) {
        Hide();
        if (ShowJournal)
            ShowJournal();
    };
    FillGrid();
}

void ModelDisplayScreen::Layout() {
    SetColor(kFormColor);
    SetCloseBoxEnabled(false);
    Place(transferGroup, " 転送行 ", 10, 4, 250, 52);
    Place(startLabel, "始め行：", 10, 24, 56, 16);
    startRow.SetBounds(66, 20, 50, 22);
    Place(endLabel, "終り行：", 128, 24, 56, 16);
    endRow.SetBounds(184, 20, 50, 22);
    // Filled from the ＊ marks only: painted as fields that take no typing.
    for (ui::Edit* e : {&startRow, &endRow}) {
        e->SetReadOnly(true);
        e->SetColor(ui::colors::Face);
        e->SetFocusHighlight(false);
        e->SetTabStop(false);
        e->SetAlignment(ui::Alignment::Right);
    }
    Place(markHelpLabel, "始め行、終り行は下の\nﾓﾃﾞﾙの目的行の＊欄を\nﾏｳｽ左ｸﾘｯｸ", 270, 6, 170, 48);
    Place(transferButton, "転送して戻る", 460, 14, 120, 32);
    Place(backButton, "転送せずに戻る", 590, 14, 120, 32);
    Place(listLabel, "登録されている仕訳モデル ", 10, 66, 190, 16);
    Place(firstPageButton, "先頭", 210, 62, 44, 22);
    Place(lastPageButton, "末尾", 256, 62, 44, 22);
    for (ui::Button* b : {&firstPageButton, &lastPageButton}) b->SetStyle(ui::ButtonStyle::Speed);
    mdl_grid::Layout(modelGrid, kFixedColor);
    modelGrid.SetBounds(10, 86, 4 + 855 + 9 + ui::kScrollBarThickness,
                        4 + 23 + kRowsInView * 19 + 2);
    // Computed after the grid's bounds, so the help label and the form's height follow the grid.
    const int below = modelGrid.Top() + modelGrid.Height() + 4;
    Place(unmarkHelpLabel, "＊欄の＊を消すには消したい＊をﾏｳｽ左ｸﾘｯｸ", 10, below, 320, 16);
    for (ui::Label* l : {&markHelpLabel, &unmarkHelpLabel}) {
        l->SetTransparent(false);
        l->SetColor(ui::colors::Yellow);
    }
    // The same margin on both sides of the grid: with a left of 10, the form is 20 wider than the
    // grid.
    SetWidth(2 * modelGrid.Left() + modelGrid.Width());
    SetHeight(below + 24);
}

void ModelDisplayScreen::FillGrid() {
    mdl_grid::Fill(modelGrid, state_.books, Mode::Disp);
    startRow.SetText("");
    endRow.SetText("");
}

void ModelDisplayScreen::FormShow() {
    // Run on each showing: position, caption with the current year title, a parked selection and
    // focus on Back.
    MakeResizable(*this, modelGrid);
    SetLeft(50);
    SetTop(153);
    SetCaption("仕訳モデルの表示：" + state_.books.YearTitle);
    modelGrid.ParkSelection();
    FocusControl(backButton);
}

void ModelDisplayScreen::Refuse(const char* text) {
    // The selection moves to the invisible column before the message. It stays on the current row,
    // or on the top row when there is none.
    modelGrid.SetSelection(kHidden, modelGrid.Row() >= 1 ? modelGrid.Row() : modelGrid.TopRow());
    App().dialogs().Info(text);
}

void ModelDisplayScreen::OnGridMouseUp(const ui::MouseInfo& mouse) {
    // A click outside the cells is ignored, and the header row is refused. A right click is
    // refused in any column, and a left click outside kMark is ignored.
    if (mouse.col < 0 || mouse.row < 0)
        return;
    if (mouse.row == 0)
        return Refuse("この行は無効です");
    if (mouse.button == ui::MouseButton::Right)
        return Refuse("右クリックは無効です");
    if (mouse.col != kMark)
        return;
    const int row = mouse.row;
    modelGrid.SetCell(kMark, row, modelGrid.Cell(kMark, row).empty() ? "*" : "");
    ReadMarks();
}

// The first mark from the top is the start row, the second the end row.
void ModelDisplayScreen::ReadMarks() {
    // Rebuilt from scratch on each click. Example: marks on 4 and 9 plus a new one on 2 give start
    // 2 and end 4, and the mark on 9 raises the refusal. That third mark stays in the grid.
    startRow.SetText("");
    endRow.SetText("");
    int found = 0;
    for (int r = 1; r < modelGrid.RowCount(); ++r) {
        if (modelGrid.Cell(kMark, r).empty())
            continue;
        if (++found == 3)
            return Refuse("2個以上の＊があります\nどれかを消してください");
        (found == 1 ? startRow : endRow).SetText(std::to_string(r));
    }
}

void ModelDisplayScreen::OnTransferClick() {
    const std::string start = morvane::Trim(startRow.Text());
    const std::string end = morvane::Trim(endRow.Text());
    const int count = state_.books.SwkMdlCount;
    // A missing end means one model. Example: start 3 alone gives StartTransfer(2, 1); start 3 and
    // end 6 give StartTransfer(2, 4).
    const int s = start.empty() ? 0 : morvane::ParseInt(start);
    const int e = end.empty() ? s : morvane::ParseInt(end);
    // A mark on a row without a model names nothing to send.
    if (s < 1 || s > count || e > count) {
        App().dialogs().Info("転送行が指定されていません");
        return;
    }
    modelGrid.SetCell(kMark, s, "");
    modelGrid.SetCell(kMark, e, "");
    startRow.SetText("");
    endRow.SetText("");
    // Hidden before StartTransfer, which shows the journal's input row.
    Hide();
    if (StartTransfer)
        StartTransfer(s - 1, e - s + 1);
}

void ModelDisplayScreen::GridWheel(int notches, bool& handled) {
    // Always handled, so the grid's own wheel scrolling never runs. When everything fits, the
    // wheel does nothing.
    handled = true;
    ui::StringGrid& g = modelGrid;
    if (g.RowCount() <= g.RowsThatFit() + 2)
        return;
    WheelRows(g, notches, g.RowCount() - g.RowsThatFit() - 1);
}

}  // namespace screens
