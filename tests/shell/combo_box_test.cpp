#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "shell/window/layout.h"
#include "shell/window/widget_properties.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

class ComboBoxTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    properties_.emplace(Window(), kLayout);
    combo_ = Control<QComboBox>(controls::kDirectionBox);
  }

  int SelectedIndex() { return properties_->SelectedIndex(controls::kDirectionBox); }

  // Replaces the text field's text by typing, one key event per character.
  void TypeInto(const QString& text) {
    QLineEdit* field = combo_->lineEdit();
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    for (QChar c : text) {
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  void PickFromList(int row) {
    combo_->showPopup();
    QAbstractItemView* list = combo_->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QPoint item = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item);
  }

  std::optional<WidgetProperties> properties_;
  QComboBox* combo_ = nullptr;
};

TEST_F(ComboBoxTest, StartsWithRiseSelectedAndIsNoTabStop) {
  EXPECT_EQ(SelectedIndex(), 0);
  EXPECT_EQ(combo_->itemText(0), "涨");
  EXPECT_EQ(combo_->itemText(1), "跌");
  EXPECT_EQ(combo_->focusPolicy(), Qt::ClickFocus);
}

TEST_F(ComboBoxTest, TypingAnItemsTextSelectsNothingEvenAfterLeavingTheBox) {
  TypeInto("跌");
  EXPECT_EQ(SelectedIndex(), -1);
  Click(controls::kLimitPriceBox);
  EXPECT_EQ(TextOf(controls::kDirectionBox), "跌");
  EXPECT_EQ(SelectedIndex(), -1);

  TypeInto("涨");
  QTest::keyClick(combo_->lineEdit(), Qt::Key_Return);
  Click(controls::kLimitPriceBox);
  EXPECT_EQ(TextOf(controls::kDirectionBox), "涨");
  EXPECT_EQ(SelectedIndex(), -1);
  EXPECT_EQ(combo_->count(), 2);
}

// An input method places its candidate window at the caret it is told of: each change of the
// preedit and each move of the caret has to reach it, although the box has cut the field loose
// from its item lookup.
TEST_F(ComboBoxTest, TheInputMethodIsToldWhereTheCaretIs) {
  QLineEdit* field = combo_->lineEdit();
  QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
  QTest::keyClick(field, Qt::Key_End);
  QInputMethod* inputMethod = QGuiApplication::inputMethod();
  QSignalSpy updates(inputMethod, &QInputMethod::cursorRectangleChanged);
  const QRectF before = inputMethod->cursorRectangle();

  using Attribute = QInputMethodEvent::Attribute;
  QInputMethodEvent preedit(QStringLiteral("die"), {Attribute(QInputMethodEvent::Cursor, 3, 1)});
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &preedit);
  EXPECT_GT(updates.count(), 0);
  EXPECT_GT(inputMethod->cursorRectangle().left(), before.left());

  updates.clear();
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("跌"));
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &commit);
  EXPECT_GT(updates.count(), 0);
  EXPECT_EQ(TextOf(controls::kDirectionBox), "涨跌");
  EXPECT_EQ(SelectedIndex(), -1);

  // The caret moved by a key, before the next word is composed.
  updates.clear();
  const QRectF atEnd = inputMethod->cursorRectangle();
  QTest::keyClick(field, Qt::Key_Home);
  EXPECT_GT(updates.count(), 0);
  EXPECT_LT(inputMethod->cursorRectangle().left(), atEnd.left());
}

TEST_F(ComboBoxTest, PickingFromTheListSelectsTheItem) {
  TypeInto("x");
  PickFromList(1);
  EXPECT_EQ(TextOf(controls::kDirectionBox), "跌");
  EXPECT_EQ(SelectedIndex(), 1);

  TypeInto("涨");
  PickFromList(0);
  EXPECT_EQ(SelectedIndex(), 0);
}

// However few its items, the list drops down to 160 pixels below the top of the box.
TEST_F(ComboBoxTest, TheListEnds160PixelsBelowTheTopOfTheBox) {
  QTest::mouseClick(combo_, Qt::LeftButton, Qt::NoModifier,
                    QPoint(combo_->width() - 4, combo_->height() / 2));
  QWidget* list = combo_->view()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
  const int top = combo_->mapToGlobal(QPoint(0, 0)).y();
  EXPECT_GT(list->geometry().top(), top);
  EXPECT_EQ(list->geometry().bottom() + 1, top + 160);
  QTest::keyClick(combo_->view(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
}

// In the open list the arrows only move the highlight: Esc closes the list without a pick and
// leaves the window open, Return picks the highlighted item.
TEST_F(ComboBoxTest, TheOpenListPicksOnReturnAndNotOnEsc) {
  QWidget* window = combo_->window();
  for (Qt::Key closing : {Qt::Key_Escape, Qt::Key_Return}) {
    TypeInto("x");
    combo_->showPopup();
    QAbstractItemView* list = combo_->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, closing);
    EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); })) << closing;
    EXPECT_TRUE(window->isVisible()) << closing;
    if (closing == Qt::Key_Escape) {
      EXPECT_EQ(TextOf(controls::kDirectionBox), "x");
      EXPECT_EQ(SelectedIndex(), -1);
    } else {
      EXPECT_EQ(TextOf(controls::kDirectionBox), "跌");
      EXPECT_EQ(SelectedIndex(), 1);
    }
  }
}

TEST_F(ComboBoxTest, ArrowKeysOnTheBoxPickTheNextItem) {
  TypeInto("跌");
  QTest::keyClick(combo_, Qt::Key_Down);
  EXPECT_EQ(SelectedIndex(), 1);
  QTest::keyClick(combo_, Qt::Key_Up);
  EXPECT_EQ(SelectedIndex(), 0);
}

}  // namespace
}  // namespace shell
