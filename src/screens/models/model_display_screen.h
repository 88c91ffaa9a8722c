#pragma once
// 仕訳モデルの表示: the models, one or a run of them marked with the mouse and
// sent into the journal's input row one by one. Lives for the whole run.

#include <functional>

#include "screens/common/change_listener.h"
#include "screens/common/program_state.h"
#include "ui/ui.h"

namespace screens {

class ModelDisplayScreen : public ui::Form {
  public:
    ModelDisplayScreen(ui::Application& app, ProgramState& state);

    // Set by the shell: back to the journal, and the start of a transfer of
    // `count` models from index `first` into its input row (which shows it).
    std::function<void()> ShowJournal;
    std::function<void(int first, int count)> StartTransfer;

    // Refills the grid from the models; the marks and both rows go.
    void FillGrid();

    ui::GroupBox& transferGroup;  // 転送行
    ui::Label& startLabel;        // 始め行：
    ui::Edit& startRow;
    ui::Label& endLabel;  // 終り行：
    ui::Edit& endRow;
    ui::Label& markHelpLabel;
    ui::Label& unmarkHelpLabel;
    ui::Button& transferButton;  // 転送して戻る
    ui::Button& backButton;      // 転送せずに戻る
    ui::Label& listLabel;
    ui::Button& firstPageButton;
    ui::Button& lastPageButton;
    ui::StringGrid& modelGrid;

  private:
    void Layout();
    void FormShow();
    void OnGridMouseUp(const ui::MouseInfo& mouse);
    void ReadMarks();
    void OnTransferClick();
    void GridWheel(int notches, bool& handled);
    void Refuse(const char* text);

    ProgramState& state_;
    // The grid follows the models as they change.
    ChangeListener models_changed_{state_.books, morvane::Changed::Models,
                                   [this](morvane::ChangeSet) { FillGrid(); }};
};

}  // namespace screens
