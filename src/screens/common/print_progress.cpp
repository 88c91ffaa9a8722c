#include "screens/common/print_progress.h"

namespace screens {

namespace {

constexpr std::chrono::milliseconds kEventsEvery{25};

}  // namespace

PrintProgressBox::PrintProgressBox(ui::Application& app, const std::string& document)
    : ui::Form(app, "printProgress"),
      documentLabel(Add<ui::Label>("documentLabel")),
      progressBar(Add<ui::ProgressBar>("progressBar")),
      countLabel(Add<ui::Label>("countLabel")),
      stopButton(Add<ui::Button>("stopButton")) {
    SetCaption("ＰＤＦ作成");
    SetBounds(520, 260, 320, 116);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBlocksOthers(true);
    documentLabel.SetBounds(16, 12, 288, 18);
    documentLabel.SetCaption(document + "のＰＤＦを作成しています...");
    progressBar.SetBounds(16, 36, 288, 20);
    countLabel.SetBounds(16, 72, 180, 18);
    stopButton.SetBounds(216, 66, 88, 30);
    stopButton.SetCaption("中止");
    stopButton.OnClick = [this](ui::Control&) { stopRequested = true; };
    // Closing the box stops the work as 中止 does.
    OnCloseQuery = [this](ui::Form&, bool& canClose) {
        stopRequested = true;
        canClose = false;
    };
}

void PrintProgressBox::ShowCount(int done, int total) {
    progressBar.SetRange(0, total);
    progressBar.SetPosition(done);
    countLabel.SetCaption(std::to_string(done) + " / " + std::to_string(total) + " ページ");
}

PrintProgress::PrintProgress(ui::Application& app, std::string document,
                             std::chrono::milliseconds moment)
    : app_(app), document_(std::move(document)), moment_(moment) {}

PrintProgress::~PrintProgress() {
    if (box_)
        box_->Hide();
}

bool PrintProgress::Advance(int done, int total) {
    const auto now = std::chrono::steady_clock::now();
    if (!box_) {
        // Timed from the first page, not from the click: a question asked before
        // (the statement's deposits) waits for the user. Short work ends before
        // anything is shown and runs no events.
        if (!start_)
            start_ = now;
        if (now - *start_ < moment_)
            return true;
        box_ = std::make_unique<PrintProgressBox>(app_, document_);
        box_->ShowCount(done, total);
        box_->Show();
    } else {
        box_->ShowCount(done, total);
        // The bar is painted and 中止 heard some forty times a second, not after
        // every page: a long document should not wait for the events.
        if (now - lastEvents_ < kEventsEvery && done < total)
            return !box_->stopRequested;
    }
    lastEvents_ = now;
    app_.ProcessEvents();
    return !box_->stopRequested;
}

}  // namespace screens
