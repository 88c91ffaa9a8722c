/*
 * Lists the saved generations of one year, newest first, and restores the one picked. FillList
 * rebuilds generations_ and the grid together, so grid row r+1 always shows generations_[r].
 * OnRestoreClick relies on that mapping, refuses a damaged generation and asks first. It then
 * restores under the year's lock and lists again.
 */
#include "screens/shell/generation_dialog.h"

#include <memory>

#include "core/books/year_lock.h"

namespace screens {

GenerationDialog::GenerationDialog(ui::Application& app, const morvane::Books& books)
    : ui::Form(app, "generations"),
      yearLabel(Add<ui::Label>("yearLabel")),
      generationGrid(Add<ui::StringGrid>("generationGrid")),
      restoreButton(Add<ui::Button>("restoreButton")),
      closeButton(Add<ui::Button>("closeButton")),
      books_(books) {
    SetCaption("バックアップ世代");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(220, 140, 420, 330);
    yearLabel.SetBounds(12, 10, 396, 18);
    yearLabel.SetCaption(books.TargetYear + "年の保存前の状態（新しい順）");
    generationGrid.SetBounds(12, 34, 396, 230);
    generationGrid.SetSize(3, 2);
    generationGrid.SetFixedRows(1);
    generationGrid.SetFixedCols(0);
    generationGrid.SetColWidths({150, 80, 140});
    generationGrid.SetDefaultRowHeight(18);
    generationGrid.SetScrollBars(ui::ScrollBars::Vertical);
    restoreButton.SetBounds(210, 276, 96, 32);
    restoreButton.SetCaption("復 元");
    closeButton.SetBounds(312, 276, 96, 32);
    closeButton.SetCaption("戻 る");
    closeButton.SetModalResult(ui::ModalResult::Cancel);
    restoreButton.OnClick = [this](ui::Control&) { OnRestoreClick(); };
    FillList();
}

void GenerationDialog::FillList() {
    generations_ = morvane::DescribeGenerations(books_);
    ui::UpdateBlock block(generationGrid);
    const int rows = static_cast<int>(generations_.size());
    // The grid has a header, one row per generation, and one empty row when there are none so a
    // data row stays under the fixed header: 0 generations give 2 rows, 3 give 4.
    generationGrid.SetRowCount(rows + 1 + (rows == 0));
    generationGrid.SetCell(0, 0, "日時");
    generationGrid.SetCell(1, 0, "仕訳行数");
    generationGrid.SetCell(2, 0, "状態");
    // Clears the empty row left when there are no generations; with generations the loop
    // overwrites row 1.
    generationGrid.ClearRow(1);
    for (int r = 0; r < rows; ++r) {
        const morvane::GenerationInfo& g = generations_[r];
        generationGrid.SetCell(0, r + 1, g.shown);
        generationGrid.SetCell(1, r + 1, g.damage.empty() ? std::to_string(g.rows) : "");
        generationGrid.SetCell(2, r + 1, g.damage.empty() ? "" : "読めません");
    }
    restoreButton.SetEnabled(rows > 0);
}

void GenerationDialog::OnRestoreClick() {
    const int row = generationGrid.Row();
    // Row 0 is the header, and any row past the list is refused too.
    if (row < 1 || row > static_cast<int>(generations_.size())) {
        App().dialogs().Info("復元する世代を選んでください");
        return;
    }
    // Copied, because FillList replaces generations_ before chosen.shown is used in the closing
    // message.
    const morvane::GenerationInfo chosen = generations_[row - 1];
    if (!chosen.damage.empty()) {
        App().dialogs().Warning(chosen.damage + "\n\nこの世代は復元できません");
        return;
    }
    const std::string question =
        chosen.shown + " の状態に戻しますか\n今のファイルは新しい世代として残ります";
    if (App().dialogs().Confirm(question) != ui::Answer::Yes)
        return;
    // The year is held while its files are replaced; YearInUse is told by the caller.
    const morvane::YearLock lock(morvane::FolderOf(books_.CtrlFile));
    // The lock stays held until the function returns, through the refill and the message.
    morvane::RestoreGeneration(books_, chosen.stamp);
    FillList();
    App().dialogs().Info(chosen.shown + " の状態に戻しました");
}

}  // namespace screens
