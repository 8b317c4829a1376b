// The in-memory controls must refuse what the window does not have, or a misspelt name in an
// operation would pass every other test unnoticed.
#include "tests/support/memory_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace calculators {
namespace {

// Each call throws from Find, and the death test expects the process to end with the control's
// name in its error output.
TEST(MemoryControlsDeathTest, UnknownNamesAndMissingPropertiesAreFatal) {
  MemoryControls controls;
  EXPECT_DEATH(controls.Text("标签25"), "标签25");
  EXPECT_DEATH(controls.Text(controls::kSwapButton), std::string(controls::kSwapButton));
  EXPECT_DEATH(controls.SetText("编辑框_补仓5", "1"), "编辑框_补仓5");
  EXPECT_DEATH(controls.Checked("单选框6"), "单选框6");
  EXPECT_DEATH(controls.TextColor(controls::kProfitQuantityBox),
               std::string(controls::kProfitQuantityBox));
  // These names exist but lack the property asked for: a radio button has no text, and an edit box
  // has no selected index.
  EXPECT_DEATH(controls.SetText(controls::kRate10Button, "x"),
               std::string(controls::kRate10Button));
  EXPECT_DEATH(controls.SelectedIndex(controls::kLimitPriceBox),
               std::string(controls::kLimitPriceBox));
}

// 加仓 is alone in its group, so clicking the reduce button leaves it checked. The 5% and reduce
// buttons share the window group, so each click unchecks the other.
TEST(MemoryControlsTest, RadioClickUnchecksOnlyItsOwnGroup) {
  MemoryControls controls;
  controls.ClickRadio(controls::kReduceModeButton);
  EXPECT_EQ(controls.Checked(controls::kRate10Button), 0);
  EXPECT_EQ(controls.Checked(controls::kReduceModeButton), 1);
  EXPECT_EQ(controls.Checked(controls::kAddModeButton), 1) << "加仓 lies in a group of its own";

  controls.ClickRadio(controls::kRate5Button);
  EXPECT_EQ(controls.Checked(controls::kReduceModeButton), 0);
  EXPECT_EQ(controls.Checked(controls::kRate5Button), 1);
}

}  // namespace
}  // namespace calculators
