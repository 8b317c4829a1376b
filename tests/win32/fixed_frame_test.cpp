// The window's frame as Windows sees it: no border to drag and no maximise button, the styles
// from which Windows greys 大小 and 最大化 in the system menu; asked to maximise anyway, it keeps
// its place and size.
#include <gtest/gtest.h>
#include <windows.h>

#include <QTest>

#include "tests/support/window_fixture.h"

namespace shell {
namespace {

class FixedFrameTest : public WindowTest {
 protected:
  HWND Handle() { return reinterpret_cast<HWND>(Window().winId()); }

  QSize ClientSize() {
    RECT client{};
    GetClientRect(Handle(), &client);
    return {client.right - client.left, client.bottom - client.top};
  }
};

TEST_F(FixedFrameTest, FrameOffersNeitherResizingNorMaximising) {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
}

TEST_F(FixedFrameTest, AskedToMaximiseItKeepsItsPlaceAndSize) {
  RECT before{};
  GetWindowRect(Handle(), &before);
  const QSize client = ClientSize();
  SendMessageW(Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  RECT after{};
  const auto settled = [&] {
    GetWindowRect(Handle(), &after);
    return !IsZoomed(Handle()) && EqualRect(&after, &before);
  };
  EXPECT_TRUE(QTest::qWaitFor(settled, 3000))
      << "now at " << after.left << "," << after.top << ", " << after.right - after.left << " x "
      << after.bottom - after.top;
  EXPECT_EQ(ClientSize(), client);
  EXPECT_EQ(client, Window().size() * Window().devicePixelRatio());
}

}  // namespace
}  // namespace shell
