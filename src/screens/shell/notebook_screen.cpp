#include "screens/shell/notebook_screen.h"

#include <filesystem>

#include "core/books/errors.h"
#include "core/books/file_ops.h"

namespace screens {

NotebookScreen::NotebookScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "TForm12"),
      Label1(Add<ui::Label>("Label1")),
      Memo1(Add<ui::Memo>("Memo1")),
      Button1(Add<ui::Button>("Button1")),
      Button2(Add<ui::Button>("Button2")),
      Button4(Add<ui::Button>("Button4")),
      Button3(Add<ui::Button>("Button3")),
      state_(state) {
    SetCaption("雑記帳");
    SetBounds(584, 146, 520, 470);
    SetCloseBoxEnabled(false);
    Label1.SetBounds(12, 8, 400, 18);
    Label1.SetCaption("下の枠内に自由に記入してください");
    Memo1.SetBounds(12, 30, 496, 380);
    Memo1.SetScrollBars(ui::ScrollBars::Vertical);
    Memo1.SetWordWrap(false);
    ui::Font fixed = Memo1.Font();
    fixed.family = ui::FontFamily::Fixed;
    Memo1.SetFont(fixed);
    const char* captions[] = {"全文削除", "コピー", "貼り付け", "閉じる"};
    ui::Button* buttons[] = {&Button1, &Button2, &Button4, &Button3};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->SetBounds(12 + i * 124, 420, 116, 36);
        buttons[i]->SetCaption(captions[i]);
    }
    OnShow = [this](ui::Control&) { FocusControl(Memo1); };
    Button1.OnClick = [this](ui::Control&) { Button1Click(); };
    Button2.OnClick = [this](ui::Control&) {
        App().SetClipboardText(Memo1.SelText());
        FocusControl(Memo1);
    };
    Button4.OnClick = [this](ui::Control&) {
        Memo1.InsertText(App().ClipboardText());
        FocusControl(Memo1);
    };
    Button3.OnClick = [this](ui::Control&) { Hide(); };
}

void NotebookScreen::LoadFromState() {
    Memo1.SetText(state_.notebook.Text);
    Memo1.SetModified(state_.notebook.Modified);
}

void NotebookScreen::StoreToState() {
    state_.notebook.Text = Memo1.Text();
    state_.notebook.Modified = Memo1.Modified();
}

void NotebookScreen::Button1Click() {
    const std::string& file = state_.books.MemoFile;
    const bool exists = morvane::DataFilePresent(file);
    const char* question = exists ? "雑記帳.txtﾌｧｲﾙも削除されますが、\n本当に削除していいのですか"
                                  : "本当に削除していいのですか";
    if (App().dialogs().Confirm(question) == ui::Answer::Yes) {
        Memo1.SetText("");
        Memo1.SetModified(false);
        StoreToState();
        std::error_code ec;
        if (exists && !std::filesystem::remove(file, ec))
            throw morvane::IoError(file + " を削除できません: " + ec.message());
    }
    FocusControl(Memo1);
}

}  // namespace screens
