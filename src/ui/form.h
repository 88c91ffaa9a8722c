#pragma once
// A window: its controls, the focused control and the focus order, the modal
// result, and the entry points of user input. Every User* call is one user
// action and runs inside the application's dispatcher; the platform adapter and
// ui::testing drive forms only through them.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/container.h"

namespace ui {

class Application;
class ComboBox;
class StringGrid;
class TextEntry;

enum class ModalResult { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No, Close };
enum class FormPosition { Designed, ScreenCenter, OwnerCenter, Default };
enum class BorderStyle { Sizeable, Single, Dialog, None };
enum class CloseAction { None, Hide, Free };

class Form : public Container {
  public:
    Form(Application& app, std::string name);
    ~Form() override;

    Application& App() const { return app_; }

    // Every control of the form in creation order, and lookup by name.
    const std::vector<Control*>& AllControls() const { return all_; }
    Control* Find(std::string_view name) const;
    template <class T>
    T& Get(std::string_view name) const;  // throws std::out_of_range / std::bad_cast

    FormPosition Position() const { return position_; }
    void SetPosition(FormPosition v);
    ui::BorderStyle BorderStyle() const { return border_; }
    void SetBorderStyle(ui::BorderStyle v);
    bool StayOnTop() const { return stay_on_top_; }
    void SetStayOnTop(bool v);
    // While the form is shown the other windows take no input (the box over long
    // work that lets the event loop run).
    bool BlocksOthers() const { return blocks_others_; }
    void SetBlocksOthers(bool v) { blocks_others_ = v; }
    // The title bar's close command; disabled, it does nothing.
    bool CloseBoxEnabled() const { return close_box_; }
    void SetCloseBoxEnabled(bool v);
    // A form the user may resize and maximize, never below the given size; its
    // controls follow by their Anchors.
    bool Resizable() const { return min_width_ > 0; }
    void SetResizable(int minWidth, int minHeight);
    int MinWidth() const { return min_width_; }
    int MinHeight() const { return min_height_; }
    // The form's new client size; the anchored controls follow.
    void Resize(int width, int height);

    // The form sees keys before the focused control.
    bool KeyPreview() const { return key_preview_; }
    void SetKeyPreview(bool v) { key_preview_ = v; }

    // Showing: Show/Hide/ShowModal go through the Application.
    void Show();
    void Hide();
    ui::ModalResult ShowModal();
    void SetVisible(bool v) override;  // fires OnShow / OnHide and places the first focus
    bool IsModal() const { return modal_; }
    void SetModal(bool v) { modal_ = v; }  // for Application implementations
    ui::ModalResult ModalResult() const { return modal_result_; }
    void SetModalResult(ui::ModalResult v);
    // OnCloseQuery, OnClose; a modal form ends with Cancel, another is hidden.
    void Close();
    // OnClose answered Free: the owner destroys the form once the action is over.
    bool ReleaseRequested() const { return release_requested_; }

    // Focus.
    Control* Focused() const { return focused_; }
    void FocusControl(Control& c);  // throws std::logic_error when c cannot take the focus
    // The control that gets the focus when the form is shown (else the first in order).
    Control* ActiveControl() const { return active_; }
    void SetActiveControl(Control* c) { active_ = c; }
    std::vector<Control*> FocusOrder() const;
    // A focused control that is hidden or disabled loses the focus without events.
    void DropFocusWithin(const Control& c);
    Control* NextInOrder(const Control* from, bool forward) const;
    // Entry fields are painted with this colour while they have the focus.
    ui::Color FocusColor() const { return focus_color_; }
    void SetFocusColor(ui::Color v);

    NotifyEvent OnShow, OnHide, OnActivate, OnResize;
    std::function<void(Form&, bool& can_close)> OnCloseQuery;
    std::function<void(Form&, CloseAction& action)> OnClose;

    // User input. Keys go to the focused control (the form first with KeyPreview).
    void UserKey(Key key, Modifiers mods, char32_t ch);
    void UserText(std::string_view utf8);  // one key press per character
    void UserFocus(Control& c);            // returns without change when c cannot take it
    bool UserClick(Control& c);            // false when c is disabled or hidden
    bool UserClickCell(StringGrid& grid, int col, int row, MouseButton button, Modifiers mods,
                       int clicks = 1);
    void UserWheel(Control& c, int notches, Modifiers mods);
    void UserSelectItem(ComboBox& box, int index);
    void UserSelectText(TextEntry& entry, int start, int length);
    void UserScroll(StringGrid& grid, int top_row);
    void UserClose();                        // the title bar's close command
    void UserResize(int width, int height);  // the frame dragged, maximized or restored

  private:
    friend class Container;
    void Register(Control& c);
    void MoveFocus(Control* to);
    void AppendFocusable(const Control& parent, std::vector<Control*>& out) const;
    void ProcessKey(Key key, Modifiers mods, char32_t ch);
    bool FocusForMouse(Control& c);

    Application& app_;
    std::vector<Control*> all_;
    std::unordered_map<std::string, Control*> by_name_;
    Control* focused_ = nullptr;
    bool exiting_ = false;     // OnExit is running
    bool redirected_ = false;  // OnExit asked for the focus itself
    Control* redirect_ = nullptr;
    Control* active_ = nullptr;
    FormPosition position_ = FormPosition::Designed;
    ui::BorderStyle border_ = ui::BorderStyle::Sizeable;
    bool stay_on_top_ = false, close_box_ = true, key_preview_ = false, modal_ = false;
    bool release_requested_ = false, blocks_others_ = false;
    int min_width_ = 0, min_height_ = 0;
    ui::ModalResult modal_result_ = ui::ModalResult::None;
    ui::Color focus_color_ = colors::FocusedEntry;
};

template <class T>
T& Form::Get(std::string_view name) const {
    Control* c = Find(name);
    if (!c)
        throw std::out_of_range("no control " + std::string(name) + " on " + Name());
    return dynamic_cast<T&>(*c);
}

}  // namespace ui
