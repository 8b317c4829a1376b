/*
 * Checks the transfers of Operations against MemoryControls: clearing either section, swapping
 * cost and target, and exporting between the profit-and-loss and position-cost sections. FillBoxes
 * puts unparsed texts in every box and label and kLoss on the output labels. Texts snapshots each
 * control in kBoxes. The table test compares the snapshot taken after a transfer with the earlier
 * snapshot overlaid by the row's changes, so any write to another listed control fails the row.
 * Separate tests cover a double swap, empty sources, and results exported before or after a
 * position-cost calculation.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "calculators/operations.h"
#include "colours.h"
#include "tests/support/memory_controls.h"

namespace calculators {
namespace {

using calculators_test::kLoss;

// Every control whose text the snapshots compare; a write to a control missing from this list
// would pass the table test unseen.
const std::string_view kBoxes[] = {
    controls::kProfitQuantityBox,  controls::kProfitCostBox,    controls::kProfitTargetBox,
    controls::kCapitalLabel,       controls::kProfitLabel,      controls::kChangeLabel,
    controls::kHoldingQuantityBox, controls::kHoldingCostBox,   controls::kTradeQuantityBox,
    controls::kTradePriceBox,      controls::kTotalQuantityBox, controls::kAverageCostBox,
};

class TransfersTest : public ::testing::Test {
 protected:
  // Texts that no number rule has touched: grouped, full-width, special, blank and empty.
  void FillBoxes() {
    // Each text would change if a transfer parsed and reformatted it. Examples are "1,000", the
    // full-width digits, "abc", the surrounding spaces and the empty text. So an expected text
    // equal to its source shows a plain copy.
    const std::map<std::string_view, std::string> texts = {
        {controls::kProfitQuantityBox, "1,000"}, {controls::kProfitCostBox, "１２．５"},
        {controls::kProfitTargetBox, "1.#INF"},  {controls::kCapitalLabel, "10,000"},
        {controls::kProfitLabel, "-2,000"},      {controls::kChangeLabel, "-20"},
        {controls::kHoldingQuantityBox, "300"},  {controls::kHoldingCostBox, "abc"},
        {controls::kTradeQuantityBox, ""},       {controls::kTradePriceBox, "-1.#IND"},
        {controls::kTotalQuantityBox, "0"},      {controls::kAverageCostBox, " 9.5 "},
    };
    for (const auto& [box, text] : texts) {
      controls_.SetText(box, text);
    }
    for (const controls::Label label :
         {controls::kCapitalLabel, controls::kProfitLabel, controls::kChangeLabel}) {
      // The colours are set so the table test can confirm that no transfer recolours the output
      // labels.
      controls_.SetTextColor(label, kLoss);
    }
  }

  // Keys are the same string_views as kBoxes, so two snapshots compare directly with ==.
  std::map<std::string_view, std::string> Texts() const {
    std::map<std::string_view, std::string> texts;
    for (const std::string_view box : kBoxes) {
      texts[box] = controls_.Text(box);
    }
    return texts;
  }

  MemoryControls controls_;
  Operations operations_{controls_};
};

TEST_F(TransfersTest, EachTransferCopiesOrSetsTextsAndNothingElse) {
  struct Row {
    const char* name;
    // Member-function pointer, invoked with .* on the fixture's operations_ so every row runs
    // against the same controls.
    void (Operations::*transfer)();
    std::map<std::string_view, std::string> changes;
  };
  // Clearing profit and loss empties its boxes but writes "-" to its labels. Exporting down copies
  // quantity and cost but not the target. Exporting the results up copies total quantity, average
  // cost and trade price into quantity, cost and target.
  const Row rows[] = {
      {"clear profit and loss",
       &Operations::ClearProfitAndLoss,
       {{controls::kProfitQuantityBox, ""},
        {controls::kProfitCostBox, ""},
        {controls::kProfitTargetBox, ""},
        {controls::kCapitalLabel, "-"},
        {controls::kProfitLabel, "-"},
        {controls::kChangeLabel, "-"}}},
      {"swap cost and target",
       &Operations::SwapCostAndTarget,
       {{controls::kProfitCostBox, "1.#INF"}, {controls::kProfitTargetBox, "１２．５"}}},
      {"export down to position cost",
       &Operations::ExportToPositionCost,
       {{controls::kHoldingQuantityBox, "1,000"}, {controls::kHoldingCostBox, "１２．５"}}},
      {"export the holding up",
       &Operations::ExportHoldingToProfitAndLoss,
       {{controls::kProfitQuantityBox, "300"}, {controls::kProfitCostBox, "abc"}}},
      {"export the results up",
       &Operations::ExportResultToProfitAndLoss,
       {{controls::kProfitQuantityBox, "0"},
        {controls::kProfitCostBox, " 9.5 "},
        {controls::kProfitTargetBox, "-1.#IND"}}},
      {"clear position cost",
       &Operations::ClearPositionCost,
       {{controls::kHoldingQuantityBox, ""},
        {controls::kHoldingCostBox, ""},
        {controls::kTradeQuantityBox, ""},
        {controls::kTradePriceBox, ""},
        {controls::kTotalQuantityBox, ""},
        {controls::kAverageCostBox, ""}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Refilled per row, since the previous row's transfer changed some texts.
    FillBoxes();
    // The expected map starts as the untouched snapshot and only the row's changes are overlaid,
    // so each unlisted control must keep its text.
    std::map<std::string_view, std::string> expected = Texts();
    for (const auto& [box, text] : row.changes) {
      expected[box] = text;
    }
    (operations_.*row.transfer)();
    EXPECT_EQ(Texts(), expected);
    // Every transfer must leave the output labels' colours at the kLoss set by FillBoxes.
    for (const controls::Label label :
         {controls::kCapitalLabel, controls::kProfitLabel, controls::kChangeLabel}) {
      EXPECT_EQ(controls_.TextColor(label), kLoss) << label.name;
    }
  }
}

TEST_F(TransfersTest, SwappingTwiceRestores) {
  FillBoxes();
  operations_.SwapCostAndTarget();
  operations_.SwapCostAndTarget();
  EXPECT_EQ(controls_.Text(controls::kProfitCostBox), "１２．５");
  EXPECT_EQ(controls_.Text(controls::kProfitTargetBox), "1.#INF");
}

// An empty source overwrites its destination instead of leaving the old text. The swap puts "" in
// cost, and after clearing, the export down empties the holding boxes that held "300" and "abc".
TEST_F(TransfersTest, EmptySourcesEmptyTheirDestinations) {
  FillBoxes();
  controls_.SetText(controls::kProfitTargetBox, "");
  operations_.SwapCostAndTarget();
  EXPECT_EQ(controls_.Text(controls::kProfitCostBox), "");
  EXPECT_EQ(controls_.Text(controls::kProfitTargetBox), "１２．５");

  operations_.ClearProfitAndLoss();
  operations_.ExportToPositionCost();
  EXPECT_EQ(controls_.Text(controls::kHoldingQuantityBox), "");
  EXPECT_EQ(controls_.Text(controls::kHoldingCostBox), "");
}

// Fresh controls with only a trade price: the export leaves quantity and cost empty and the target
// at "12". The calculation then has a target alone, which gives "-" on all three labels, as in the
// profit-and-loss table.
TEST_F(TransfersTest, ResultsExportedBeforeAnyCalculationLeaveProfitAndLossWithPlaceholders) {
  controls_.SetText(controls::kTradePriceBox, "12");
  operations_.ExportResultToProfitAndLoss();
  operations_.CalculateProfitAndLoss();
  EXPECT_EQ(controls_.Text(controls::kCapitalLabel), "-");
  EXPECT_EQ(controls_.Text(controls::kProfitLabel), "-");
  EXPECT_EQ(controls_.Text(controls::kChangeLabel), "-");
}

// 1000 held at cost 10, less 1000 sold at 5, leaves 0 shares at cost 0. The export sets target 5
// from the trade price. Then capital is 0 × 0 = 0, profit is 0, and the change 5 / 0 is infinite,
// matching the table row for quantity 0, cost 0, target 5.
TEST_F(TransfersTest, ASoldOutPositionExportedUpDividesByItsZeroCost) {
  // The radio is clicked before SelectReduceMode, so the mode operation finds the reduce button
  // checked.
  controls_.ClickRadio(controls::kReduceModeButton);
  operations_.SelectReduceMode();
  controls_.SetText(controls::kHoldingQuantityBox, "1000");
  controls_.SetText(controls::kHoldingCostBox, "10");
  controls_.SetText(controls::kTradeQuantityBox, "1000");
  controls_.SetText(controls::kTradePriceBox, "5");
  operations_.CalculatePositionCost();

  operations_.ExportResultToProfitAndLoss();
  EXPECT_EQ(controls_.Text(controls::kProfitQuantityBox), "0");
  EXPECT_EQ(controls_.Text(controls::kProfitCostBox), "0");
  operations_.CalculateProfitAndLoss();
  EXPECT_EQ(controls_.Text(controls::kCapitalLabel), "0");
  EXPECT_EQ(controls_.Text(controls::kProfitLabel), "0");
  EXPECT_EQ(controls_.Text(controls::kChangeLabel), "1.#INF");
  EXPECT_EQ(controls_.TextColor(controls::kProfitLabel), 0x0000FFu);
  EXPECT_EQ(controls_.TextColor(controls::kChangeLabel), 0x0000FFu);
}

}  // namespace
}  // namespace calculators
