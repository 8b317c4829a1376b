/*
 * Drives Operations::CalculateLimitPrice through MemoryControls. The fixture types the price and
 * count, selects a direction, clicks calculate and reads the result box. The rate is read from the
 * rate buttons only when a calculation runs, and each Operations instance keeps it while no rate
 * button is checked. The price is moved the given number of times and rounded to two places once,
 * at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "calculators/operations.h"
#include "tests/support/memory_controls.h"

namespace calculators {
namespace {

constexpr int kUp = 0;
constexpr int kDown = 1;
// Any index other than kUp moves the price down, including this one, as the direction test shows.
constexpr int kTypedByHand = -1;

class LimitPriceTest : public ::testing::Test {
 protected:
  // Types the inputs and clicks the calculate button; returns the final price shown.
  std::string Calculate(const char* price, const char* count, int directionItem = kUp) {
    controls_.SetText(controls::kLimitPriceBox, price);
    controls_.SetText(controls::kLimitCountBox, count);
    // The direction is set again on every call, so it never carries over from one row to the next.
    // The rate buttons are not touched here, and their state does carry over.
    controls_.SelectItem(controls::kDirectionBox, directionItem);
    operations_.CalculateLimitPrice();
    return controls_.Text(controls::kLimitResultBox);
  }

  MemoryControls controls_;
  // Declared after controls_ because members are initialised in declaration order, so controls_
  // already exists when operations_ is built from it.
  Operations operations_{controls_};
};

TEST_F(LimitPriceTest, ShowsThePriceAfterTheMovesRoundedOnce) {
  struct Row {
    const char* name;
    const char* price;
    const char* count;
    int direction;
    controls::RadioBox rateButton;
    const char* expected;
  };
  // 10.05 up twice at 10% gives 11.055 and then 12.1605, shown as 12.16; rounding after each move
  // would give 11.06, then 12.166, shown as 12.17. 100 down ten times gives 100 × 0.9^10 =
  // 34.8678..., shown as 34.87. The count wraps to 32 bits: 4294967297 is 2^32 + 1, which gives
  // one move. For 1e12, subtracting 232 × 2^32 leaves 3567587328, which is above 2^31, so it
  // becomes negative and makes no move.
  const Row rows[] = {
      {"10, 1 up at 10%", "10", "1", kUp, controls::kRate10Button, "11"},
      {"10, 2 up at 10%", "10", "2", kUp, controls::kRate10Button, "12.1"},
      {"10.05, 2 up at 10%: rounded once, not 12.17", "10.05", "2", kUp, controls::kRate10Button,
       "12.16"},
      {"9.99, 2 up at 10%", "9.99", "2", kUp, controls::kRate10Button, "12.09"},
      {"20, 3 down at 10%", "20", "3", kDown, controls::kRate10Button, "14.58"},
      {"100, 10 down at 10%: rounded once, not 34.88", "100", "10", kDown, controls::kRate10Button,
       "34.87"},
      {"10, 3 up at 20%", "10", "3", kUp, controls::kRate20Button, "17.28"},
      {"15.5, 3 up at 20%", "15.5", "3", kUp, controls::kRate20Button, "26.78"},
      {"10, 1 down at 5%", "10", "1", kDown, controls::kRate5Button, "9.5"},
      {"count 0 makes no move and shows 0", "10", "0", kUp, controls::kRate10Button, "0"},
      {"negative count makes no move", "10", "-2", kUp, controls::kRate10Button, "0"},
      {"empty count makes no move", "10", "", kUp, controls::kRate10Button, "0"},
      {"empty price counts as 0", "", "3", kUp, controls::kRate10Button, "0"},
      {"8000 moves up leave the double range", "10", "8000", kUp, controls::kRate10Button,
       "1.#INF"},
      {"count beyond 32 bits wraps: 4294967297 is 1", "10", "4294967297", kUp,
       controls::kRate10Button, "11"},
      {"count 1e12 wraps negative: no move", "10", "1e12", kUp, controls::kRate10Button, "0"},
      {"largest count up ends at infinity", "10", "2147483647", kUp, controls::kRate10Button,
       "1.#INF"},
      {"largest count down ends near zero", "10", "2147483647", kDown, controls::kRate10Button,
       "0"},
      {"full-width price", "１０", "1", kUp, controls::kRate10Button, "11"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rate button is clicked before each row, so no row inherits the rate of the row before
    // it.
    controls_.ClickRadio(row.rateButton);
    EXPECT_EQ(Calculate(row.price, row.count, row.direction), row.expected);
  }
}

// Only the price is typed here; the rate, count and direction all come from the state a new
// MemoryControls starts in.
TEST_F(LimitPriceTest, StartsAtTenPercentUpWithOneMove) {
  controls_.SetText(controls::kLimitPriceBox, "10");
  operations_.CalculateLimitPrice();
  EXPECT_EQ(controls_.Text(controls::kLimitResultBox), "11");
}

TEST_F(LimitPriceTest, AnyDirectionButItemZeroGoesDown) {
  EXPECT_EQ(Calculate("10", "1", kDown), "9");
  EXPECT_EQ(Calculate("10", "1", kTypedByHand), "9");
  EXPECT_EQ(Calculate("10", "1", kUp), "11");
}

// With no rate button checked and no earlier calculation, the rate is 0, so 9.876 is unchanged and
// shows rounded as 9.88.
TEST_F(LimitPriceTest, WithNoRateButtonCheckedTheRateIsZeroBeforeAnyCalculation) {
  controls_.ClickRadio(controls::kReduceModeButton);
  EXPECT_EQ(Calculate("9.876", "1"), "9.88");
}

// The second calculation finds no rate button checked and reuses the 20% the first one read, so it
// shows 12 again.
TEST_F(LimitPriceTest, WithNoRateButtonCheckedTheLastRateIsKept) {
  controls_.ClickRadio(controls::kRate20Button);
  EXPECT_EQ(Calculate("10", "1"), "12");
  controls_.ClickRadio(controls::kReduceModeButton);
  EXPECT_EQ(Calculate("10", "1"), "12");
}

// SetChecked ignores the radio groups, so several rate buttons can be checked at once. In the
// rows, 5% wins over both others and 20% wins over 10%.
TEST_F(LimitPriceTest, OfSeveralCheckedRateButtonsTheLastWins) {
  struct Row {
    const char* name;
    int rate10, rate20, rate5;
    const char* expected;
  };
  const Row rows[] = {
      {"10% and 20%: 20%", 1, 1, 0, "120"},
      {"10% and 5%: 5%", 1, 0, 1, "105"},
      {"20% and 5%: 5%", 0, 1, 1, "105"},
      {"all three: 5%", 1, 1, 1, "105"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    controls_.SetChecked(controls::kRate10Button, row.rate10);
    controls_.SetChecked(controls::kRate20Button, row.rate20);
    controls_.SetChecked(controls::kRate5Button, row.rate5);
    EXPECT_EQ(Calculate("100", "1"), row.expected);
  }
}

// SelectRate10 and SelectRate20 uncheck only the other of the 10% and 20% buttons, and only when
// their own button is checked. They leave 5% alone and write no result.
TEST_F(LimitPriceTest, RateButtonsUncheckTheOtherOfTenAndTwentyOnly) {
  struct Row {
    const char* name;
    void (Operations::*operation)();
    int rate10Before, rate20Before;
    int rate10After, rate20After;
  };
  const Row rows[] = {
      {"10% checked unchecks 20%", &Operations::SelectRate10, 1, 1, 1, 0},
      {"10% not checked does nothing", &Operations::SelectRate10, 0, 1, 0, 1},
      {"20% checked unchecks 10%", &Operations::SelectRate20, 1, 1, 0, 1},
      {"20% not checked does nothing", &Operations::SelectRate20, 1, 0, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    controls_.SetChecked(controls::kRate10Button, row.rate10Before);
    controls_.SetChecked(controls::kRate20Button, row.rate20Before);
    controls_.SetChecked(controls::kRate5Button, 1);
    controls_.SetText(controls::kLimitResultBox, "earlier");
    (operations_.*row.operation)();
    EXPECT_EQ(controls_.Checked(controls::kRate10Button), row.rate10After);
    EXPECT_EQ(controls_.Checked(controls::kRate20Button), row.rate20After);
    EXPECT_EQ(controls_.Checked(controls::kRate5Button), 1);
    EXPECT_EQ(controls_.Text(controls::kLimitResultBox), "earlier")
        << "no result before a calculation";
    // The rate is taken only by a calculation: with no rate button checked, none is kept yet.
    controls_.ClickRadio(controls::kReduceModeButton);
    // The result stays 10 because the buttons were only set, never read by a calculation, so the
    // rate kept is still 0.
    EXPECT_EQ(Calculate("10", "1"), "10");
  }
}

// The first instance reads 20% in its own calculation, while the second, having seen no rate,
// calculates with 0. The first then keeps its 20% even after no button is checked.
TEST(LimitPriceInstancesTest, EachInstanceKeepsItsOwnRate) {
  MemoryControls firstControls;
  MemoryControls secondControls;
  Operations first(firstControls);
  Operations second(secondControls);
  firstControls.ClickRadio(controls::kRate20Button);
  first.CalculateLimitPrice();

  secondControls.ClickRadio(controls::kReduceModeButton);
  secondControls.SetText(controls::kLimitPriceBox, "10");
  second.CalculateLimitPrice();
  EXPECT_EQ(secondControls.Text(controls::kLimitResultBox), "10");

  firstControls.ClickRadio(controls::kReduceModeButton);
  firstControls.SetText(controls::kLimitPriceBox, "10");
  first.CalculateLimitPrice();
  EXPECT_EQ(firstControls.Text(controls::kLimitResultBox), "12");
}

}  // namespace
}  // namespace calculators
