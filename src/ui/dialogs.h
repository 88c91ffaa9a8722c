#pragma once
// Message boxes. Texts are the system's own messages, passed unchanged
// (line breaks as \n).

#include <optional>
#include <string>

namespace ui {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// YesNoDefaultNo: a question whose Enter means いいえ (a step that cannot be undone).
enum class Buttons { YesNo, YesNoCancel, YesNoDefaultNo };
enum class Answer { Yes, No, Cancel };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual void Info(const std::string& text) = 0;     // information, OK
    virtual void Warning(const std::string& text) = 0;  // warning, OK
    virtual void Error(const std::string& text) = 0;    // error, OK
    // Question; `at` places the box's top-left corner on the screen.
    virtual Answer Confirm(const std::string& text, Buttons buttons = Buttons::YesNo,
                           std::optional<Point> at = std::nullopt) = 0;
};

}  // namespace ui
