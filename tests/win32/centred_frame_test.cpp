// Where the program opens its window on the windows platform under Wine: the frame as Windows
// reports it (the bounds the desktop window manager draws, or where it reports none, the window
// rectangle) in the middle of the primary screen, and still there once the events of the start
// have been handled.
#include <gtest/gtest.h>
#include <windows.h>

#include <QApplication>
#include <QTest>
#include <utility>

#include "shell/startup.h"
#include "shell/win32/frame_placement.h"

namespace shell {
namespace {

TEST(CentredFrameTest, TheProgramOpensItsFrameInTheMiddleOfThePrimaryScreen) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
  const QRect screen(QPoint(monitor.rcMonitor.left, monitor.rcMonitor.top),
                     QPoint(monitor.rcMonitor.right - 1, monitor.rcMonitor.bottom - 1));
  QRect frame;
  StartupSeams seams;
  seams.reportFatalError = [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
  seams.runEventLoop = [&frame] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && QTest::qWaitForWindowExposed(window)) {
        QTest::qWait(500);
        frame = VisibleFrame(*window);
      }
    }
    return 0;
  };
  ASSERT_EQ(RunWithApplication(seams), 0);
  ASSERT_FALSE(frame.isEmpty());
  // The work area of the tests' screen is all of it, so the frame fits there.
  EXPECT_EQ(std::pair(frame.left(), frame.top()),
            std::pair(screen.x() + (screen.width() - frame.width()) / 2,
                      screen.y() + (screen.height() - frame.height()) / 2))
      << frame.width() << " x " << frame.height() << " on " << screen.width() << " x "
      << screen.height();
}

}  // namespace
}  // namespace shell
