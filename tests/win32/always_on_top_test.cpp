// The system menu's "窗口置顶(&T)" on the windows platform under Wine, picked through the real
// menu as a user picks it: keys and clicks go in through the system's input queue (SendInput,
// from a thread of the test standing for the user), the menu's own loop opens, tracks and picks,
// and the pick reaches the window however that menu reports it. One pick puts the window above
// all others and checks the item; a second undoes both. Nothing is kept: the next start begins
// unchecked.
#include <gtest/gtest.h>
#include <windows.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "shell/win32/always_on_top.h"
#include "shell/window/main_window.h"
#include "tests/support/row_name.h"

namespace shell {
namespace {

HWND Handle(const MainWindow& window) {
  return reinterpret_cast<HWND>(window.winId());
}
HMENU SystemMenu(const MainWindow& window) {
  return GetSystemMenu(Handle(window), FALSE);
}
bool OnTop(const MainWindow& window) {
  return (GetWindowLongW(Handle(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}
bool Checked(const MainWindow& window) {
  return (GetMenuState(SystemMenu(window), kAlwaysOnTopCommand, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// A start of the program as far as the item goes: a window with the item, shown and active, as
// the keys go to the active window.
std::unique_ptr<MainWindow> Start() {
  auto window = std::make_unique<MainWindow>();
  AddAlwaysOnTopItem(*window);
  window->show();
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  return window;
}

// The user, on a thread of its own: the test's main thread is inside the menu's loop while the
// menu is open. Everything goes in through SendInput, as the keyboard's and mouse's input does.
class User {
 public:
  User(HWND window, DWORD guiThread) : window_(window), guiThread_(guiThread) {}

  void Key(WORD key) const {
    Send(KeyInput(key, 0));
    Send(KeyInput(key, KEYEVENTF_KEYUP));
  }
  void AltSpace() const {
    Send(KeyInput(VK_MENU, 0));
    Key(VK_SPACE);
    Send(KeyInput(VK_MENU, KEYEVENTF_KEYUP));
  }
  void Click(POINT at, bool right = false) const {
    MoveTo(at);
    Send(MouseInput(at, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN));
    Send(MouseInput(at, right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP));
  }
  // Away from where the menu opens, still on the window: under Wine a menu opened from the keys
  // selects the entry under the pointer, and with no window manager the pointer leaving the
  // window takes the focus from it.
  void MoveAwayFromTheMenu() const {
    RECT client{};
    GetClientRect(window_, &client);
    POINT corner{client.right - 8, client.bottom - 8};
    ClientToScreen(window_, &corner);
    MoveTo(corner);
  }

  // Where on the title bar a click lands on HIT (HTSYSMENU, the icon, or HTCAPTION), asked of
  // the window itself, so that a click meant for the icon is known to hit it.
  POINT OnTitleBar(LRESULT hit) const {
    RECT frame{};
    GetWindowRect(window_, &frame);
    POINT client{0, 0};
    ClientToScreen(window_, &client);
    const LONG y = (frame.top + client.y) / 2;
    for (LONG x = frame.left; x < frame.right; ++x) {
      const LRESULT got = SendMessageW(window_, WM_NCHITTEST, 0, MAKELPARAM(x, y));
      if (got == hit && (hit != HTCAPTION || x > (frame.left + frame.right) / 2)) {
        return {x + (hit == HTSYSMENU ? 4 : 0), y};
      }
    }
    ADD_FAILURE() << "no point of the title bar hits " << hit;
    return {frame.left, frame.top};
  }

  bool WaitForMenu() const {
    return WaitFor([this] { return InMenu(); });
  }
  // The last entry's place on the screen once the open menu shows it.
  bool WaitForItem(POINT& centre) const {
    return WaitFor([&] {
      HMENU menu = GetSystemMenu(window_, FALSE);
      RECT item{};
      if (!GetMenuItemRect(nullptr, menu, static_cast<UINT>(GetMenuItemCount(menu) - 1), &item) ||
          IsRectEmpty(&item)) {
        return false;
      }
      centre = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
      return true;
    });
  }
  // Closes a menu a failed pick left open, so that the test's thread gets out of its loop.
  void CloseAnyMenu() const {
    for (int i = 0; i < 3 && InMenu(); ++i) {
      Key(VK_ESCAPE);
      Sleep(200);
    }
  }

 private:
  bool InMenu() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(GUITHREADINFO);
    return GetGUIThreadInfo(guiThread_, &info) && (info.flags & GUI_INMENUMODE) != 0;
  }
  static bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 100; ++i) {
      if (done()) {
        return true;
      }
      Sleep(50);
    }
    return false;
  }
  static INPUT KeyInput(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    return input;
  }
  static INPUT MouseInput(POINT at, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = at.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = at.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
  }
  void MoveTo(POINT at) const {
    Send(MouseInput(at, 0));
    Sleep(100);
  }
  static void Send(INPUT input) {
    SendInput(1, &input, sizeof(INPUT));
    Sleep(50);
  }

  HWND window_;
  DWORD guiThread_;
};

// A way to the item: opens the system menu and picks the item in it. Returns what went wrong,
// or nothing.
using Route = std::string (*)(const User& user);

std::string KeysAfterAltSpace(const User& user, const std::vector<WORD>& keys) {
  user.MoveAwayFromTheMenu();
  user.AltSpace();
  if (!user.WaitForMenu()) {
    return "Alt+Space opened no menu";
  }
  for (WORD key : keys) {
    user.Key(key);
  }
  return {};
}

std::string ClickOnTheItem(const User& user) {
  POINT item{};
  if (!user.WaitForMenu() || !user.WaitForItem(item)) {
    return "the menu did not open";
  }
  user.Click(item);
  return {};
}

struct RouteRow {
  const char* name;
  Route pick;
};

const RouteRow kRoutes[] = {
    {"AltSpaceThenT", [](const User& user) { return KeysAfterAltSpace(user, {'T'}); }},
    // The item is the last entry: Up from the first, which the menu opens on, wraps to it.
    {"AltSpaceThenUpAndEnter",
     [](const User& user) {
       return KeysAfterAltSpace(user, {VK_UP, VK_RETURN});
     }},
    {"AltSpaceThenAClickOnTheItem",
     [](const User& user) {
       const std::string opened = KeysAfterAltSpace(user, {});
       return opened.empty() ? ClickOnTheItem(user) : opened;
     }},
    {"TheTitleBarIconThenAClickOnTheItem",
     [](const User& user) {
       user.Click(user.OnTitleBar(HTSYSMENU));
       return ClickOnTheItem(user);
     }},
    {"ARightClickOnTheTitleBarThenAClickOnTheItem",
     [](const User& user) {
       user.Click(user.OnTitleBar(HTCAPTION), true);
       return ClickOnTheItem(user);
     }},
};

class AlwaysOnTopPickTest : public ::testing::TestWithParam<RouteRow> {
 protected:
  // Picks the item by the row's route; whether the window's place changed, with the user's
  // failure, if any, reported.
  bool Pick(const MainWindow& window) const {
    const bool before = OnTop(window);
    const User user(Handle(window), GetCurrentThreadId());
    std::atomic<bool> done = false;
    std::string failure;
    std::thread userThread([&] {
      failure = GetParam().pick(user);
      if (!failure.empty()) {
        user.CloseAnyMenu();
      }
      done = true;
    });
    const bool changed = QTest::qWaitFor([&] { return done && OnTop(window) != before; }, 10000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 10000));
    userThread.join();
    EXPECT_EQ(failure, "");
    return changed;
  }
};

TEST_P(AlwaysOnTopPickTest, OnePickPutsTheWindowOnTopAndChecksTheItemASecondUndoesBoth) {
  {
    const std::unique_ptr<MainWindow> window = Start();
    ASSERT_FALSE(OnTop(*window));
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

INSTANTIATE_TEST_SUITE_P(Routes, AlwaysOnTopPickTest, ::testing::ValuesIn(kRoutes),
                         testsupport::RowName<RouteRow>);

TEST(AlwaysOnTopTest, TheSystemMenuEndsWithASeparatorAndTheItem) {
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

}  // namespace
}  // namespace shell
