/*
 * Keeps the open year's free-text memo, whose text and modified flag live in state_.notebook.
 * LoadFromState and StoreToState copy both between the memo and ProgramState. The menu loads them
 * after reading a year and stores them before checking for changes, while 全文削除 stores at once. The
 * buttons copy the selection, paste the clipboard text into the memo, clear it or hide the window.
 */
#include "screens/shell/notebook_screen.h"

#include "core/books/file_ops.h"

namespace screens {

NotebookScreen::NotebookScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "notebook"),
      instructionLabel(Add<ui::Label>("instructionLabel")),
      noteMemo(Add<ui::Memo>("noteMemo")),
      clearAllButton(Add<ui::Button>("clearAllButton")),
      copyButton(Add<ui::Button>("copyButton")),
      pasteButton(Add<ui::Button>("pasteButton")),
      closeButton(Add<ui::Button>("closeButton")),
      state_(state) {
    SetCaption("雑記帳");
    SetBounds(584, 146, 520, 470);
    // The close box is off; 閉じる only hides the window, so the text stays in the memo.
    SetCloseBoxEnabled(false);
    instructionLabel.SetBounds(12, 8, 400, 18);
    instructionLabel.SetCaption("下の枠内に自由に記入してください");
    noteMemo.SetBounds(12, 30, 496, 380);
    noteMemo.SetScrollBars(ui::ScrollBars::Vertical);
    noteMemo.SetWordWrap(false);
    ui::Font fixed = noteMemo.Font();
    fixed.family = ui::FontFamily::Fixed;
    noteMemo.SetFont(fixed);
    const char* captions[] = {"全文削除", "コピー", "貼り付け", "閉じる"};
    ui::Button* buttons[] = {&clearAllButton, &copyButton, &pasteButton, &closeButton};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->SetBounds(12 + i * 124, 420, 116, 36);
        buttons[i]->SetCaption(captions[i]);
    }
    OnShow = [this](ui::Control&) { FocusControl(noteMemo); };
    clearAllButton.OnClick = [this](ui::Control&) { OnClearAllClick(); };
    copyButton.OnClick = [this](ui::Control&) {
        App().SetClipboardText(noteMemo.SelText());
        FocusControl(noteMemo);
    };
    pasteButton.OnClick = [this](ui::Control&) {
        noteMemo.InsertText(App().ClipboardText());
        FocusControl(noteMemo);
    };
    closeButton.OnClick = [this](ui::Control&) { Hide(); };
}

void NotebookScreen::LoadFromState() {
    noteMemo.SetText(state_.notebook.Text);
    // The modified flag comes from the state, so text just loaded counts as changed only if the
    // state says so.
    noteMemo.SetModified(state_.notebook.Modified);
}

void NotebookScreen::StoreToState() {
    state_.notebook.Text = noteMemo.Text();
    state_.notebook.Modified = noteMemo.Modified();
}

void NotebookScreen::OnClearAllClick() {
    const std::string& file = state_.books.MemoFile;
    const bool exists = morvane::DataFilePresent(file);
    // The warning names the file only when it exists on disk.
    const char* question = exists ? "雑記帳.txtﾌｧｲﾙも削除されますが、\n本当に削除していいのですか"
                                  : "本当に削除していいのですか";
    if (App().dialogs().Confirm(question) == ui::Answer::Yes) {
        noteMemo.SetText("");
        // The cleared memo is stored as unmodified, and the file, if present, is removed at once
        // rather than at the next save.
        noteMemo.SetModified(false);
        StoreToState();
        if (exists)
            morvane::SystemFiles().Remove(file);
    }
    FocusControl(noteMemo);
}

}  // namespace screens
