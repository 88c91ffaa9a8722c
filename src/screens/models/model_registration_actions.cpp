// The eight actions: choosing one, the selection each needs, the change of the
// list, and the marks and scrolling afterwards.

#include <algorithm>

#include "core/books/text_fields.h"
#include "screens/common/entry_checks.h"
#include "screens/common/entry_messages.h"
#include "screens/models/mdl_grid.h"
#include "screens/models/model_registration_screen.h"

namespace screens {

namespace {

// The caption the action button takes; None, or a value outside the enum, gives the generic
// caption.
const char* ActionCaption(ModelAction action) {
    switch (action) {
        case ModelAction::New:
            return "新 規";
        case ModelAction::Correct:
            return "訂 正";
        case ModelAction::Delete:
            return "削 除";
        case ModelAction::Insert:
            return "挿 入";
        case ModelAction::Move:
            return "移 動";
        case ModelAction::MoveToEnd:
            return "末尾に移動";
        case ModelAction::Copy:
            return "複 写";
        case ModelAction::CopyToEnd:
            return "末尾に複写";
        case ModelAction::None:
            break;
    }
    return "アクション";
}

constexpr const char* kNoRows = "行の指定がありません";

}  // namespace

// The action lives as an int in the shared app state and is cast back on each read.
ModelAction ModelRegistrationScreen::Action() const {
    return static_cast<ModelAction>(app_state_.MdlAction);
}

// Any choice resets the selection. New hides the number field, scrolls near the end, remembers
// that top row and starts at the debit code. Every other action waits for a number.
void ModelRegistrationScreen::ChooseAction(ModelAction action) {
    actionButton.SetBold(false);
    actionButton.SetEnabled(true);
    actionButton.SetCaption(ActionCaption(action));
    modelNumber.SetVisible(true);
    ResetMdlSelection();
    app_state_.MdlAction = static_cast<int>(action);
    if (action != ModelAction::New) {
        FocusControl(modelNumber);
        return;
    }
    modelNumber.SetVisible(false);
    ScrollNearEnd();
    top_row_ = modelGrid.TopRow();
    FocusControl(debitCode);
}

// What each action needs before it may change the list; a press without it
// changes nothing.
bool ModelRegistrationScreen::SelectionComplete() {
    ui::Dialogs& dialogs = App().dialogs();
    const ModelAction action = Action();
    // Start and end may have been picked in either order, so they are ordered first; a start of 0
    // means no rows were picked.
    const morvane::MdlRange range{std::min(sel_start_, sel_end_), std::max(sel_start_, sel_end_)};
    const bool rangeChosen = sel_start_ > 0 && morvane::ValidMdlRange(books_, range);
    switch (action) {
        case ModelAction::New:
            return true;
        case ModelAction::Correct:
        case ModelAction::Insert: {
            int n = 0;
            // On a bad number, the focus goes back to the field without the kNoRows message below.
            if (CheckRowNumber(dialogs, morvane::Trim(modelNumber.Text()), books_.SwkMdlCount, n))
                return true;
            FocusControl(modelNumber);
            return false;
        }
        case ModelAction::Delete:
            // Rows chosen with the mouse, or one confirmed in the number field.
            if (rangeChosen)
                return true;
            break;
        case ModelAction::Move:
        case ModelAction::Copy:
            // Move and Copy also need the selection to be Complete and a target between 1 and the
            // model count.
            if (rangeChosen && sel_state_ == MdlSel::Complete && sel_target_ >= 1 &&
                sel_target_ <= books_.SwkMdlCount)
                return true;
            break;
        case ModelAction::MoveToEnd:
        case ModelAction::CopyToEnd:
            // To-end actions need no target, so a selection that has only its source start also
            // passes.
            if (rangeChosen &&
                (sel_state_ == MdlSel::SourceStart || sel_state_ == MdlSel::Complete))
                return true;
            break;
        case ModelAction::None:
            break;
    }
    dialogs.Info(kNoRows);
    return false;
}

void ModelRegistrationScreen::OnActionClick() {
    const ModelAction action = Action();
    if (action == ModelAction::None) {
        App().dialogs().Info(msg::kNoAction);
        return;
    }
    // Only the actions that store the input fields run the field and code checks. Those checks run
    // only after the selection passed.
    const bool storesInput = action == ModelAction::New || action == ModelAction::Correct ||
                             action == ModelAction::Insert;
    if (!SelectionComplete() || (storesInput && (!TextFieldsKept() || !ActionCodeChecks())))
        return;
    // Copied before CarryOut, so RecordMdlChange can compare. A declined correction returns before
    // anything is recorded.
    const std::vector<morvane::TSwkMdlArray> before = books_.SwkMdlArray;
    if (!CarryOut(action))
        return;
    morvane::RecordMdlChange(state_.histories.models, before, books_);
    // The refill clears every mark, so AfterChange must come after it to place the new ones.
    AfterListChange();
    AfterChange();
}

void ModelRegistrationScreen::AfterListChange() {
    mdl_grid::Fill(modelGrid, books_, mdl_grid::Mode::Reg);
    undo_.ShowState();
    // Tells listeners, such as the display screen's grid, that the models changed.
    morvane::MarkChanged(books_, morvane::Changed::Models);
    ClearInput();
}

bool ModelRegistrationScreen::CarryOut(ModelAction action) {
    // Checked by SelectionComplete for the two actions that use it.
    const auto number = [this] { return morvane::ParseInt(morvane::Trim(modelNumber.Text())); };
    // Reset so actions other than moves and copies leave no F/T marks from an earlier one.
    placed_ = {};
    switch (action) {
        case ModelAction::New:
            morvane::AppendMdlRow(books_, InputModel());
            // The new count is the 1-based row of the appended model.
            after_row_ = books_.SwkMdlCount;
            return true;
        case ModelAction::Correct:
            if (App().dialogs().Confirm("本当に訂正していいのですか") != ui::Answer::Yes)
                return false;
            morvane::ReplaceMdlRow(books_, number() - 1, InputModel());
            return true;
        case ModelAction::Insert: {
            const int n = number();
            morvane::InsertMdlRow(books_, n - 1, InputModel());
            // Example: n = 3 puts the new model on row 3, and after_row_ becomes 4.
            after_row_ = n + 1;
            return true;
        }
        case ModelAction::Delete:
            DeleteRange();
            return true;
        // Only the four move and copy actions reach here, since None stops in OnActionClick.
        default:
            MoveOrCopy(action);
            return true;
    }
}

// Each model of the range is asked for in turn; the next candidate moves up
// into the row of the one deleted.
void ModelRegistrationScreen::DeleteRange() {
    const int first = std::min(sel_start_, sel_end_), last = std::max(sel_start_, sel_end_);
    sel_start_ = sel_target_ = first;
    sel_end_ = last;
    // Fixed before the loop, so exactly k models are asked for even as sel_end_ shrinks.
    const int k = sel_end_ - sel_start_ + 1;
    for (int i = 0; i < k; ++i) {
        const int row = sel_target_;
        modelNumber.SetText(modelGrid.Cell(mdl_grid::kNumber, row));
        ShowMdlRow(row);
        // On Yes, the rows below move up, so sel_target_ already names the next candidate, and the
        // rest are marked again. Example: range 3..5 with Yes on 3 leaves 3..4 marked. On No, the
        // mark goes, the target advances and the view scrolls one row.
        if (App().dialogs().Confirm("本当に削除していいのですか") == ui::Answer::Yes) {
            morvane::DeleteMdlRow(books_, row - 1);
            mdl_grid::Fill(modelGrid, books_, mdl_grid::Mode::Reg);
            sel_end_ -= 1;
            mdl_grid::MarkRows(modelGrid, sel_target_, sel_end_, "*");
        } else {
            modelGrid.SetCell(mdl_grid::kMark, row, "");
            sel_target_ += 1;
            top_row_ += 1;
            modelGrid.SetTopRow(top_row_);
        }
    }
}

// The range is ordered here too; placed_ keeps the source and placed rows for AfterChange's marks.
void ModelRegistrationScreen::MoveOrCopy(ModelAction action) {
    const morvane::MdlRange range{std::min(sel_start_, sel_end_), std::max(sel_start_, sel_end_)};
    switch (action) {
        case ModelAction::Move:
            placed_ = morvane::MoveMdlRange(books_, range, sel_target_);
            return;
        case ModelAction::Copy:
            placed_ = morvane::CopyMdlRange(books_, range, sel_target_);
            return;
        case ModelAction::MoveToEnd:
            placed_ = morvane::MoveMdlRangeToEnd(books_, range);
            return;
        default:
            placed_ = morvane::CopyMdlRangeToEnd(books_, range);
            return;
    }
}

// Marks and scrolling after the change, by action.
void ModelRegistrationScreen::AfterChange() {
    const ModelAction action = Action();
    mark_row_ = 0;
    switch (action) {
        case ModelAction::New:
            // Scrolls one row when the new row falls past 18 rows from the top. Example: top 1 and
            // row 19 give 19 > 18, so the top becomes 2.
            if (after_row_ - top_row_ + 1 > 18)
                top_row_ += 1;
            mark_row_ = after_row_;
            break;
        case ModelAction::Insert:
            // One row of scrolling once there are more than 17 models.
            if (books_.SwkMdlCount > 17)
                top_row_ += 1;
            mark_row_ = after_row_;
            modelNumber.SetText(std::to_string(after_row_));
            break;
        case ModelAction::Delete:
            // Marks the row now at the old start, if a model is still there.
            if (sel_start_ <= books_.SwkMdlCount)
                mdl_grid::MarkRows(modelGrid, sel_start_, sel_start_, "*");
            break;
        case ModelAction::Correct:
        case ModelAction::None:
            break;
        default:
            // Sources get "F" and placed rows "T"; to-end actions also scroll near the end and
            // keep that top row.
            for (int r : placed_.sourceRows) mdl_grid::MarkRows(modelGrid, r, r, "F");
            for (int r : placed_.placedRows) mdl_grid::MarkRows(modelGrid, r, r, "T");
            if (action == ModelAction::MoveToEnd || action == ModelAction::CopyToEnd) {
                ScrollNearEnd();
                top_row_ = modelGrid.TopRow();
            }
            break;
    }
    if (mark_row_ > 0)
        mdl_grid::MarkRows(modelGrid, mark_row_, mark_row_, "*");
    // The selection is emptied for the next action. The top row is applied last, after the refill
    // and marks.
    sel_state_ = MdlSel::None;
    sel_start_ = sel_end_ = sel_target_ = 0;
    modelGrid.SetTopRow(top_row_);
}

}  // namespace screens
