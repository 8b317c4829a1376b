// A few controls of each kind and of each calculator as a user sees them when the window opens:
// where each lies in the frame or window that holds it, and what it shows. Written out here
// rather than read from the window's layout, so that a wrong place or caption there fails the
// window tests, and the high-DPI tests at each scale factor.
#pragma once

#include <QRect>
#include <string_view>

#include "calculators/controls.h"

namespace testsupport {

struct SeenControl {
  std::string_view name;    // the control's layout name
  std::string_view parent;  // the frame that holds it; empty for the window
  QRect place;              // x, y, width, height in the parent, in logical pixels
  const char* text;         // what it shows; the frames show none
};

namespace seen {
namespace controls = calculators::controls;
constexpr std::string_view kWindow = {};
constexpr std::string_view kProfitFrame = controls::kProfitFrame;
constexpr std::string_view kPositionFrame = controls::kPositionFrame;
}  // namespace seen

// clang-format off
inline constexpr SeenControl kSeenControls[] = {
    // Limit price calculator.
    {seen::controls::kLimitPriceFrame,           seen::kWindow,         {8, 8, 432, 120},     nullptr},
    {seen::controls::kLimitPriceTitle,           seen::kWindow,         {304, 24, 125, 24},   "涨停跌停计算"},
    {seen::controls::kRate5Button,               seen::kWindow,         {221, 24, 73, 24},    "5%涨跌幅"},
    {seen::controls::kLimitPriceCaption,         seen::kWindow,         {32, 56, 52, 24},     "股票价格"},
    {seen::controls::kDirectionBox,              seen::kWindow,         {103, 87, 40, 20},    "涨"},
    {seen::controls::kLimitCountBox,             seen::kWindow,         {156, 80, 56, 32},    "1"},
    {seen::controls::kLimitResultBox,            seen::kWindow,         {240, 80, 72, 32},    ""},
    {seen::controls::kLimitPriceCalculateButton, seen::kWindow,         {332, 78, 64, 32},    "计算"},
    // Profit and loss calculator.
    {seen::controls::kProfitFrame,               seen::kWindow,         {8, 130, 432, 184},   nullptr},
    {seen::controls::kProfitTitle,               seen::kWindow,         {172, 143, 109, 24},  "盈亏计算"},
    {seen::controls::kProfitCostBox,             seen::kWindow,         {113, 200, 72, 32},   ""},
    {seen::controls::kSwapButton,                seen::kProfitFrame,    {168, 46, 32, 16},    "互换"},
    {seen::controls::kCapitalLabel,              seen::kWindow,         {304, 206, 96, 24},   "-"},
    {seen::controls::kCapitalUnit,               seen::kWindow,         {400, 206, 16, 24},   "元"},
    {seen::controls::kProfitCaption,             seen::kWindow,         {37, 252, 100, 24},   "资金盈亏数(利润)"},
    {seen::controls::kExportDownButton,          seen::kProfitFrame,    {75, 104, 45, 16},    "下导出"},
    {seen::controls::kProfitClearButton,         seen::kProfitFrame,    {271, 131, 32, 27},   "清空"},
    // Position cost calculator.
    {seen::controls::kPositionFrame,             seen::kWindow,         {8, 320, 432, 192},   nullptr},
    {seen::controls::kAddModeButton,             seen::kPositionFrame,  {362, 8, 48, 24},     "加仓"},
    {seen::controls::kReduceModeButton,          seen::kWindow,         {370, 348, 48, 24},   "减仓"},
    {seen::controls::kTradeQuantityCaption,      seen::kWindow,         {218, 372, 70, 24},   "加/补仓数量"},
    {seen::controls::kHoldingQuantityBox,        seen::kWindow,         {29, 396, 80, 32},    ""},
    {seen::controls::kAverageCostBox,            seen::kWindow,         {148, 469, 78, 27},   ""},
    {seen::controls::kExportResultButton,        seen::kWindow,         {233, 479, 39, 17},   "上导出"},
    // Below the three calculators.
    {seen::controls::kVersionLabel,              seen::kWindow,         {12, 513, 38, 24},    "v0.7.3"},
};
// clang-format on

}  // namespace testsupport
