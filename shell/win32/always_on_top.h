// Windows only: "窗口置顶(&T)" in the window's system menu, which keeps the window above every
// other until picked again. Like every other state of the window, it is not kept between runs.
#pragma once

#include <QByteArray>
#include <QWidget>

namespace shell {

// The menu item's command; the system keeps the low four bits of a command for itself.
inline constexpr unsigned kAlwaysOnTopCommand = 0x0010;
inline constexpr wchar_t kAlwaysOnTopText[] = L"窗口置顶(&T)";

// Adds the item, unchecked, to WINDOW's system menu.
void AddAlwaysOnTopItem(QWidget& window);

// For the window's QWidget::nativeEvent: toggles the item when MESSAGE is its command, and says
// whether it was. A pick reaches the window procedure in more than one way: the menu that Qt
// opens itself on Alt+Space hands the command to the window procedure by a plain call, and the
// menus the system opens (the title bar's icon, a right click on it) post it. Qt passes the
// window's nativeEvent every message that reaches the window procedure, called, sent or posted;
// the application's native event filters see only those posted to Qt's own loop, never
// WM_SYSCOMMAND inside the window procedure.
bool HandleAlwaysOnTopPick(const QByteArray& eventType, void* message, qintptr* result);

}  // namespace shell
