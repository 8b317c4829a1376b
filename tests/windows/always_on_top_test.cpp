// The system menu's "窗口置顶(&T)" on the windows platform under Wine: picked, as Windows reports
// a system menu pick, it puts the window above all others; picked again, no longer. Nothing is
// kept: the next start begins unchecked.
#include <gtest/gtest.h>
#include <windows.h>

#include <QTest>
#include <memory>
#include <string>

#include "shell/window/main_window.h"
#include "shell/windows/always_on_top.h"

namespace shell {
namespace {

class AlwaysOnTopTest : public ::testing::Test {
 protected:
  // A start of the program as far as the item goes: a window with the item, shown.
  static std::unique_ptr<MainWindow> Start() {
    auto window = std::make_unique<MainWindow>();
    AddAlwaysOnTopItem(*window);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }

  static HWND Handle(const MainWindow& window) { return reinterpret_cast<HWND>(window.winId()); }
  static HMENU SystemMenu(const MainWindow& window) { return GetSystemMenu(Handle(window), FALSE); }

  // As the system menu reports a pick: it posts WM_SYSCOMMAND once the menu has closed. Whether
  // the window's place changed.
  static bool Pick(const MainWindow& window) {
    const bool before = OnTop(window);
    PostMessageW(Handle(window), WM_SYSCOMMAND, kAlwaysOnTopCommand, 0);
    return QTest::qWaitFor([&window, before] { return OnTop(window) != before; });
  }

  static bool OnTop(const MainWindow& window) {
    return (GetWindowLongW(Handle(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  }
  static bool Checked(const MainWindow& window) {
    return (GetMenuState(SystemMenu(window), kAlwaysOnTopCommand, MF_BYCOMMAND) & MF_CHECKED) != 0;
  }
};

TEST_F(AlwaysOnTopTest, TheSystemMenuEndsWithASeparatorAndTheItem) {
  const std::unique_ptr<MainWindow> window = Start();
  HMENU menu = SystemMenu(*window);
  const int count = GetMenuItemCount(menu);
  ASSERT_GE(count, 2);
  EXPECT_EQ(GetMenuItemID(menu, count - 1), kAlwaysOnTopCommand);
  EXPECT_TRUE(GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR);
  wchar_t text[64] = {};
  GetMenuStringW(menu, kAlwaysOnTopCommand, text, 64, MF_BYCOMMAND);
  EXPECT_EQ(std::wstring(text), L"窗口置顶(&T)");
  EXPECT_FALSE(Checked(*window));
  EXPECT_FALSE(OnTop(*window));
}

TEST_F(AlwaysOnTopTest, PickingTheItemTogglesTopmostAndTheNextStartBeginsUnchecked) {
  {
    const std::unique_ptr<MainWindow> window = Start();
    EXPECT_TRUE(Pick(*window));
    EXPECT_TRUE(OnTop(*window));
    EXPECT_TRUE(Checked(*window));
    EXPECT_TRUE(Pick(*window));
    EXPECT_FALSE(OnTop(*window));
    EXPECT_FALSE(Checked(*window));
    EXPECT_TRUE(Pick(*window));
  }
  const std::unique_ptr<MainWindow> window = Start();
  EXPECT_FALSE(OnTop(*window));
  EXPECT_FALSE(Checked(*window));
}

}  // namespace
}  // namespace shell
