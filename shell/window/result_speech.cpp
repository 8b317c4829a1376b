#include "shell/window/result_speech.h"

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>
#include <span>

#include "shell/widgets/announcer.h"
#include "shell/window/accessible_names.h"
#include "shell/window/find_control.h"
#include "shell/window/layout.h"

namespace shell {
namespace {

using Changed = InLayout<Kind::EditBox, Kind::Label>;

constexpr Changed kLimitPriceResult[] = {controls::kLimitResultBox};
constexpr Changed kProfitResults[] = {controls::kCapitalLabel, controls::kProfitLabel,
                                      controls::kChangeLabel};
constexpr Changed kPositionResults[] = {controls::kTotalQuantityBox, controls::kAverageCostBox};
constexpr Changed kSwapped[] = {controls::kProfitCostBox, controls::kProfitTargetBox};
constexpr Changed kExportedDown[] = {controls::kHoldingQuantityBox, controls::kHoldingCostBox};
constexpr Changed kHoldingExportedUp[] = {controls::kProfitQuantityBox, controls::kProfitCostBox};
constexpr Changed kResultExportedUp[] = {controls::kProfitQuantityBox, controls::kProfitCostBox,
                                         controls::kProfitTargetBox};

// What each button's operation changes, said in this order.
struct Report {
  InLayout<Kind::Button> button;
  std::span<const Changed> changed;
};

constexpr Report kReports[] = {
    {controls::kLimitPriceCalculateButton, kLimitPriceResult},
    {controls::kProfitCalculateButton, kProfitResults},
    {controls::kPositionCalculateButton, kPositionResults},
    {controls::kSwapButton, kSwapped},
    {controls::kExportDownButton, kExportedDown},
    {controls::kExportHoldingButton, kHoldingExportedUp},
    {controls::kExportResultButton, kResultExportedUp},
};

// The clear buttons empty a whole section, which is said by its name.
struct Clear {
  InLayout<Kind::Button> button;
  InLayout<Kind::GroupBox> section;
};

constexpr Clear kClears[] = {
    {controls::kProfitClearButton, controls::kProfitFrame},
    {controls::kPositionClearButton, controls::kPositionFrame},
};

}  // namespace

void SpeakResults(QWidget& window) {
  auto* announcer = new Announcer(&window);
  for (const Report& report : kReports) {
    auto* button = &FindControl<QAbstractButton>(window, report.button.name);
    QObject::connect(button, &QAbstractButton::clicked, announcer,
                     [&window, announcer, button, &report] {
                       QStringList said;
                       for (const Changed& box : report.changed) {
                         said.append(SpokenValue(window, box.name));
                       }
                       announcer->Say(*button, said.join(QStringLiteral("，")));
                     });
  }
  for (const Clear& clear : kClears) {
    auto* button = &FindControl<QAbstractButton>(window, clear.button.name);
    QObject::connect(
        button, &QAbstractButton::clicked, announcer, [&window, announcer, button, &clear] {
          announcer->Say(*button,
                         QStringLiteral("已清空") +
                             FindControl<QWidget>(window, clear.section.name).accessibleName());
        });
  }
}

}  // namespace shell
