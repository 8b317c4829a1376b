#include "shell/win32/frame_placement.h"

#include <windows.h>
// After windows.h, which it needs.
#include <dwmapi.h>

#include <algorithm>

namespace shell {
namespace {

HWND Handle(const QWidget& window) {
  return reinterpret_cast<HWND>(window.winId());
}

QRect FromRect(const RECT& rect) {
  return {QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)};
}

}  // namespace

QRect VisibleFrame(const QWidget& window) {
  RECT bounds{};
  if (SUCCEEDED(DwmGetWindowAttribute(Handle(window), DWMWA_EXTENDED_FRAME_BOUNDS, &bounds,
                                      sizeof(bounds))) &&
      !IsRectEmpty(&bounds)) {
    return FromRect(bounds);
  }
  GetWindowRect(Handle(window), &bounds);
  return FromRect(bounds);
}

void CentreVisibleFrame(QWidget& window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    return;
  }
  const QRect whole = FromRect(monitor.rcMonitor);
  const QRect free = FromRect(monitor.rcWork);
  const QRect frame = VisibleFrame(window);
  const auto into = [](int centred, int first, int lastFitting) {
    return std::max(first, std::min(centred, lastFitting));
  };
  const QPoint to(into(whole.x() + (whole.width() - frame.width()) / 2, free.left(),
                       free.right() + 1 - frame.width()),
                  into(whole.y() + (whole.height() - frame.height()) / 2, free.top(),
                       free.bottom() + 1 - frame.height()));
  if (to == frame.topLeft()) {
    return;
  }
  RECT outer{};
  GetWindowRect(Handle(window), &outer);
  const QPoint by = to - frame.topLeft();
  SetWindowPos(Handle(window), nullptr, outer.left + by.x(), outer.top + by.y(), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace shell
