#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "shell/window/layout.h"
#include "tests/desktop/button_changes.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

struct Named {
  std::string_view control;
  const char* name;
  std::string_view section = {};  // the frame it hangs from; none for the frames
};

constexpr std::string_view kLimit = controls::kLimitPriceFrame;
constexpr std::string_view kProfit = controls::kProfitFrame;
constexpr std::string_view kPosition = controls::kPositionFrame;

// What a screen reader says for each control that takes or shows a value, or does something, and
// the section it finds it in.
constexpr Named kAddModeNames[] = {
    {controls::kRate10Button, "10%涨跌幅", kLimit},
    {controls::kRate20Button, "20%涨跌幅", kLimit},
    {controls::kRate5Button, "5%涨跌幅", kLimit},
    {controls::kLimitPriceBox, "股票价格", kLimit},
    {controls::kDirectionBox, "涨/跌", kLimit},
    {controls::kLimitCountBox, "几个涨跌停", kLimit},
    {controls::kLimitResultBox, "最终价格", kLimit},
    {controls::kLimitPriceCalculateButton, "计算涨停跌停价格", kLimit},
    {controls::kProfitQuantityBox, "持仓数量（盈亏计算）", kProfit},
    {controls::kProfitCostBox, "持仓成本（盈亏计算）", kProfit},
    {controls::kSwapButton, "互换持仓成本和目标价格", kProfit},
    {controls::kProfitTargetBox, "目标价格", kProfit},
    // An output takes no focus; its name says what it shows too, so that a screen reader's review
    // of the window reads it: here the placeholder of no result.
    {controls::kCapitalLabel, "占用资金 无结果（缺少输入）", kProfit},
    {controls::kProfitLabel, "资金盈亏数(利润) 无结果（缺少输入）", kProfit},
    {controls::kChangeLabel, "涨跌幅 无结果（缺少输入）", kProfit},
    {controls::kProfitCalculateButton, "计算盈亏", kProfit},
    {controls::kExportDownButton, "下导出到补仓加仓成本计算", kProfit},
    {controls::kProfitClearButton, "清空盈亏计算", kProfit},
    {controls::kAddModeButton, "加仓", kPosition},
    {controls::kReduceModeButton, "减仓", kPosition},
    {controls::kHoldingQuantityBox, "持仓数量（补仓加仓成本计算）", kPosition},
    {controls::kHoldingCostBox, "持仓成本（补仓加仓成本计算）", kPosition},
    {controls::kTradeQuantityBox, "加/补仓数量", kPosition},
    {controls::kTradePriceBox, "加/补仓价格", kPosition},
    {controls::kExportHoldingButton, "上导出持仓到盈亏计算", kPosition},
    {controls::kTotalQuantityBox, "总持股数量", kPosition},
    {controls::kAverageCostBox, "加/补仓后成本", kPosition},
    {controls::kPositionCalculateButton, "计算补仓加仓成本", kPosition},
    {controls::kPositionClearButton, "清空补仓加仓成本计算", kPosition},
    {controls::kExportResultButton, "上导出结果到盈亏计算", kPosition},
    {controls::kLimitPriceFrame, "涨停跌停计算"},
    {controls::kProfitFrame, "盈亏计算"},
    {controls::kPositionFrame, "补仓加仓成本计算"},
};

// The boxes whose captions change in reduce mode.
constexpr Named kReduceModeNames[] = {
    {controls::kHoldingQuantityBox, "持仓数量（减仓成本计算）"},
    {controls::kHoldingCostBox, "持仓成本（减仓成本计算）"},
    {controls::kTradeQuantityBox, "减仓数量"},
    {controls::kTradePriceBox, "减仓价格"},
    {controls::kAverageCostBox, "减仓后成本"},
    {controls::kPositionFrame, "减仓成本计算"},
};

class AccessibleNamesTest : public WindowTest {
 protected:
  std::string AccessibleName(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (accessible == nullptr) {
      ADD_FAILURE() << control->objectName().toStdString() << " has no accessible interface";
      return {};
    }
    return accessible->text(QAccessible::Name).toStdString();
  }

  std::string AccessibleValue(std::string_view control) {
    return QAccessible::queryAccessibleInterface(Control<QWidget>(control))
        ->text(QAccessible::Value)
        .toStdString();
  }

  void ExpectNames(std::span<const Named> names) {
    for (const auto& [control, name, section] : names) {
      EXPECT_EQ(AccessibleName(Control<QWidget>(control)), name) << control;
    }
  }
};

TEST_F(AccessibleNamesTest, EveryValueActionAndSectionIsNamed) {
  ExpectNames(kAddModeNames);
}

// Each control is found under the frame of its section, including those laid over the frame from
// the window, and the frame lists it among its children.
TEST_F(AccessibleNamesTest, EveryControlHangsFromTheFrameOfItsSection) {
  for (const auto& [control, name, section] : kAddModeNames) {
    if (section.empty()) {
      continue;
    }
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Control<QWidget>(control));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(Control<QWidget>(section));
    EXPECT_EQ(accessible->parent(), frame) << control;
    EXPECT_GE(frame->indexOfChild(accessible), 0) << control;
  }
}

// Across the window, so under any one frame too, a screen reader user tells controls apart by their
// names alone, in either mode.
TEST_F(AccessibleNamesTest, NoTwoControlsShareAName) {
  for (const std::string_view mode : {controls::kAddModeButton, controls::kReduceModeButton}) {
    Click(mode);
    QSet<std::string> seen;
    for (const auto& entry : kAddModeNames) {
      const std::string name = AccessibleName(Control<QWidget>(entry.control));
      EXPECT_FALSE(seen.contains(name)) << "two controls are called " << name << " after " << mode;
      seen.insert(name);
    }
  }
}

TEST_F(AccessibleNamesTest, NoEditBoxButtonOrComboBoxIsLeftOut) {
  QSet<QString> named;
  for (const auto& entry : kAddModeNames) {
    named.insert(QString::fromUtf8(entry.control));
  }
  for (QWidget* control : Window().findChildren<QWidget*>()) {
    // The combo box's own text field is part of the combo box, named with it.
    const bool editBox = qobject_cast<QLineEdit*>(control) != nullptr &&
                         qobject_cast<QComboBox*>(control->parentWidget()) == nullptr;
    if (editBox || qobject_cast<QAbstractButton*>(control) != nullptr ||
        qobject_cast<QComboBox*>(control) != nullptr) {
      EXPECT_TRUE(named.contains(control->objectName()))
          << "no expected name for " << control->objectName().toStdString();
    }
  }
}

// A screen reader user tells the buttons apart by their names alone.
TEST_F(AccessibleNamesTest, ButtonNamesAreDistinct) {
  QSet<std::string> seen;
  for (auto* button : Window().findChildren<QAbstractButton*>()) {
    const std::string name = AccessibleName(button);
    EXPECT_FALSE(seen.contains(name)) << "two buttons are called " << name;
    seen.insert(name);
  }
}

TEST_F(AccessibleNamesTest, NamesFollowTheCaptionsOfTheMode) {
  Click(controls::kReduceModeButton);
  ExpectNames(kReduceModeNames);
  Click(controls::kAddModeButton);
  ExpectNames(kAddModeNames);
}

// A screen reader reads an output label's name, which says what it shows with its caption and
// unit, and its value and text, which are what it shows; its description says what it is. A
// caption is read as it is.
TEST_F(AccessibleNamesTest, LabelsReadOutWhatTheyShow) {
  TypeText(controls::kProfitQuantityBox, "1000");
  TypeText(controls::kProfitCostBox, "10");
  TypeText(controls::kProfitTargetBox, "12.5");
  Click(controls::kProfitCalculateButton);
  struct Output {
    std::string_view label;
    const char* caption;
    const char* name;
  };
  for (const auto& [output, caption, name] :
       {Output{controls::kCapitalLabel, "占用资金", "占用资金 10,000 元"},
        Output{controls::kProfitLabel, "资金盈亏数(利润)", "资金盈亏数(利润) 2,500 元"},
        Output{controls::kChangeLabel, "涨跌幅", "涨跌幅 25 %"}}) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Control<QWidget>(output));
    EXPECT_EQ(AccessibleName(Control<QWidget>(output)), name);
    EXPECT_EQ(AccessibleValue(output), TextOf(output)) << output;
    EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), caption) << output;
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr) << output;
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), TextOf(output)) << output;
  }
  EXPECT_EQ(AccessibleName(Control<QWidget>(controls::kCapitalCaption)), "占用资金");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(Control<QWidget>(controls::kCapitalLabel))->role(),
      QAccessible::StaticText);
}

TEST_F(AccessibleNamesTest, ComboBoxGivesItsTextAsValue) {
  QAccessibleInterface* combo =
      QAccessible::queryAccessibleInterface(Control<QWidget>(controls::kDirectionBox));
  EXPECT_EQ(combo->role(), QAccessible::ComboBox);
  EXPECT_EQ(AccessibleValue(controls::kDirectionBox), "涨");
  EXPECT_TRUE(combo->actionInterface()->actionNames().contains(
      QAccessibleActionInterface::showMenuAction()));
}

// Radio boxes keep their groups themselves; a screen reader still has to hear radio buttons, and
// which of them is checked.
TEST_F(AccessibleNamesTest, RadioBoxesAreRadioButtons) {
  Click(controls::kRate20Button);
  for (const auto& [name, checked] :
       {std::pair{controls::kRate10Button, false}, std::pair{controls::kRate20Button, true},
        std::pair{controls::kAddModeButton, true}, std::pair{controls::kReduceModeButton, false}}) {
    QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(Control<QWidget>(name));
    EXPECT_EQ(radio->role(), QAccessible::RadioButton) << name.name;
    EXPECT_EQ(radio->state().checked, checked) << name.name;
  }
}

// A screen reader walks the window's tree of accessible objects and reads each one's name; a tip
// provider has no body and would be an unnamed pane there.
TEST_F(AccessibleNamesTest, TheTreeHoldsEveryControlButTheTipProvidersAllNamed) {
  QSet<QString> inTree;
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Window());
  EXPECT_EQ(window->role(), QAccessible::Window);
  QList<QAccessibleInterface*> pending = {window};
  while (!pending.isEmpty()) {
    QAccessibleInterface* node = pending.takeLast();
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(node->indexOfChild(child), i);
      EXPECT_EQ(child->parent(), node);
      EXPECT_FALSE(child->text(QAccessible::Name).isEmpty())
          << "unnamed " << child->object()->objectName().toStdString();
      inTree.insert(child->object()->objectName());
      pending.append(child);
    }
  }
  for (const ControlSpec& row : kLayout) {
    EXPECT_EQ(inTree.contains(QString::fromUtf8(row.control.name)),
              row.control.kind != Kind::TipProvider)
        << row.control.name;
  }
}

// A screen reader or voice control runs an object's first action by default: Press, on every
// button and radio button.
TEST_F(AccessibleNamesTest, PressIsTheFirstActionOfEveryButton) {
  for (auto* button : Window().findChildren<QAbstractButton*>()) {
    const QStringList actions =
        QAccessible::queryAccessibleInterface(button)->actionInterface()->actionNames();
    ASSERT_FALSE(actions.isEmpty()) << button->objectName().toStdString();
    EXPECT_EQ(actions.front(), QAccessibleActionInterface::pressAction())
        << button->objectName().toStdString();
  }
}

// Press takes the focus first, as a click does, so the box still being typed into has been
// rewritten before the operation reads it: "0" is the empty text, "007" is 7.
struct PressCase {
  const char* name;
  std::vector<std::pair<std::string_view, const char*>> typed;  // the last still has the focus
  std::string_view pressed;
  std::vector<std::pair<std::string_view, const char*>> shown;
};

class PressTest : public AccessibleNamesTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, PressIsAClick) {
  for (const auto& [box, text] : GetParam().typed) {
    TypeText(box, text);
  }
  QAccessible::queryAccessibleInterface(Control<QWidget>(GetParam().pressed))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(Control<QWidget>(GetParam().pressed)->hasFocus());
  for (const auto& [control, text] : GetParam().shown) {
    EXPECT_EQ(TextOf(control), text) << control;
  }
}

const PressCase kPresses[] = {
    {"calculation",
     {{controls::kProfitQuantityBox, "1000"},
      {controls::kProfitTargetBox, "8"},
      {controls::kProfitCostBox, "0"}},
     controls::kProfitCalculateButton,
     {{controls::kProfitCostBox, ""},
      {controls::kCapitalLabel, "-"},
      {controls::kProfitLabel, "-"},
      {controls::kChangeLabel, "-"}}},
    {"transfer",
     {{controls::kProfitQuantityBox, "007"}},
     controls::kExportDownButton,
     {{controls::kHoldingQuantityBox, "7"}}},
};

INSTANTIATE_TEST_SUITE_P(Buttons, PressTest, ::testing::ValuesIn(kPresses),
                         testsupport::RowName<PressCase>);

TEST_F(AccessibleNamesTest, PressingARadioBoxClicksIt) {
  QAccessible::queryAccessibleInterface(Control<QWidget>(controls::kReduceModeButton))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(Control<QAbstractButton>(controls::kReduceModeButton)->isChecked());
  EXPECT_EQ(TextOf(controls::kTradeQuantityCaption), "减仓数量");
}

// What a screen reader is told, in place of the platform's bridge: each control that announced a
// change, with the kind of change and, for text, the text it announces.
struct Announcement {
  QObject* control;
  QAccessible::Event kind;
  QString text;
};

std::vector<Announcement>& Heard() {
  static std::vector<Announcement> heard;
  return heard;
}

void Record(QAccessibleEvent* event) {
  QString text;
  if (event->type() == QAccessible::TextUpdated) {
    text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
  } else if (event->type() == QAccessible::TextInserted) {
    text = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
  }
  Heard().push_back({event->object(), event->type(), text});
}

class AnnouncementTest : public AccessibleNamesTest,
                         public ::testing::WithParamInterface<ChangeCase> {
 protected:
  void SetUp() override {
    AccessibleNamesTest::SetUp();
    // Qt hands out accessibility events only while a platform bridge is active, as the AT-SPI one
    // is with a screen reader on the bus (app.screen_reader runs these there); offscreen never.
    if (!QAccessible::isActive()) {
      GTEST_SKIP() << "no screen reader listens on this platform";
    }
    previous_ = QAccessible::installUpdateHandler(Record);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous_);
    Heard().clear();
    AccessibleNamesTest::TearDown();
  }

  // Whether the control announced the change of what it shows: its whole new text (or its removal),
  // its value, or its name where the name is what it shows.
  bool Announced(std::string_view name) {
    QWidget* control = Control<QWidget>(name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    const QString shown = QString::fromStdString(TextOf(name));
    for (const Announcement& heard : Heard()) {
      if (heard.control != control) {
        continue;
      }
      // An edit box says what it lost and what it gained, one event each.
      const bool wholeText =
          heard.kind == QAccessible::TextUpdated || heard.kind == QAccessible::TextInserted;
      if ((wholeText && heard.text == shown) ||
          (heard.kind == QAccessible::TextRemoved && shown.isEmpty()) ||
          (heard.kind == QAccessible::ValueChanged &&
           accessible->text(QAccessible::Value) == shown) ||
          (heard.kind == QAccessible::NameChanged &&
           accessible->text(QAccessible::Name) == shown)) {
        return true;
      }
    }
    return false;
  }

 private:
  QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_P(AnnouncementTest, EveryControlWhoseTextChangesAnnouncesIt) {
  for (const auto& [box, text] : GetParam().typed) {
    TypeText(box, text);
  }
  for (const std::string_view button : GetParam().clicked) {
    Heard().clear();
    Click(button);
  }
  for (const std::string_view name : GetParam().announced) {
    EXPECT_TRUE(Announced(name)) << name << " changed to " << TextOf(name) << " silently";
  }
}

// The rows where a text changes; a sum without its cost shows "-" where "-" stood.
std::vector<ChangeCase> TextChanges() {
  std::vector<ChangeCase> changes;
  std::copy_if(std::begin(kChanges), std::end(kChanges), std::back_inserter(changes),
               [](const ChangeCase& change) { return !change.announced.empty(); });
  return changes;
}

INSTANTIATE_TEST_SUITE_P(Changes, AnnouncementTest, ::testing::ValuesIn(TextChanges()),
                         testsupport::RowName<ChangeCase>);

}  // namespace
}  // namespace shell
