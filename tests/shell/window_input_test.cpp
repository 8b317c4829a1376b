// Numbers typed into the main window the way a user enters them: each calculate button takes the
// focus first, so the box being edited has been rewritten before the operation reads it.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

// Helpers that reach the boxes as a user would, so each box's rewrite on losing the focus runs
// before a button's operation reads it.
class WindowInputTest : public WindowTest {
 protected:
  // Clicks into the box, selects all it holds, deletes it and types the ASCII text.
  void Retype(std::string_view name, const char* text) {
    auto* box = Control<QLineEdit>(name);
    Click(name);
    // Ctrl+A as X11 delivers it, with 0x01 as the key's text; Backspace then deletes the whole
    // selection, so the box is empty before the typing starts.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QString::fromLatin1(text));
  }

  void Paste(std::string_view name, const QString& text) {
    auto* box = Control<QLineEdit>(name);
    Click(name);
    QGuiApplication::clipboard()->setText(text);
    // Ctrl+V with 0x16 as its text; the box holds the pasted text as it is until it loses the
    // focus.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
  }

  // Opens the direction list and clicks the item.
  void PickDirection(int index) {
    auto* combo = Control<QComboBox>(controls::kDirectionBox);
    // The popup is shown first, so the item's rectangle lies where the click lands.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
  }
};

// ---- The limit price cases, typed ----

struct LimitCase {
  const char* name;
  const char* price;
  const char* count;
  int direction;  // 0 up, 1 down
  // Name of the radio button that sets the rate; it is clicked before any typing.
  std::string_view rate;
  std::string_view output;
};

class LimitPriceTypedTest : public WindowInputTest,
                            public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitPriceTypedTest, ShowsTheFinalPrice) {
  const LimitCase& c = GetParam();
  Click(c.rate);
  if (c.direction != 0) {
    PickDirection(c.direction);
    // Item 1 of the direction list must now be the combo's text.
    ASSERT_EQ(TextOf(controls::kDirectionBox), "跌");
  }
  Retype(controls::kLimitPriceBox, c.price);
  Retype(controls::kLimitCountBox, c.count);
  Click(controls::kLimitPriceCalculateButton);
  EXPECT_EQ(TextOf(controls::kLimitResultBox), c.output);
}

constexpr std::string_view k10 = controls::kRate10Button;
constexpr std::string_view k20 = controls::kRate20Button;
constexpr std::string_view k5 = controls::kRate5Button;

// Worked rows: 20 down by 10% three times gives 18, 16.2 and 14.58, and 10 up by 20% three times
// gives 12, 14.4 and 17.28. A count of 0 or below, an empty price or a price of 0 all show 0.
// Rising 8000 times by 10% exceeds a double's range, and the result shows as 1.#INF.
INSTANTIATE_TEST_SUITE_P(
    Table, LimitPriceTypedTest,
    ::testing::Values(LimitCase{"up_10_once", "10", "1", 0, k10, "11"},
                      LimitCase{"up_10_twice", "10", "2", 0, k10, "12.1"},
                      LimitCase{"up_10_05_rounded_once", "10.05", "2", 0, k10, "12.16"},
                      LimitCase{"up_9_99_twice", "9.99", "2", 0, k10, "12.09"},
                      LimitCase{"down_20_three_times", "20", "3", 1, k10, "14.58"},
                      LimitCase{"down_100_ten_times", "100", "10", 1, k10, "34.87"},
                      LimitCase{"up_20_percent", "10", "3", 0, k20, "17.28"},
                      LimitCase{"up_15_5_at_20_percent", "15.5", "3", 0, k20, "26.78"},
                      LimitCase{"down_5_percent", "10", "1", 1, k5, "9.5"},
                      LimitCase{"count_0", "10", "0", 0, k10, "0"},
                      LimitCase{"count_negative", "10", "-2", 0, k10, "0"},
                      LimitCase{"price_empty", "", "3", 0, k10, "0"},
                      LimitCase{"price_0", "0", "1", 0, k10, "0"},
                      LimitCase{"overflow_to_infinity", "10", "8000", 0, k10, "1.#INF"}),
    testsupport::RowName<LimitCase>);

// ---- The click rewrites the box before the operation reads it ----

TEST_F(WindowInputTest, TypedZeroIsEmptyWhenTheCalculationReadsIt) {
  Retype(controls::kLimitPriceBox, "10");
  Retype(controls::kLimitCountBox, "0");
  Click(controls::kLimitPriceCalculateButton);
  // The count box is empty after the click: its 0 was rewritten before the calculation read it.
  EXPECT_EQ(TextOf(controls::kLimitCountBox), "");
  EXPECT_EQ(TextOf(controls::kLimitResultBox), "0");

  // Without the rewrite a quantity of 0 would give a capital of "0" and a profit of "0".
  Retype(controls::kProfitCostBox, "10");
  Retype(controls::kProfitTargetBox, "11");
  Retype(controls::kProfitQuantityBox, "0");
  Click(controls::kProfitCalculateButton);
  EXPECT_EQ(TextOf(controls::kProfitQuantityBox), "");
  // With no quantity, the capital and the profit show the placeholder -, while the change, from
  // cost 10 and target 11, still shows 10.
  EXPECT_EQ(TextOf(controls::kCapitalLabel), "-");
  EXPECT_EQ(TextOf(controls::kProfitLabel), "-");
  EXPECT_EQ(TextOf(controls::kChangeLabel), "10");
}

TEST_F(WindowInputTest, TypedZeroTargetGivesPlaceholders) {
  Retype(controls::kProfitQuantityBox, "100");
  Retype(controls::kProfitCostBox, "10");
  Retype(controls::kProfitTargetBox, "0");
  Click(controls::kProfitCalculateButton);
  EXPECT_EQ(TextOf(controls::kProfitTargetBox), "");
  // The capital is quantity 100 times cost 10, written with a thousands comma; with the target
  // rewritten empty, the profit and the change show -.
  EXPECT_EQ(TextOf(controls::kCapitalLabel), "1,000");
  EXPECT_EQ(TextOf(controls::kProfitLabel), "-");
  EXPECT_EQ(TextOf(controls::kChangeLabel), "-");
}

// The calculation would fold full-width digits and read 10; the rewrite does not, so the price
// arrives empty.
TEST_F(WindowInputTest, PastedFullWidthPriceArrivesEmpty) {
  Paste(controls::kLimitPriceBox, QString::fromUtf8("１０"));
  Click(controls::kLimitPriceCalculateButton);
  // The click's rewrite clears the pasted full-width digits.
  EXPECT_EQ(TextOf(controls::kLimitPriceBox), "");
  EXPECT_EQ(TextOf(controls::kLimitResultBox), "0");
}

TEST_F(WindowInputTest, RadioClickAlsoRewritesFirst) {
  Retype(controls::kHoldingQuantityBox, "007");
  Click(controls::kReduceModeButton);
  // Clicking a radio button also takes the focus, so the leading zeros are dropped and 007 becomes
  // 7.
  EXPECT_EQ(TextOf(controls::kHoldingQuantityBox), "7");
}

TEST_F(WindowInputTest, TabRewritesTheBoxItLeaves) {
  Retype(controls::kProfitCostBox, "1.50");
  QTest::keyClick(Window().windowHandle(), Qt::Key_Tab);
  // Leaving by Tab drops the trailing zero.
  EXPECT_EQ(TextOf(controls::kProfitCostBox), "1.5");
}

TEST_F(WindowInputTest, TenMegabytePriceIsRewrittenAndCalculatedWith) {
  // 10 * 1024 * 1024 is 10,485,760 characters: "10." followed by 10,485,757 zeros, a value still
  // equal to 10.
  const qsizetype size = 10 * 1024 * 1024;
  Paste(controls::kLimitPriceBox, QStringLiteral("10.") + QString(size - 3, u'0'));
  // QLineEdit keeps at most 32767 characters by default, so this checks that the whole paste
  // reached the box.
  ASSERT_EQ(Control<QLineEdit>(controls::kLimitPriceBox)->text().size(), size);
  Click(controls::kLimitPriceCalculateButton);
  // The rewrite trims the zeros away to 10, and the result is 11, the same one the table gives for
  // a typed 10 with count 1 at 10%.
  EXPECT_EQ(TextOf(controls::kLimitPriceBox), "10");
  EXPECT_EQ(TextOf(controls::kLimitResultBox), "11");
}

}  // namespace
}  // namespace shell
