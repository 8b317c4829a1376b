#include "shell/window/accessible_names.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <string_view>

#include "calculators/placeholder.h"
#include "shell/widgets/label.h"
#include "shell/window/find_control.h"
#include "shell/window/layout.h"

namespace shell {
namespace {

// A box, or a section's frame, and the label that captions it.
struct Captioned {
  InLayout<Kind::EditBox, Kind::ComboBox, Kind::Label, Kind::GroupBox> control;
  InLayout<Kind::Label> caption;
};

constexpr Captioned kCaptioned[] = {
    {controls::kLimitPriceBox, controls::kLimitPriceCaption},
    {controls::kDirectionBox, controls::kDirectionCaption},
    {controls::kLimitCountBox, controls::kLimitCountCaption},
    {controls::kLimitResultBox, controls::kLimitResultCaption},
    {controls::kProfitQuantityBox, controls::kProfitQuantityCaption},
    {controls::kProfitCostBox, controls::kProfitCostCaption},
    {controls::kProfitTargetBox, controls::kProfitTargetCaption},
    {controls::kCapitalLabel, controls::kCapitalCaption},
    {controls::kProfitLabel, controls::kProfitCaption},
    {controls::kChangeLabel, controls::kChangeCaption},
    {controls::kHoldingQuantityBox, controls::kHoldingQuantityCaption},
    {controls::kHoldingCostBox, controls::kHoldingCostCaption},
    {controls::kTradeQuantityBox, controls::kTradeQuantityCaption},
    {controls::kTradePriceBox, controls::kTradePriceCaption},
    {controls::kTotalQuantityBox, controls::kTotalQuantityCaption},
    {controls::kAverageCostBox, controls::kAverageCostCaption},
    {controls::kLimitPriceFrame, controls::kLimitPriceTitle},
    {controls::kProfitFrame, controls::kProfitTitle},
    {controls::kPositionFrame, controls::kPositionTitle},
};

// Boxes whose caption another section repeats ("持仓数量", "持仓成本"): their names also say their
// section, after its title, so that no two boxes of the window share a name.
struct Sectioned {
  InLayout<Kind::EditBox> box;
  InLayout<Kind::Label> title;
};

constexpr Sectioned kRepeatedCaptions[] = {
    {controls::kProfitQuantityBox, controls::kProfitTitle},
    {controls::kProfitCostBox, controls::kProfitTitle},
    {controls::kHoldingQuantityBox, controls::kPositionTitle},
    {controls::kHoldingCostBox, controls::kPositionTitle},
};

// The outputs shown beside a unit, which belongs to what is said.
struct WithUnit {
  InLayout<Kind::Label> output;
  InLayout<Kind::Label> unit;
};

constexpr WithUnit kUnits[] = {
    {controls::kCapitalLabel, controls::kCapitalUnit},
    {controls::kProfitLabel, controls::kProfitUnit},
    {controls::kChangeLabel, controls::kChangeUnit},
};

// Buttons whose caption alone ("计算", "清空") would not tell which section they act on.
struct NamedButton {
  InLayout<Kind::Button> button;
  const char* name;
};

constexpr NamedButton kButtons[] = {
    {controls::kLimitPriceCalculateButton, "计算涨停跌停价格"},
    {controls::kProfitCalculateButton, "计算盈亏"},
    {controls::kSwapButton, "互换持仓成本和目标价格"},
    {controls::kExportDownButton, "下导出到补仓加仓成本计算"},
    {controls::kProfitClearButton, "清空盈亏计算"},
    {controls::kPositionCalculateButton, "计算补仓加仓成本"},
    {controls::kExportHoldingButton, "上导出持仓到盈亏计算"},
    {controls::kExportResultButton, "上导出结果到盈亏计算"},
    {controls::kPositionClearButton, "清空补仓加仓成本计算"},
};

// Each change is announced to screen readers, so only real changes are made.
void Rename(QWidget& control, const QString& name) {
  if (control.accessibleName() != name) {
    control.setAccessibleName(name);
  }
}

QString NameOf(const QWidget& window, std::string_view control, std::string_view caption) {
  const QString name = FindControl<Label>(window, caption).text();
  for (const auto& [box, title] : kRepeatedCaptions) {
    if (box.name == control) {
      return name + QStringLiteral("（") + FindControl<Label>(window, title.name).text() +
             QStringLiteral("）");
    }
  }
  return name;
}

QString CaptionOf(const QWidget& window, std::string_view control) {
  for (const auto& [captioned, caption] : kCaptioned) {
    if (captioned.name == control) {
      return NameOf(window, control, caption.name);
    }
  }
  calculators::NoSuchControl(control, "captioned control");
}

void NameAfterCaptions(QWidget& window) {
  for (const auto& [control, caption] : kCaptioned) {
    QWidget& box = FindControl<QWidget>(window, control.name);
    const QString name = NameOf(window, control.name, caption.name);
    // An output reads out its result as its value and in its name; the description keeps saying
    // what it is.
    if (qobject_cast<Label*>(&box) != nullptr) {
      Rename(box, SpokenValue(window, control.name));
      if (box.accessibleDescription() != name) {
        box.setAccessibleDescription(name);
      }
      continue;
    }
    Rename(box, name);
    // The editable combo box's text field is an object of its own to a screen reader.
    if (auto* combo = qobject_cast<QComboBox*>(&box)) {
      Rename(*combo->lineEdit(), name);
    }
  }
}

}  // namespace

QString SpokenValue(const QWidget& window, std::string_view control) {
  const QString shown = FindControl<QWidget>(window, control).property("text").toString();
  QString said = shown;
  if (shown.isEmpty()) {
    said = QStringLiteral("空");
  } else if (shown.toStdString() == calculators::kPlaceholder) {
    said = QStringLiteral("无结果（缺少输入）");
  } else {
    for (const auto& [output, unit] : kUnits) {
      if (output.name == control) {
        said += QLatin1Char(' ') + FindControl<Label>(window, unit.name).text();
      }
    }
  }
  return CaptionOf(window, control) + QLatin1Char(' ') + said;
}

void NameForScreenReaders(QWidget& window) {
  NameAfterCaptions(window);
  for (const auto& [button, name] : kButtons) {
    FindControl<QWidget>(window, button.name).setAccessibleName(QString::fromUtf8(name));
  }
  // Captions change only in operations, and every operation runs on a click: connected after the
  // bindings, this runs once the operation has rewritten them.
  for (auto* button : window.findChildren<QAbstractButton*>()) {
    QObject::connect(button, &QAbstractButton::clicked, &window,
                     [&window] { NameAfterCaptions(window); });
  }
}

}  // namespace shell
