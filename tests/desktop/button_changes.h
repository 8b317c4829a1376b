// What each button changes, typed and clicked as a user would, for the tests of what a screen
// reader is told: every control whose text changed announces it, and the button says it briefly.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "shell/window/layout.h"

namespace shell {

// One scenario for the screen-reader tests. AnnouncementTest types the texts in order, clicks each
// button with the heard announcements cleared before each click, then checks the announced
// controls. TextChanges keeps only the rows whose announced list is not empty.
struct ChangeCase {
  const char* name;
  // Pairs of control name and text, typed in this order before any click.
  std::vector<std::pair<std::string_view, const char*>> typed;
  std::vector<std::string_view> clicked;  // what the last click changes is heard
  // Controls whose shown text must be announced after the last click. It is empty when the click
  // changes no text: without a cost, "-" stays "-".
  std::vector<std::string_view> announced;
  const char* said;  // after the last click; null where it says nothing
};

// The inline variable gives every file that includes this header the same single array. For
// export_result_up, 100 at 10 plus 100 at 12 makes 200 at 11, and the trade price 12 becomes the
// target. Clearing after a calculation announces both the emptied boxes and the results. In reduce
// mode only the holding quantity was typed, so it is the only box announced.
inline const ChangeCase kChanges[] = {
    {"limit_price",
     {{controls::kLimitPriceBox, "10"}},
     {controls::kLimitPriceCalculateButton},
     {controls::kLimitResultBox},
     "最终价格 11"},
    {"profit_and_loss",
     {{controls::kProfitQuantityBox, "1000"},
      {controls::kProfitCostBox, "10"},
      {controls::kProfitTargetBox, "8"}},
     {controls::kProfitCalculateButton},
     {controls::kCapitalLabel, controls::kProfitLabel, controls::kChangeLabel},
     "占用资金 10,000 元，资金盈亏数(利润) -2,000 元，涨跌幅 -20 %"},
    {"profit_and_loss_without_cost",
     {{controls::kProfitQuantityBox, "1000"}, {controls::kProfitTargetBox, "8"}},
     {controls::kProfitCalculateButton},
     {},
     "占用资金 无结果（缺少输入），资金盈亏数(利润) 无结果（缺少输入），涨跌幅 无结果（缺少输入）"},
    {"profit_and_loss_cleared",
     {{controls::kProfitQuantityBox, "100"},
      {controls::kProfitCostBox, "10"},
      {controls::kProfitTargetBox, "12"}},
     {controls::kProfitCalculateButton, controls::kProfitClearButton},
     {controls::kProfitQuantityBox, controls::kProfitCostBox, controls::kProfitTargetBox,
      controls::kCapitalLabel, controls::kProfitLabel, controls::kChangeLabel},
     "已清空盈亏计算"},
    {"swap",
     {{controls::kProfitCostBox, "10"}, {controls::kProfitTargetBox, "12"}},
     {controls::kSwapButton},
     {controls::kProfitCostBox, controls::kProfitTargetBox},
     "持仓成本（盈亏计算） 12，目标价格 10"},
    {"export_down",
     {{controls::kProfitQuantityBox, "100"}, {controls::kProfitCostBox, "10"}},
     {controls::kExportDownButton},
     {controls::kHoldingQuantityBox, controls::kHoldingCostBox},
     "持仓数量（补仓加仓成本计算） 100，持仓成本（补仓加仓成本计算） 10"},
    {"export_down_without_cost",
     {{controls::kProfitQuantityBox, "100"}},
     {controls::kExportDownButton},
     {controls::kHoldingQuantityBox},
     "持仓数量（补仓加仓成本计算） 100，持仓成本（补仓加仓成本计算） 空"},
    {"position_cost",
     {{controls::kHoldingQuantityBox, "100"},
      {controls::kHoldingCostBox, "10"},
      {controls::kTradeQuantityBox, "100"},
      {controls::kTradePriceBox, "12"}},
     {controls::kPositionCalculateButton},
     {controls::kTotalQuantityBox, controls::kAverageCostBox},
     "总持股数量 200，加/补仓后成本 11"},
    {"export_holding_up",
     {{controls::kHoldingQuantityBox, "100"}, {controls::kHoldingCostBox, "10"}},
     {controls::kExportHoldingButton},
     {controls::kProfitQuantityBox, controls::kProfitCostBox},
     "持仓数量（盈亏计算） 100，持仓成本（盈亏计算） 10"},
    {"export_result_up",
     {{controls::kHoldingQuantityBox, "100"},
      {controls::kHoldingCostBox, "10"},
      {controls::kTradeQuantityBox, "100"},
      {controls::kTradePriceBox, "12"}},
     {controls::kPositionCalculateButton, controls::kExportResultButton},
     {controls::kProfitQuantityBox, controls::kProfitCostBox, controls::kProfitTargetBox},
     "持仓数量（盈亏计算） 200，持仓成本（盈亏计算） 11，目标价格 12"},
    {"position_cost_cleared",
     {{controls::kHoldingQuantityBox, "100"},
      {controls::kHoldingCostBox, "10"},
      {controls::kTradeQuantityBox, "100"},
      {controls::kTradePriceBox, "12"}},
     {controls::kPositionCalculateButton, controls::kPositionClearButton},
     {controls::kHoldingQuantityBox, controls::kHoldingCostBox, controls::kTradeQuantityBox,
      controls::kTradePriceBox, controls::kTotalQuantityBox, controls::kAverageCostBox},
     "已清空补仓加仓成本计算"},
    {"position_cost_cleared_in_reduce_mode",
     {{controls::kHoldingQuantityBox, "100"}},
     {controls::kReduceModeButton, controls::kPositionClearButton},
     {controls::kHoldingQuantityBox},
     "已清空减仓成本计算"},
    // A mode changes captions, which a screen reader hears as names; the button says nothing.
    {"reduce_mode",
     {},
     {controls::kReduceModeButton},
     {controls::kTradeQuantityCaption, controls::kTradePriceCaption, controls::kAverageCostCaption,
      controls::kPositionTitle},
     nullptr},
};

}  // namespace shell
