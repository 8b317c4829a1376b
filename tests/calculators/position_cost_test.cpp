/*
 * Drives Operations::CalculatePositionCost and the mode operations through MemoryControls. Before
 * each calculation the output boxes get marker texts, so a row can tell a written result from one
 * left alone. Adding averages the total cost over the combined quantity, and reducing takes the
 * trade's proceeds out of the holding's cost. Reduce wins when both modes are checked, and with
 * neither checked nothing is written. A missing holding cost or trade price shows - in either
 * output, whatever the mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "calculators/operations.h"
#include "tests/support/memory_controls.h"

namespace calculators {
namespace {

// SetMode sets each button with SetChecked, bypassing the radio groups, so any of the four
// combinations can be set directly.
enum class Mode { Add, Reduce, Both, Neither };

// Left in the output boxes before each calculation, to see whether it writes them.
constexpr const char* kEarlierQuantity = "earlier quantity";
constexpr const char* kEarlierCost = "earlier cost";

class PositionCostTest : public ::testing::Test {
 protected:
  void SetMode(Mode mode) {
    controls_.SetChecked(controls::kAddModeButton, mode == Mode::Add || mode == Mode::Both ? 1 : 0);
    controls_.SetChecked(controls::kReduceModeButton,
                         mode == Mode::Reduce || mode == Mode::Both ? 1 : 0);
  }

  void Calculate(const char* heldQuantity, const char* heldCost, const char* tradeQuantity,
                 const char* tradePrice) {
    controls_.SetText(controls::kHoldingQuantityBox, heldQuantity);
    controls_.SetText(controls::kHoldingCostBox, heldCost);
    controls_.SetText(controls::kTradeQuantityBox, tradeQuantity);
    controls_.SetText(controls::kTradePriceBox, tradePrice);
    // The markers go in just before the calculation, so nothing left by an earlier row can pass
    // for a result.
    controls_.SetText(controls::kTotalQuantityBox, kEarlierQuantity);
    controls_.SetText(controls::kAverageCostBox, kEarlierCost);
    operations_.CalculatePositionCost();
  }

  void ExpectResult(const char* quantity, const char* cost) {
    EXPECT_EQ(controls_.Text(controls::kTotalQuantityBox), quantity);
    EXPECT_EQ(controls_.Text(controls::kAverageCostBox), cost);
  }

  void ExpectCaptions(const char* title, const char* tradeQuantity, const char* tradePrice,
                      const char* costAfter) {
    EXPECT_EQ(controls_.Text(controls::kPositionTitle), title);
    EXPECT_EQ(controls_.Text(controls::kTradeQuantityCaption), tradeQuantity);
    EXPECT_EQ(controls_.Text(controls::kTradePriceCaption), tradePrice);
    EXPECT_EQ(controls_.Text(controls::kAverageCostCaption), costAfter);
  }

  MemoryControls controls_;
  Operations operations_{controls_};
};

TEST_F(PositionCostTest, ComputesTheHoldingAfterTheTrade) {
  struct Row {
    const char* name;
    const char* heldQuantity;
    const char* heldCost;
    const char* tradeQuantity;
    const char* tradePrice;
    Mode mode;
    const char* quantityAfter;
    // Expected texts as they are shown: at most three decimals, with 1.#INF and 1.#IND for
    // infinite and undefined results and exponent form for tiny numbers.
    const char* costAfter;
  };
  // Adding 200 at 10.2 to 300 at 12.5 gives (3750 + 2040) / 500 = 11.58. Reducing 1000 at 10 by
  // 400 at 12 gives (10000 - 4800) / 600 = 8.6667, shown as 8.667. Empty quantities count as 0, so
  // adding with both empty divides 0 by 0. Adding -100 at 8 to 100 at 10 divides 1000 - 800 = 200
  // by 0. In the last row the texts read as 1, 10, 100 and 8, giving (10 + 800) / 101 = 8.02.
  const Row rows[] = {
      {"add 1000 at 8 to 1000 at 10", "1000", "10", "1000", "8", Mode::Add, "2000", "9"},
      {"add 200 at 10.2 to 300 at 12.5", "300", "12.5", "200", "10.2", Mode::Add, "500", "11.58"},
      {"add: average rounded to 3 places", "100", "10", "200", "9", Mode::Add, "300", "9.333"},
      {"add 500 at 9.876 to 1000 at 10.234", "1000", "10.234", "500", "9.876", Mode::Add, "1500",
       "10.115"},
      {"add to an empty holding", "", "10", "100", "8", Mode::Add, "100", "8"},
      {"add nothing", "200", "10", "", "8", Mode::Add, "200", "10"},
      {"add with both quantities empty: 0 / 0", "", "10", "", "8", Mode::Add, "0", "-1.#IND"},
      {"add -100 to 100: 200 / 0", "100", "10", "-100", "8", Mode::Add, "0", "1.#INF"},
      {"reduce 1000 at 10 by 400 at 12", "1000", "10", "400", "12", Mode::Reduce, "600", "8.667"},
      {"reduce 300 at 11.58 by 100 at 12.6", "300", "11.58", "100", "12.6", Mode::Reduce, "200",
       "11.07"},
      {"reduce, selling below cost", "100", "10", "50", "5", Mode::Reduce, "50", "15"},
      {"reduce, cost falls below zero", "100", "10", "50", "30", Mode::Reduce, "50", "-10"},
      {"reduce by the whole holding", "1000", "10", "1000", "12", Mode::Reduce, "0", "0"},
      {"reduce by more than the holding", "1000", "10", "1500", "12", Mode::Reduce, "0", "0"},
      {"reduce with both quantities empty", "", "10", "", "8", Mode::Reduce, "0", "0"},
      {"reduce by 5e-8 less than the holding sells it all", "100", "10", "99.99999995", "12",
       Mode::Reduce, "0", "0"},
      {"reduce leaving 2e-7: a huge average", "100", "10", "99.9999998", "5", Mode::Reduce,
       "2.000000023372e-007", "2499999975.785"},
      {"both modes: reduce replaces add", "1000", "10", "400", "12", Mode::Both, "600", "8.667"},
      {"both modes, sold out: reduce replaces add", "1000", "10", "1000", "12", Mode::Both, "0",
       "0"},
      {"neither mode writes nothing", "1000", "10", "400", "12", Mode::Neither, kEarlierQuantity,
       kEarlierCost},
      {"texts that are not numbers", "1,000", "１０", "1e2", "8元", Mode::Add, "101", "8.02"},
  };
  // Each row sets its own mode before calculating, so no row depends on the mode of the row before
  // it.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetMode(row.mode);
    Calculate(row.heldQuantity, row.heldCost, row.tradeQuantity, row.tradePrice);
    ExpectResult(row.quantityAfter, row.costAfter);
  }
}

// The placeholders do not depend on the mode: even with neither mode checked, a missing holding
// cost or trade price turns both outputs to -.
TEST_F(PositionCostTest, WithoutHoldingCostOrTradePriceShowsPlaceholdersInAnyMode) {
  struct Row {
    const char* name;
    const char* heldQuantity;
    const char* heldCost;
    const char* tradeQuantity;
    const char* tradePrice;
  };
  const Row rows[] = {
      {"no holding cost", "1000", "", "400", "12"},
      {"no trade price", "1000", "10", "400", ""},
      {"all empty", "", "", "", ""},
      {"blank holding cost, no trade price", "1000", " ", "400", ""},
  };
  // The mode is set once per pass, and every row of that pass runs with it.
  for (const Mode mode : {Mode::Add, Mode::Reduce, Mode::Both, Mode::Neither}) {
    SetMode(mode);
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + ", mode " + std::to_string(static_cast<int>(mode)));
      Calculate(row.heldQuantity, row.heldCost, row.tradeQuantity, row.tradePrice);
      ExpectResult("-", "-");
    }
  }
}

// The captions start in add mode. Each button is clicked as a user would click it, and then its
// operation runs, unchecking the other mode button and switching the four captions.
TEST_F(PositionCostTest, ModeButtonsSwitchCaptionsAndKeepEachOtherUnchecked) {
  ExpectCaptions("补仓加仓成本计算", "加/补仓数量", "加/补仓价格", "加/补仓后成本");

  controls_.ClickRadio(controls::kReduceModeButton);
  operations_.SelectReduceMode();
  EXPECT_EQ(controls_.Checked(controls::kAddModeButton), 0);
  ExpectCaptions("减仓成本计算", "减仓数量", "减仓价格", "减仓后成本");

  controls_.ClickRadio(controls::kAddModeButton);
  operations_.SelectAddMode();
  EXPECT_EQ(controls_.Checked(controls::kReduceModeButton), 0);
  EXPECT_EQ(controls_.Checked(controls::kRate10Button), 0) << "no rate button is checked again";
  ExpectCaptions("补仓加仓成本计算", "加/补仓数量", "加/补仓价格", "加/补仓后成本");
}

// A mode operation acts only when its own button is checked. SelectReduceMode on an unchecked
// reduce button leaves add checked and the add captions in place, and SelectAddMode on an
// unchecked add button later keeps reduce and its captions.
TEST_F(PositionCostTest, ModeOperationsDoNothingForAnUncheckedButton) {
  operations_.SelectReduceMode();
  EXPECT_EQ(controls_.Checked(controls::kAddModeButton), 1);
  ExpectCaptions("补仓加仓成本计算", "加/补仓数量", "加/补仓价格", "加/补仓后成本");

  controls_.ClickRadio(controls::kReduceModeButton);
  operations_.SelectReduceMode();
  controls_.SetChecked(controls::kAddModeButton, 0);
  operations_.SelectAddMode();
  EXPECT_EQ(controls_.Checked(controls::kReduceModeButton), 1);
  ExpectCaptions("减仓成本计算", "减仓数量", "减仓价格", "减仓后成本");
}

// Switching the mode after a calculation leaves the add result of 2000 at 9 in place; nothing is
// recalculated.
TEST_F(PositionCostTest, ModeOperationsLeaveInputsAndResultsAlone) {
  SetMode(Mode::Add);
  Calculate("1000", "10", "1000", "8");
  controls_.ClickRadio(controls::kReduceModeButton);
  operations_.SelectReduceMode();
  EXPECT_EQ(controls_.Text(controls::kHoldingQuantityBox), "1000");
  EXPECT_EQ(controls_.Text(controls::kHoldingCostBox), "10");
  EXPECT_EQ(controls_.Text(controls::kTradeQuantityBox), "1000");
  EXPECT_EQ(controls_.Text(controls::kTradePriceBox), "8");
  ExpectResult("2000", "9");
}

// The rate buttons share the window group with the reduce button, so clicking 20% unchecks reduce
// and leaves neither mode checked, though the captions keep the reduce texts. Calculating then
// writes nothing, but a missing holding cost still shows the placeholders.
TEST_F(PositionCostTest, ARateButtonAfterReduceLeavesNeitherModeChecked) {
  controls_.ClickRadio(controls::kReduceModeButton);
  operations_.SelectReduceMode();
  controls_.ClickRadio(controls::kRate20Button);
  operations_.SelectRate20();
  EXPECT_EQ(controls_.Checked(controls::kAddModeButton), 0);
  EXPECT_EQ(controls_.Checked(controls::kReduceModeButton), 0);
  ExpectCaptions("减仓成本计算", "减仓数量", "减仓价格", "减仓后成本");

  Calculate("1000", "10", "400", "12");
  ExpectResult(kEarlierQuantity, kEarlierCost);
  Calculate("1000", "", "400", "12");
  ExpectResult("-", "-");
}

// The quantities differ by 0.4 units in the last place more than the margin: the wide difference
// shows it, the difference kept as a double would fall onto the margin and sell everything.
TEST_F(PositionCostTest, ComparesTheQuantitiesWithoutRoundingTheirDifference) {
  SetMode(Mode::Reduce);
  Calculate("1.0000000000000001e-7", "10", "7.94e-24", "10");
  // Almost nothing is sold, so 1e-7 is left, shown as 1e-007. The cost stays 10 because the
  // proceeds equal 10 times the quantity sold.
  ExpectResult("1e-007", "10");
}

}  // namespace
}  // namespace calculators
