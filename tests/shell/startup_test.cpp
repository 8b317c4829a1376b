/*
 * Drives the start-up routine RunWithApplication through its seams. The fixture replaces the
 * fatal-error report with a recorder and the event loop with one that returns 0 at once. Each test
 * then swaps in its own window builder or loop body, so it can look at the window while the
 * application is up. The tests check that a failed build is reported and skips the loop, that the
 * shown window is centred, that Qt's menu texts are Chinese, and that the floating-point
 * environment is reset before the window is built; the last one runs the real loop and ends it
 * with Esc.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cfenv>
#include <memory>
#include <new>
#include <vector>

#include "shell/platform_fpu.h"
#include "shell/startup.h"
#include "shell/window/find_control.h"
#include "shell/window/layout.h"

namespace shell {
namespace {

// Start-up seams that record the fatal errors instead of waiting for the user to close a box.
class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    // Each fatal message is kept in order, so a test can compare the whole list against what it
    // expects.
    seams_.reportFatalError = [this](const QString& message) {
      errors_.push_back(message.toStdString());
    };
    // Returning at once keeps a test from blocking in a real event loop; tests that need to see
    // the window replace this body and inspect the window before returning.
    seams_.runEventLoop = [] { return 0; };
  }

  StartupSeams seams_;
  std::vector<std::string> errors_;
};

TEST_F(StartupTest, AWindowThatCannotBeBuiltIsReportedAndTheLoopNeverRuns) {
  bool loopRan = false;
  // Throwing from the builder makes the build fail; RunWithApplication must catch it and return -1
  // rather than let it escape.
  seams_.buildWindow = []() -> std::unique_ptr<MainWindow> { throw std::bad_alloc(); };
  seams_.runEventLoop = [&loopRan] {
    loopRan = true;
    return 0;
  };
  EXPECT_EQ(RunWithApplication(seams_), -1);
  EXPECT_EQ(errors_, std::vector<std::string>{"载入启动窗口失败"});
  EXPECT_FALSE(loopRan);
}

TEST_F(StartupTest, ShowsTheWindowCentredAndReturnsTheLoopsExitCode) {
  bool shownCentred = false;
  // The loop body runs while the window is up, so it can read the window's position. With a 1920
  // by 1080 primary screen at the origin it expects the top-left at (730, 258), since (1920 - 459)
  // / 2 is 730 and (1080 - 563) / 2 is 258 in integer division.
  seams_.runEventLoop = [&shownCentred] {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<MainWindow*>(widget)) {
        shownCentred = window->isVisible() &&
                       window->pos() == QPoint((screen.width() - 459) / 2 + screen.x(),
                                               (screen.height() - 563) / 2 + screen.y());
      }
    }
    return 0;
  };
  EXPECT_EQ(RunWithApplication(seams_), 0);
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(shownCentred);
}

// Qt's own texts, such as the entries of an edit box's context menu, are Chinese like the window's,
// whatever the system's language.
TEST_F(StartupTest, TheContextMenuOfAnEditBoxIsInChinese) {
  QStringList entries;
  seams_.runEventLoop = [&entries] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<MainWindow*>(widget);
      if (window == nullptr || !window->isVisible()) {
        continue;
      }
      auto* box = &FindControl<QLineEdit>(*window, controls::kLimitPriceBox);
      // The point is mapped into window coordinates because the click goes to the window's handle,
      // not to the box.
      QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                        box->mapTo(window, box->rect().center()));
      // If no popup opened, nothing is collected, and the checks below fail naming every missing
      // entry.
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* action : menu->actions()) {
          entries << action->text();
        }
        // Closing the menu keeps its popup from outliving the loop body.
        menu->close();
      }
    }
    return 0;
  };
  ASSERT_EQ(RunWithApplication(seams_), 0);
  const QString all = entries.join(u'|');
  // Entries are matched as substrings of the joined list, so each expected word need only appear
  // somewhere inside some entry's text.
  for (const char* entry : {"撤消", "剪切", "复制", "粘贴", "删除", "全选"}) {
    EXPECT_TRUE(all.contains(QString::fromUtf8(entry))) << entry << " not in " << all.toStdString();
  }
}

TEST_F(StartupTest, ResetsTheFloatingPointEnvironmentBeforeBuildingTheWindow) {
  // An upward rounding mode set before start-up must not reach the builder, which records the mode
  // it sees.
  std::fesetround(FE_UPWARD);
  int roundingSeenByWindow = -1;
  seams_.buildWindow = [&roundingSeenByWindow] {
    roundingSeenByWindow = std::fegetround();
    return std::make_unique<MainWindow>();
  };
  EXPECT_EQ(RunWithApplication(seams_), 0);
  EXPECT_EQ(roundingSeenByWindow, FE_TONEAREST);
}

TEST(FloatingPointEnvironmentTest, ResetRoundsToNearestWithEveryExceptionMasked) {
  std::fesetround(FE_TOWARDZERO);
#ifdef __GLIBC__
  // Turning these exceptions into traps is glibc-only; without the reset, the division below would
  // raise a signal instead of giving infinity.
  feenableexcept(FE_DIVBYZERO | FE_INVALID);
#endif
  ResetFloatingPointEnvironment();
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
#ifdef __GLIBC__
  EXPECT_EQ(fegetexcept(), 0);
#endif
  // volatile keeps the compiler from folding the division, so it runs under the environment the
  // reset left.
  volatile double zero = 0.0;
  EXPECT_EQ(1.0 / zero, std::numeric_limits<double>::infinity());
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
TEST(FloatingPointEnvironmentTest, ResetGivesX87IntermediatesA64BitSignificand) {
  // Bits 8 and 9 of the x87 control word select the precision, and both set means a 64-bit
  // significand; 0x027F sets only bit 9, which is double precision, and its low six bits are the
  // exception masks.
  constexpr unsigned short kPrecisionBits = 0x0300;
  unsigned short control = 0x027F;  // double precision, all masked
  asm volatile("fldcw %0" : : "m"(control));
  ResetFloatingPointEnvironment();
  asm volatile("fnstcw %0" : "=m"(control));
  EXPECT_EQ(control & kPrecisionBits, kPrecisionBits);
  EXPECT_EQ(control & 0x3F, 0x3F) << "every x87 exception masked";
}
#endif

// The whole program: Esc pressed while typing ends the real event loop, with exit code 0.
TEST(EscExitTest, EscWhileTypingEndsTheProgramWithCodeZero) {
  bool escPressed = false;
  // A zero timer fires only once the event loop started inside RunWithApplication is running, so
  // the window exists by then.
  QTimer::singleShot(0, [&escPressed] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<MainWindow*>(widget);
      if (window == nullptr || !QTest::qWaitForWindowActive(window)) {
        continue;
      }
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
      QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
      escPressed = true;
    }
  });
  // Should Esc fail to close the window, this ends the loop with another code.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  watchdog.start(10000);

  StartupSeams seams;
  // Any fatal error during this real start-up fails the test with its message instead of waiting
  // on the user.
  seams.reportFatalError = [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
  EXPECT_EQ(RunWithApplication(seams), 0);
  EXPECT_TRUE(escPressed);
}

}  // namespace
}  // namespace shell
