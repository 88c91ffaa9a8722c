#pragma once
// The bar shown while a document is drawn, with 中止: it appears only when the
// work lasts longer than a moment, and from then on lets the event loop run
// between pages so that the bar moves and 中止 can be clicked. The other windows
// take no input meanwhile, so the books stay as they were.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/books/progress.h"
#include "ui/ui.h"

namespace screens {

class PrintProgressBox : public ui::Form {
  public:
    PrintProgressBox(ui::Application& app, const std::string& document);

    // Shows "done / total ページ" on the bar and under it.
    void ShowCount(int done, int total);

    ui::Label& documentLabel;
    ui::ProgressBar& progressBar;
    ui::Label& countLabel;
    ui::Button& stopButton;  // 中止
    bool stopRequested = false;
};

class PrintProgress : public morvane::Progress {
  public:
    // The box appears once the pages have taken longer than `moment`.
    PrintProgress(ui::Application& app, std::string document, std::chrono::milliseconds moment);
    ~PrintProgress() override;
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

    bool Advance(int done, int total) override;
    // The user clicked 中止 (or closed the box).
    bool Stopped() const { return box_ && box_->stopRequested; }
    // The box, once it has appeared.
    PrintProgressBox* Box() const { return box_.get(); }

  private:
    ui::Application& app_;
    std::string document_;
    std::chrono::milliseconds moment_;
    std::optional<std::chrono::steady_clock::time_point> start_;
    std::chrono::steady_clock::time_point lastEvents_;
    std::unique_ptr<PrintProgressBox> box_;
};

}  // namespace screens
