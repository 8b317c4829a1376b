// The context menu of the window's results, opened by a context menu event as a right click or the
// menu key sends it, and chosen from with the mouse.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/widgets/label.h"
#include "shell/window/colour.h"
#include "shell/window/layout.h"
#include "shell/window/widget_properties.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

constexpr std::string_view kResults[] = {controls::kLimitResultBox, controls::kTotalQuantityBox,
                                         controls::kAverageCostBox, controls::kCapitalLabel,
                                         controls::kProfitLabel,    controls::kChangeLabel};

class ResultMenuTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    properties_ = std::make_unique<WidgetProperties>(Window(), kLayout);
  }

  // Opens the control's context menu; the menu that pops up, or null.
  QMenu* OpenMenu(std::string_view name) {
    QWidget* control = Control<QWidget>(name);
    const QPoint at = control->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  static std::vector<std::string> Entries(const QMenu& menu) {
    std::vector<std::string> entries;
    for (const QAction* action : menu.actions()) {
      entries.push_back(action->text().toStdString());
    }
    return entries;
  }

  // Opens the control's menu and clicks the entry; what the clipboard then holds, or nothing when
  // the entry is shown but takes no click.
  std::optional<std::string> Copy(std::string_view name, const char* entry) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QMenu* menu = OpenMenu(name);
    if (menu == nullptr) {
      ADD_FAILURE() << name << " opens no menu";
      return {};
    }
    bool shown = false;
    for (QAction* action : menu->actions()) {
      if (action->text() == QString::fromUtf8(entry)) {
        shown = true;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(action).center());
      }
    }
    if (menu == QApplication::activePopupWidget()) {
      EXPECT_TRUE(shown) << name << " offers no " << entry;
      menu->close();
      EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
      return std::nullopt;
    }
    return QGuiApplication::clipboard()->text().toStdString();
  }

  // Every text, colour and check of the window's controls.
  std::map<std::string_view, std::string> State() {
    std::map<std::string_view, std::string> state;
    for (const ControlSpec& row : kLayout) {
      QWidget* control = Control<QWidget>(row.control.name);
      std::string& shown = state[row.control.name];
      if (row.control.kind != Kind::GroupBox && row.control.kind != Kind::TipProvider) {
        shown = TextOf(row.control.name);
      }
      if (const auto* label = qobject_cast<Label*>(control)) {
        shown += " " + std::to_string(FromQColor(label->textColor()));
      }
      if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
        shown += button->isChecked() ? " checked" : "";
      }
    }
    return state;
  }

  std::unique_ptr<WidgetProperties> properties_;
};

TEST_F(ResultMenuTest, EveryResultOffersItsTextAndItsNumber) {
  for (const std::string_view name : kResults) {
    SCOPED_TRACE(name);
    QMenu* menu = OpenMenu(name);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Entries(*menu), (std::vector<std::string>{"复制", "复制数值"}));
    menu->close();
  }
}

// "复制" copies any text as shown, but nothing, which would only empty the clipboard; "复制数值"
// the number without grouping commas, only where the number rules read that back as the number
// shown.
struct CopyCase {
  const char* name;
  const char* shown;
  std::optional<std::string> text;    // nothing: the entry is shown, disabled
  std::optional<std::string> number;  // likewise
};

class CopyTest : public ResultMenuTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyTest, CopiesTheTextAsShownOrTheNumber) {
  for (const std::string_view name : kResults) {
    SCOPED_TRACE(name);
    properties_->SetText(name, GetParam().shown);
    EXPECT_EQ(Copy(name, "复制"), GetParam().text);
    EXPECT_EQ(Copy(name, "复制数值"), GetParam().number);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shown, CopyTest,
    ::testing::Values(CopyCase{"grouped",                "10,000",             "10,000",             "10000"},
                      CopyCase{"grouped_negative",       "-2,000",             "-2,000",             "-2000"},
                      CopyCase{"grouped_fraction",       "83,810.205",         "83,810.205",         "83810.205"},
                      CopyCase{"widest_grouped",         "1,234,567,890,123",  "1,234,567,890,123",  "1234567890123"},
                      CopyCase{"nothing_to_ungroup",     "12.1",               "12.1",               "12.1"},
                      CopyCase{"scientific",             "1e+013",             "1e+013",             "1e+013"},
                      CopyCase{"no_result",              "-",                  "-",                  std::nullopt},
                      CopyCase{"empty",                  "",                   std::nullopt,         std::nullopt},
                      CopyCase{"infinity",               "1.#INF",             "1.#INF",             std::nullopt},
                      CopyCase{"negative_infinity",      "-1.#INF",            "-1.#INF",            std::nullopt},
                      CopyCase{"doubled_minus",          "--500",              "--500",              std::nullopt},
                      CopyCase{"doubled_minus_grouped",  "--1,500",            "--1,500",            std::nullopt},
                      CopyCase{"comma_not_grouping",     "1,",                 "1,",                 std::nullopt}),
    testsupport::RowName<CopyCase>);
// clang-format on

// The same through a sum pasted in (the price boxes take no "e" typed): what the number rules
// cannot read back is not offered.
struct SumCase {
  const char* name;
  const char* quantity;
  const char* cost;
  const char* target;
  std::string_view result;
  const char* shown;
  std::optional<std::string> number;
};

class SumCopyTest : public ResultMenuTest, public ::testing::WithParamInterface<SumCase> {};

TEST_P(SumCopyTest, OffersTheNumberOnlyWhereItReadsBack) {
  for (const auto& [box, text] : {std::pair{controls::kProfitQuantityBox, GetParam().quantity},
                                  std::pair{controls::kProfitCostBox, GetParam().cost},
                                  std::pair{controls::kProfitTargetBox, GetParam().target}}) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    Click(box);
    QTest::sendKeyEvent(QTest::Click, Control<QWidget>(box), Qt::Key_V, QStringLiteral("\x16"),
                        Qt::ControlModifier);
  }
  Click(controls::kProfitCalculateButton);
  ASSERT_EQ(TextOf(GetParam().result), GetParam().shown);
  EXPECT_EQ(Copy(GetParam().result, "复制"), GetParam().shown);
  EXPECT_EQ(Copy(GetParam().result, "复制数值"), GetParam().number);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Typed, SumCopyTest,
    ::testing::Values(
        SumCase{"loss",                        "100",  "10",    "8", controls::kProfitLabel, "-200",   "-200"},
        SumCase{"infinite_capital",            "10",   "1e308", "",  controls::kCapitalLabel, "1.#INF", std::nullopt},
        SumCase{"loss_on_a_negative_quantity", "-100", "10",    "5", controls::kProfitLabel, "--500",  std::nullopt}),
    testsupport::RowName<SumCase>);
// clang-format on

// Not even the box being edited: the menu hands the focus back to it when it closes.
TEST_F(ResultMenuTest, CopyingWritesNoControlAndRunsNoOperation) {
  TypeText(controls::kProfitQuantityBox, "1000");
  TypeText(controls::kProfitCostBox, "10");
  TypeText(controls::kProfitTargetBox, "8");
  Click(controls::kProfitCalculateButton);
  TypeText(controls::kProfitCostBox, ".");  // "10." or "1.0", which leaving the box would rewrite
  const std::map<std::string_view, std::string> before = State();
  std::vector<std::unique_ptr<QSignalSpy>> clicks;
  for (QAbstractButton* button : Window().findChildren<QAbstractButton*>()) {
    clicks.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
  }

  for (const std::string_view name : kResults) {
    Copy(name, "复制");
    Copy(name, "复制数值");
  }

  EXPECT_EQ(State(), before);
  for (const auto& spy : clicks) {
    EXPECT_EQ(spy->count(), 0);
  }
}

// The number copied from a result, pasted into a box of the window, reads back as that number.
TEST_F(ResultMenuTest, ACopiedNumberPastesBackAsTheSameNumber) {
  TypeText(controls::kProfitQuantityBox, "12345");
  TypeText(controls::kProfitCostBox, "6.789");
  TypeText(controls::kProfitTargetBox, "7.1");
  Click(controls::kProfitCalculateButton);
  ASSERT_EQ(TextOf(controls::kCapitalLabel), "83,810.205");
  ASSERT_EQ(TextOf(controls::kProfitLabel), "3,839.295");

  struct Case {
    std::string_view result;
    std::string_view box;
    const char* read;
  };
  const Case cases[] = {
      {controls::kCapitalLabel, controls::kHoldingCostBox, "83810.205"},
      {controls::kProfitLabel, controls::kProfitTargetBox, "3839.295"},
      {controls::kCapitalLabel, controls::kHoldingQuantityBox,
       "83810"},  // an integer box keeps the whole number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Copy(c.result, "复制数值");
    auto* box = Control<QWidget>(c.box);
    Click(c.box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    Click(controls::kLimitPriceBox);
    EXPECT_EQ(TextOf(c.box), c.read);
  }
}

// ---- From the keyboard ----

struct MenuKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

class MenuKeyTest : public ResultMenuTest, public ::testing::WithParamInterface<MenuKeyCase> {
 protected:
  // Presses the key through the window, to the control with the focus; the menu that opens. The
  // pointer is moved out of the way first: resting where the menu opens, it would select the
  // entry under it, as it does in any menu.
  QMenu* PressMenuKey() {
    QTest::mouseMove(&Window(), QPoint(5, 5));
    QTest::keyClick(Window().windowHandle(), GetParam().key, GetParam().modifiers);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
};

// A result box and an edit box open their menus on the key, the first entry selected so that a
// screen reader says the menu has opened; Enter takes the result's first entry, 复制.
TEST_P(MenuKeyTest, OpensTheFocusedBoxsMenuWithItsFirstEntrySelected) {
  TypeText(controls::kLimitPriceBox, "10");
  Click(controls::kLimitPriceCalculateButton);
  for (const std::string_view box : {controls::kLimitResultBox, controls::kLimitCountBox}) {
    SCOPED_TRACE(box);
    Control<QWidget>(box)->setFocus(Qt::TabFocusReason);
    QMenu* menu = PressMenuKey();
    ASSERT_NE(menu, nullptr);
    // The Windows styles let a disabled entry be selected, as native menus do; others pass over it.
    const bool disabledSelectable =
        menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu) != 0;
    QAction* first = nullptr;
    for (QAction* action : menu->actions()) {
      if (first == nullptr && !action->isSeparator() &&
          (disabledSelectable || action->isEnabled())) {
        first = action;
      }
    }
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction(), first);
    menu->close();
  }
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  Control<QWidget>(controls::kLimitResultBox)->setFocus(Qt::TabFocusReason);
  QMenu* menu = PressMenuKey();
  ASSERT_NE(menu, nullptr);
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("11"));
}

// The output labels take no focus; the button that fills them holds their menus, one each,
// named as a screen reader names the label, so that every result is copied without a mouse.
TEST_P(MenuKeyTest, TheProfitButtonHoldsTheMenusOfItsOutputs) {
  TypeText(controls::kProfitQuantityBox, "1000");
  TypeText(controls::kProfitCostBox, "10");
  TypeText(controls::kProfitTargetBox, "8");
  Click(controls::kProfitCalculateButton);
  QMenu* menu = PressMenuKey();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Entries(*menu),
            (std::vector<std::string>{"占用资金 10,000 元", "资金盈亏数(利润) -2,000 元",
                                      "涨跌幅 -20 %"}));
  EXPECT_EQ(menu->activeAction(), menu->actions().front());
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Right);
  auto* submenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(submenu, nullptr);
  ASSERT_NE(submenu, menu);
  EXPECT_EQ(Entries(*submenu), (std::vector<std::string>{"复制", "复制数值"}));
  QTest::keyClick(submenu, Qt::Key_Down);
  QTest::keyClick(submenu, Qt::Key_Return);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("-2000"));
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeyTest,
                         ::testing::Values(MenuKeyCase{"shift_f10", Qt::Key_F10, Qt::ShiftModifier},
                                           MenuKeyCase{"menu", Qt::Key_Menu, Qt::NoModifier}),
                         testsupport::RowName<MenuKeyCase>);

// A click on the button keeps to what a mouse user has always had: no menu.
TEST_F(ResultMenuTest, ARightClickOnTheProfitButtonOpensNoMenu) {
  EXPECT_EQ(OpenMenu(controls::kProfitCalculateButton), nullptr);
}

}  // namespace
}  // namespace shell
