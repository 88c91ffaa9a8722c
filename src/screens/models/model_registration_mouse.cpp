// Clicks on the model list: items taken into the input row, and the rows of
// the actions chosen in column 0 with their marks.

#include <algorithm>

#include "core/books/text_fields.h"
#include "screens/common/entry_messages.h"
#include "screens/models/mdl_grid.h"
#include "screens/models/model_registration_screen.h"

namespace screens {

using namespace mdl_grid;

namespace {

// Turns mouse-ups on the model list into actions. Header clicks jump to marks, clicks in the mark
// column build the row selection for the chosen action, and clicks in other columns copy that
// row's item into the input row. The selection lives in sel_state_, the sel_ rows and mark_row_.
// Correct and Insert mark a single '*' row, and Delete marks a '*' range. Move and Copy mark an
// 'F' source range with a 'T' target, and the to-end actions mark only a source range. A click out
// of order goes to ClickError.
const char* ActionName(ModelAction action) {
    switch (action) {
        case ModelAction::Delete:
            return "「削除」";
        case ModelAction::Move:
            return "「移動」";
        case ModelAction::MoveToEnd:
            return "「末尾に移動」";
        case ModelAction::Copy:
            return "「複写」";
        default:
            return "「末尾に複写」";
    }
}

}  // namespace

void ModelRegistrationScreen::ParkAndRefuse(const char* text) {
    // Moves the selection to the hidden column on the current row, or on the top row when the
    // current row is the header.
    modelGrid.SetSelection(kHidden, modelGrid.Row() >= 1 ? modelGrid.Row() : modelGrid.TopRow());
    App().dialogs().Info(text);
}

void ModelRegistrationScreen::OnGridMouseUp(const ui::MouseInfo& mouse) {
    const int col = mouse.col, row = mouse.row;
    // Negative coordinates mean the click was outside the cells.
    if (col < 0 || row < 0)
        return;
    // The left button acts in column 0 only, the others everywhere.
    if (mouse.button == ui::MouseButton::Left && col != kMark)
        return;
    if (row == 0)
        return HeaderClick(col);
    if (Action() == ModelAction::None)
        return ParkAndRefuse(msg::kNoAction);
    // Delete refuses any column right of the number. A click on the number column itself copies
    // the number.
    if (Action() == ModelAction::Delete && col > kNumber)
        return ParkAndRefuse(msg::kInvalidPlace);
    // Holding Ctrl completes a range started by an earlier click.
    if (col == kMark)
        return MarkClick(row, mouse.mods.Has(ui::Ctrl));
    TakeItem(col, row);
}

// Column 0 of the header goes to the next marked row.
void ModelRegistrationScreen::HeaderClick(int col) {
    if (col != kMark)
        return ParkAndRefuse(msg::kInvalidPlace);
    const int top = modelGrid.TopRow();
    // With 18 or fewer models everything is in view, so nothing jumps. The search starts below the
    // top row, so repeated clicks walk from mark to mark.
    if (books_.SwkMdlCount <= 18 || top >= modelGrid.RowCount() - 1)
        return;
    for (int r = top + 1; r < modelGrid.RowCount(); ++r) {
        if (!modelGrid.Cell(kMark, r).empty()) {
            modelGrid.SetTopRow(r);
            return;
        }
    }
    App().dialogs().Info("マークはこれより後にありません");
}

// The number is only copied, not confirmed, so NumberStep does not run. Codes and names travel
// together, and amounts are trimmed.
void ModelRegistrationScreen::TakeItem(int col, int row) {
    const ui::StringGrid& g = modelGrid;
    switch (col) {
        case kNumber:
            modelNumber.SetText(g.Cell(kNumber, row));
            return FocusControl(debitCode);
        case kKariCode:
        case kKariName:
            debitCode.SetText(g.Cell(kKariCode, row));
            debitName.SetText(g.Cell(kKariName, row));
            return FocusControl(debitAmount);
        case kKariKin:
            debitAmount.SetText(morvane::Trim(g.Cell(kKariKin, row)));
            return FocusControl(debitAmount);
        case kKasiCode:
        case kKasiName:
            creditCode.SetText(g.Cell(kKasiCode, row));
            creditName.SetText(g.Cell(kKasiName, row));
            return FocusControl(creditAmount);
        case kKasiKin:
            creditAmount.SetText(morvane::Trim(g.Cell(kKasiKin, row)));
            return FocusControl(creditAmount);
        case kComnt:
            description.SetText(g.Cell(kComnt, row));
            return FocusControl(description);
        default:
            return;
    }
}

void ModelRegistrationScreen::MarkClick(int row, bool ctrl) {
    const ModelAction action = Action();
    // A row without a model takes no mark.
    if (action == ModelAction::New || row > books_.SwkMdlCount)
        return ParkAndRefuse(msg::kInvalidPlace);
    switch (action) {
        case ModelAction::Correct:
        case ModelAction::Insert:
            return MarkForSingleRow(row);
        case ModelAction::Delete:
            return DeleteClick(row, ctrl);
        case ModelAction::Move:
        case ModelAction::Copy:
            return RangeClick(row, ctrl, false);
        default:
            // This branch covers MoveToEnd and CopyToEnd, whose range needs no target.
            return RangeClick(row, ctrl, true);
    }
}

void ModelRegistrationScreen::MarkForSingleRow(int row) {
    modelNumber.SetText(modelGrid.Cell(kNumber, row));
    // The previous '*' is erased only while that row still lies within the grid. mark_row_ 0 means
    // there is none.
    if (mark_row_ > 0 && mark_row_ < modelGrid.RowCount())
        modelGrid.SetCell(kMark, mark_row_, "");
    mark_row_ = row;
    modelGrid.SetCell(kMark, row, "*");
    top_row_ = modelGrid.TopRow();
    if (Action() == ModelAction::Correct)
        ShowMdlRow(row);
    FocusControl(debitCode);
}

void ModelRegistrationScreen::DeleteClick(int row, bool ctrl) {
    // None goes to DeleteStart on the first click. A Ctrl-click then completes the range. For
    // example, start 5 and Ctrl-click 2 marks rows 2 to 5, with sel_end_ 2 below sel_start_ 5. Any
    // other click is an error.
    if (sel_state_ == MdlSel::None) {
        ResetMdlSelection();
        sel_state_ = MdlSel::DeleteStart;
        sel_start_ = sel_end_ = sel_target_ = row;
        MarkRows(modelGrid, row, row, "*");
        top_row_ = modelGrid.TopRow();
        modelNumber.SetText(modelGrid.Cell(kNumber, row));
        ShowMdlRow(row);
        return FocusControl(actionButton);
    }
    if (sel_state_ == MdlSel::DeleteStart && ctrl) {
        sel_end_ = row;
        MarkRows(modelGrid, std::min(sel_start_, row), std::max(sel_start_, row), "*");
        sel_state_ = MdlSel::Complete;
        return FocusControl(actionButton);
    }
    ClickError();
}

void ModelRegistrationScreen::RangeClick(int row, bool ctrl, bool toEnd) {
    // For Move, a click on 3, a Ctrl-click on 6 and a click on 10 give F on rows 3 to 6 and T on
    // row 10, then Complete. The to-end actions complete without a target, and they focus the
    // button after the first click.
    if (sel_state_ == MdlSel::None) {
        ResetMdlSelection();
        sel_state_ = MdlSel::SourceStart;
        sel_start_ = sel_end_ = row;
        MarkRows(modelGrid, row, row, "F");
        modelNumber.SetText(modelGrid.Cell(kNumber, row));
        ShowMdlRow(row);
        if (toEnd)
            FocusControl(actionButton);
        return;
    }
    if (sel_state_ == MdlSel::SourceStart && ctrl) {
        sel_end_ = row;
        MarkRows(modelGrid, std::min(sel_start_, row), std::max(sel_start_, row), "F");
        sel_state_ = toEnd ? MdlSel::Complete : MdlSel::SourceRange;
        if (toEnd)
            FocusControl(actionButton);
        return;
    }
    const bool targetWanted =
        !toEnd && (sel_state_ == MdlSel::SourceStart || sel_state_ == MdlSel::SourceRange);
    if (!targetWanted)
        return ClickError();
    sel_target_ = row;
    MarkRows(modelGrid, row, row, "T");
    top_row_ = modelGrid.TopRow();
    sel_state_ = MdlSel::Complete;
    FocusControl(actionButton);
}

void ModelRegistrationScreen::ClickError() {
    // Complete makes every further click an error too. Yes keeps the selection for the action
    // button, and No clears it.
    sel_state_ = MdlSel::Complete;
    FocusControl(actionButton);
    const std::string question =
        std::string("このｸﾘｯｸはｴﾗｰです。無視して先に進めるには「はい」\nを選んでから") +
        ActionName(Action()) + "ﾎﾞﾀﾝを押してください。" + "\n" + "\n" +
        "行の指定をやり直すには「いいえ」を選んでから,最初から" + "\n" + "指定してください";
    if (App().dialogs().Confirm(question) != ui::Answer::Yes)
        ResetMdlSelection();
}

void ModelRegistrationScreen::ResetMdlSelection() {
    // Zeroing mark_row_ also stops MarkForSingleRow from erasing a stale mark.
    ClearMarks(modelGrid);
    sel_state_ = MdlSel::None;
    mark_row_ = 0;
    sel_start_ = sel_end_ = sel_target_ = 0;
}

}  // namespace screens
