// The tab stops of the main window in the order Tab visits them; Shift+Tab walks it backwards and
// both wrap round. Every button, radio button and edit box is a stop, read-only boxes and
// unchecked radio buttons included. The direction box comes last, one Shift+Tab from the price
// box where the focus starts: a stop between the price and the count would take a count typed
// after one Tab into its text field, which the calculation reads as no pick, so "down".
#pragma once

#include <array>

#include "shell/window/layout.h"

namespace shell {

inline constexpr std::array<InLayout<Kind::EditBox, Kind::Button, Kind::RadioBox, Kind::ComboBox>,
                            27>
    kTabOrder = {{
        controls::kLimitPriceBox,
        controls::kLimitCountBox,
        controls::kLimitResultBox,
        controls::kLimitPriceCalculateButton,
        controls::kRate10Button,
        controls::kRate20Button,
        controls::kRate5Button,
        controls::kProfitQuantityBox,
        controls::kProfitCostBox,
        controls::kProfitTargetBox,
        controls::kProfitCalculateButton,
        controls::kProfitClearButton,
        controls::kPositionCalculateButton,
        controls::kAverageCostBox,
        controls::kTotalQuantityBox,
        controls::kTradePriceBox,
        controls::kTradeQuantityBox,
        controls::kHoldingCostBox,
        controls::kHoldingQuantityBox,
        controls::kSwapButton,
        controls::kExportDownButton,
        controls::kExportHoldingButton,
        controls::kExportResultButton,
        controls::kAddModeButton,
        controls::kReduceModeButton,
        controls::kPositionClearButton,
        controls::kDirectionBox,
    }};

}  // namespace shell
