#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "shell/widgets/label.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

class BindingsTest : public WindowTest {
 protected:
  // Clicks into the box, selects what it holds and types over it.
  void Retype(std::string_view name, const char* text) {
    Click(name);
    QTest::keyClick(Control<QWidget>(name), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Control<QWidget>(name), QString::fromLatin1(text));
  }
};

TEST_F(BindingsTest, CalculatingTheLimitPriceOfTwoMovesUp) {
  Retype(controls::kLimitPriceBox, "10");
  Retype(controls::kLimitCountBox, "2");
  Click(controls::kLimitPriceCalculateButton);
  EXPECT_EQ(TextOf(controls::kLimitResultBox), "12.1");
}

TEST_F(BindingsTest, RateButtonsChangeTheRateOfTheNextCalculation) {
  Retype(controls::kLimitPriceBox, "10");
  Click(controls::kRate20Button);
  Click(controls::kLimitPriceCalculateButton);
  EXPECT_EQ(TextOf(controls::kLimitResultBox), "12");
  Click(controls::kRate5Button);
  Click(controls::kLimitPriceCalculateButton);
  EXPECT_EQ(TextOf(controls::kLimitResultBox), "10.5");
}

// Each click runs its own operation: the profit and loss section and the transfers around it.
TEST_F(BindingsTest, ProfitAndLossButtonsRunTheirOperations) {
  Retype(controls::kProfitQuantityBox, "100");
  Retype(controls::kProfitCostBox, "10");
  Retype(controls::kProfitTargetBox, "12");
  Click(controls::kProfitCalculateButton);
  EXPECT_EQ(TextOf(controls::kCapitalLabel), "1,000");
  EXPECT_EQ(TextOf(controls::kChangeLabel), "20");

  Click(controls::kSwapButton);
  EXPECT_EQ(TextOf(controls::kProfitCostBox), "12");
  EXPECT_EQ(TextOf(controls::kProfitTargetBox), "10");

  Click(controls::kExportDownButton);
  EXPECT_EQ(TextOf(controls::kHoldingQuantityBox), "100");

  Click(controls::kProfitClearButton);
  EXPECT_EQ(TextOf(controls::kProfitQuantityBox), "");
  EXPECT_EQ(TextOf(controls::kCapitalLabel), "-");
}

TEST_F(BindingsTest, PositionCostButtonsRunTheirOperations) {
  Retype(controls::kHoldingQuantityBox, "100");
  Retype(controls::kHoldingCostBox, "10");
  Retype(controls::kTradeQuantityBox, "100");
  Retype(controls::kTradePriceBox, "8");
  Click(controls::kPositionCalculateButton);
  EXPECT_EQ(TextOf(controls::kTotalQuantityBox), "200");
  EXPECT_EQ(TextOf(controls::kAverageCostBox), "9");

  Click(controls::kExportResultButton);
  EXPECT_EQ(TextOf(controls::kProfitQuantityBox), "200");
  EXPECT_EQ(TextOf(controls::kProfitCostBox), "9");

  Click(controls::kReduceModeButton);
  EXPECT_EQ(TextOf(controls::kPositionTitle), "减仓成本计算");
  EXPECT_FALSE(Control<QRadioButton>(controls::kAddModeButton)->isChecked());
  Click(controls::kAddModeButton);
  EXPECT_EQ(TextOf(controls::kPositionTitle), "补仓加仓成本计算");

  Click(controls::kExportHoldingButton);
  EXPECT_EQ(TextOf(controls::kProfitQuantityBox), "100");
  EXPECT_EQ(TextOf(controls::kProfitCostBox), "10");

  Click(controls::kPositionClearButton);
  EXPECT_EQ(TextOf(controls::kHoldingQuantityBox), "");
  EXPECT_EQ(TextOf(controls::kAverageCostBox), "");
}

// Nothing of one window, not even the limit rate kept between calculations, reaches the next.
TEST_F(BindingsTest, AWindowBuiltLaterStartsFresh) {
  Retype(controls::kLimitPriceBox, "10");
  Click(controls::kRate20Button);
  Click(controls::kLimitPriceCalculateButton);
  Click(controls::kReduceModeButton);

  MainWindow second;
  second.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
  auto control = [&second](std::string_view name) {
    return second.findChild<QWidget*>(QString::fromUtf8(name));
  };
  EXPECT_TRUE(qobject_cast<QRadioButton*>(control(controls::kRate10Button))->isChecked());
  EXPECT_TRUE(qobject_cast<QRadioButton*>(control(controls::kAddModeButton))->isChecked());
  EXPECT_EQ(qobject_cast<Label*>(control(controls::kPositionTitle))->text(), "补仓加仓成本计算");
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(controls::kLimitResultBox))->text(), "");

  // With no rate button checked the calculation keeps the rate it has: none in a fresh window,
  // so the price stays; the first window's 20 % must not leak into it.
  auto* price = qobject_cast<QLineEdit*>(control(controls::kLimitPriceBox));
  price->setText("10");
  qobject_cast<QRadioButton*>(control(controls::kRate10Button))->setChecked(false);
  auto* calculate = control(controls::kLimitPriceCalculateButton);
  QTest::mouseClick(calculate, Qt::LeftButton, Qt::NoModifier, calculate->rect().center());
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(controls::kLimitResultBox))->text(), "10");
}

}  // namespace
}  // namespace shell
