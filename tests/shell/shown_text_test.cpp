// What a box shows once the focus has gone elsewhere: the start of its text, so a long number
// never shows only its last digits with the sign and the leading digits out of sight; and the
// result labels, which shrink a long number, never cut one off. Texts arrive by every route the
// user has: typing, pasting, the rewrite on leaving, the calculations and the transfers. Runs at
// each scale factor.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "shell/widgets/label.h"
#include "tests/support/ink.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

// One thing the user does: types or pastes the text into a box (clicking into it first), presses
// Tab, types into the box that has the focus, or clicks a button.
struct Step {
  enum Action { Type, Paste, Drop, Tab, Keys, Click } action;
  std::string_view control;
  const char* text = "";
};

Step TypeInto(std::string_view box, const char* text) {
  return {Step::Type, box, text};
}
Step PasteInto(std::string_view box, const char* text) {
  return {Step::Paste, box, text};
}
Step DropInto(std::string_view box, const char* text) {
  return {Step::Drop, box, text};
}
Step PressTab() {
  return {Step::Tab, {}};
}
Step Keys(const char* text) {
  return {Step::Keys, {}, text};
}
Step ClickOn(std::string_view button) {
  return {Step::Click, button};
}

struct ShownCase {
  const char* name;
  std::vector<Step> steps;
  // Boxes that end up without the focus, each holding a text wider than itself. (The quantity
  // boxes of the position cost take at most 11 characters, which fit.)
  std::vector<std::string_view> boxes;
};

class ShownTextTest : public WindowTest {
 protected:
  void Do(const Step& step) {
    switch (step.action) {
      case Step::Type:
        TypeText(step.control, step.text);
        return;
      case Step::Paste: {
        Click(step.control);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(step.text));
        // Ctrl+V as X11 delivers it: the key V with the control character 0x16 as its text.
        QTest::sendKeyEvent(QTest::Click, Control<QWidget>(step.control), Qt::Key_V,
                            QStringLiteral("\x16"), Qt::ControlModifier);
        return;
      }
      case Step::Drop:
        DropText(*Control<QWidget>(step.control), QString::fromLatin1(step.text));
        return;
      case Step::Tab:
        QTest::keyClick(Window().windowHandle(), Qt::Key_Tab);
        return;
      case Step::Keys:
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(step.text));
        return;
      case Step::Click:
        Click(step.control);
        return;
    }
  }

  // Text dragged from elsewhere and let go at the control's centre.
  static void DropText(QWidget& control, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint centre = control.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &enter);
    QDragMoveEvent move(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &move);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &drop);
  }

  // The box as it is drawn, and as it is drawn scrolled to the start of its text.
  static void ExpectShowsStart(QLineEdit& box) {
    const QImage shown = box.grab().toImage();
    box.setCursorPosition(0);
    EXPECT_TRUE(shown == box.grab().toImage())
        << "shows \"" << box.text().toStdString() << "\" scrolled away from its start";
  }
};

class ShownTextRouteTest : public ShownTextTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownTextRouteTest, BoxWithoutFocusShowsTheStartOfItsText) {
  for (const Step& step : GetParam().steps) {
    Do(step);
  }
  for (const std::string_view name : GetParam().boxes) {
    SCOPED_TRACE(name);
    auto* box = Control<QLineEdit>(name);
    ASSERT_FALSE(box->hasFocus());
    // Otherwise the row would check nothing: a text that fits is shown whole.
    const QRect area = box->contentsRect().marginsRemoved(box->textMargins());
    ASSERT_GT(QFontMetrics(box->font()).horizontalAdvance(box->text()), area.width())
        << box->text().toStdString();
    ExpectShowsStart(*box);
  }
}

using namespace controls;

INSTANTIATE_TEST_SUITE_P(
    Routes, ShownTextRouteTest,
    ::testing::Values(
        ShownCase{"typed_price_left_by_tab",
                  {TypeInto(kLimitPriceBox, "-123456789012"), PressTab()},
                  {kLimitPriceBox}},
        ShownCase{"typed_quantity_left_by_click",
                  {TypeInto(kProfitQuantityBox, "-2147483648"), ClickOn(kProfitCostBox)},
                  {kProfitQuantityBox}},
        ShownCase{"typed_trade_price_left_by_tab",
                  {TypeInto(kTradePriceBox, "-123456789012.5"), PressTab()},
                  {kTradePriceBox}},
        ShownCase{"rewritten_on_leaving",
                  {TypeInto(kHoldingCostBox, "-00012345678901.50"), PressTab()},
                  {kHoldingCostBox}},
        ShownCase{"pasted",
                  {PasteInto(kProfitTargetBox, "-98765432109.87"), PressTab()},
                  {kProfitTargetBox}},
        ShownCase{"dropped_then_left",
                  {DropInto(kProfitCostBox, "-98765432109.87"), PressTab()},
                  {kProfitCostBox}},
        ShownCase{"negative_limit_price",
                  {TypeInto(kLimitPriceBox, "-987654321.987"), PressTab(), Keys("3"),
                   ClickOn(kLimitPriceCalculateButton)},
                  {kLimitPriceBox, kLimitResultBox}},
        ShownCase{"positive_limit_price",
                  {TypeInto(kLimitPriceBox, "987654321.987"), PressTab(), Keys("3"),
                   ClickOn(kLimitPriceCalculateButton)},
                  {kLimitResultBox}},
        ShownCase{
            "position_cost",
            {TypeInto(kHoldingQuantityBox, "1000000000"),
             TypeInto(kHoldingCostBox, "123456789.123"), TypeInto(kTradeQuantityBox, "1000000000"),
             TypeInto(kTradePriceBox, "987654321.5"), ClickOn(kPositionCalculateButton)},
            {kHoldingCostBox, kTradePriceBox, kAverageCostBox}},
        ShownCase{"swapped",
                  {TypeInto(kProfitCostBox, "-123456789012.5"), PressTab(), Keys("98765432109876"),
                   ClickOn(kSwapButton)},
                  {kProfitCostBox, kProfitTargetBox}},
        ShownCase{"exported_down",
                  {TypeInto(kProfitQuantityBox, "-2147483648"), PressTab(), Keys("-123456789012.5"),
                   ClickOn(kExportDownButton)},
                  {kHoldingCostBox}},
        ShownCase{"exported_up",
                  {TypeInto(kHoldingQuantityBox, "-2147483648"),
                   TypeInto(kHoldingCostBox, "-123456789012.5"), ClickOn(kExportHoldingButton)},
                  {kProfitQuantityBox, kProfitCostBox}},
        ShownCase{
            "results_exported_up",
            {TypeInto(kHoldingQuantityBox, "1000000000"),
             TypeInto(kHoldingCostBox, "123456789.123"), TypeInto(kTradeQuantityBox, "1000000000"),
             TypeInto(kTradePriceBox, "987654321.5"), ClickOn(kPositionCalculateButton),
             ClickOn(kExportResultButton)},
            {kProfitCostBox, kProfitTargetBox}}),
    testsupport::RowName<ShownCase>);

// The box keeps showing its start when the window loses and regains activation without the box
// ever having had the focus.
TEST_F(ShownTextTest, ResultStaysAtItsStartAcrossActivation) {
  TypeText(kLimitPriceBox, "-987654321.987");
  Click(kLimitPriceCalculateButton);
  QWidget other;
  other.setGeometry(0, 600, 100, 50);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  ExpectShowsStart(*Control<QLineEdit>(kLimitResultBox));
}

// A result label draws a number too wide for it smaller: its ink stays clear of the label's edges,
// where a number cut off would run into them.
TEST_F(ShownTextTest, ResultLabelsNeverCutANumber) {
  TypeText(kProfitQuantityBox, "-2147483648");
  QTest::keyClick(Window().windowHandle(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "123456789.123");
  QTest::keyClick(Window().windowHandle(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "-987654321.987");
  Click(kProfitCalculateButton);
  for (const std::string_view name : {kCapitalLabel, kProfitLabel, kChangeLabel}) {
    SCOPED_TRACE(name);
    auto* label = Control<Label>(name);
    const QString number = label->text();
    const QImage shown = label->grab().toImage();
    label->setText(QString());
    const QRect ink = testsupport::InkBounds(shown, label->grab().toImage());
    ASSERT_FALSE(ink.isEmpty()) << "shows nothing of " << number.toStdString();
    // The thin border, in device pixels.
    const int border = static_cast<int>(std::ceil(label->devicePixelRatioF()));
    EXPECT_GT(ink.left(), border) << number.toStdString();
    EXPECT_LT(ink.right(), shown.width() - 1 - border) << number.toStdString();
  }
}

}  // namespace
}  // namespace shell
