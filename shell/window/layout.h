// The layout of the window: one row per control, in the order they are built.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "calculators/controls.h"
#include "calculators/property_model.h"
#include "shell/widgets/input_rule.h"
#include "shell/window/font.h"

namespace shell {

using calculators::Control;
using calculators::ControlId;
using calculators::Kind;
namespace controls = calculators::controls;

// Where a row differs from the defaults of its kind.
struct Options {
  InputRule rule = InputRule::ReadOnly;     // edit boxes
  bool checked = false;                     // radio buttons
  std::span<const char* const> items = {};  // the combo box's list
  int dropDownHeight = 0;  // the combo box: how far below its top the open list ends
  Font font = Font::Default;
  calculators::Colour textColour = 0x000000;
  std::optional<calculators::Colour> background = std::nullopt;  // labels; else the window's
  bool centred = false;
  bool wordWrap = false;
  bool thinBorder = false;
  bool fitWidth = false;  // labels showing results: see Label::setFitWidth
};

struct Place {
  int x;
  int y;
};

struct Size {
  int width;
  int height;
};

struct ControlSpec {
  ControlId control;
  Control<Kind::GroupBox> parent;  // the window, or a frame of an earlier row
  Place place;                     // relative to the parent
  Size size;
  const char* text;
  Options options = {};
};

inline constexpr Control<Kind::GroupBox> kWindow{""};

namespace layout_rows {

using enum Font;
using enum InputRule;

constexpr calculators::Colour kWhite = 0xFFFFFF;
constexpr calculators::Colour kGrey = 0x606060;
constexpr calculators::Colour kPurple = 0x800080;

inline constexpr std::array<const char*, 2> kDirections = {"涨", "跌"};

// Control, parent, place, size, initial text, differences from the kind's defaults.
// clang-format off
inline constexpr auto kLayout = std::to_array<ControlSpec>({
    // Limit price calculator.
    {controls::kLimitPriceFrame, kWindow, {8, 8}, {432, 120}, ""},
    {controls::kLimitPriceTitle, kWindow, {304, 24}, {125, 24}, "涨停跌停计算", {.font = Title, .textColour = kWhite, .background = kGrey, .centred = true}},
    {controls::kRate10Button, kWindow, {38, 24}, {80, 24}, "10%涨跌幅", {.checked = true}},
    {controls::kRate20Button, kWindow, {129, 24}, {80, 24}, "20%涨跌幅"},
    {controls::kRate5Button, kWindow, {221, 24}, {73, 24}, "5%涨跌幅"},
    {controls::kLimitPriceCaption, kWindow, {32, 56}, {52, 24}, "股票价格"},
    {controls::kLimitPriceBox, kWindow, {32, 80}, {56, 32}, "", {.rule = Decimal}},
    {controls::kDirectionCaption, kWindow, {104, 56}, {40, 24}, "涨/跌"},
    {controls::kDirectionBox, kWindow, {103, 87}, {40, 20}, "涨", {.items = kDirections, .dropDownHeight = 160}},
    {controls::kLimitCountCaption, kWindow, {154, 56}, {64, 24}, "几个涨跌停"},
    {controls::kLimitCountBox, kWindow, {156, 80}, {56, 32}, "1", {.rule = Integer}},
    {controls::kLimitResultCaption, kWindow, {248, 56}, {56, 24}, "最终价格"},
    {controls::kLimitResultBox, kWindow, {240, 80}, {72, 32}, "", {.rule = ReadOnly}},
    {controls::kLimitPriceCalculateButton, kWindow, {332, 78}, {64, 32}, "计算"},

    // Profit and loss calculator.
    {controls::kProfitFrame, kWindow, {8, 130}, {432, 184}, ""},
    {controls::kProfitTitle, kWindow, {172, 143}, {109, 24}, "盈亏计算", {.font = Title, .textColour = kWhite, .background = kPurple, .centred = true}},
    {controls::kProfitQuantityCaption, kWindow, {32, 176}, {56, 24}, "持仓数量"},
    {controls::kProfitQuantityBox, kWindow, {24, 200}, {72, 32}, "", {.rule = Integer}},
    {controls::kProfitCostCaption, kWindow, {123, 176}, {56, 24}, "持仓成本"},
    {controls::kProfitCostBox, kWindow, {113, 200}, {72, 32}, "", {.rule = Decimal}},
    {controls::kSwapButton, controls::kProfitFrame, {168, 46}, {32, 16}, "互换", {.font = SwapButton}},
    {controls::kProfitTargetCaption, kWindow, {213, 176}, {56, 24}, "目标价格"},
    {controls::kProfitTargetBox, kWindow, {205, 200}, {72, 32}, "", {.rule = Decimal}},
    {controls::kCapitalCaption, kWindow, {336, 180}, {56, 24}, "占用资金"},
    {controls::kCapitalLabel, kWindow, {304, 206}, {96, 24}, "-", {.font = CapitalResult, .centred = true, .wordWrap = true, .thinBorder = true, .fitWidth = true}},
    {controls::kCapitalUnit, kWindow, {400, 206}, {16, 24}, "元", {.font = Unit, .centred = true}},
    {controls::kProfitCaption, kWindow, {37, 252}, {100, 24}, "资金盈亏数(利润)"},
    {controls::kChangeCaption, kWindow, {198, 251}, {48, 24}, "涨跌幅"},
    {controls::kProfitCalculateButton, kWindow, {332, 257}, {64, 32}, "计算"},
    {controls::kProfitLabel, kWindow, {24, 277}, {111, 24}, "-", {.font = ProfitResult, .centred = true, .thinBorder = true, .fitWidth = true}},
    {controls::kProfitUnit, kWindow, {135, 277}, {17, 24}, "元", {.font = Unit, .centred = true}},
    {controls::kChangeLabel, kWindow, {178, 277}, {68, 24}, "-", {.font = ChangeResult, .centred = true, .thinBorder = true, .fitWidth = true}},
    {controls::kChangeUnit, kWindow, {246, 277}, {23, 24}, "%", {.font = Unit, .centred = true}},
    {controls::kExportDownButton, controls::kProfitFrame, {75, 104}, {45, 16}, "下导出", {.font = ExportButton}},
    {controls::kExportDownTip, controls::kProfitFrame, {121, 104}, {26, 16}, ""},
    {controls::kProfitClearButton, controls::kProfitFrame, {271, 131}, {32, 27}, "清空"},

    // Position cost calculator.
    {controls::kPositionFrame, kWindow, {8, 320}, {432, 192}, ""},
    {controls::kPositionTitle, kWindow, {152, 333}, {155, 24}, "补仓加仓成本计算", {.font = Title, .textColour = kWhite, .background = kGrey, .centred = true}},
    {controls::kAddModeButton, controls::kPositionFrame, {362, 8}, {48, 24}, "加仓", {.checked = true}},
    {controls::kReduceModeButton, kWindow, {370, 348}, {48, 24}, "减仓"},
    {controls::kHoldingQuantityCaption, kWindow, {47, 372}, {56, 24}, "持仓数量"},
    {controls::kHoldingQuantityBox, kWindow, {29, 396}, {80, 32}, "", {.rule = Integer}},
    {controls::kHoldingCostCaption, kWindow, {141, 372}, {61, 24}, "持仓成本"},
    {controls::kHoldingCostBox, kWindow, {132, 396}, {67, 32}, "", {.rule = Decimal}},
    {controls::kTradeQuantityCaption, kWindow, {218, 372}, {70, 24}, "加/补仓数量", {.centred = true}},
    {controls::kTradeQuantityBox, kWindow, {219, 396}, {64, 32}, "", {.rule = Integer}},
    {controls::kTradePriceCaption, kWindow, {310, 372}, {64, 24}, "加/补仓价格", {.centred = true}},
    {controls::kTradePriceBox, kWindow, {306, 396}, {69, 32}, "", {.rule = Decimal}},
    {controls::kExportHoldingButton, kWindow, {91, 430}, {49, 16}, "上导出", {.font = ExportButton}},
    {controls::kExportUpTip, controls::kPositionFrame, {136, 112}, {26, 16}, ""},
    {controls::kTotalQuantityCaption, kWindow, {46, 448}, {68, 19}, "总持股数量"},
    {controls::kAverageCostCaption, kWindow, {148, 445}, {83, 22}, "加/补仓后成本", {.centred = true}},
    {controls::kTotalQuantityBox, kWindow, {31, 469}, {96, 27}, "", {.rule = ReadOnly}},
    {controls::kAverageCostBox, kWindow, {148, 469}, {78, 27}, "", {.rule = ReadOnly}},
    {controls::kPositionCalculateButton, kWindow, {332, 456}, {64, 32}, "计算"},
    {controls::kPositionClearButton, controls::kPositionFrame, {278, 140}, {32, 27}, "清空"},
    {controls::kExportResultButton, kWindow, {233, 479}, {39, 17}, "上导出", {.font = ExportButton}},
    {controls::kSpareTip, controls::kPositionFrame, {232, 176}, {26, 16}, ""},

    // Below the three sections.
    {controls::kVersionLabel, kWindow, {12, 513}, {38, 24}, "v0.7.3", {.font = Version, .textColour = kGrey}},
});
// clang-format on

}  // namespace layout_rows

// The window's 59 controls.
using layout_rows::kLayout;

// The controls that show a result, and offer to copy it: the read-only boxes and the labels
// that shrink a long number to fit.
constexpr bool ShowsResult(const ControlSpec& row) {
  const Kind kind = row.control.kind;
  return (kind == Kind::EditBox && row.options.rule == InputRule::ReadOnly) ||
         (kind == Kind::Label && row.options.fitWidth);
}

// A control of one of these kinds, as a table names it: one of another kind does not compile,
// and one the layout lacks stops the window from being built, by name (FindControl).
template <Kind... kKinds>
struct InLayout {
  template <Kind kKind>
  requires((kKind == kKinds) || ...) constexpr InLayout(Control<kKind> control)
      : name(control.name) {}

  std::string_view name;
};

}  // namespace shell
