/*
 * Moves box texts between the profit-and-loss and position-cost sections of controls_, or empties
 * them. Each table pairs a source box with a target box, and CopyTexts walks it in order. Texts
 * pass through SetText unparsed, so whatever was typed is copied, even when it is not a number.
 */
#include <span>
#include <string>
#include <string_view>

#include "calculators/controls.h"
#include "calculators/operations.h"
#include "calculators/placeholder.h"

namespace calculators {
namespace {

using namespace controls;

struct Copy {
  std::string_view from;
  std::string_view to;
};

// Profit-and-loss quantity and cost become the holding; the trade and result boxes keep their
// texts.
constexpr Copy kToPositionCost[] = {
    {kProfitQuantityBox, kHoldingQuantityBox},
    {kProfitCostBox, kHoldingCostBox},
};
constexpr Copy kHoldingToProfitAndLoss[] = {
    {kHoldingQuantityBox, kProfitQuantityBox},
    {kHoldingCostBox, kProfitCostBox},
};
// The computed total and average cost become the profit inputs, and the trade price becomes the
// profit target.
constexpr Copy kResultToProfitAndLoss[] = {
    {kTotalQuantityBox, kProfitQuantityBox},
    {kAverageCostBox, kProfitCostBox},
    {kTradePriceBox, kProfitTargetBox},
};

constexpr std::string_view kProfitAndLossInputs[] = {kProfitQuantityBox, kProfitCostBox,
                                                     kProfitTargetBox};
constexpr std::string_view kPositionCostBoxes[] = {kHoldingQuantityBox, kHoldingCostBox,
                                                   kTradeQuantityBox,   kTradePriceBox,
                                                   kTotalQuantityBox,   kAverageCostBox};

// Texts travel unparsed, each copy finished before the next begins.
void CopyTexts(PropertyModel& controls, std::span<const Copy> copies) {
  for (const Copy& copy : copies) {
    controls.SetText(copy.to, controls.Text(copy.from));
  }
}

void Empty(PropertyModel& controls, std::span<const std::string_view> boxes) {
  for (const std::string_view box : boxes) {
    controls.SetText(box, "");
  }
}

}  // namespace

void Operations::ClearProfitAndLoss() {
  Empty(controls_, kProfitAndLossInputs);
  WritePlaceholder(controls_, {kCapitalLabel, kProfitLabel, kChangeLabel});
}

void Operations::SwapCostAndTarget() {
  // Both texts are read before either is written; writing the cost first would make the target
  // read back the new cost, leaving both boxes with the old target.
  const std::string cost = controls_.Text(kProfitCostBox);
  const std::string target = controls_.Text(kProfitTargetBox);
  controls_.SetText(kProfitCostBox, target);
  controls_.SetText(kProfitTargetBox, cost);
}

void Operations::ExportToPositionCost() {
  CopyTexts(controls_, kToPositionCost);
}

void Operations::ExportHoldingToProfitAndLoss() {
  CopyTexts(controls_, kHoldingToProfitAndLoss);
}

void Operations::ExportResultToProfitAndLoss() {
  CopyTexts(controls_, kResultToProfitAndLoss);
}

void Operations::ClearPositionCost() {
  Empty(controls_, kPositionCostBoxes);
}

}  // namespace calculators
