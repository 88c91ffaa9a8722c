#pragma once
// 科目候補: ready-made names for the free account slots. A right click or a
// double click on a candidate hands its name over and closes the list.

#include <functional>
#include <string>

#include "core/books/books.h"
#include "ui/ui.h"

namespace screens {

class CandidateScreen : public ui::Form {
  public:
    CandidateScreen(ui::Application& app, const morvane::Books& books);

    // Receives the name of the candidate taken.
    std::function<void(const std::string&)> OnTake;

    ui::Label& listLabel;
    ui::StringGrid& candidateGrid;
    ui::Button& closeButton;  // 閉じる

  private:
    void FormShow();
    void FillCandidates();
    void GridMouseUp(const ui::MouseInfo& m);

    const morvane::Books& books_;
};

}  // namespace screens
