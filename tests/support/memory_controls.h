// The controls of the main window held in memory, built from the window's layout in their initial
// state, for running the operations without a window.
//
// A name the layout does not hold, or a property the control's kind does not have, ends the
// program as it does in the window (NoSuchControl), so a wrong name cannot pass unnoticed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "calculators/controls.h"
#include "calculators/property_model.h"

namespace calculators {

class MemoryControls final : public PropertyModel {
 public:
  MemoryControls();

  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;
  int Checked(std::string_view control) const override;
  void SetChecked(std::string_view control, int checked) override;
  Colour TextColor(std::string_view control) const override;
  void SetTextColor(std::string_view control, Colour colour) override;
  int SelectedIndex(std::string_view control) const override;

  // What the user can do besides typing: pick an item of the combo box (-1 stands for text typed
  // into its field by hand), and click a radio button, which checks it and unchecks the others of
  // its group. Neither runs an operation.
  void SelectItem(std::string_view comboBox, int index);
  void ClickRadio(std::string_view radioButton);

 private:
  struct Control {
    Kind kind;
    std::string text = {};
    Colour colour = 0x000000;
    int checked = 0;
    std::string_view radioGroup = {};  // the parent: radio buttons of one parent form a group
    int selectedIndex = 0;
  };

  enum class Property { Text, Checked, TextColor, SelectedIndex };

  static bool Has(Kind kind, Property property);
  // The control of that name, which must have that property.
  template <typename Self>
  static auto& Find(Self& self, std::string_view name, Property property);

  std::map<std::string, Control, std::less<>> controls_;
};

}  // namespace calculators
