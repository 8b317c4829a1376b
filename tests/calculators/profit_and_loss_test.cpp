/*
 * Drives Operations::CalculateProfitAndLoss through MemoryControls: a fixture writes the three
 * input boxes, runs the calculation, then reads back the three output labels and the colours of
 * the profit and change labels. The table test repaints every output label with kEarlier before
 * each row, so an expected kEarlier means the calculation wrote no colour there. It also checks
 * that the capital label's colour never moves. The remaining tests check that colours carry over
 * between calculations, start at 0x000000 on fresh controls, and that cost and target are compared
 * without rounding their difference.
 */
#include <gtest/gtest.h>

#include "calculators/operations.h"
#include "colours.h"
#include "tests/support/memory_controls.h"

namespace calculators {
namespace {

using calculators_test::kGain;
using calculators_test::kLoss;
// Left on the output labels before each calculation, to see which colours it writes.
constexpr Colour kEarlier = 0x123456;

// Expected texts of the three output labels and the colours of the profit and change labels; the
// capital label's colour is checked apart, since it must stay kEarlier in every row.
struct Outputs {
  const char* capital;
  const char* profit;
  const char* change;
  Colour profitColour;
  Colour changeColour;
};

class ProfitAndLossTest : public ::testing::Test {
 protected:
  // All three boxes are written on every call, empty ones included, so a row never inherits an
  // input left by the row or calculation before it.
  void Calculate(const char* quantity, const char* cost, const char* target) {
    controls_.SetText(controls::kProfitQuantityBox, quantity);
    controls_.SetText(controls::kProfitCostBox, cost);
    controls_.SetText(controls::kProfitTargetBox, target);
    operations_.CalculateProfitAndLoss();
  }

  // EXPECT rather than ASSERT, so one run reports every mismatching text and colour at once.
  void ExpectOutputs(const Outputs& expected) {
    EXPECT_EQ(controls_.Text(controls::kCapitalLabel), expected.capital);
    EXPECT_EQ(controls_.Text(controls::kProfitLabel), expected.profit);
    EXPECT_EQ(controls_.Text(controls::kChangeLabel), expected.change);
    EXPECT_EQ(controls_.TextColor(controls::kProfitLabel), expected.profitColour);
    EXPECT_EQ(controls_.TextColor(controls::kChangeLabel), expected.changeColour);
  }

  // Declared before operations_, so it is constructed first and is already alive when operations_
  // is given a reference to it.
  MemoryControls controls_;
  Operations operations_{controls_};
};

TEST_F(ProfitAndLossTest, ShowsWhatTheInputsAllow) {
  struct Row {
    const char* name;
    const char* quantity;
    const char* cost;
    const char* target;
    Outputs expected;
  };
  // Worked example for quantity 1000, cost 10, target 8: capital 1000 × 10 = 10,000, profit (8 −
  // 10) × 1000 = −2,000, change (8 − 10) / 10 = −20%. For 300, 15.5, 14.2 the change −1.3 / 15.5 =
  // −8.387… shows as −8.39. With cost −2 and target 3, the row without a quantity divides 5 by −2,
  // giving −250. The row with a quantity shows 250, and its profit is 5 × 100 = 500. A cost 5e−8
  // from zero or from the target counts as equal, but 2e−7 does not.
  const Row rows[] = {
      // At least two inputs empty.
      {"all empty", "", "", "", {"-", "-", "-", kEarlier, kEarlier}},
      {"quantity alone", "1000", "", "", {"-", "-", "-", kEarlier, kEarlier}},
      {"cost alone", "", "10", "", {"-", "-", "-", kEarlier, kEarlier}},
      {"target alone", "", "", "12", {"-", "-", "-", kEarlier, kEarlier}},
      // No quantity: the percentage alone.
      {"no quantity, cost 10, target 8 → loss", "", "10", "8", {"-", "-", "-20", kEarlier, kLoss}},
      {"no quantity, cost 10, target 12 → gain", "", "10", "12", {"-", "-", "20", kEarlier, kGain}},
      {"no quantity, cost -2, target 3 → no sign correction",
       "",
       "-2",
       "3",
       {"-", "-", "-250", kEarlier, kGain}},
      // No target.
      {"quantity 1000, cost 10, no target",
       "1000",
       "10",
       "",
       {"10,000", "-", "-", kEarlier, kEarlier}},
      {"quantity 100, cost -2, no target", "100", "-2", "", {"-", "-", "-", kEarlier, kEarlier}},
      {"quantity 100, cost 5e-8 (zero within the margin), no target",
       "100",
       "0.00000005",
       "",
       {"0", "0", "-100", kGain, kGain}},
      // No cost.
      {"quantity 1000, no cost, target -1", "1000", "", "-1", {"0", "-", "-", kEarlier, kEarlier}},
      {"quantity 1000, no cost, target 12: gain colours, then all -",
       "1000",
       "",
       "12",
       {"-", "-", "-", kGain, kGain}},
      // All three given.
      {"quantity 1000, cost 10, target 0",
       "1000",
       "10",
       "0",
       {"10,000", "-", "-", kEarlier, kEarlier}},
      {"quantity 1000, cost 10, target -1",
       "1000",
       "10",
       "-1",
       {"10,000", "-", "-", kEarlier, kEarlier}},
      {"quantity 1000, cost 10, target 8 → loss",
       "1000",
       "10",
       "8",
       {"10,000", "-2,000", "-20", kLoss, kLoss}},
      {"quantity 300, cost 15.5, target 14.2 → loss",
       "300",
       "15.5",
       "14.2",
       {"4,650", "-390", "-8.39", kLoss, kLoss}},
      {"quantity 1000, cost 10, target 12 → gain",
       "1000",
       "10",
       "12",
       {"10,000", "2,000", "20", kGain, kGain}},
      {"quantity 1000, cost 10, target 10 → break-even is a gain",
       "1000",
       "10",
       "10",
       {"10,000", "0", "0", kGain, kGain}},
      {"quantity 500, cost 12.34, target 13.5 → no trailing zeros",
       "500",
       "12.34",
       "13.5",
       {"6,170", "580", "9.4", kGain, kGain}},
      {"quantity 12345, cost 6.789, target 7.1",
       "12345",
       "6.789",
       "7.1",
       {"83,810.205", "3,839.295", "4.58", kGain, kGain}},
      {"quantity 100, cost -2, target 3 → sign corrected",
       "100",
       "-2",
       "3",
       {"-200", "500", "250", kGain, kGain}},
      {"cost 5e-8 above target counts as break-even",
       "1000",
       "10.00000005",
       "10",
       {"10,000", "0", "0", kGain, kGain}},
      {"cost 2e-7 above target is a loss too small to show, still with its -",
       "1000",
       "10.0000002",
       "10",
       {"10,000", "-0", "-0", kLoss, kLoss}},
      {"negative quantity at a loss: - joined to a negative amount",
       "-1000",
       "10",
       "8",
       {"-10,000", "--2,000", "-20", kLoss, kLoss}},
      {"infinite quantity at a loss: - joined to the undefined value",
       "1e999",
       "10",
       "8",
       {"1.#INF", "--1.#IND", "-20", kLoss, kLoss}},
      {"-inf cost: -1 times the undefined percentage leaves it undefined",
       "100",
       "-1e999",
       "3",
       {"-1.#INF", "1.#INF", "-1.#IND", kGain, kGain}},
      // Zero texts copied from the position cost results, untouched by the input rules.
      {"quantity 0, cost 0, target 5 → divides by zero",
       "0",
       "0",
       "5",
       {"0", "0", "1.#INF", kGain, kGain}},
      {"no quantity, cost 0, target 5", "", "0", "5", {"-", "-", "1.#INF", kEarlier, kGain}},
      {"no quantity, cost 0, target -5", "", "0", "-5", {"-", "-", "-1.#INF", kEarlier, kLoss}},
      {"quantity 100, cost 0, no target", "100", "0", "", {"0", "0", "-1.#IND", kGain, kGain}},
      // Texts that are not numbers are worth what parsing makes of them.
      {"grouped and full-width texts", "1,000", "１０", "12元", {"10", "2", "20", kGain, kGain}},
  };
  for (const Row& row : rows) {
    // Names the failing row in every expectation message from this iteration.
    SCOPED_TRACE(row.name);
    for (const controls::Label label :
         {controls::kCapitalLabel, controls::kProfitLabel, controls::kChangeLabel}) {
      // The capital label is repainted too, so the check after the calculation can tell whether it
      // was ever recoloured.
      controls_.SetTextColor(label, kEarlier);
    }
    Calculate(row.quantity, row.cost, row.target);
    ExpectOutputs(row.expected);
    // Checked in every row, including those where profit and change are coloured.
    EXPECT_EQ(controls_.TextColor(controls::kCapitalLabel), kEarlier)
        << "the capital is never coloured";
  }
}

// The first calculation writes kLoss to both labels. The calculations with no target and with all
// inputs empty write no colour, so kLoss survives them. With cost and target but no quantity, only
// the change colour is written: 12 over 10 turns it to kGain, while profit keeps kLoss.
TEST_F(ProfitAndLossTest, ColoursStayUntilACalculationWritesThem) {
  Calculate("1000", "10", "8");
  Calculate("1000", "10", "");
  ExpectOutputs({"10,000", "-", "-", kLoss, kLoss});
  Calculate("", "", "");
  ExpectOutputs({"-", "-", "-", kLoss, kLoss});

  Calculate("", "10", "12");
  ExpectOutputs({"-", "-", "20", kLoss, kGain});
}

// No colour is set beforehand, and a calculation without a target writes none, so both labels read
// back the starting colour of a fresh MemoryControls.
TEST_F(ProfitAndLossTest, OutputsAreBlackUntilTheFirstColourIsWritten) {
  Calculate("1000", "10", "");
  ExpectOutputs({"10,000", "-", "-", 0x000000, 0x000000});
}

// Cost and target differ by 0.4 units in the last place more than the margin: the wide difference
// makes it a loss, the difference kept as a double would fall onto the margin, a gain.
TEST_F(ProfitAndLossTest, ComparesCostAndTargetWithoutRoundingTheirDifference) {
  // The change is (7.94e−24 − 1e−7) / 1e−7, which is about −1, so −100%. The row has no quantity,
  // so only the change label is coloured and profit keeps the starting colour.
  Calculate("", "1.0000000000000001e-7", "7.94e-24");
  ExpectOutputs({"-", "-", "-100", 0x000000, kLoss});
}

}  // namespace
}  // namespace calculators
