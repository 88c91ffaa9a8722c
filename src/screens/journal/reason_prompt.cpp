/*
 * Builds the modal "reason for the change" dialog and wraps a change of the books so that it asks
 * for the reason first. Ask clears the last reason, shows the form modally and returns whatever
 * OnOkClick stored; a Cancel leaves it empty. MadeWithReason prompts only when the log has a
 * filing time. It then creates a ChangeReason around the call of the change, which runs while that
 * object exists and is followed by its destruction when the function returns.
 */
#include "screens/journal/reason_prompt.h"

#include "core/books/encoding.h"
#include "core/books/text_fields.h"
#include "core/books/year_log.h"
#include "screens/common/place.h"

namespace screens {

namespace {

// The history's note holds at most this many CP932 bytes of a reason.
constexpr int kMaxReasonBytes = 120;

}  // namespace

ReasonPrompt::ReasonPrompt(ui::Application& app)
    : ui::Form(app, "changeReason"),
      questionLabel(Add<ui::Label>("questionLabel")),
      reasonEdit(Add<ui::Edit>("reasonEdit")),
      okButton(Add<ui::Button>("okButton")),
      cancelButton(Add<ui::Button>("cancelButton")) {
    SetCaption("変更の理由");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetCloseBoxEnabled(false);
    SetBounds(420, 300, 440, 150);
    Place(questionLabel, "申告済みの年です。この変更の理由を入力してください。", 16, 14, 410, 18);
    reasonEdit.SetBounds(16, 40, 408, 24);
    reasonEdit.SetMaxLength(kMaxReasonBytes);
    reasonEdit.SetImeMode(ui::ImeMode::On);
    Place(okButton, "ＯＫ", 228, 78, 94, 30);
    Place(cancelButton, "キャンセル", 330, 78, 94, 30);
    cancelButton.SetModalResult(ui::ModalResult::Cancel);
    okButton.OnClick = [this](ui::Control&) { OnOkClick(); };
    // Cleared on every showing, so a prompt shown again never starts with the previous reason.
    OnShow = [this](ui::Control&) {
        reasonEdit.SetText("");
        FocusControl(reasonEdit);
    };
}

std::optional<std::string> ReasonPrompt::Ask() {
    // Reset so that a Cancel, which never reaches OnOkClick, returns no reason even after an
    // earlier OK.
    reason_.reset();
    ShowModal();
    return reason_;
}

// The note is one quoted field of the history's line: no quote, and only what
// CP932 can write.
void ReasonPrompt::OnOkClick() {
    const std::string text = morvane::Trim(reasonEdit.Text());
    // Checked after trimming, so a box of spaces falls through to the empty-text message below.
    // The quote is tested first, so a text with both faults gets this one message.
    if (text.find('"') != std::string::npos || !morvane::CharactersOutsideCp932(text).empty()) {
        App().dialogs().Info("理由に \" や Shift-JIS にない文字は使えません");
        FocusControl(reasonEdit);
        return;
    }
    if (text.empty()) {
        App().dialogs().Info(kReasonNeeded);
        FocusControl(reasonEdit);
        return;
    }
    reason_ = text;
    // Reached only with a non-empty text that passed both checks; the modal result ends ShowModal.
    SetModalResult(ui::ModalResult::Ok);
}

bool MadeWithReason(ui::Application& app, morvane::Books& books,
                    const std::function<void()>& change) {
    std::optional<std::string> reason;
    // An empty filedAt means the year is not filed: no prompt, and the change always runs.
    if (!books.Log.filedAt.empty()) {
        ReasonPrompt prompt(app);
        reason = prompt.Ask();
        if (!reason)
            return false;
    }
    // An unfiled year passes an empty reason; `given` lives until the return, around change().
    morvane::ChangeReason given(books, reason.value_or(""));
    change();
    return true;
}

}  // namespace screens
