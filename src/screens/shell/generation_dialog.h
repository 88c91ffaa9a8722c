#pragma once
// バックアップ世代: the dated generations of one year, newest first, and the
// restore of the one chosen after a question.

#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/books/restore_generation.h"
#include "ui/ui.h"

namespace screens {

class GenerationDialog : public ui::Form {
  public:
    // books: the year's paths.
    GenerationDialog(ui::Application& app, const morvane::Books& books);

    ui::Label& yearLabel;
    ui::StringGrid& generationGrid;  // 日時, 仕訳行数, 状態
    ui::Button& restoreButton;       // 復元
    ui::Button& closeButton;         // 戻る

  private:
    void FillList();
    void OnRestoreClick();

    morvane::Books books_;
    std::vector<morvane::GenerationInfo> generations_;
};

}  // namespace screens
