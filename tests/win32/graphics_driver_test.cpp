// Opening the window loads no Direct3D, DXGI or OpenGL DLL, by import or at run time: the window
// is widgets painted in memory and handed to GDI, and the graphics driver would cost every start
// time and memory for nothing (under Wine a hidden window and a software renderer as well).
#include <gtest/gtest.h>
#include <windows.h>

#include <QTest>
#include <array>

#include "shell/window/main_window.h"

namespace shell {
namespace {

TEST(GraphicsDriverTest, TheShownWindowHasLoadedNoGraphicsDll) {
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Painted and flushed to the screen once more, as the backing store does on every change.
  window.repaint();
  // wined3d is Wine's Direct3D beneath d3d9, d3d11 and dxgi.
  constexpr std::array kGraphicsDlls{L"d3d9.dll",      L"d3d10.dll",    L"d3d10_1.dll",
                                     L"d3d10core.dll", L"d3d11.dll",    L"d3d12.dll",
                                     L"dxgi.dll",      L"opengl32.dll", L"wined3d.dll"};
  for (const wchar_t* dll : kGraphicsDlls) {
    EXPECT_EQ(GetModuleHandleW(dll), nullptr) << QString::fromWCharArray(dll).toStdString();
  }
}

}  // namespace
}  // namespace shell
