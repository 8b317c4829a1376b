// Windows only: "窗口置顶(&T)" in the window's system menu, which keeps the window above every
// other and is remembered for the user.
#pragma once

#include <QWidget>

namespace shell {

// The menu item's command; the system keeps the low four bits of a command for itself.
inline constexpr unsigned kAlwaysOnTopCommand = 0x0010;
inline constexpr wchar_t kAlwaysOnTopText[] = L"窗口置顶(&T)";
// Under the organisation and application names of QCoreApplication.
inline constexpr char kAlwaysOnTopKey[] = "window/alwaysOnTop";

// Adds the item to WINDOW's system menu and puts the window on top where the user left it so.
// Lives as long as the window.
void AddAlwaysOnTopItem(QWidget& window);

}  // namespace shell
