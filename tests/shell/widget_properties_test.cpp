/*
 * Checks the property model through which the window's controls are read and written: texts of
 * edit boxes and labels, a radio button's checked flag as 1 or 0, a label's text colour packed
 * into a number, and the combo box's selected index. The fixture builds WidgetProperties over its
 * window and layout, and the tests reach it only through the PropertyModel interface. Death tests
 * show that naming an absent control, or one of the wrong kind, ends the process with that name in
 * the message.
 */
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <string_view>

#include "shell/widgets/label.h"
#include "shell/window/layout.h"
#include "shell/window/widget_properties.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

class WidgetPropertiesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Built after the base SetUp because the window must exist first, which is why it is held in
    // an optional.
    properties_.emplace(Window(), kLayout);
  }

  calculators::PropertyModel& Properties() { return *properties_; }

 private:
  std::optional<WidgetProperties> properties_;
};

TEST_F(WidgetPropertiesTest, TextsRoundTripThroughEditBoxesAndLabels) {
  for (const std::string_view control :
       {controls::kProfitCostBox.name, controls::kTotalQuantityBox.name,
        controls::kCapitalLabel.name, controls::kPositionTitle.name}) {
    SCOPED_TRACE(control);
    // The text mixes Chinese, a space and a thousands comma, and must read back unchanged both
    // from the widget and from the model.
    Properties().SetText(control, "减仓成本计算 1,234.5");
    EXPECT_EQ(TextOf(control), "减仓成本计算 1,234.5");
    EXPECT_EQ(Properties().Text(control), "减仓成本计算 1,234.5");
  }
}

TEST_F(WidgetPropertiesTest, WritingATextRaisesNoEventAndAppliesNoInputRule) {
  auto* count = Control<QLineEdit>(controls::kLimitCountBox);
  // The spy shows that the write raises no textChanged, and 12.5 stays as written in a count box,
  // with no rewrite.
  QSignalSpy changes(count, &QLineEdit::textChanged);
  Properties().SetText(controls::kLimitCountBox, "12.5");
  EXPECT_EQ(count->text(), "12.5");
  EXPECT_EQ(changes.count(), 0);
}

struct CheckedCase {
  const char* name;
  int written;
  int read;
};

class CheckedTest : public WidgetPropertiesTest,
                    public ::testing::WithParamInterface<CheckedCase> {};

TEST_P(CheckedTest, IsOneOrZeroAndOnlyOneMeansChecked) {
  // Each row starts from checked, so a row that reads 0 shows the write really cleared it; 2 and
  // -1 uncheck just as 0 does.
  Properties().SetChecked(controls::kRate5Button, 1);
  Properties().SetChecked(controls::kRate5Button, GetParam().written);
  EXPECT_EQ(Properties().Checked(controls::kRate5Button), GetParam().read);
  EXPECT_EQ(Control<QRadioButton>(controls::kRate5Button)->isChecked(), GetParam().read == 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Written, CheckedTest,
    ::testing::Values(CheckedCase{"one_checks",         1, 1},
                      CheckedCase{"zero_unchecks",      0, 0},
                      CheckedCase{"two_unchecks",       2, 0},
                      CheckedCase{"minus_one_unchecks", -1, 0}),
    testsupport::RowName<CheckedCase>);
// clang-format on

TEST_F(WidgetPropertiesTest, TextColourIsBlueGreenRedWithRedInTheLowByte) {
  // Red sits in the low byte: 0x804020 gives red 0x20, green 0x40 and blue 0x80, and reads back as
  // the same number.
  Properties().SetTextColor(controls::kProfitLabel, 0x0000FF);
  EXPECT_EQ(Control<Label>(controls::kProfitLabel)->textColor(), QColor(Qt::red));
  Properties().SetTextColor(controls::kProfitLabel, 0x804020);
  EXPECT_EQ(Control<Label>(controls::kProfitLabel)->textColor(), QColor(0x20, 0x40, 0x80));
  EXPECT_EQ(Properties().TextColor(controls::kProfitLabel), 0x804020u);
  // A title that was never written reads 0xFFFFFF.
  EXPECT_EQ(Properties().TextColor(controls::kProfitTitle), 0xFFFFFFu);
}

TEST_F(WidgetPropertiesTest, TheComboBoxStartsWithItsFirstItemSelected) {
  EXPECT_EQ(Properties().SelectedIndex(controls::kDirectionBox), 0);
}

using WidgetPropertiesDeathTest = WidgetPropertiesTest;

// The names hold no character that a death test's pattern reads specially.
TEST_F(WidgetPropertiesDeathTest, NamingAControlThatIsNotThereIsFatal) {
  // Each death message must contain the name: an unknown name, Checked on a title and a colour on
  // an edit box all abort.
  EXPECT_DEATH(Properties().Text("编辑框盈亏计算3"), "编辑框盈亏计算3");
  EXPECT_DEATH(Properties().Checked(controls::kPositionTitle),
               std::string(controls::kPositionTitle));
  EXPECT_DEATH(Properties().SetTextColor(controls::kHoldingQuantityBox, 0),
               std::string(controls::kHoldingQuantityBox));
  // The button is deleted before the death statement, so the model built inside that statement
  // finds it missing and aborts naming it.
  delete Control<QWidget>(controls::kPositionClearButton);
  EXPECT_DEATH(WidgetProperties(Window(), kLayout), std::string(controls::kPositionClearButton));
}

}  // namespace
}  // namespace shell
