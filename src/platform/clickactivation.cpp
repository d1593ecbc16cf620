#include "platform/clickactivation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

namespace motra {
namespace {

// The desktop's focus and the press that brought it arrive in either order, so an
// activation is judged a moment later, against presses shortly before or after it.
constexpr int kJudgeAfterMs = 150;
constexpr int kPressBeforeMs = 400;

class ClickActivation : public QObject {
public:
    ClickActivation(QWidget* window, std::function<QWidget*()> fallback)
        : QObject(window), window_(window), fallback_(std::move(fallback)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::NonClientAreaMouseButtonPress ||
            type == QEvent::MouseButtonDblClick) {
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == window_) lastPress_.start();
        } else if (type == QEvent::ActivationChange && watched == window_ && window_->isActiveWindow()) {
            QElapsedTimer activated;
            activated.start();
            QTimer::singleShot(kJudgeAfterMs, this, [this, activated] { Judge(activated); });
        }
        return false;
    }

private:
    void Judge(const QElapsedTimer& activated) {
        if (!window_ || !window_->isActiveWindow()) return;
        if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
        // A press up to kPressBeforeMs before the activation, or any after it.
        if (lastPress_.isValid() && lastPress_.elapsed() <= activated.elapsed() + kPressBeforeMs) return;
        QWidget* to = fallback_ ? fallback_() : nullptr;
        if (!to || !to->isVisible() || to->isMinimized()) return;
        to->activateWindow();
    }

    QPointer<QWidget> window_;
    std::function<QWidget*()> fallback_;
    QElapsedTimer lastPress_;
};

}  // namespace

void ActivateOnlyByClick(QWidget* window, std::function<QWidget*()> fallback) {
    new ClickActivation(window, std::move(fallback));
}

}  // namespace motra
