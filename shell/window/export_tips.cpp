#include "shell/window/export_tips.h"

#include <QWidget>
#include <array>

#include "shell/widgets/tip_provider.h"
#include "shell/window/find_control.h"
#include "shell/window/layout.h"

namespace shell {
namespace {

struct ExportTip {
  InLayout<Kind::TipProvider> provider;
  InLayout<Kind::Button> target;
  const char* text;
};

constexpr const char* kExportUp = "向上导出到【盈亏计算】中";

constexpr std::array<ExportTip, 3> kExportTips = {{
    {controls::kExportDownTip, controls::kExportDownButton, "向下导出到【补仓加仓成本计算】中"},
    {controls::kExportUpTip, controls::kExportHoldingButton, kExportUp},
    {controls::kExportUpTip, controls::kExportResultButton, kExportUp},
}};

}  // namespace

void AttachExportTips(QWidget& window) {
  for (const ExportTip& tip : kExportTips) {
    FindControl<TipProvider>(window, tip.provider.name)
        .SetTip(FindControl<QWidget>(window, tip.target.name), QString::fromUtf8(tip.text));
  }
}

}  // namespace shell
