#include "shell/windows/always_on_top.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

namespace shell {
namespace {

// Handles the item's command for one window. The system posts WM_SYSCOMMAND once the user has
// picked the item, and the application's native event filters see posted messages before they
// are dispatched, so the default window procedure never gets the unknown command.
class AlwaysOnTopItem : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit AlwaysOnTopItem(QWidget& window)
      : QObject(&window), window_(reinterpret_cast<HWND>(window.winId())) {
    HMENU menu = GetSystemMenu(window_, FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kAlwaysOnTopCommand, kAlwaysOnTopText);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~AlwaysOnTopItem() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  AlwaysOnTopItem(const AlwaysOnTopItem&) = delete;
  AlwaysOnTopItem& operator=(const AlwaysOnTopItem&) = delete;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
    const auto* msg = static_cast<const MSG*>(message);
    if (type != "windows_generic_MSG" || msg->hwnd != window_ || msg->message != WM_SYSCOMMAND ||
        (msg->wParam & 0xFFF0) != kAlwaysOnTopCommand) {
      return false;
    }
    const bool onTop = (GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0;
    Apply(onTop);
    // The event dispatcher, which filters the posted message first, passes no result.
    if (result != nullptr) {
      *result = 0;
    }
    return true;
  }

 private:
  // Directly rather than through Qt::WindowStaysOnTopHint, which would re-create the window and
  // with it the system menu.
  void Apply(bool onTop) {
    SetWindowPos(window_, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CheckMenuItem(GetSystemMenu(window_, FALSE), kAlwaysOnTopCommand,
                  static_cast<UINT>(MF_BYCOMMAND | (onTop ? MF_CHECKED : MF_UNCHECKED)));
  }

  HWND window_;
};

}  // namespace

void AddAlwaysOnTopItem(QWidget& window) {
  new AlwaysOnTopItem(window);
}

}  // namespace shell
