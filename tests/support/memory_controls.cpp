#include "tests/support/memory_controls.h"

#include "shell/window/layout.h"

namespace calculators {

MemoryControls::MemoryControls() {
  for (const shell::ControlSpec& row : shell::kLayout) {
    controls_.emplace(row.control.name, Control{.kind = row.control.kind,
                                                .text = row.text,
                                                .colour = row.options.textColour,
                                                .checked = row.options.checked ? 1 : 0,
                                                .radioGroup = row.parent.name});
  }
}

bool MemoryControls::Has(Kind kind, Property property) {
  switch (property) {
    case Property::Text:
      return kind == Kind::EditBox || kind == Kind::Label;
    case Property::Checked:
      return kind == Kind::RadioBox;
    case Property::TextColor:
      return kind == Kind::Label;
    case Property::SelectedIndex:
      return kind == Kind::ComboBox;
  }
  return false;
}

template <typename Self>
auto& MemoryControls::Find(Self& self, std::string_view name, Property property) {
  const auto found = self.controls_.find(name);
  if (found == self.controls_.end()) {
    NoSuchControl(name, "control");
  }
  if (!Has(found->second.kind, property)) {
    NoSuchControl(name, "control with that property");
  }
  return found->second;
}

std::string MemoryControls::Text(std::string_view control) const {
  return Find(*this, control, Property::Text).text;
}

void MemoryControls::SetText(std::string_view control, std::string_view text) {
  Find(*this, control, Property::Text).text = text;
}

int MemoryControls::Checked(std::string_view control) const {
  return Find(*this, control, Property::Checked).checked;
}

void MemoryControls::SetChecked(std::string_view control, int checked) {
  Find(*this, control, Property::Checked).checked = checked == 1 ? 1 : 0;
}

Colour MemoryControls::TextColor(std::string_view control) const {
  return Find(*this, control, Property::TextColor).colour;
}

void MemoryControls::SetTextColor(std::string_view control, Colour colour) {
  Find(*this, control, Property::TextColor).colour = colour;
}

int MemoryControls::SelectedIndex(std::string_view control) const {
  return Find(*this, control, Property::SelectedIndex).selectedIndex;
}

void MemoryControls::SelectItem(std::string_view comboBox, int index) {
  Find(*this, comboBox, Property::SelectedIndex).selectedIndex = index;
}

void MemoryControls::ClickRadio(std::string_view radioButton) {
  const std::string_view group = Find(*this, radioButton, Property::Checked).radioGroup;
  for (auto& [name, control] : controls_) {
    if (control.kind == Kind::RadioBox && control.radioGroup == group) {
      control.checked = name == radioButton ? 1 : 0;
    }
  }
}

}  // namespace calculators
