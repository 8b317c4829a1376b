// The in-memory controls must refuse what the window does not have, or a misspelt name in an
// operation would pass every other test unnoticed.
#include "tests/support/memory_controls.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace calculators {
namespace {

TEST(MemoryControlsTest, RefusesUnknownNamesAndMissingProperties) {
  MemoryControls controls;
  EXPECT_THROW(controls.Text("标签25"), std::invalid_argument);
  EXPECT_THROW(controls.Text(controls::kSwapButton), std::invalid_argument);
  EXPECT_THROW(controls.SetText("编辑框_补仓5", "1"), std::invalid_argument);
  EXPECT_THROW(controls.Checked("单选框6"), std::invalid_argument);
  EXPECT_THROW(controls.TextColor(controls::kProfitQuantityBox), std::invalid_argument);
  EXPECT_THROW(controls.SetText(controls::kRate10Button, "x"), std::invalid_argument);
  EXPECT_THROW(controls.SelectedIndex(controls::kLimitPriceBox), std::invalid_argument);
}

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
