/*
 * Keeps the window's controls in memory by name, each with a kind that decides which properties it
 * has. Every getter and setter goes through Find, which throws std::invalid_argument for an
 * unknown name or for a property that the kind lacks. ClickRadio acts like a user's click and
 * unchecks the rest of the button's group, whereas SetChecked changes a single button only.
 */
#include "memory_controls.h"

#include <stdexcept>

namespace calculators {
namespace {

// Radio buttons with the window as parent form one group; "加仓" lies alone in its frame.
constexpr int kWindowGroup = 1;
constexpr int kAddModeFrameGroup = 2;

}  // namespace

// Only the controls added here exist; every accessor refuses any other name.
MemoryControls::MemoryControls() {
  const auto editBox = [this](std::string_view name, std::string_view text = "") {
    controls_.emplace(name, Control{.kind = Kind::EditBox, .text = std::string(text)});
  };
  const auto label = [this](std::string_view name, std::string_view text) {
    controls_.emplace(name, Control{.kind = Kind::Label, .text = std::string(text)});
  };
  const auto radio = [this](std::string_view name, int group, int checked) {
    controls_.emplace(name,
                      Control{.kind = Kind::RadioButton, .checked = checked, .radioGroup = group});
  };

  // Of the window group only 单选框1 starts checked. 单选框5 joins that group further down, while 单选框4
  // sits alone in its frame group and also starts checked.
  radio("单选框1", kWindowGroup, 1);
  radio("单选框2", kWindowGroup, 0);
  radio("单选框3", kWindowGroup, 0);
  editBox("编辑框1涨跌停计算1");
  controls_.emplace("组合框1", Control{.kind = Kind::ComboBox});
  editBox("编辑框2涨跌停计算2", "1");
  editBox("编辑框3涨跌停计算3");

  editBox("编辑框盈亏计算1");
  editBox("编辑框盈亏计算2");
  editBox("编辑框盈亏计算4");
  label("标签17", "-");
  label("标签18", "-");
  label("标签20", "-");

  label("标签6", "补仓加仓成本计算");
  radio("单选框4", kAddModeFrameGroup, 1);
  radio("单选框5", kWindowGroup, 0);
  editBox("编辑框_补仓1");
  editBox("编辑框_补仓2");
  label("标签_补仓3", "加/补仓数量");
  editBox("编辑框_补仓3");
  label("标签_补仓4", "加/补仓价格");
  editBox("编辑框_补仓4");
  label("标签_均价MY", "加/补仓后成本");
  editBox("编辑框_总持仓");
  editBox("编辑框_均价MY");
}

// Labels have text and colour, edit boxes only text, radio buttons only the checked state, and
// combo boxes only the selected index.
bool MemoryControls::Has(Kind kind, Property property) {
  switch (property) {
    case Property::Text:
      return kind == Kind::EditBox || kind == Kind::Label;
    case Property::Checked:
      return kind == Kind::RadioButton;
    case Property::TextColor:
      return kind == Kind::Label;
    case Property::SelectedIndex:
      return kind == Kind::ComboBox;
  }
  // Reached only for a Property value outside the enumerators.
  return false;
}

// Templated on Self so that one lookup serves both the const getters and the setters; for a const
// MemoryControls, auto& deduces a reference to a const Control.
template <typename Self>
auto& MemoryControls::Find(Self& self, std::string_view name, Property property) {
  const auto found = self.controls_.find(name);
  if (found == self.controls_.end()) {
    throw std::invalid_argument("unknown control " + std::string(name));
  }
  if (!Has(found->second.kind, property)) {
    throw std::invalid_argument("control " + std::string(name) + " lacks the property asked for");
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
  // Any value other than 1 is stored as 0, so SetChecked with 2 unchecks the button.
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
  // The index is stored as given with no range check, so -1 stays -1.
  Find(*this, comboBox, Property::SelectedIndex).selectedIndex = index;
}

void MemoryControls::ClickRadio(std::string_view radioButton) {
  // Find makes sure the name is a radio button. Then every button of its group, the clicked one
  // included, is rewritten, and buttons of other groups keep their state.
  const int group = Find(*this, radioButton, Property::Checked).radioGroup;
  for (auto& [name, control] : controls_) {
    if (control.kind == Kind::RadioButton && control.radioGroup == group) {
      control.checked = name == radioButton ? 1 : 0;
    }
  }
}

}  // namespace calculators
