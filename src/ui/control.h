#pragma once
// Base of every control: identity, place in the form, geometry, look, events and
// change notification. Properties are read with Name() and set with SetName(v);
// every setter that changes something notifies OnPropertyChanged.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/change.h"
#include "ui/color.h"
#include "ui/events.h"
#include "ui/font.h"

namespace ui {

class Application;
class Form;

enum class ControlKind {
    Form,
    Label,
    Panel,
    GroupBox,
    Button,
    Edit,
    RadioButton,
    CheckBox,
    ComboBox,
    StringGrid,
    Memo,
    ProgressBar
};

enum class ScrollBars { None, Horizontal, Vertical, Both };

// How a control follows its form when the user resizes the form. By default it
// keeps its place and size.
struct Anchors {
    bool growRight = false;  // its right edge keeps its distance from the form's
    bool growDown = false;   // its bottom edge keeps its distance from the form's
    bool moveDown = false;   // it keeps its distance from the form's bottom
};

// Whether `bars` includes the vertical (or else the horizontal) scroll bar.
constexpr bool HasScrollBar(ScrollBars bars, bool vertical) {
    return bars == ScrollBars::Both ||
           bars == (vertical ? ScrollBars::Vertical : ScrollBars::Horizontal);
}

class Control {
  public:
    Control(ControlKind kind, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    Control* Parent() const { return parent_; }
    Form* OwnerForm() const { return form_; }
    const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // Geometry in pixels, relative to the parent (a form's Width/Height are its client area).
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    void SetBounds(int left, int top, int width, int height);
    ui::Anchors Anchors() const { return anchors_; }
    void SetAnchors(ui::Anchors v) { anchors_ = v; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    // Visible and enabled up to the form (the form itself need not be shown).
    bool Reachable() const;

    int Tag() const { return tag_; }
    void SetTag(int v);
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string v);
    bool ShowHint() const { return show_hint_; }
    void SetShowHint(bool v);

    ui::Color Color() const { return color_; }
    void SetColor(ui::Color v);
    // The colour the control is painted with (focused entry fields differ from Color()).
    virtual ui::Color DisplayColor() const { return color_; }
    const ui::Font& Font() const { return font_; }
    void SetFont(const ui::Font& v);
    void SetBold(bool v);
    void SetFontColor(ui::Color v);
    ui::Alignment Alignment() const { return alignment_; }
    void SetAlignment(ui::Alignment v);

    // Focus: Focusable() is what the kind of control allows, CanFocus() adds the state.
    virtual bool Focusable() const { return false; }
    bool CanFocus() const { return Focusable() && Reachable(); }
    bool Focused() const;
    void SetFocus();  // throws std::logic_error when the control cannot take the focus
    bool TabStop() const { return tab_stop_; }
    void SetTabStop(bool v);
    int TabOrder() const { return tab_order_; }
    void SetTabOrder(int v);

    NotifyEvent OnClick, OnEnter, OnExit;
    KeyEvent OnKeyDown, OnKeyUp;
    KeyPressEvent OnKeyPress;
    MouseEvent OnMouseUp;
    WheelEvent OnMouseWheel;

    // Observation: one call per change, or one per EndUpdate for a whole block.
    std::function<void(Control&, Changes)> OnPropertyChanged;
    std::uint64_t Version() const { return version_; }
    void BeginUpdate() { ++update_depth_; }
    // Paint again: what a drawing callback shows changed outside the control.
    void Invalidate() { Changed(Change::Look); }
    void EndUpdate();

    // What the control does with input that no handler consumed (called by Form).
    virtual void DefaultKeyDown(Key& key, Modifiers mods);
    virtual void DefaultKeyPress(char32_t& ch);
    virtual void DefaultClick();
    virtual void DefaultWheel(int notches);
    // Focus moves, called by the form: after OnExit, before OnEnter.
    virtual void FocusLost() {}
    virtual void FocusGained() {}
    // Tab is typed into the control instead of moving the focus.
    virtual bool WantsTab() const { return false; }

  protected:
    void Changed(Changes what);
    Application& App() const;  // throws std::logic_error before the control is on a form
    std::vector<std::unique_ptr<Control>> children_;

  private:
    friend class Container;
    friend class Form;  // tells controls that their painted colour changed with the focus
    ControlKind kind_;
    std::string name_;
    Control* parent_ = nullptr;
    Form* form_ = nullptr;
    std::string caption_, hint_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool enabled_ = true, visible_ = true, show_hint_ = false, tab_stop_ = true;
    int tag_ = 0, tab_order_ = 0;
    ui::Anchors anchors_;
    ui::Color color_ = colors::Face;
    ui::Font font_;
    ui::Alignment alignment_ = ui::Alignment::Left;
    std::uint64_t version_ = 0;
    int update_depth_ = 0;
    Changes pending_;
};

// Holds notifications of a control until the end of the scope.
class UpdateBlock {
  public:
    explicit UpdateBlock(Control& c) : c_(c) { c_.BeginUpdate(); }
    ~UpdateBlock() { c_.EndUpdate(); }
    UpdateBlock(const UpdateBlock&) = delete;
    UpdateBlock& operator=(const UpdateBlock&) = delete;

  private:
    Control& c_;
};

}  // namespace ui
