// The context menu of the window's results, opened by a context menu event as a right click or the
// menu key sends it, and chosen from with the mouse.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/colour.h"
#include "shell/label.h"
#include "shell/layout.h"
#include "shell/widget_properties.h"
#include "tests/shell/window_fixture.h"

namespace shell {
namespace {

constexpr const char* kResults[] = {
    "编辑框3涨跌停计算3", "编辑框_总持仓", "编辑框_均价MY", "标签17", "标签18", "标签20"};

class ResultMenuTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    properties_ = std::make_unique<WidgetProperties>(Window(), Layout());
  }

  // Opens the control's context menu; the menu that pops up, or null.
  QMenu* OpenMenu(const char* name) {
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

  // Opens the control's menu and clicks the entry; what the clipboard then holds.
  std::string Copy(const char* name, const char* entry) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QMenu* menu = OpenMenu(name);
    if (menu == nullptr) {
      ADD_FAILURE() << name << " opens no menu";
      return {};
    }
    for (QAction* action : menu->actions()) {
      if (action->text() == QString::fromUtf8(entry)) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(action).center());
      }
    }
    if (menu == QApplication::activePopupWidget()) {
      ADD_FAILURE() << name << " offers no " << entry;
      menu->close();
    }
    return QGuiApplication::clipboard()->text().toStdString();
  }

  // Every text, colour and check of the window's controls.
  std::map<std::string, std::string> State() {
    std::map<std::string, std::string> state;
    for (const ControlSpec& row : Layout()) {
      QWidget* control = Control<QWidget>(row.name);
      std::string& shown = state[row.name];
      if (row.kind != Kind::GroupBox && row.kind != Kind::TipProvider) {
        shown = TextOf(row.name);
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
  for (const char* name : kResults) {
    SCOPED_TRACE(name);
    QMenu* menu = OpenMenu(name);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Entries(*menu), (std::vector<std::string>{"复制", "复制数值"}));
    menu->close();
  }
}

// "复制" copies the text as shown; "复制数值" the number without grouping commas, and a text that
// is no grouped number as it is.
TEST_F(ResultMenuTest, CopiesTheTextAsShownOrTheNumber) {
  struct Case {
    const char* shown;
    const char* number;
  };
  const Case cases[] = {
      {"10,000", "10000"},
      {"-2,000", "-2000"},
      {"83,810.205", "83810.205"},
      {"1,234,567,890,123", "1234567890123"},
      {"-", "-"},
      {"1.#INF", "1.#INF"},
      {"12.1", "12.1"},
  };
  for (const char* name : kResults) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + " showing " + c.shown);
      properties_->SetText(name, c.shown);
      EXPECT_EQ(Copy(name, "复制"), c.shown);
      EXPECT_EQ(Copy(name, "复制数值"), c.number);
    }
  }
}

// Not even the box being edited: the menu hands the focus back to it when it closes.
TEST_F(ResultMenuTest, CopyingWritesNoControlAndRunsNoOperation) {
  TypeText("编辑框盈亏计算1", "1000");
  TypeText("编辑框盈亏计算2", "10");
  TypeText("编辑框盈亏计算4", "8");
  Click("按钮3盈亏计算");
  TypeText("编辑框盈亏计算2", ".");  // "10." or "1.0", which leaving the box would rewrite
  const std::map<std::string, std::string> before = State();
  std::vector<std::unique_ptr<QSignalSpy>> clicks;
  for (QAbstractButton* button : Window().findChildren<QAbstractButton*>()) {
    clicks.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
  }

  for (const char* name : kResults) {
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
  TypeText("编辑框盈亏计算1", "12345");
  TypeText("编辑框盈亏计算2", "6.789");
  TypeText("编辑框盈亏计算4", "7.1");
  Click("按钮3盈亏计算");
  ASSERT_EQ(TextOf("标签17"), "83,810.205");
  ASSERT_EQ(TextOf("标签18"), "3,839.295");

  struct Case {
    const char* result;
    const char* box;
    const char* read;
  };
  const Case cases[] = {
      {"标签17", "编辑框_补仓2", "83810.205"},
      {"标签18", "编辑框盈亏计算4", "3839.295"},
      {"标签17", "编辑框_补仓1", "83810"},  // an integer box keeps the whole number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Copy(c.result, "复制数值");
    auto* box = Control<QWidget>(c.box);
    Click(c.box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    Click("编辑框1涨跌停计算1");
    EXPECT_EQ(TextOf(c.box), c.read);
  }
}

}  // namespace
}  // namespace shell
