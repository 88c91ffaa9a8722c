#pragma once
// 変更の理由: after the year was marked 申告済み, each change of a journal row
// asks why first; the reason goes into the history's entry of the change.

#include <functional>
#include <optional>
#include <string>

#include "core/books/books.h"
#include "ui/ui.h"

namespace screens {

inline constexpr const char* kReasonNeeded =
    "申告済みの年の変更には理由が要ります。\n理由を入力するか、変更しないときは「キャンセル」を"
    "押してください";

class ReasonPrompt : public ui::Form {
  public:
    explicit ReasonPrompt(ui::Application& app);

    // Shows the prompt and waits: the reason, or none when it was cancelled (the
    // change is then not made). ＯＫ with an empty box says a reason is needed.
    std::optional<std::string> Ask();

    ui::Label& questionLabel;
    ui::Edit& reasonEdit;
    ui::Button& okButton;      // ＯＫ
    ui::Button& cancelButton;  // キャンセル

  private:
    void OnOkClick();

    std::optional<std::string> reason_;
};

// Makes the change, first asking its reason when the year is marked 申告済み:
// false, and nothing changed, when none is given.
bool MadeWithReason(ui::Application& app, morvane::Books& books,
                    const std::function<void()>& change);

}  // namespace screens
