#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QTest>
#include <chrono>

#include "shell/widgets/balloon_tip.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

constexpr char kExportDown[] = "向下导出到【补仓加仓成本计算】中";
constexpr char kExportUp[] = "向上导出到【盈亏计算】中";

using namespace std::chrono_literals;

// The balloon of a window as the window builds it, with the delays it shows tips with.
class BalloonTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    balloon_ = Window().findChild<BalloonTip*>();
    ASSERT_NE(balloon_, nullptr);
    // Start with the pointer over a part of the window without tips.
    QTest::mouseMove(&Window(), QPoint(5, 5));
  }

  // Leaves the pointer where the next test's window has no tip, or that window would open with it
  // resting on a target.
  void TearDown() override {
    // Past a minimised window the pointer would go where the platform keeps minimised windows.
    if (Window().isMinimized()) {
      Window().showNormal();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    }
    QTest::mouseMove(&Window(), QPoint(5, 5));
    WindowTest::TearDown();
  }

  void RestOn(std::string_view name) {
    auto* target = Control<QWidget>(name);
    QTest::mouseMove(target, target->rect().center());
  }

  // The balloon as the acceptance checks see it: a visible top-level widget with a text property.
  QString ShownText() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget != &Window() && widget->isVisible() && widget->property("text").isValid()) {
        return widget->property("text").toString();
      }
    }
    return {};
  }

  BalloonTip* balloon_ = nullptr;
};

// The tip shows once the pointer has rested on its target 600 ms, and stays 3 seconds.
TEST_F(BalloonTest, ShowsAndHidesAfterItsRealDelays) {
  RestOn(controls::kExportResultButton);
  QTest::qWait(400);
  EXPECT_FALSE(balloon_->isVisible()) << "shown before the pointer rested 600 ms";
  ASSERT_TRUE(QTest::qWaitFor([this] { return balloon_->isVisible(); }, 1000));
  // The timers may fire up to 5 % early: 2.7 s is short of even an early end.
  QTest::qWait(2700);
  EXPECT_TRUE(balloon_->isVisible()) << "hidden before 3 seconds";
  EXPECT_TRUE(QTest::qWaitFor([this] { return !balloon_->isVisible(); }, 1000))
      << "still shown well after 3 seconds";
}

// The other tests do not wait for the pointer to rest as long as a user does; none waits out the
// time a tip stays, which the pointer leaving ends.
class BalloonTipTest : public BalloonTest {
 protected:
  void SetUp() override {
    BalloonTest::SetUp();
    balloon_->setDelays({.rest = 50ms});
  }
};

struct TipCase {
  const char* name;
  std::string_view target;
  const char* text;
};

class ExportTipTest : public BalloonTipTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(ExportTipTest, ShowsAfterThePointerRestsOnTheButton) {
  RestOn(GetParam().target);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !ShownText().isEmpty(); }, 1000));
  EXPECT_EQ(ShownText().toStdString(), GetParam().text);
  // A real platform reports the pointer's move from its own queue, not inside mouseMove.
  QTest::mouseMove(&Window(), QPoint(5, 5));
  EXPECT_TRUE(QTest::qWaitFor([this] { return ShownText().isEmpty(); }, 1000))
      << "still shown after the pointer left";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ExportButtons, ExportTipTest,
    ::testing::Values(TipCase{"down", controls::kExportDownButton, kExportDown},
                      TipCase{"holding_up", controls::kExportHoldingButton, kExportUp},
                      TipCase{"result_up", controls::kExportResultButton, kExportUp}),
    testsupport::RowName<TipCase>);
// clang-format on

// Where the window's frame is put on its screen: at an edge, in a corner, or partly past the
// right edge, as a user drags it.
struct PlaceCase {
  const char* name;
  int across;  // -1 left edge, 0 middle, 1 right edge, 2 partly past it
  int down;    // -1 top edge, 0 middle, 1 bottom edge
};

class BalloonPlaceTest : public BalloonTipTest, public ::testing::WithParamInterface<PlaceCase> {
 protected:
  void PlaceWindow() {
    const QRect area = Window().screen()->availableGeometry();
    const QSize frame = Window().frameGeometry().size();
    const int right = area.right() + 1 - frame.width();
    const int bottom = area.bottom() + 1 - frame.height();
    const int xs[] = {area.left(), (area.left() + right) / 2, right, right + frame.width() / 4};
    const int ys[] = {area.top(), (area.top() + bottom) / 2, bottom};
    const QPoint place(xs[GetParam().across + 1], ys[GetParam().down + 1]);
    Window().move(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window().frameGeometry().topLeft() == place; }));
  }
};

// The pointer's tip as the balloon's shape shows it: the row of its mask nearest the target.
QRect PointerTip(const QWidget& balloon, bool pointsUp) {
  QRect tip;
  for (const QRect& row : balloon.mask()) {
    if (tip.isNull() || (pointsUp ? row.top() < tip.top() : row.bottom() > tip.bottom())) {
      tip = row;
    }
  }
  return tip.translated(balloon.pos());
}

// Whole on the target's screen, beside the target and pointing at it, wherever the window is.
TEST_P(BalloonPlaceTest, TipIsWholeOnTheScreenAndPointsAtItsTarget) {
  PlaceWindow();
  const QRect area = Window().screen()->availableGeometry();
  for (const std::string_view name : {controls::kExportDownButton, controls::kExportHoldingButton,
                                      controls::kExportResultButton}) {
    SCOPED_TRACE(name);
    const QWidget* target = Control<QWidget>(name);
    const QRect aim(target->mapToGlobal(QPoint(0, 0)), target->size());
    ASSERT_TRUE(area.contains(aim.center())) << "the row puts the target off the screen";
    RestOn(name);
    ASSERT_TRUE(QTest::qWaitFor([this] { return balloon_->isVisible(); }, 1500));
    const QRect balloon = balloon_->geometry();
    EXPECT_TRUE(area.contains(balloon))
        << balloon.x() << "," << balloon.y() << " " << balloon.width() << "x" << balloon.height();
    EXPECT_FALSE(balloon.intersects(aim));
    const bool pointsUp = balloon.top() > aim.bottom();
    const QRect tip = PointerTip(*balloon_, pointsUp);
    EXPECT_GE(tip.center().x(), aim.left());
    EXPECT_LE(tip.center().x(), aim.right());
    // The apex's own row is a point, which the mask leaves out.
    const int gap = pointsUp ? tip.top() - aim.bottom() : aim.top() - tip.bottom();
    EXPECT_GE(gap, 1);
    EXPECT_LE(gap, 2);
    QTest::mouseMove(&Window(), QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !balloon_->isVisible(); }, 1000));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WindowPlaces, BalloonPlaceTest,
    ::testing::Values(PlaceCase{"top_left",          -1, -1},
                      PlaceCase{"top_right",          1, -1},
                      PlaceCase{"bottom_left",       -1,  1},
                      PlaceCase{"bottom_right",       1,  1},
                      PlaceCase{"bottom_middle",      0,  1},
                      PlaceCase{"middle",             0,  0},
                      PlaceCase{"past_right_edge",    2,  0},
                      PlaceCase{"past_right_bottom",  2,  1}),
    testsupport::RowName<PlaceCase>);
// clang-format on

// A tip left on show would point at where its button was, or float over another program.
struct WindowEventCase {
  const char* name;
  void (*act)(QWidget& window, QWidget& other);
  bool activatesOther = false;
};

class BalloonGoesTest : public BalloonTipTest,
                        public ::testing::WithParamInterface<WindowEventCase> {};

TEST_P(BalloonGoesTest, WhenTheWindowDoesThis) {
  QWidget other;
  RestOn(controls::kExportDownButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return balloon_->isVisible(); }, 1500));
  GetParam().act(Window(), other);
  // Wine on a bare X server does not always hand the activation over to a second window.
  if (GetParam().activatesOther && !QTest::qWaitForWindowActive(&other, 1000)) {
    GTEST_SKIP() << "the platform left the window active";
  }
  EXPECT_TRUE(QTest::qWaitFor([this] { return !balloon_->isVisible(); }, 500));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WindowEvents, BalloonGoesTest,
    ::testing::Values(
        WindowEventCase{"moved", [](QWidget& window, QWidget&) {
          window.move(window.pos() + QPoint(40, 30));
        }},
        WindowEventCase{"minimised", [](QWidget& window, QWidget&) { window.showMinimized(); }},
        WindowEventCase{"another_window_activated", [](QWidget&, QWidget& other) {
          other.show();
          other.activateWindow();
        }, true}),
    testsupport::RowName<WindowEventCase>);
// clang-format on

TEST_F(BalloonTipTest, IsATopLevelToolTipIn9PointSongBelowItsTarget) {
  RestOn(controls::kExportHoldingButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return balloon_->isVisible(); }, 1500));
  EXPECT_TRUE(balloon_->isWindow());
  EXPECT_EQ(balloon_->windowType(), Qt::ToolTip);
  EXPECT_EQ(balloon_->font().pointSize(), 9);
  // 宋体, or where it is not installed its stand-in on this machine.
  const QString song = QString::fromUtf8("宋体");
  EXPECT_EQ(QFontInfo(balloon_->font()).family(),
            QFontDatabase::families().contains(song) ? song : QStringLiteral("WenQuanYi Zen Hei"));
  const QWidget* target = Control<QWidget>(controls::kExportHoldingButton);
  const QRect targetOnScreen(target->mapToGlobal(QPoint(0, 0)), target->size());
  EXPECT_EQ(balloon_->geometry().top(), targetOnScreen.bottom() + 1);
  EXPECT_LE(balloon_->geometry().left(), targetOnScreen.center().x());
  EXPECT_GE(balloon_->geometry().right(), targetOnScreen.center().x());
  EXPECT_FALSE(balloon_->geometry().intersects(targetOnScreen));
}

TEST_F(BalloonTipTest, AClickOnTheTargetHidesIt) {
  RestOn(controls::kExportDownButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return balloon_->isVisible(); }, 1500));
  Click(controls::kExportDownButton);
  EXPECT_FALSE(balloon_->isVisible());
}

TEST_F(BalloonTipTest, ControlsWithoutATipShowNone) {
  for (const std::string_view name :
       {controls::kPositionCalculateButton.name, controls::kProfitClearButton.name,
        controls::kSpareTip.name}) {
    RestOn(name);
  }
  QTest::qWait(500);  // ten times the rest that shows a tip
  EXPECT_TRUE(ShownText().isEmpty());
}

TEST_F(BalloonTipTest, EachWindowHasItsOwnBalloon) {
  MainWindow second;
  BalloonTip* secondBalloon = second.findChild<BalloonTip*>();
  ASSERT_NE(secondBalloon, nullptr);
  EXPECT_NE(secondBalloon, balloon_);
}

}  // namespace
}  // namespace shell
