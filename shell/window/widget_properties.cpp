#include "shell/window/widget_properties.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "shell/widgets/combo_box.h"
#include "shell/widgets/edit_box.h"
#include "shell/widgets/label.h"
#include "shell/window/colour.h"
#include "shell/window/find_control.h"

namespace shell {
WidgetProperties::WidgetProperties(QWidget& window, std::span<const ControlSpec> layout) {
  for (const ControlSpec& row : layout) {
    controls_.emplace(row.control.name, &FindControl<QWidget>(window, row.control.name));
  }
}

template <class T>
T& WidgetProperties::Find(std::string_view control) const {
  const auto found = controls_.find(control);
  T* widget = found == controls_.end() ? nullptr : qobject_cast<T*>(found->second);
  if (widget == nullptr) {
    calculators::NoSuchControl(control, T::staticMetaObject.className());
  }
  return *widget;
}

std::string WidgetProperties::Text(std::string_view control) const {
  if (const auto* box = qobject_cast<QLineEdit*>(&Find<QWidget>(control))) {
    return box->text().toStdString();
  }
  return Find<Label>(control).text().toStdString();
}

void WidgetProperties::SetText(std::string_view control, std::string_view text) {
  if (auto* box = qobject_cast<EditBox*>(&Find<QWidget>(control))) {
    box->WriteText(FromUtf8(text));
    return;
  }
  Find<Label>(control).setText(FromUtf8(text));
}

int WidgetProperties::Checked(std::string_view control) const {
  return Find<QRadioButton>(control).isChecked() ? 1 : 0;
}

void WidgetProperties::SetChecked(std::string_view control, int checked) {
  auto& radio = Find<QRadioButton>(control);
  const QSignalBlocker quiet(&radio);
  radio.setChecked(checked == 1);
}

calculators::Colour WidgetProperties::TextColor(std::string_view control) const {
  return FromQColor(Find<Label>(control).textColor());
}

void WidgetProperties::SetTextColor(std::string_view control, calculators::Colour colour) {
  Find<Label>(control).setTextColor(ToQColor(colour));
}

int WidgetProperties::SelectedIndex(std::string_view control) const {
  return Find<ComboBox>(control).selectedIndex();
}

}  // namespace shell
