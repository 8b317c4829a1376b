// Windows only: "窗口置顶(&T)" in the window's system menu, which keeps the window above every
// other until picked again. Like every other state of the window, it is not kept between runs.
#pragma once

#include <QWidget>

namespace shell {

// The menu item's command; the system keeps the low four bits of a command for itself.
inline constexpr unsigned kAlwaysOnTopCommand = 0x0010;
inline constexpr wchar_t kAlwaysOnTopText[] = L"窗口置顶(&T)";

// Adds the item, unchecked, to WINDOW's system menu. Lives as long as the window.
void AddAlwaysOnTopItem(QWidget& window);

}  // namespace shell
