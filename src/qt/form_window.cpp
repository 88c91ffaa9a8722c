#include "qt/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include "qt/look.h"
#include "qt/text_positions.h"
#include "qt/views.h"
#include "qt/window_sizes.h"

namespace qt {
namespace {

Qt::WindowFlags FlagsOf(const ui::Form& form) {
    // Only the buttons that do something: a close box the form disabled and a
    // maximize button on a window that cannot grow would look live and do nothing.
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (form.CloseBoxEnabled())
        flags |= Qt::WindowCloseButtonHint;
    switch (form.BorderStyle()) {
        case ui::BorderStyle::None:
            flags = Qt::Window | Qt::FramelessWindowHint;
            break;
        case ui::BorderStyle::Sizeable:
        case ui::BorderStyle::Single:
            flags |= Qt::WindowMinimizeButtonHint;
            break;
        case ui::BorderStyle::Dialog:
            break;
    }
    if (form.Resizable() && form.BorderStyle() != ui::BorderStyle::None)
        flags |= Qt::WindowMaximizeButtonHint;
    if (form.StayOnTop())
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

}  // namespace

FormWindow::FormWindow(ui::Form& form) : QWidget(nullptr), form_(&form) {
    setObjectName(ToQString(form.Name()));
    setFocusPolicy(Qt::NoFocus);
    CreateViews(form, this);
    form.OnPropertyChanged = [this](ui::Control&, ui::Changes what) { UpdateForm(what); };
    for (auto& view : views_) {
        ControlView* v = view.get();
        v->Model().OnPropertyChanged = [v](ui::Control&, ui::Changes what) { v->Update(what); };
        v->UpdateAll();
    }
    UpdateForm(ui::Change::Caption | ui::Change::Geometry | ui::Change::Look | ui::Change::Window);
}

FormWindow::~FormWindow() {
    Detach();
}

void FormWindow::CreateViews(const ui::Control& parent, QWidget* parent_widget) {
    for (const auto& child : parent.Children()) {
        std::unique_ptr<ControlView> view = MakeView(*child, parent_widget);
        if (!view)
            continue;
        QWidget* widget = view->Widget();
        by_control_[child.get()] = view.get();
        by_widget_[widget] = view.get();
        views_.push_back(std::move(view));
        CreateViews(*child, widget);
    }
}

void FormWindow::Detach() {
    if (!form_)
        return;
    form_->OnPropertyChanged = nullptr;
    for (auto& view : views_) {
        view->Model().OnPropertyChanged = nullptr;
        view->Detach();
    }
    form_ = nullptr;
    if (modal_loop_)
        modal_loop_->quit();
}

ControlView* FormWindow::ViewOf(const ui::Control& control) const {
    auto it = by_control_.find(&control);
    return it == by_control_.end() ? nullptr : it->second;
}

void FormWindow::HoldShowing(bool hold) {
    hold_showing_ = hold;
    if (!hold && form_)
        ShowOrHide();
}

void FormWindow::SetModalLoop(QEventLoop* loop) {
    modal_loop_ = loop;
}

void FormWindow::UpdateForm(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        setWindowTitle(ToQString(form_->Caption()));
    if (what.Has(ui::Change::Look)) {
        setFont(ToQFont(form_->Font()));
        PaintWidget(*this, form_->Color(), form_->Font().color);
    }
    if (what.Has(ui::Change::Window))
        ApplyWindowFlags();
    // Whether the window may grow is a window property too: its size limits follow.
    if (what.Has(ui::Change::Geometry) || what.Has(ui::Change::Window))
        PlaceWindow();
    if (what.Has(ui::Change::Visible) && !(hold_showing_ && form_->Visible()))
        ShowOrHide();
    if (what.Has(ui::Change::Focus))
        SyncFocus();
    if (modal_loop_ && (form_->ModalResult() != ui::ModalResult::None || !form_->Visible()))
        modal_loop_->quit();
}

// Changing the flags hides a window; it is shown again as it was.
void FormWindow::ApplyWindowFlags() {
    const Qt::WindowFlags flags = FlagsOf(*form_);
    if (flags == windowFlags())
        return;
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown)
        show();
}

// Left and Top place the frame, Width and Height size the client area.
void FormWindow::PlaceWindow() {
    if (isMaximized() || isFullScreen())
        return;  // the window manager decides; the model follows in resizeEvent
    if (form_->Resizable()) {
        setMinimumSize(form_->MinWidth(), form_->MinHeight());
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(form_->Width(), form_->Height());
    } else {
        setFixedSize(form_->Width(), form_->Height());
    }
    QPoint at(form_->Left(), form_->Top());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && (form_->Position() == ui::FormPosition::ScreenCenter ||
                   form_->Position() == ui::FormPosition::OwnerCenter)) {
        const QRect area = screen->availableGeometry();
        at = area.center() - QPoint(form_->Width() / 2, form_->Height() / 2);
    }
    if (form_->Position() != ui::FormPosition::Default)
        move(at);
}

void FormWindow::ShowOrHide() {
    if (!form_->Visible()) {
        hide();
        return;
    }
    if (!isVisible() && !restored_) {
        restored_ = true;
        RestoreSize();
    }
    show();
    raise();
    activateWindow();
    SyncFocus();
}

// Qt's focus follows the model's: no widget takes the focus by itself.
void FormWindow::SyncFocus() {
    QWidget* target = this;
    if (const ui::Control* focused = form_->Focused()) {
        if (ControlView* view = ViewOf(*focused))
            target = view->FocusWidget();
    }
    if (focusWidget() != target)
        target->setFocus(Qt::OtherFocusReason);
    // The style draws its focus indication only after a keyboard focus change;
    // the model moves the focus for keys and clicks alike, so it is always shown.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

// The user resized or maximized the window: the form follows, and a window
// that can grow keeps its last size for the next run.
void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!form_ || !form_->Resizable())
        return;
    const QSize size = event->size();
    if (size.width() != form_->Width() || size.height() != form_->Height())
        form_->UserResize(size.width(), size.height());
    if (isVisible() && !isMaximized())
        StoreWindowSize(form_->Name(), QSize(form_->Width(), form_->Height()));
}

void FormWindow::RestoreSize() {
    if (!form_->Resizable())
        return;
    const QSize size = StoredWindowSize(form_->Name());
    if (size.isValid())
        form_->Resize(size.width(), size.height());
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();  // the model closes the form, or refuses to
    if (form_)
        form_->UserClose();
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (painted_ || !form_)
        return;
    painted_ = true;
    if (OnFirstPaint)
        OnFirstPaint(*form_);
}

}  // namespace qt
