// The keys of the main window, pressed through the window as the platform delivers them: Esc,
// Tab and Shift+Tab, the arrow keys on radio buttons and Enter.
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
#include <string>

#include "shell/startup.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

// The order the user meets pressing Tab, written out here rather than read from kTabOrder, so that
// a changed table shows as a changed order.
constexpr std::array<std::string_view, 26> kExpectedTabOrder = {
    controls::kLimitPriceBox,
    controls::kLimitCountBox,
    controls::kLimitResultBox,
    controls::kLimitPriceCalculateButton,
    controls::kRate10Button,
    controls::kRate20Button,
    controls::kRate5Button,
    controls::kProfitQuantityBox,
    controls::kProfitCostBox,
    controls::kProfitTargetBox,
    controls::kProfitCalculateButton,
    controls::kProfitClearButton,
    controls::kPositionCalculateButton,
    controls::kAverageCostBox,
    controls::kTotalQuantityBox,
    controls::kTradePriceBox,
    controls::kTradeQuantityBox,
    controls::kHoldingCostBox,
    controls::kHoldingQuantityBox,
    controls::kSwapButton,
    controls::kExportDownButton,
    controls::kExportHoldingButton,
    controls::kExportResultButton,
    controls::kAddModeButton,
    controls::kReduceModeButton,
    controls::kPositionClearButton,
};

constexpr std::array<std::string_view, 4> kWindowRadios = {
    controls::kRate10Button, controls::kRate20Button, controls::kRate5Button,
    controls::kReduceModeButton};

// Counts the close events the window accepts.
class CloseCounter : public QObject {
 public:
  int accepted = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close && event->isAccepted()) {
      ++accepted;
    }
    return false;
  }
};

class KeyboardTest : public WindowTest {
 protected:
  // A key pressed and released on the window, reaching whatever control has the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Window().windowHandle(), key, modifiers);
  }

  // The layout name of the control with the focus; the combo box for its inner line edit.
  static std::string FocusName() {
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
      if (!widget->objectName().isEmpty()) {
        return widget->objectName().toStdString();
      }
    }
    return "(no focus)";
  }

  void Focus(std::string_view name) { Control<QWidget>(name)->setFocus(Qt::OtherFocusReason); }

  // Clicks into the control, into the text field for the combo box (a click on its middle could
  // open the list), and types the ASCII text.
  void ClickAndType(std::string_view name, const char* text) {
    QWidget* target = Control<QWidget>(name);
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
      target = combo->lineEdit();
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QTest::keyClicks(target, QString::fromLatin1(text));
  }
};

TEST_F(KeyboardTest, FocusStartsInThePriceBox) {
  EXPECT_EQ(FocusName(), controls::kLimitPriceBox.name);
}

// ---- Tab and Shift+Tab ----

TEST_F(KeyboardTest, TabVisitsEveryStopInOrderAndWrapsRound) {
  ASSERT_EQ(FocusName(), kExpectedTabOrder[0]);
  for (size_t presses = 1; presses <= kExpectedTabOrder.size(); ++presses) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), kExpectedTabOrder[presses % kExpectedTabOrder.size()])
        << "after " << presses << " Tabs";
  }
}

TEST_F(KeyboardTest, ShiftTabVisitsEveryStopBackwardsAndWrapsRound) {
  ASSERT_EQ(FocusName(), kExpectedTabOrder[0]);
  const size_t count = kExpectedTabOrder.size();
  for (size_t presses = 1; presses <= count; ++presses) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), kExpectedTabOrder[(count - presses) % count])
        << "after " << presses << " Shift+Tabs";
  }
}

TEST_F(KeyboardTest, TabWithShiftHeldGoesBackToo) {
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(FocusName(), controls::kPositionClearButton.name);
}

// The unchecked radio buttons and the read-only boxes are stops like any other.
TEST_F(KeyboardTest, UncheckedRadiosAndReadOnlyBoxesAreStops) {
  Focus(controls::kLimitPriceCalculateButton);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), controls::kRate20Button.name);
  ASSERT_FALSE(Control<QRadioButton>(controls::kRate20Button)->isChecked());
  Focus(controls::kPositionCalculateButton);
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), controls::kAverageCostBox.name);
}

TEST_F(KeyboardTest, HiddenAndDisabledStopsArePassedOver) {
  Control<QWidget>(controls::kLimitCountBox)->hide();
  Control<QWidget>(controls::kLimitResultBox)->setEnabled(false);
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), controls::kLimitPriceCalculateButton.name);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusName(), controls::kLimitPriceBox.name);
}

// The combo box is no stop; Tab goes on from its place between the price and the count box.
TEST_F(KeyboardTest, TabFromTheComboBoxGoesOnFromItsPlace) {
  ClickAndType(controls::kDirectionBox, "");
  ASSERT_EQ(FocusName(), controls::kDirectionBox.name);
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), controls::kLimitCountBox.name);
  ClickAndType(controls::kDirectionBox, "");
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusName(), controls::kLimitPriceBox.name);
}

TEST_F(KeyboardTest, TabIntoAnEditBoxSelectsItsText) {
  Press(Qt::Key_Tab);
  auto* count = Control<QLineEdit>(controls::kLimitCountBox);
  ASSERT_EQ(FocusName(), controls::kLimitCountBox.name);
  EXPECT_EQ(count->selectedText(), "1");
}

// ---- Esc ----

struct EscCase {
  const char* name;
  std::string_view focus;  // clicked first
  const char* typed;       // then typed, ASCII
};

class EscTest : public KeyboardTest, public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscTest, ClosesTheWindowAtOnce) {
  CloseCounter closes;
  Window().installEventFilter(&closes);
  ClickAndType(GetParam().focus, GetParam().typed);
  ASSERT_EQ(FocusName(), GetParam().focus);

  Press(Qt::Key_Escape);

  EXPECT_EQ(closes.accepted, 1);
  EXPECT_FALSE(Window().isVisible());
  Window().removeEventFilter(&closes);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, EscTest,
    ::testing::Values(EscCase{"typing_in_the_price_box", controls::kLimitPriceBox, "12.5"},
                      EscCase{"typing_in_the_combo_box", controls::kDirectionBox, "x"},
                      EscCase{"on_a_read_only_box", controls::kAverageCostBox, ""},
                      EscCase{"on_a_button", controls::kLimitPriceCalculateButton, ""},
                      EscCase{"on_a_radio_button", controls::kRate5Button, ""}),
    testsupport::RowName<EscCase>);

// The whole program: Esc pressed while typing ends the real event loop, with exit code 0.
TEST(EscExitTest, EscWhileTypingEndsTheProgramWithCodeZero) {
  bool escPressed = false;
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
  seams.reportFatalError = [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
  EXPECT_EQ(RunWithApplication(seams), 0);
  EXPECT_TRUE(escPressed);
}

// ---- Arrow keys on radio buttons ----

struct ArrowCase {
  const char* name;
  std::string_view from;
  Qt::Key key;
  std::string_view to;
};

class ArrowTest : public KeyboardTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, MovesTheCheckAndRaisesTheClick) {
  const ArrowCase& c = GetParam();
  Click(c.from);
  ASSERT_EQ(FocusName(), c.from);
  auto* target = Control<QRadioButton>(c.to);
  QSignalSpy targetClicks(target, &QAbstractButton::clicked);
  QSignalSpy sourceClicks(Control<QRadioButton>(c.from), &QAbstractButton::clicked);

  Press(c.key);

  EXPECT_EQ(FocusName(), c.to);
  EXPECT_EQ(targetClicks.count(), 1);
  EXPECT_EQ(sourceClicks.count(), 0);
  for (const std::string_view radio : kWindowRadios) {
    EXPECT_EQ(Control<QRadioButton>(radio)->isChecked(), radio == std::string(c.to)) << radio;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowTest,
    ::testing::Values(
        ArrowCase{"right_10_to_20", controls::kRate10Button, Qt::Key_Right,
                  controls::kRate20Button},
        ArrowCase{"down_20_to_5", controls::kRate20Button, Qt::Key_Down, controls::kRate5Button},
        ArrowCase{"right_5_to_reduce", controls::kRate5Button, Qt::Key_Right,
                  controls::kReduceModeButton},
        ArrowCase{"down_reduce_wraps_to_10", controls::kReduceModeButton, Qt::Key_Down,
                  controls::kRate10Button},
        ArrowCase{"left_10_wraps_to_reduce", controls::kRate10Button, Qt::Key_Left,
                  controls::kReduceModeButton},
        ArrowCase{"up_reduce_to_5", controls::kReduceModeButton, Qt::Key_Up,
                  controls::kRate5Button},
        ArrowCase{"left_20_to_10", controls::kRate20Button, Qt::Key_Left, controls::kRate10Button}),
    testsupport::RowName<ArrowCase>);

TEST_F(KeyboardTest, ArrowMovingTheCheckRunsTheBoundOperation) {
  Click(controls::kRate5Button);
  Press(Qt::Key_Right);  // to 减仓: the position cost calculator switches to reduce mode
  EXPECT_FALSE(Control<QRadioButton>(controls::kAddModeButton)->isChecked());
  const std::string reduceTitle = TextOf(controls::kPositionTitle);
  Press(Qt::Key_Right);  // back to 10 %
  Click(controls::kAddModeButton);
  EXPECT_NE(TextOf(controls::kPositionTitle), reduceTitle);
}

TEST_F(KeyboardTest, ArrowsLeaveTheLoneAddModeButtonAsItIs) {
  Click(controls::kAddModeButton);
  ASSERT_EQ(FocusName(), controls::kAddModeButton.name);
  std::vector<std::unique_ptr<QSignalSpy>> clicks;
  for (const std::string_view radio :
       {controls::kRate10Button, controls::kRate20Button, controls::kRate5Button,
        controls::kAddModeButton, controls::kReduceModeButton}) {
    clicks.push_back(
        std::make_unique<QSignalSpy>(Control<QRadioButton>(radio), &QAbstractButton::clicked));
  }
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
    Press(key);
    EXPECT_EQ(FocusName(), controls::kAddModeButton.name) << "after key " << key;
  }
  EXPECT_TRUE(Control<QRadioButton>(controls::kAddModeButton)->isChecked());
  EXPECT_TRUE(Control<QRadioButton>(controls::kRate10Button)->isChecked());
  for (const auto& spy : clicks) {
    EXPECT_EQ(spy->count(), 0);
  }
}

// ---- Enter ----

TEST_F(KeyboardTest, EnterPressesNoButton) {
  TypeText(controls::kLimitPriceBox, "10");
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusName(), controls::kLimitPriceCalculateButton.name);

  Press(Qt::Key_Return);
  Press(Qt::Key_Enter);
  EXPECT_EQ(TextOf(controls::kLimitResultBox), "");
  EXPECT_EQ(FocusName(), controls::kLimitPriceCalculateButton.name);

  Press(Qt::Key_Space);  // the button does answer the keyboard
  EXPECT_EQ(TextOf(controls::kLimitResultBox), "11");
}

TEST_F(KeyboardTest, EnterInAnEditBoxNeitherMovesTheFocusNorRewrites) {
  TypeText(controls::kProfitQuantityBox, "007");
  Press(Qt::Key_Return);
  Press(Qt::Key_Enter);
  EXPECT_EQ(FocusName(), controls::kProfitQuantityBox.name);
  EXPECT_EQ(TextOf(controls::kProfitQuantityBox), "007");
}

// Qt's combo box picks the item that matches its text on Return; typed text must never pick.
TEST_F(KeyboardTest, EnterInTheComboBoxPicksNothing) {
  auto* combo = Control<QComboBox>(controls::kDirectionBox);
  ClickAndType(controls::kDirectionBox, "");
  combo->lineEdit()->selectAll();
  QInputMethodEvent typed;
  typed.setCommitString(QString::fromUtf8("跌"));
  QCoreApplication::sendEvent(combo->lineEdit(), &typed);
  ASSERT_EQ(TextOf(controls::kDirectionBox), "跌");
  QSignalSpy activated(combo, &QComboBox::activated);

  Press(Qt::Key_Return);
  Press(Qt::Key_Enter);

  EXPECT_EQ(activated.count(), 0);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(FocusName(), controls::kDirectionBox.name);
}

}  // namespace
}  // namespace shell
