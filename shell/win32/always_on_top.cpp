#include "shell/win32/always_on_top.h"

#include <windows.h>

namespace shell {
namespace {

// Directly rather than through Qt::WindowStaysOnTopHint, which would re-create the window and
// with it the system menu.
void Apply(HWND window, bool onTop) {
  SetWindowPos(window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  CheckMenuItem(GetSystemMenu(window, FALSE), kAlwaysOnTopCommand,
                static_cast<UINT>(MF_BYCOMMAND | (onTop ? MF_CHECKED : MF_UNCHECKED)));
}

}  // namespace

void AddAlwaysOnTopItem(QWidget& window) {
  HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(window.winId()), FALSE);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, kAlwaysOnTopCommand, kAlwaysOnTopText);
}

bool HandleAlwaysOnTopPick(const QByteArray& eventType, void* message, qintptr* result) {
  const auto* msg = static_cast<const MSG*>(message);
  if (eventType != "windows_generic_MSG" || msg->message != WM_SYSCOMMAND ||
      (msg->wParam & 0xFFF0) != kAlwaysOnTopCommand ||
      GetMenuState(GetSystemMenu(msg->hwnd, FALSE), kAlwaysOnTopCommand, MF_BYCOMMAND) ==
          static_cast<UINT>(-1)) {
    return false;
  }
  Apply(msg->hwnd, (GetWindowLongW(msg->hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0);
  if (result != nullptr) {
    *result = 0;
  }
  return true;
}

}  // namespace shell
