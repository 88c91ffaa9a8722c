#pragma once
// Message boxes: the system's texts, Japanese button labels, optional position.

#include "ui/dialogs.h"

namespace qt {

class MessageBoxes : public ui::Dialogs {
  public:
    void Info(const std::string& text) override;
    void Warning(const std::string& text) override;
    void Error(const std::string& text) override;
    ui::Answer Confirm(const std::string& text, ui::Buttons buttons,
                       std::optional<ui::Point> at) override;
};

// Labels of the message box buttons.
inline constexpr const char* kYesText = "はい";
inline constexpr const char* kNoText = "いいえ";
inline constexpr const char* kCancelText = "キャンセル";
inline constexpr const char* kOkText = "OK";

}  // namespace qt
