/*
 * Runs the model's forms as Qt windows. A FormWindow is created the first time a form needs one
 * and stays in windows_ until Forget. Showing and hiding are done by setting the form's Visible
 * inside Dispatch. ShowModal runs a nested QEventLoop, handed to the window through SetModalLoop,
 * and hides the form afterwards. One event filter on the application routes key, mouse and wheel
 * input to the form windows, and a proxy style fixes the scroll bar thickness.
 */
#include "qt/qt_application.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QEventLoop>
#include <QFileDialog>
#include <QProxyStyle>
#include <QScreen>

#include "qt/look.h"
#include "qt/text_positions.h"
#include "ui/grid.h"

namespace qt {
namespace {

// Hands the input events of every widget of a form window to that window.
class InputFilter : public QObject {
  protected:
    // Only input events are considered; everything else, and any object that is not a widget,
    // passes on. An event is consumed only when the widget's top-level window is a FormWindow
    // whose HandleInput returns true, so message boxes and file dialogs get their input as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::Wheel:
                break;
            default:
                return false;
        }
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* window = dynamic_cast<FormWindow*>(widget->window());
        return window && window->HandleInput(*widget, *event);
    }
};

// Scroll bars as thick as the widget model counts them, so that the rows and
// columns in view are the same in the model and on the screen.
class ModelMetricsStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent)
            return ui::kScrollBarThickness;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

// QApplication takes ownership of the style. The application font uses the same family and size as
// ToQFont's defaults, so widgets whose font the model leaves alone match the others.
QtApplication::QtApplication() : input_(std::make_unique<InputFilter>()) {
    QApplication::setStyle(new ModelMetricsStyle);
    QFont font(kProportionalFamily);
    font.setPixelSize(kNormalPixels);
    QApplication::setFont(font);
    QApplication::setQuitOnLastWindowClosed(false);  // the program ends when the menu says so
    qApp->installEventFilter(input_.get());
}

// The filter is removed first so no input reaches a window during teardown; windows are detached
// before destruction, and deferred deletes, such as windows left by Forget, are flushed while the
// QApplication still exists.
QtApplication::~QtApplication() {
    qApp->removeEventFilter(input_.get());
    for (auto& [form, window] : windows_) window->Detach();
    windows_.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FormWindow* QtApplication::WindowOf(const ui::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

// operator[] inserts an empty slot for a new form, filled once; later calls return the same
// window. The hook is read when the paint happens, so SetOnFirstPaint may come after windows
// exist.
FormWindow& QtApplication::WindowFor(ui::Form& form) {
    std::unique_ptr<FormWindow>& window = windows_[&form];
    if (!window) {
        window = std::make_unique<FormWindow>(form);
        window->OnFirstPaint = [this](const ui::Form& f) {
            if (on_first_paint_)
                on_first_paint_(f);
        };
    }
    return *window;
}

// The result is reset to None before showing, and the loop runs only if the form is still visible
// and has no result once shown. The result is read before the form is hidden.
ui::ModalResult QtApplication::ShowModal(ui::Form& form) {
    FormWindow& window = WindowFor(form);
    ModalScope scope(*this);
    form.SetModal(true);
    form.SetModalResult(ui::ModalResult::None);
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    window.SetModalLoop(&loop);
    ShowWindow(window);
    if (form.ModalResult() == ui::ModalResult::None && form.Visible())
        loop.exec();
    window.SetModalLoop(nullptr);
    const ui::ModalResult result = form.ModalResult();
    Dispatch([&] { form.SetVisible(false); });
    window.setWindowModality(Qt::NonModal);
    form.SetModal(false);
    return result;
}

// Modality is chosen only for a hidden window; a visible one keeps its mode.
void QtApplication::Show(ui::Form& form) {
    FormWindow& window = WindowFor(form);
    // A window shown over a modal one would be blocked by it: it takes its turn as modal.
    if (!window.isVisible())
        window.setWindowModality(form.BlocksOthers() || QApplication::activeModalWidget()
                                     ? Qt::ApplicationModal
                                     : Qt::NonModal);
    ShowWindow(window);
}

// HoldShowing is set for exactly the length of Dispatch, so the change of Visible and whatever it
// triggers run with showing held.
void QtApplication::ShowWindow(FormWindow& window) {
    ui::Form& form = *window.Model();
    window.HoldShowing(true);
    Dispatch([&] { form.SetVisible(true); });
    window.HoldShowing(false);
}

void QtApplication::Hide(ui::Form& form) {
    Dispatch([&] { form.SetVisible(false); });
}

// The window may be in the middle of delivering an event: it goes when that is over.
void QtApplication::Forget(ui::Form& form) {
    // An unknown form is ignored. The window is taken out of the map first, so WindowOf no longer
    // finds it, then it is detached, hidden and handed to Qt to delete.
    auto it = windows_.find(&form);
    if (it == windows_.end())
        return;
    FormWindow* window = it->second.release();
    windows_.erase(it);
    window->Detach();
    window->hide();
    window->deleteLater();
}

void QtApplication::ProcessEvents() {
    QCoreApplication::processEvents();
}

std::string QtApplication::ClipboardText() {
    return ToUtf8(QGuiApplication::clipboard()->text());
}

void QtApplication::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
}

ui::Size QtApplication::ScreenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->size().width(), screen->size().height()};
}

std::optional<std::string> QtApplication::ChooseFileToOpen(const std::string& title,
                                                           const std::string& filter) {
    // The dialog returns an empty path on cancel, which gives nothing; toStdString yields UTF-8.
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                     QString(), QString::fromStdString(filter));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

std::string QtApplication::Today() const {
    return ToUtf8(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

}  // namespace qt
