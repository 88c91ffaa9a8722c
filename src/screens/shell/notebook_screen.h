#pragma once
// 雑記帳: one free-text notebook for all years, saved when a year is left.

#include "screens/common/program_state.h"
#include "ui/ui.h"

namespace screens {

class NotebookScreen : public ui::Form {
  public:
    NotebookScreen(ui::Application& app, ProgramState& state);

    // The menu loads the notebook when a year is opened and saves it when one is left.
    void LoadFromState();
    // The memo's text into the shared notebook (the modified flag included).
    void StoreToState();

    ui::Label& instructionLabel;
    ui::Memo& noteMemo;
    ui::Button& clearAllButton;  // 全文削除
    ui::Button& copyButton;      // コピー
    ui::Button& pasteButton;     // 貼り付け
    ui::Button& closeButton;     // 閉じる

  private:
    void OnClearAllClick();

    ProgramState& state_;
};

}  // namespace screens
