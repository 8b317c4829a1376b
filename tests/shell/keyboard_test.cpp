// The keys of the main window, pressed through the window as the platform delivers them: Esc,
// Tab and Shift+Tab, the arrow keys, Enter, and all of them while a popup is open.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <array>
#include <string>
#include <tuple>

#include "shell/widgets/balloon_tip.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

// The order the user meets pressing Tab, written out here rather than read from kTabOrder, so that
// a changed table shows as a changed order. The direction box comes last.
constexpr std::array<std::string_view, 27> kExpectedTabOrder = {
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
    controls::kDirectionBox,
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
  static std::string FocusName() { return NameOf(QApplication::focusWidget()); }

  // The layout name of the window's own focus control, which keeps it while a popup has the keys.
  std::string WindowFocusName() { return NameOf(Window().focusWidget()); }

  static std::string NameOf(QWidget* focus) {
    for (QWidget* widget = focus; widget != nullptr; widget = widget->parentWidget()) {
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
  EXPECT_EQ(FocusName(), controls::kDirectionBox.name);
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

// Without a mouse the direction is one Shift+Tab away, and the arrows pick it; the price and the
// count are still typed with one Tab between them.
TEST_F(KeyboardTest, TheDirectionIsChosenFromTheKeyboardAndTheCountStillFollowsThePrice) {
  QTest::keyClick(Window().windowHandle(), '1');
  QTest::keyClick(Window().windowHandle(), '0');
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(FocusName(), controls::kDirectionBox.name);
  Press(Qt::Key_Down);
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusName(), controls::kLimitPriceBox.name);
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusName(), controls::kLimitCountBox.name);
  QTest::keyClick(Window().windowHandle(), '2');
  Click(controls::kLimitPriceCalculateButton);
  EXPECT_EQ(TextOf(controls::kLimitResultBox), "8.1");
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

// ---- Arrow keys elsewhere ----

struct StillArrowCase {
  const char* name;
  std::string_view control;
};

class StillArrowTest : public KeyboardTest, public ::testing::WithParamInterface<StillArrowCase> {};

// Qt's buttons hand the arrows to its own focus chain, which runs from the limit-price button into
// the profit calculator's boxes, past the tab order; here they move nothing.
TEST_P(StillArrowTest, ArrowsLeaveTheFocusWhereItIs) {
  Focus(GetParam().control);
  ASSERT_EQ(FocusName(), GetParam().control);
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
    Press(key);
    EXPECT_EQ(FocusName(), GetParam().control) << "after key " << key;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, StillArrowTest,
    ::testing::Values(StillArrowCase{"limit_price_button", controls::kLimitPriceCalculateButton},
                      StillArrowCase{"profit_clear_button", controls::kProfitClearButton},
                      StillArrowCase{"swap_button", controls::kSwapButton},
                      StillArrowCase{"export_result_button", controls::kExportResultButton},
                      StillArrowCase{"position_clear_button", controls::kPositionClearButton},
                      StillArrowCase{"price_box", controls::kLimitPriceBox},
                      StillArrowCase{"read_only_box", controls::kAverageCostBox}),
    testsupport::RowName<StillArrowCase>);

// Typed after an arrow on the limit-price button, digits stay out of the other calculators.
TEST_F(KeyboardTest, DigitsTypedAfterAnArrowOnAButtonLandNowhere) {
  Focus(controls::kLimitPriceCalculateButton);
  Press(Qt::Key_Right);
  Press(Qt::Key_Down);
  Press(Qt::Key_5);
  EXPECT_EQ(TextOf(controls::kProfitQuantityBox), "");
  EXPECT_EQ(TextOf(controls::kProfitCostBox), "");
}

// The closed combo box steps through its items with Up and Down, as a pick: the list's pick
// signal fires, so the box never shows an item it has not picked.
TEST_F(KeyboardTest, UpAndDownOnTheClosedComboBoxPickTheNextItem) {
  auto* combo = Control<QComboBox>(controls::kDirectionBox);
  ClickAndType(controls::kDirectionBox, "");
  QSignalSpy activated(combo, &QComboBox::activated);

  Press(Qt::Key_Down);
  EXPECT_EQ(TextOf(controls::kDirectionBox), "跌");
  Press(Qt::Key_Up);
  EXPECT_EQ(TextOf(controls::kDirectionBox), "涨");

  ASSERT_EQ(activated.count(), 2);
  EXPECT_EQ(activated[0][0].toInt(), 1);
  EXPECT_EQ(activated[1][0].toInt(), 0);
  EXPECT_EQ(FocusName(), controls::kDirectionBox.name);
}

// A balloon tip is no popup: while it shows, the keys go on reaching the window.
TEST_F(KeyboardTest, KeysPassTheBalloonTipByAndEscTakesItAlong) {
  auto* balloon = Window().findChild<BalloonTip*>();
  ASSERT_NE(balloon, nullptr);
  Click(controls::kLimitPriceBox);
  QWidget* target = Control<QWidget>(controls::kExportDownButton);
  QTest::mouseMove(target, target->rect().center());
  ASSERT_TRUE(QTest::qWaitFor([balloon] { return balloon->isVisible(); }));
  CloseCounter closes;
  Window().installEventFilter(&closes);

  Press(Qt::Key_1);
  EXPECT_EQ(TextOf(controls::kLimitPriceBox), "1");
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), controls::kLimitCountBox.name);
  ASSERT_TRUE(balloon->isVisible());
  Press(Qt::Key_Escape);
  EXPECT_EQ(closes.accepted, 1);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_FALSE(balloon->isVisible());
  Window().removeEventFilter(&closes);
  QTest::mouseMove(&Window(), QPoint(5, 5));
}

// ---- Keys while a popup is open ----

// How a popup is opened: the combo box's list by a click on its arrow, the menus by a right click,
// a submenu from the keyboard: the menu key on the control, then Down and Right into a submenu.
enum class Opening { ArrowClick, RightClick, KeyboardSubmenu };

struct PopupCase {
  const char* name;
  Opening opening;
  std::string_view opener;  // the control the popup is opened on
  std::string_view focus;   // the window's focus control, before and after
  QList<Qt::Key> closedBy;  // the keys that close the popup alone
  QList<Qt::Key> pickedBy;  // the keys that pick its current item, closing every popup
};

// Where the platform sends the keys while a popup is open: X11 to the popup's own window, Wayland
// compositors (Weston at least) and Windows to the window the popup belongs to, for Qt to pass on.
enum class Delivery { ToThePopup, ToTheWindow };

struct PopupDelivery {
  const char* name;
  Delivery delivery;
};

void PrintTo(const PopupDelivery& d, std::ostream* out) {
  *out << d.name;
}

void PrintTo(const PopupCase& c, std::ostream* out) {
  *out << c.name;
}

struct PopupKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

void PrintTo(const PopupKey& key, std::ostream* out) {
  *out << key.name;
}

const PopupCase kPopups[] = {
    {"combo_list",
     Opening::ArrowClick,
     controls::kDirectionBox,
     controls::kDirectionBox,
     {Qt::Key_Escape, Qt::Key_F4},
     {Qt::Key_Return, Qt::Key_Enter}},
    {"edit_menu",
     Opening::RightClick,
     controls::kLimitPriceBox,
     controls::kLimitPriceBox,
     {Qt::Key_Escape, Qt::Key_F4},
     {}},
    {"combo_field_menu",
     Opening::RightClick,
     controls::kDirectionBox,
     controls::kDirectionBox,
     {Qt::Key_Escape, Qt::Key_F4},
     {}},
    {"result_box_menu",
     Opening::RightClick,
     controls::kLimitResultBox,
     controls::kLimitResultBox,
     {Qt::Key_Escape, Qt::Key_F4},
     {}},
    {"result_label_menu",
     Opening::RightClick,
     controls::kProfitLabel,
     controls::kLimitPriceBox,
     {Qt::Key_Escape, Qt::Key_F4},
     {}},
    {"profit_submenu",
     Opening::KeyboardSubmenu,
     controls::kProfitCalculateButton,
     controls::kProfitCalculateButton,
     {Qt::Key_Escape, Qt::Key_Left, Qt::Key_F4},
     {Qt::Key_Return, Qt::Key_Enter}},
};

constexpr PopupDelivery kDeliveries[] = {
    {"to_the_popup", Delivery::ToThePopup},
    {"to_the_window", Delivery::ToTheWindow},
};

constexpr PopupKey kPopupKeys[] = {
    {"esc", Qt::Key_Escape, Qt::NoModifier},
    {"tab", Qt::Key_Tab, Qt::NoModifier},
    {"shift_tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"return", Qt::Key_Return, Qt::NoModifier},
    {"enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"up", Qt::Key_Up, Qt::NoModifier},
    {"down", Qt::Key_Down, Qt::NoModifier},
    {"left", Qt::Key_Left, Qt::NoModifier},
    {"right", Qt::Key_Right, Qt::NoModifier},
    {"alt_f4", Qt::Key_F4, Qt::AltModifier},
};

// The key pressed and released on a platform window, inside the presses of its modifier keys, as
// a keyboard sends them. A menu closes on Alt already and its window goes with it; the keys after
// that go nowhere, as they would on a desktop.
void KeyClickOn(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  const QPointer<QWindow> to(window);
  const auto send = [&to](bool press, Qt::Key sent, Qt::KeyboardModifiers held) {
    if (to != nullptr) {
      const char ascii = QTest::keyToAscii(sent);
      QTest::simulateEvent(to, press, sent, held,
                           ascii != 0 ? QString(QChar::fromLatin1(ascii)) : QString(), false);
    }
  };
  const Qt::KeyboardModifiers shift = modifiers & Qt::ShiftModifier;
  if (shift) {
    send(true, Qt::Key_Shift, Qt::NoModifier);
  }
  if (modifiers.testFlag(Qt::AltModifier)) {
    send(true, Qt::Key_Alt, shift);
  }
  send(true, key, modifiers);
  send(false, key, modifiers);
  if (modifiers.testFlag(Qt::AltModifier)) {
    send(false, Qt::Key_Alt, modifiers);
  }
  if (shift) {
    send(false, Qt::Key_Shift, shift);
  }
}

class PopupKeyTest
    : public KeyboardTest,
      public ::testing::WithParamInterface<std::tuple<PopupCase, PopupKey, PopupDelivery>> {
 protected:
  // Opens the popup as a user does: a click on the combo box's arrow, a right click elsewhere
  // (into the combo box's text field for its menu), the menu key and Right for a submenu, after a
  // click on the control that is to have the focus. The popup, or null; `below_` is the popup it
  // was opened from, which it leaves open when it closes.
  QWidget* Open(const PopupCase& c) {
    ClickAndType(c.focus, "");
    QWidget* opener = Control<QWidget>(c.opener);
    switch (c.opening) {
      case Opening::ArrowClick:
        QTest::mouseClick(opener, Qt::LeftButton, Qt::NoModifier,
                          QPoint(opener->width() - 4, opener->height() / 2));
        break;
      case Opening::RightClick:
        if (auto* combo = qobject_cast<QComboBox*>(opener)) {
          opener = combo->lineEdit();
        }
        QTest::mouseClick(Window().windowHandle(), Qt::RightButton, Qt::NoModifier,
                          opener->mapTo(&Window(), opener->rect().center()));
        break;
      case Opening::KeyboardSubmenu:
        Press(Qt::Key_Menu);
        below_ = QApplication::activePopupWidget();
        if (below_ == nullptr || !QTest::qWaitForWindowExposed(below_)) {
          return nullptr;
        }
        QTest::keyClick(below_->windowHandle(), Qt::Key_Down);
        QTest::keyClick(below_->windowHandle(), Qt::Key_Right);
        break;
    }
    QWidget* popup = QApplication::activePopupWidget();
    return popup != below_ ? popup : nullptr;
  }

  QWidget* below_ = nullptr;
};

// The price typed before the popup opens stays as it was, whatever the key does in the popup.
TEST_P(PopupKeyTest, ThePopupTakesTheKey) {
  const auto& [c, key, delivery] = GetParam();
  TypeText(controls::kLimitPriceBox, "10");
  CloseCounter closes;
  Window().installEventFilter(&closes);
  QWidget* popup = Open(c);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
  ASSERT_EQ(WindowFocusName(), c.focus);

  KeyClickOn(
      delivery.delivery == Delivery::ToThePopup ? popup->windowHandle() : Window().windowHandle(),
      key.key, key.modifiers);

  if (c.pickedBy.contains(key.key)) {
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(FocusName(), c.focus);
  } else if (c.closedBy.contains(key.key)) {
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activePopupWidget() == below_; }));
    if (below_ == nullptr) {
      EXPECT_EQ(FocusName(), c.focus);
    }
  } else {
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), popup);
  }
  EXPECT_EQ(closes.accepted, 0);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(WindowFocusName(), c.focus);
  EXPECT_EQ(TextOf(controls::kLimitPriceBox), "10");
  Window().removeEventFilter(&closes);
  while (QWidget* open = QApplication::activePopupWidget()) {
    open->close();
  }
}

INSTANTIATE_TEST_SUITE_P(
    PopupsAndKeys, PopupKeyTest,
    ::testing::Combine(::testing::ValuesIn(kPopups), ::testing::ValuesIn(kPopupKeys),
                       ::testing::ValuesIn(kDeliveries)),
    [](const ::testing::TestParamInfo<std::tuple<PopupCase, PopupKey, PopupDelivery>>& row) {
      return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name + "_" +
             std::get<2>(row.param).name;
    });

}  // namespace
}  // namespace shell
