#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "shell/widgets/label.h"
#include "shell/window/layout.h"
#include "shell/window/widget_properties.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

constexpr std::string_view kRadioButtons[] = {controls::kRate10Button, controls::kRate20Button,
                                              controls::kRate5Button, controls::kAddModeButton,
                                              controls::kReduceModeButton};

class RadioGroupTest : public WindowTest {
 protected:
  std::vector<std::string_view> CheckedButtons() {
    std::vector<std::string_view> checked;
    for (const std::string_view name : kRadioButtons) {
      if (Control<QRadioButton>(name)->isChecked()) {
        checked.push_back(name);
      }
    }
    return checked;
  }
};

// The window's radio buttons 1, 2, 3 and 5 are one group; 单选框4 lies in a frame, alone.
TEST_F(RadioGroupTest, AClickChecksTheButtonAndUnchecksTheRestOfItsGroup) {
  struct Case {
    std::string_view click;
    std::vector<std::string_view> checked;
  };
  const Case cases[] = {
      {controls::kRate20Button, {controls::kRate20Button, controls::kAddModeButton}},
      {controls::kRate5Button, {controls::kRate5Button, controls::kAddModeButton}},
      // The reduce mode operation unchecks 单选框4 itself; the group unchecks the rate.
      {controls::kReduceModeButton, {controls::kReduceModeButton}},
      {controls::kRate10Button, {controls::kRate10Button}},
      {controls::kAddModeButton, {controls::kRate10Button, controls::kAddModeButton}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click);
    Click(c.click);
    EXPECT_EQ(CheckedButtons(), c.checked);
  }
}

TEST_F(RadioGroupTest, AClickOnTheCheckedButtonKeepsItCheckedAndRunsItsOperationAgain) {
  auto* addMode = Control<QRadioButton>(controls::kAddModeButton);
  QSignalSpy clicks(addMode, &QAbstractButton::clicked);
  Control<Label>(controls::kPositionTitle)->setText("changed");

  Click(controls::kAddModeButton);

  EXPECT_TRUE(addMode->isChecked());
  EXPECT_EQ(clicks.count(), 1);
  // SelectAddMode writes the section's title back.
  EXPECT_EQ(TextOf(controls::kPositionTitle), "补仓加仓成本计算");
}

// The whole rectangle of a radio button takes a click, as with every other control, not only its
// check mark and caption.
struct PointCase {
  const char* name;
  double x;  // fractions of the width and height, 1 being the last pixel
  double y;
};

class ClickPointTest : public RadioGroupTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(ClickPointTest, AClickAnywhereInTheRectangleChecksTheButton) {
  for (const std::string_view name : {controls::kRate20Button, controls::kAddModeButton}) {
    SCOPED_TRACE(name);
    auto* radio = Control<QRadioButton>(name);
    Control<QRadioButton>(controls::kRate10Button)->setChecked(true);
    radio->setChecked(false);
    QSignalSpy clicks(radio, &QAbstractButton::clicked);
    const QPoint at(static_cast<int>(GetParam().x * (radio->width() - 1)),
                    static_cast<int>(GetParam().y * (radio->height() - 1)));
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(radio->isChecked());
    EXPECT_EQ(clicks.count(), 1);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rectangle, ClickPointTest,
    ::testing::Values(PointCase{"top_left",     0,   0},
                      PointCase{"top_right",    1,   0},
                      PointCase{"bottom_left",  0,   1},
                      PointCase{"bottom_right", 1,   1},
                      PointCase{"top_edge",     0.5, 0},
                      PointCase{"bottom_edge",  0.5, 1},
                      PointCase{"left_edge",    0,   0.5},
                      PointCase{"right_edge",   1,   0.5},
                      PointCase{"centre",       0.5, 0.5}),
    testsupport::RowName<PointCase>);
// clang-format on

TEST_F(RadioGroupTest, UncheckingThroughThePropertyModelLeavesTheGroupEmptyAndRunsNothing) {
  WidgetProperties properties(Window(), kLayout);
  QSignalSpy rate10Clicks(Control<QRadioButton>(controls::kRate10Button),
                          &QAbstractButton::clicked);
  QSignalSpy rate10Toggles(Control<QRadioButton>(controls::kRate10Button),
                           &QAbstractButton::toggled);

  properties.SetChecked(controls::kRate10Button, 0);

  EXPECT_EQ(CheckedButtons(), std::vector<std::string_view>{controls::kAddModeButton});
  EXPECT_EQ(rate10Clicks.count(), 0);
  EXPECT_EQ(rate10Toggles.count(), 0);
}

TEST_F(RadioGroupTest, CheckingThroughThePropertyModelLeavesTheOthersAlone) {
  WidgetProperties properties(Window(), kLayout);
  properties.SetChecked(controls::kRate20Button, 1);
  EXPECT_EQ(CheckedButtons(),
            (std::vector<std::string_view>{controls::kRate10Button, controls::kRate20Button,
                                           controls::kAddModeButton}));
}

}  // namespace
}  // namespace shell
