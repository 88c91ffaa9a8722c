// 元に戻す / やり直し: the journal's changes taken back and made again through
// the same posting as the actions, with the list following.

#include <algorithm>
#include <utility>

#include "screens/common/dialog_messages.h"
#include "screens/common/undo_buttons.h"
#include "screens/journal/journal_columns.h"
#include "screens/journal/journal_screen.h"

namespace screens {

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace

void JournalScreen::RecordChange(morvane::SwkChange change) {
    history_.Record(std::move(change));
    ShowUndoButtons();
}

void JournalScreen::ShowUndoButtons() {
    screens::ShowUndoButtons(undoButton, redoButton, history_.CanUndo(), history_.CanRedo());
}

void JournalScreen::FormKeyDown(ui::Key& key, ui::Modifiers mods) {
    if (const auto direction = TakeUndoKey(key, mods))
        UndoStep(*direction == UndoDirection::Redo);
}

void JournalScreen::UndoStep(bool redo) {
    if (!(redo ? history_.CanRedo() : history_.CanUndo()))
        return;
    DialogMessages messages(App().dialogs());
    std::optional<morvane::SwkChange> applied;
    if (!WithReason([&] {
            applied = redo ? history_.Redo(books_, messages) : history_.Undo(books_, messages);
        }))
        return;
    ShowUndoButtons();
    if (!applied) {
        App().dialogs().Info("仕訳日記帳が変わったため\n元に戻す履歴を消しました");
        return;
    }
    ShowChange(*applied);
}

// The list shows the rows as the books have them now; the row changed is shown
// and marked, and an account of it in the red shows the balance box.
void JournalScreen::ShowChange(const morvane::SwkChange& change) {
    int row = 0;
    const morvane::TSwkArray* moved = nullptr;  // the row whose accounts moved
    std::visit(Overloaded{[&](const morvane::RowAdded& c) {
                              ListInsertRow(c.index + 1);
                              row = c.index + 1;
                              moved = &c.row;
                          },
                          [&](const morvane::RowRemoved& c) {
                              ListDeleteRow(c.index + 1);
                              row = std::min(c.index + 1, books_.SwkCount);
                              moved = &c.row;
                          },
                          [&](const morvane::RowReplaced& c) {
                              row = c.index + 1;
                              moved = &c.after;
                          },
                          [&](const morvane::CodeSwap& c) { ShowCodeSwap(c); },
                          [&](const morvane::RowsAdded& c) { ShowRowsStep(c.rows); },
                          [&](const morvane::RowsRemoved& c) { ShowRowsStep(c.rows); }},
               change);
    if (row > 0) {
        {
            ui::UpdateBlock block(journalList);
            PutListRow(row, books_.SwkArray[row - 1], true);
        }
        MarkSwkRow(row);
        swk_top_row_ = std::max(1, row - PageRows() / 2);
        journalList.SetTopRow(swk_top_row_);
    }
    if (moved == nullptr)
        return;
    const std::string count = std::to_string(books_.SwkCount);
    if (!moved->KariCode.empty())
        ZanCheck(false, count, moved->KariCode, moved->KariName);
    if (!moved->KasiCode.empty())
        ZanCheck(false, count, moved->KasiCode, moved->KasiName);
}

// Many rows moved: the whole list again, with the first row of the step in view.
void JournalScreen::ShowRowsStep(const std::vector<morvane::RowAdded>& rows) {
    FillSwkList();
    if (rows.empty())
        return;
    const std::vector<int> places = morvane::FinalPlaces(rows);
    const int first =
        std::min(*std::min_element(places.begin(), places.end()) + 1, std::max(books_.SwkCount, 1));
    MarkSwkRow(first);
    swk_top_row_ = std::max(1, first - PageRows() / 2);
    journalList.SetTopRow(swk_top_row_);
}

void JournalScreen::RowsBooked(morvane::RowsAdded step) {
    ShowRowsStep(step.rows);
    RecordChange(std::move(step));
}

}  // namespace screens
