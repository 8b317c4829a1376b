#include <string>
#include <string_view>

#include "calculators/arithmetic.h"
#include "calculators/controls.h"
#include "calculators/operations.h"
#include "calculators/placeholder.h"
#include "numtext/numtext.h"

namespace calculators {
namespace {

using controls::kAverageCostBox;
using controls::kTotalQuantityBox;

struct ModeCaption {
  std::string_view label;
  std::string_view add;
  std::string_view reduce;
};
// Written in this order by the mode buttons.
constexpr ModeCaption kModeCaptions[] = {
    {controls::kPositionTitle, "补仓加仓成本计算", "减仓成本计算"},
    {controls::kTradeQuantityCaption, "加/补仓数量", "减仓数量"},
    {controls::kTradePriceCaption, "加/补仓价格", "减仓价格"},
    {controls::kAverageCostCaption, "加/补仓后成本", "减仓后成本"},
};

// The two mode buttons lie in different radio groups, so each keeps the other unchecked itself.
void SelectMode(PropertyModel& controls, std::string_view chosen, std::string_view other,
                std::string_view ModeCaption::*wording) {
  if (controls.Checked(chosen) != 1) {
    return;
  }
  controls.SetChecked(other, 0);
  for (const ModeCaption& caption : kModeCaptions) {
    controls.SetText(caption.label, caption.*wording);
  }
}

void WriteResult(PropertyModel& controls, double total, double amount) {
  controls.SetText(kTotalQuantityBox, numtext::FormatNumber(total));
  const double average = numtext::RoundDecimal(Quotient(amount, total), 3);
  controls.SetText(kAverageCostBox, numtext::FormatNumber(average));
}

}  // namespace

void Operations::SelectAddMode() {
  SelectMode(controls_, controls::kAddModeButton, controls::kReduceModeButton, &ModeCaption::add);
}

void Operations::SelectReduceMode() {
  SelectMode(controls_, controls::kReduceModeButton, controls::kAddModeButton,
             &ModeCaption::reduce);
}

void Operations::CalculatePositionCost() {
  const std::string holdingCostText = controls_.Text(controls::kHoldingCostBox);
  const std::string tradePriceText = controls_.Text(controls::kTradePriceBox);
  // Empty quantities count as 0, but without both prices there is no cost to give.
  if (numtext::IsEmptyText(holdingCostText) || numtext::IsEmptyText(tradePriceText)) {
    WritePlaceholder(controls_, {kTotalQuantityBox, kAverageCostBox});
    return;
  }
  const double heldQuantity = numtext::ParseNumber(controls_.Text(controls::kHoldingQuantityBox));
  const double heldCost = numtext::ParseNumber(holdingCostText);
  const double tradeQuantity = numtext::ParseNumber(controls_.Text(controls::kTradeQuantityBox));
  const double tradePrice = numtext::ParseNumber(tradePriceText);

  if (controls_.Checked(controls::kAddModeButton) == 1) {
    WriteResult(controls_, Sum(heldQuantity, tradeQuantity),
                Sum(Product(heldQuantity, heldCost), Product(tradeQuantity, tradePrice)));
  }
  // With both buttons checked the reduce results replace the add results.
  if (controls_.Checked(controls::kReduceModeButton) == 1) {
    if (IsAtLeast(tradeQuantity, heldQuantity)) {
      controls_.SetText(kTotalQuantityBox, numtext::FormatInteger(0));
      controls_.SetText(kAverageCostBox, numtext::FormatInteger(0));
      return;
    }
    WriteResult(controls_, Difference(heldQuantity, tradeQuantity),
                Difference(Product(heldQuantity, heldCost), Product(tradeQuantity, tradePrice)));
  }
}

}  // namespace calculators
