#include "shell/window/bindings.h"

#include <QAbstractButton>
#include <array>

#include "calculators/operations.h"
#include "shell/window/find_control.h"
#include "shell/window/layout.h"

namespace shell {
namespace {

using Operations = calculators::Operations;

struct ClickBinding {
  InLayout<Kind::Button, Kind::RadioBox> control;
  void (Operations::*operation)();
};

constexpr std::array<ClickBinding, 13> kClickBindings = {{
    {controls::kRate10Button, &Operations::SelectRate10},
    {controls::kRate20Button, &Operations::SelectRate20},
    {controls::kLimitPriceCalculateButton, &Operations::CalculateLimitPrice},
    {controls::kProfitCalculateButton, &Operations::CalculateProfitAndLoss},
    {controls::kSwapButton, &Operations::SwapCostAndTarget},
    {controls::kExportDownButton, &Operations::ExportToPositionCost},
    {controls::kProfitClearButton, &Operations::ClearProfitAndLoss},
    {controls::kAddModeButton, &Operations::SelectAddMode},
    {controls::kReduceModeButton, &Operations::SelectReduceMode},
    {controls::kPositionCalculateButton, &Operations::CalculatePositionCost},
    {controls::kExportHoldingButton, &Operations::ExportHoldingToProfitAndLoss},
    {controls::kExportResultButton, &Operations::ExportResultToProfitAndLoss},
    {controls::kPositionClearButton, &Operations::ClearPositionCost},
}};

}  // namespace

void BindClicks(QWidget& window, Operations& operations) {
  for (const ClickBinding& binding : kClickBindings) {
    auto* button = &FindControl<QAbstractButton>(window, binding.control.name);
    QObject::connect(
        button, &QAbstractButton::clicked, button,
        [&operations, operation = binding.operation] { (operations.*operation)(); },
        Qt::DirectConnection);
  }
}

}  // namespace shell
