#include "qt/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "qt/look.h"
#include "qt/text_positions.h"
#include "qt/views.h"

namespace qt {
namespace {

Qt::WindowFlags FlagsOf(const ui::Form& form) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (form.BorderStyle()) {
        case ui::BorderStyle::None:
            flags = Qt::Window | Qt::FramelessWindowHint;
            break;
        case ui::BorderStyle::Sizeable:
            flags |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
            break;
        case ui::BorderStyle::Single:
            flags |= Qt::WindowMinimizeButtonHint;
            break;
        case ui::BorderStyle::Dialog:
            break;
    }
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
    if (what.Has(ui::Change::Geometry))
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
    setFixedSize(form_->Width(), form_->Height());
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
