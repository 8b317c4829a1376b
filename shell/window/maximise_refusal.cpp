#include "shell/window/maximise_refusal.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace shell {
namespace {

constexpr Qt::WindowStates kRefused = Qt::WindowMaximized | Qt::WindowFullScreen;
// How long the states stay normal before the fixed size returns. A compositor answers a request
// in a few milliseconds, but a request made before that answer is applied (a second click on the
// maximise button) is answered by nothing: the answer to the first may still be on its way.
constexpr int kQuietMs = 500;

class StateRefusal : public QObject {
 public:
  explicit StateRefusal(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, &StateRefusal::Quiet);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) {
      return false;
    }
    if (event->type() == QEvent::Show && window_.windowHandle() != handle_) {
      handle_ = window_.windowHandle();
      // Direct, so that the size is free before the platform can answer a request.
      connect(handle_, &QWindow::windowStateChanged, this, &StateRefusal::Settle);
    } else if (event->type() == QEvent::WindowStateChange) {
      Settle();
    }
    return false;
  }

 private:
  // The QWindow's states are the last asked, or the platform's answer once it has been applied;
  // the widget's are the platform's answer alone.
  Qt::WindowStates Asked() const {
    return handle_ != nullptr ? handle_->windowStates() : window_.windowState();
  }
  Qt::WindowStates Applied() const { return window_.windowState() & ~Qt::WindowActive; }

  void Settle() {
    if (((Asked() | Applied()) & Qt::WindowMaximized) && !lifted_) {
      lifted_ = true;
      window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (Applied() & kRefused) {
      quiet_.stop();
      if (Asked() & kRefused) {
        // Not from within the QWindow's own signal, and once the answer has been acknowledged.
        QMetaObject::invokeMethod(this, &StateRefusal::AskNormal, Qt::QueuedConnection);
      }
    } else if (lifted_ || (Asked() & kRefused)) {
      quiet_.start();
    }
  }

  void AskNormal() {
    if (handle_ != nullptr && (Asked() & kRefused)) {
      handle_->setWindowStates(Asked() & ~kRefused);
    }
  }

  // No answer came: a request the platform ignores is taken back, and the size fixed again.
  void Quiet() {
    if (Applied() & kRefused) {
      return;
    }
    AskNormal();
    lifted_ = false;
    window_.setFixedSize(window_.minimumSize());
  }

  QWidget& window_;
  QPointer<QWindow> handle_;
  QTimer quiet_;
  bool lifted_ = false;
};

}  // namespace

void RefuseMaximiseAndFullScreen(QWidget& window) {
  new StateRefusal(window);
}

}  // namespace shell
