#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "shell/widgets/balloon_tip.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

constexpr char kExportDown[] = "向下导出到【补仓加仓成本计算】中";
constexpr char kExportUp[] = "向上导出到【盈亏计算】中";

class BalloonTipTest : public WindowTest {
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

struct TipCase {
  const char* name;
  std::string_view target;
  const char* text;
};

class ExportTipTest : public BalloonTipTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(ExportTipTest, ShowsAfterThePointerRestsOnTheButton) {
  RestOn(GetParam().target);
  QTest::qWait(300);
  EXPECT_TRUE(ShownText().isEmpty()) << "shown before 600 ms";
  QTest::qWait(700);
  EXPECT_EQ(ShownText().toStdString(), GetParam().text);
  QTest::mouseMove(&Window(), QPoint(5, 5));
  EXPECT_TRUE(ShownText().isEmpty()) << "still shown after the pointer left";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ExportButtons, ExportTipTest,
    ::testing::Values(TipCase{"down", controls::kExportDownButton, kExportDown},
                      TipCase{"holding_up", controls::kExportHoldingButton, kExportUp},
                      TipCase{"result_up", controls::kExportResultButton, kExportUp}),
    testsupport::RowName<TipCase>);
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

TEST_F(BalloonTipTest, HidesThreeSecondsAfterShowing) {
  RestOn(controls::kExportResultButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return balloon_->isVisible(); }, 1500));
  QTest::qWait(2500);
  EXPECT_TRUE(balloon_->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !balloon_->isVisible(); }, 1500));
}

TEST_F(BalloonTipTest, AClickOnTheTargetHidesIt) {
  RestOn(controls::kExportDownButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return balloon_->isVisible(); }, 1500));
  Click(controls::kExportDownButton);
  EXPECT_FALSE(balloon_->isVisible());
}

// A top-level widget of its own, the balloon does not follow its window off the screen unasked.
TEST_F(BalloonTipTest, AMinimisedWindowTakesItAlong) {
  RestOn(controls::kExportDownButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return balloon_->isVisible(); }, 1500));
  Window().showMinimized();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !balloon_->isVisible(); }, 500));
}

TEST_F(BalloonTipTest, ControlsWithoutATipShowNone) {
  for (const std::string_view name :
       {controls::kPositionCalculateButton.name, controls::kProfitClearButton.name,
        controls::kSpareTip.name}) {
    RestOn(name);
  }
  QTest::qWait(1000);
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
