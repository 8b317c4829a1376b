#include "shell/window/maximise_refusal.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace shell {
namespace {

class MaximiseRefusal : public QObject {
 public:
  explicit MaximiseRefusal(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) {
      return false;
    }
    if (event->type() == QEvent::Show && window_.windowHandle() != handle_) {
      handle_ = window_.windowHandle();
      connect(handle_, &QWindow::windowStateChanged, this, &MaximiseRefusal::StateAsked);
    } else if (event->type() == QEvent::WindowStateChange && lifted_) {
      StateApplied();
    }
    return false;
  }

 private:
  // The title bar asks the window's QWindow directly; the compositor answers later.
  void StateAsked(Qt::WindowState state) {
    if (state == Qt::WindowMaximized && !lifted_) {
      lifted_ = true;
      fixedSize_ = window_.size();
      window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (state != Qt::WindowMaximized && lifted_ && !askedNormal_) {
      Restore();  // the compositor would not maximise it
    }
  }

  // The compositor's answer has been applied: maximised, ask to be normal, once the maximised
  // state is acknowledged; normal again, fix the size.
  void StateApplied() {
    if (window_.isMaximized()) {
      askedNormal_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (handle_ != nullptr) {
              handle_->setWindowStates(Qt::WindowNoState);
            }
          },
          Qt::QueuedConnection);
    } else {
      Restore();
    }
  }

  void Restore() {
    lifted_ = false;
    askedNormal_ = false;
    window_.setFixedSize(fixedSize_);
  }

  QWidget& window_;
  QPointer<QWindow> handle_;
  bool lifted_ = false;
  bool askedNormal_ = false;
  QSize fixedSize_;
};

}  // namespace

void RefuseMaximise(QWidget& window) {
  new MaximiseRefusal(window);
}

}  // namespace shell
