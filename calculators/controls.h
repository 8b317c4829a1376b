// Every control of the main window: its layout name and its kind, each spelt once.
//
// The operations, the shell's layout and its tables name controls through these constants, so a
// misspelt name does not compile.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace calculators {

enum class Kind { GroupBox, Label, EditBox, Button, RadioBox, ComboBox, TipProvider };

// Naming a control the window does not hold, or one of another kind than asked for, is a
// programming error wherever it happens: it ends the program with the name. An operation run by a
// click could not recover from it.
[[noreturn]] inline void NoSuchControl(std::string_view name, std::string_view kind) {
  std::fprintf(stderr, "the window has no %.*s named %.*s\n", static_cast<int>(kind.size()),
               kind.data(), static_cast<int>(name.size()), name.data());
  std::abort();
}

// A control's identity with its kind forgotten, for tables that mix kinds.
struct ControlId {
  std::string_view name;
  Kind kind;
};

// A control of a known kind; the property model takes it as its name.
template <Kind kKind>
struct Control {
  std::string_view name;

  constexpr operator std::string_view() const { return name; }
  constexpr operator ControlId() const { return {name, kKind}; }
};

namespace controls {

using Frame = Control<Kind::GroupBox>;
using Label = Control<Kind::Label>;
using EditBox = Control<Kind::EditBox>;
using Button = Control<Kind::Button>;
using RadioBox = Control<Kind::RadioBox>;
using ComboBox = Control<Kind::ComboBox>;
using TipProvider = Control<Kind::TipProvider>;

// Limit price.
inline constexpr Frame kLimitPriceFrame{"分组框1"};
inline constexpr Label kLimitPriceTitle{"标签9"};
inline constexpr RadioBox kRate10Button{"单选框1"};
inline constexpr RadioBox kRate20Button{"单选框2"};
inline constexpr RadioBox kRate5Button{"单选框3"};
inline constexpr Label kLimitPriceCaption{"标签1"};
inline constexpr EditBox kLimitPriceBox{"编辑框1涨跌停计算1"};
inline constexpr Label kDirectionCaption{"标签4"};
inline constexpr ComboBox kDirectionBox{"组合框1"};
inline constexpr Label kLimitCountCaption{"标签2"};
inline constexpr EditBox kLimitCountBox{"编辑框2涨跌停计算2"};
inline constexpr Label kLimitResultCaption{"标签3"};
inline constexpr EditBox kLimitResultBox{"编辑框3涨跌停计算3"};
inline constexpr Button kLimitPriceCalculateButton{"按钮1涨跌停计算1"};

// Profit and loss.
inline constexpr Frame kProfitFrame{"分组框3"};
inline constexpr Label kProfitTitle{"标签24"};
inline constexpr Label kProfitQuantityCaption{"标签12"};
inline constexpr EditBox kProfitQuantityBox{"编辑框盈亏计算1"};
inline constexpr Label kProfitCostCaption{"标签13"};
inline constexpr EditBox kProfitCostBox{"编辑框盈亏计算2"};
inline constexpr Button kSwapButton{"按钮2互换"};
inline constexpr Label kProfitTargetCaption{"标签15"};
inline constexpr EditBox kProfitTargetBox{"编辑框盈亏计算4"};
inline constexpr Label kCapitalCaption{"标签14"};
inline constexpr Label kCapitalLabel{"标签17"};
inline constexpr Label kCapitalUnit{"标签21"};
inline constexpr Label kProfitCaption{"标签16"};
inline constexpr Label kChangeCaption{"标签19"};
inline constexpr Button kProfitCalculateButton{"按钮3盈亏计算"};
inline constexpr Label kProfitLabel{"标签18"};
inline constexpr Label kProfitUnit{"标签22"};
inline constexpr Label kChangeLabel{"标签20"};
inline constexpr Label kChangeUnit{"标签23"};
inline constexpr Button kExportDownButton{"按钮2向下导入"};
inline constexpr TipProvider kExportDownTip{"气球提示框1"};
inline constexpr Button kProfitClearButton{"按钮1"};

// Position cost.
inline constexpr Frame kPositionFrame{"分组框2"};
inline constexpr Label kPositionTitle{"标签6"};
inline constexpr RadioBox kAddModeButton{"单选框4"};
inline constexpr RadioBox kReduceModeButton{"单选框5"};
inline constexpr Label kHoldingQuantityCaption{"标签_补仓1"};
inline constexpr EditBox kHoldingQuantityBox{"编辑框_补仓1"};
inline constexpr Label kHoldingCostCaption{"标签_补仓2"};
inline constexpr EditBox kHoldingCostBox{"编辑框_补仓2"};
inline constexpr Label kTradeQuantityCaption{"标签_补仓3"};
inline constexpr EditBox kTradeQuantityBox{"编辑框_补仓3"};
inline constexpr Label kTradePriceCaption{"标签_补仓4"};
inline constexpr EditBox kTradePriceBox{"编辑框_补仓4"};
inline constexpr Button kExportHoldingButton{"按钮4"};
inline constexpr TipProvider kExportUpTip{"气球提示框2"};
inline constexpr Label kTotalQuantityCaption{"标签_总持仓"};
inline constexpr Label kAverageCostCaption{"标签_均价MY"};
inline constexpr EditBox kTotalQuantityBox{"编辑框_总持仓"};
inline constexpr EditBox kAverageCostBox{"编辑框_均价MY"};
inline constexpr Button kPositionCalculateButton{"按钮3"};
inline constexpr Button kPositionClearButton{"按钮5"};
inline constexpr Button kExportResultButton{"按钮2"};
inline constexpr TipProvider kSpareTip{"气球提示框3"};  // in the layout, but given no tip

// Below the three sections.
inline constexpr Label kVersionLabel{"标签10"};

}  // namespace controls
}  // namespace calculators
