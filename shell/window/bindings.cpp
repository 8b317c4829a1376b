#include "shell/window/bindings.h"

#include <QAbstractButton>
#include <array>

#include "calculators/calculators.h"
#include "shell/window/find_control.h"
#include "shell/window/layout.h"

namespace shell {
namespace {

using Calculators = calculators::Calculators;

struct ClickBinding {
  InLayout<Kind::Button, Kind::RadioBox> control;
  void (Calculators::*operation)();
};

constexpr std::array<ClickBinding, 13> kClickBindings = {{
    {controls::kRate10Button, &Calculators::SelectRate10},
    {controls::kRate20Button, &Calculators::SelectRate20},
    {controls::kLimitPriceCalculateButton, &Calculators::CalculateLimitPrice},
    {controls::kProfitCalculateButton, &Calculators::CalculateProfitAndLoss},
    {controls::kSwapButton, &Calculators::SwapCostAndTarget},
    {controls::kExportDownButton, &Calculators::ExportToPositionCost},
    {controls::kProfitClearButton, &Calculators::ClearProfitAndLoss},
    {controls::kAddModeButton, &Calculators::SelectAddMode},
    {controls::kReduceModeButton, &Calculators::SelectReduceMode},
    {controls::kPositionCalculateButton, &Calculators::CalculatePositionCost},
    {controls::kExportHoldingButton, &Calculators::ExportHoldingToProfitAndLoss},
    {controls::kExportResultButton, &Calculators::ExportResultToProfitAndLoss},
    {controls::kPositionClearButton, &Calculators::ClearPositionCost},
}};

}  // namespace

void BindClicks(QWidget& window, Calculators& operations) {
  for (const ClickBinding& binding : kClickBindings) {
    auto* button = &FindControl<QAbstractButton>(window, binding.control.name);
    QObject::connect(
        button, &QAbstractButton::clicked, button,
        [&operations, operation = binding.operation] { (operations.*operation)(); },
        Qt::DirectConnection);
  }
}

}  // namespace shell
