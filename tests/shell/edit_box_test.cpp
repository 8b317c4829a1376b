// Edit boxes on a bare parent window: typing, pasting, input methods and the rewrite when a box
// loses the focus, driven by real key, mouse and focus events.
#include "shell/widgets/edit_box.h"
#include "shell/widgets/long_text.h"
#include "shell/widgets/typing_filter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>

#include "tests/support/ink.h"
#include "tests/support/paste_route.h"
#include "tests/support/row_name.h"

namespace shell {
namespace {

QImage Snapshot(QWidget& widget) {
  return widget.grab().toImage();
}

class EditBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(360, 60);
    integer_->setGeometry(10, 10, 80, 32);
    decimal_->setGeometry(100, 10, 80, 32);
    readOnly_->setGeometry(190, 10, 80, 32);
    elsewhere_->setGeometry(280, 10, 70, 32);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    ClickInto(*elsewhere_);  // no box starts with the focus
  }

  EditBox& Box(InputRule rule) {
    switch (rule) {
      case InputRule::Integer:
        return *integer_;
      case InputRule::Decimal:
        return *decimal_;
      case InputRule::ReadOnly:
        return *readOnly_;
    }
    throw std::logic_error("unknown input rule");
  }

  static void ClickInto(QWidget& control) {
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, control.rect().center());
  }
  // Clicks into the box, then types the ASCII text key by key.
  static void Type(EditBox& box, const char* text) {
    ClickInto(box);
    QTest::keyClicks(&box, QString::fromLatin1(text));
  }
  static void PasteInto(EditBox& box, const QString& text) {
    ASSERT_TRUE(testsupport::PasteBy(testsupport::PasteRoute::CtrlV, box, text));
  }
  static void Commit(EditBox& box, const QString& commit) {
    QInputMethodEvent event;
    event.setCommitString(commit);
    QCoreApplication::sendEvent(&box, &event);
  }
  void Leave() { ClickInto(*elsewhere_); }

  static std::string Utf8(const QString& text) { return text.toStdString(); }

  QWidget window_;
  EditBox* integer_ = new EditBox(InputRule::Integer, &window_);
  EditBox* decimal_ = new EditBox(InputRule::Decimal, &window_);
  EditBox* readOnly_ = new EditBox(InputRule::ReadOnly, &window_);
  QPushButton* elsewhere_ = new QPushButton("elsewhere", &window_);
};

// ---- Typing ----

struct TypingCase {
  const char* name;
  InputRule rule;
  const char* typed;
  const char* shown;
};

class TypingTest : public EditBoxTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, KeepsOnlyTheCharactersOfTheRule) {
  EditBox& box = Box(GetParam().rule);
  Type(box, GetParam().typed);
  EXPECT_EQ(Utf8(box.text()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypingTest,
    ::testing::Values(
        TypingCase{"integer_digits_and_minus", InputRule::Integer, "-0123456789", "-0123456789"},
        TypingCase{"integer_drops_dot_letters_blanks", InputRule::Integer, "1.5 e+3x", "153"},
        TypingCase{"integer_any_number_of_minus", InputRule::Integer, "12-3--", "12-3--"},
        TypingCase{"decimal_digits_minus_dot", InputRule::Decimal, "-1.2.3", "-1.2.3"},
        TypingCase{"decimal_drops_letters_blanks_signs", InputRule::Decimal, "1 e+5,0", "150"},
        TypingCase{"read_only_takes_nothing", InputRule::ReadOnly, "12.5", ""}),
    testsupport::RowName<TypingCase>);

TEST_F(EditBoxTest, ControlKeysStillEdit) {
  Type(*integer_, "123");
  QTest::keyClick(integer_, Qt::Key_Backspace);
  QTest::keyClick(integer_, Qt::Key_Home);
  QTest::keyClick(integer_, Qt::Key_Delete);
  EXPECT_EQ(Utf8(integer_->text()), "2");
}

TEST_F(EditBoxTest, DroppedCharacterLeavesTextAndCaretAlone) {
  Type(*decimal_, "12");
  QTest::keyClick(decimal_, Qt::Key_Left);
  QTest::keyClicks(decimal_, "x");
  EXPECT_EQ(Utf8(decimal_->text()), "12");
  EXPECT_EQ(decimal_->cursorPosition(), 1);
}

// ---- Input methods ----

struct CommitCase {
  const char* name;
  InputRule rule;
  const char* commit;
  const char* shown;
};

class CommitTest : public EditBoxTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitTest, FiltersCommittedTextLikeTyping) {
  EditBox& box = Box(GetParam().rule);
  ClickInto(box);
  Commit(box, QString::fromUtf8(GetParam().commit));
  EXPECT_EQ(Utf8(box.text()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    InputMethod, CommitTest,
    ::testing::Values(CommitCase{"integer_full_width_digits_dropped", InputRule::Integer,
                                 "１２3中a.5-", "35-"},
                      CommitCase{"decimal_keeps_dot", InputRule::Decimal, "１２3中a.5-", "3.5-"},
                      CommitCase{"chinese_only_gives_nothing", InputRule::Decimal, "涨停价", ""},
                      CommitCase{"read_only_takes_nothing", InputRule::ReadOnly, "12", ""}),
    testsupport::RowName<CommitCase>);

// An input method sends events that commit nothing, some with every character dropped and some
// empty (Wayland's text input does on focus changes); like a dropped key, they leave a selection.
TEST_F(EditBoxTest, CommitOfNothingTypeableLeavesTheSelection) {
  for (const char* commit : {"", "涨停"}) {
    SCOPED_TRACE(commit);
    Type(*decimal_, "12");
    decimal_->selectAll();
    Commit(*decimal_, QString::fromUtf8(commit));
    EXPECT_EQ(Utf8(decimal_->text()), "12");
    decimal_->clear();
  }
}

// An input method's preedit is filtered too; its attributes must then point into what is left.
struct PreeditCase {
  const char* name;
  const char* preedit;
  QInputMethodEvent::Attribute given;
  int start;  // expected
  int length;
};

class PreeditTest : public ::testing::TestWithParam<PreeditCase> {};

TEST_P(PreeditTest, AttributesFollowTheKeptCharacters) {
  const PreeditCase& c = GetParam();
  const QInputMethodEvent event(QString::fromUtf8(c.preedit), {c.given});
  const QList<QInputMethodEvent::Attribute> moved = TypeableAttributes(InputRule::Decimal, event);
  ASSERT_EQ(moved.size(), 1);
  EXPECT_EQ(moved[0].type, c.given.type);
  EXPECT_EQ(moved[0].start, c.start);
  EXPECT_EQ(moved[0].length, c.length);
}

using Attr = QInputMethodEvent::Attribute;

INSTANTIATE_TEST_SUITE_P(
    InputMethod, PreeditTest,
    ::testing::Values(PreeditCase{"cursor_after_dropped_letters", "1a2b",
                                  Attr(QInputMethodEvent::Cursor, 4, 1), 2, 1},
                      PreeditCase{"cursor_length_is_visibility", "ab",
                                  Attr(QInputMethodEvent::Cursor, 1, 0), 0, 0},
                      PreeditCase{"format_range_shrinks", "1a2b",
                                  Attr(QInputMethodEvent::TextFormat, 1, 3), 1, 1},
                      PreeditCase{"format_range_clamped_to_preedit", "ab1",
                                  Attr(QInputMethodEvent::TextFormat, 0, 10), 0, 1},
                      PreeditCase{"selection_is_in_text_positions", "a1",
                                  Attr(QInputMethodEvent::Selection, 5, 2), 5, 2}),
    testsupport::RowName<PreeditCase>);

TEST(PreeditTextTest, DropsWhatTypingDrops) {
  EXPECT_EQ(TypeableText(InputRule::Integer, QString::fromUtf8("z1中.2１-")).toStdString(), "12-");
}

// ---- Pasting ----

TEST_F(EditBoxTest, CtrlVPastesUnfiltered) {
  PasteInto(*integer_, QString::fromUtf8("abc １２.5"));
  EXPECT_EQ(Utf8(integer_->text()), "abc １２.5");
}

// Test tools often give Ctrl+V the text "v"; the paste must survive dropping that letter.
TEST_F(EditBoxTest, CtrlVWithLetterTextStillPastes) {
  ClickInto(*decimal_);
  QGuiApplication::clipboard()->setText("x1");
  QTest::keyClick(decimal_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Utf8(decimal_->text()), "x1");
}

// ---- Every way of pasting ----

// Each enters the text as Ctrl+V does: the same text, a long one whole in the long-text mode (no
// echo, and no undo step per character, which made a 10 MB paste from the menu take seconds and
// hundreds of megabytes), the box being edited, and the same rewrite when it is left.
using testsupport::PasteRoute;
using testsupport::PasteRouteName;

struct Pasted {
  const char* name;
  const char* head;
  int zeros;  // put before head, to make the text long
  const char* rewritten;

  QString Text() const { return QString(zeros, u'0') + QString::fromLatin1(head); }
  bool IsLong() const { return Text().size() > kLongText; }
};

constexpr Pasted kShort{"short", "-007", 0, "-7"};
constexpr Pasted kLong{"long", "12", kLongText, "12"};

class PasteRouteTest : public EditBoxTest,
                       public ::testing::WithParamInterface<std::tuple<PasteRouteName, Pasted>> {};

TEST_P(PasteRouteTest, EntersTheTextAsCtrlVDoes) {
  const auto& [route, pasted] = GetParam();
  if (!testsupport::Offers(route.route)) {
    GTEST_SKIP() << "no X selection on this platform; the X11 run of these rows has one";
  }
  const QString text = pasted.Text();
  ASSERT_TRUE(testsupport::PasteBy(route.route, *integer_, text));
  EXPECT_TRUE(integer_->text() == text)
      << "the box holds " << integer_->text().size() << " characters of " << text.size();
  EXPECT_EQ(integer_->echoMode() == QLineEdit::NoEcho, pasted.IsLong());
  EXPECT_EQ(integer_->isUndoAvailable(), !pasted.IsLong()) << "a long text goes in whole";
  EXPECT_TRUE(integer_->hasFocus()) << "the box is not being edited";
  QTest::keyClick(window_.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Utf8(integer_->text()), "") << "the paste is one undo step";
  const QKeyCombination redo = QKeySequence::keyBindings(QKeySequence::Redo).value(0)[0];
  QTest::keyClick(window_.windowHandle(), redo.key(), redo.keyboardModifiers());
  EXPECT_TRUE(integer_->text() == text) << "and one redo step";
  Leave();
  EXPECT_EQ(Utf8(integer_->text()), pasted.rewritten);
}

INSTANTIATE_TEST_SUITE_P(Routes, PasteRouteTest,
                         ::testing::Combine(::testing::ValuesIn(testsupport::kPasteRoutes),
                                            ::testing::Values(kShort, kLong)),
                         [](const auto& row) {
                           return std::string(std::get<0>(row.param).name) + "_" +
                                  std::get<1>(row.param).name;
                         });

// A drop is a paste: unfiltered, and the box takes the focus, so that leaving it rewrites it to
// what the calculation reads. The box the user was in is left.
TEST_F(EditBoxTest, DroppedTextIsPastedAndRewrittenOnLeaving) {
  Type(*decimal_, "1.50");
  ASSERT_TRUE(testsupport::Drop(*integer_, QStringLiteral("x=31 y=32")));
  EXPECT_EQ(Utf8(decimal_->text()), "1.5");
  EXPECT_EQ(Utf8(integer_->text()), "x=31 y=32");
  EXPECT_TRUE(integer_->hasFocus());
  Leave();
  EXPECT_EQ(Utf8(integer_->text()), "");
}

TEST_F(EditBoxTest, ReadOnlyBoxRefusesEveryPaste) {
  readOnly_->setText("12.1");
  EXPECT_FALSE(testsupport::Drop(*readOnly_, QStringLiteral("9")));
  ClickInto(*readOnly_);
  QGuiApplication::clipboard()->setText(QStringLiteral("9"));
  QTest::keyClick(readOnly_, Qt::Key_Insert, Qt::ShiftModifier);
  Commit(*readOnly_, QStringLiteral("9"));
  QMenu* menu = testsupport::OpenContextMenu(*readOnly_);
  ASSERT_NE(menu, nullptr);
  const QAction* paste = testsupport::MenuAction(*menu, QStringLiteral("&Paste"));
  EXPECT_TRUE(paste == nullptr || !paste->isEnabled());
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_EQ(Utf8(readOnly_->text()), "12.1");
}

// A long text, which the line edit will not copy, is copied and cut from the menu as by the keys.
TEST_F(EditBoxTest, MenuCopiesAndCutsALongText) {
  const QString digits = QString(kLongText, u'1') + QStringLiteral("2");
  PasteInto(*decimal_, digits);
  QTest::keyClick(decimal_, Qt::Key_A, Qt::ControlModifier);
  for (const char* caption : {"&Copy", "Cu&t"}) {
    QGuiApplication::clipboard()->clear();
    QMenu* menu = testsupport::OpenContextMenu(*decimal_);
    ASSERT_NE(menu, nullptr);
    QAction* action = testsupport::MenuAction(*menu, QString::fromLatin1(caption));
    ASSERT_NE(action, nullptr) << caption;
    ASSERT_TRUE(action->isEnabled()) << caption;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == digits) << caption;
  }
  EXPECT_EQ(Utf8(decimal_->text()), "");
}

// ---- Double click ----

// A double click selects the whole number around the click, as words broken only at blanks:
// sign, grouping commas and a non-number's marks included, in every kind of box.
struct DoubleClickCase {
  const char* name;
  InputRule rule;
  const char* text;
  int clicked;  // the character clicked on
  const char* selected;
};

class DoubleClickTest : public EditBoxTest,
                        public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, SelectsTheRunOfNonBlanks) {
  const DoubleClickCase& c = GetParam();
  EditBox& box = Box(c.rule);
  box.setText(QString::fromUtf8(c.text));
  const auto caretX = [&box](int position) {
    box.setCursorPosition(position);
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
  };
  const qreal middle = (caretX(c.clicked) + caretX(c.clicked + 1)) / 2;
  QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier,
                     QPoint(qRound(middle), box.rect().center().y()));
  EXPECT_EQ(Utf8(box.selectedText()), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DoubleClickTest,
    ::testing::Values(
        DoubleClickCase{"minus_sign_kept", InputRule::Decimal, "-10", 1, "-10"},
        DoubleClickCase{"on_the_sign", InputRule::Integer, "-10", 0, "-10"},
        DoubleClickCase{"grouped_digits", InputRule::ReadOnly, "1,234,567", 3, "1,234,567"},
        DoubleClickCase{"on_a_comma", InputRule::ReadOnly, "1,234,567", 5, "1,234,567"},
        DoubleClickCase{"not_a_number", InputRule::ReadOnly, "-1.#IND", 4, "-1.#IND"},
        DoubleClickCase{"blanks_part_numbers", InputRule::Decimal, "12 -3.4", 4, "-3.4"}),
    testsupport::RowName<DoubleClickCase>);

// ---- Read-only boxes ----

TEST_F(EditBoxTest, ReadOnlyBoxRefusesEditingButCopies) {
  readOnly_->setText("12.1");
  ClickInto(*readOnly_);
  QGuiApplication::clipboard()->setText("9");
  QTest::sendKeyEvent(QTest::Click, readOnly_, Qt::Key_V, QStringLiteral("\x16"),
                      Qt::ControlModifier);
  QTest::keyClick(readOnly_, Qt::Key_Backspace);
  QTest::keyClick(readOnly_, Qt::Key_Delete);
  EXPECT_EQ(Utf8(readOnly_->text()), "12.1");

  QTest::sendKeyEvent(QTest::Click, readOnly_, Qt::Key_A, QStringLiteral("\x01"),
                      Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Click, readOnly_, Qt::Key_C, QStringLiteral("\x03"),
                      Qt::ControlModifier);
  EXPECT_EQ(Utf8(QGuiApplication::clipboard()->text()), "12.1");
}

TEST_F(EditBoxTest, ReadOnlyBoxIsNotRewritten) {
  readOnly_->setText("0");
  ClickInto(*readOnly_);
  Leave();
  EXPECT_EQ(Utf8(readOnly_->text()), "0");
}

// ---- Focus-loss rewrite ----

// The rules themselves are numtext's (tests/numtext/rewrite_test.cpp); here, that a text typed or
// pasted into a box goes through its box's rule when the box is left: the same "12.5" is 12 in
// an integer box. The other ways in and out follow below and under "Every way of pasting".
enum class Entry { Typed, Pasted };

struct RewriteCase {
  const char* name;
  InputRule rule;
  Entry entry;
  const char* entered;
  const char* rewritten;
};

class RewriteTest : public EditBoxTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(RewriteTest, RewritesWhenFocusLeaves) {
  EditBox& box = Box(GetParam().rule);
  if (GetParam().entry == Entry::Typed) {
    Type(box, GetParam().entered);
  } else {
    PasteInto(box, QString::fromUtf8(GetParam().entered));
  }
  ASSERT_EQ(Utf8(box.text()), GetParam().entered) << "the text did not get into the box";
  Leave();
  EXPECT_EQ(Utf8(box.text()), GetParam().rewritten);
}

constexpr auto kInt = InputRule::Integer;
constexpr auto kDec = InputRule::Decimal;

INSTANTIATE_TEST_SUITE_P(
    Rules, RewriteTest,
    ::testing::Values(RewriteCase{"integer_typed", kInt, Entry::Typed, "007", "7"},
                      RewriteCase{"integer_pasted", kInt, Entry::Pasted, "12.5", "12"},
                      RewriteCase{"decimal_typed", kDec, Entry::Typed, "1.50", "1.5"},
                      RewriteCase{"decimal_pasted", kDec, Entry::Pasted, "12.5元", "12.5"}),
    testsupport::RowName<RewriteCase>);

// Each way of losing the focus runs the rewrite.
TEST_F(EditBoxTest, RewritesWhenTabbingAway) {
  Type(*integer_, "007");
  QTest::keyClick(integer_, Qt::Key_Tab);
  ASSERT_FALSE(integer_->hasFocus());
  EXPECT_EQ(Utf8(integer_->text()), "7");
}

TEST_F(EditBoxTest, RewritesWhenTheWindowLosesActivation) {
  Type(*decimal_, "1.50");
  QWidget other;
  other.setGeometry(0, 200, 100, 50);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(Utf8(decimal_->text()), "1.5");
}

TEST_F(EditBoxTest, RewritesEveryTimeTheBoxIsLeft) {
  Type(*integer_, "007");
  Leave();
  ClickInto(*integer_);
  QTest::keyClick(integer_, Qt::Key_End);  // where a click at the centre of "7" lands is the font's
  QTest::keyClicks(integer_, QStringLiteral("0"));
  Leave();
  EXPECT_EQ(Utf8(integer_->text()), "70");
  integer_->setText("070");
  ClickInto(*integer_);
  Leave();
  EXPECT_EQ(Utf8(integer_->text()), "70");
}

TEST_F(EditBoxTest, WrittenTextStaysUntilTheUserLeavesTheBox) {
  integer_->setText("12.5");
  decimal_->setText("abc");
  ClickInto(*decimal_);  // leaves nothing: the integer box never had the focus
  EXPECT_EQ(Utf8(integer_->text()), "12.5");
  EXPECT_EQ(Utf8(decimal_->text()), "abc");
  ClickInto(*integer_);
  EXPECT_EQ(Utf8(decimal_->text()), "");
  Leave();
  EXPECT_EQ(Utf8(integer_->text()), "12");
}

struct CaretCase {
  const char* name;
  const char* entered;
  int selectionFrom;  // the anchor, where the user began to select
  int caret;          // where the caret ends the selection
  const char* rewritten;
  int caretAfter;
};

class CaretTest : public EditBoxTest, public ::testing::WithParamInterface<CaretCase> {};

// The focus leaves through the window losing activation, the one way in which the line edit
// keeps its selection up to the focus-out.
TEST_P(CaretTest, RewriteMovesCaretToWhereTheSelectionBegan) {
  const CaretCase& c = GetParam();
  Type(*decimal_, c.entered);
  decimal_->setSelection(c.selectionFrom, c.caret - c.selectionFrom);
  QWidget other;
  other.setGeometry(0, 200, 100, 50);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(Utf8(decimal_->text()), c.rewritten);
  EXPECT_EQ(decimal_->cursorPosition(), c.caretAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, CaretTest,
    ::testing::Values(CaretCase{"no_selection_caret_kept", "01.5", 1, 1, "1.5", 1},
                      CaretCase{"no_selection_caret_past_end_clamped", "1.50", 4, 4, "1.5", 3},
                      CaretCase{"selected_forward_goes_to_start", "1.50", 2, 4, "1.5", 2},
                      CaretCase{"selected_backward_goes_to_start", "1.50", 4, 1, "1.5", 1}),
    testsupport::RowName<CaretCase>);

// Through the window losing activation, where the box keeps its caret.
TEST_F(EditBoxTest, UnchangedTextKeepsCaretAndUndo) {
  Type(*decimal_, "1.5");
  decimal_->setCursorPosition(1);
  QWidget other;
  other.setGeometry(0, 200, 100, 50);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(decimal_->cursorPosition(), 1);
  EXPECT_TRUE(decimal_->isUndoAvailable());
}

// The box's own context menu takes the focus only while it is open: the box is still being
// edited, so its text is not rewritten under the menu, and a paste from the menu lands in the text
// as typed.
using ContextMenuTest = EditBoxTest;

TEST_F(ContextMenuTest, OpeningTheMenuLeavesTheTextAsTyped) {
  Type(*integer_, "007");
  QMenu* menu = testsupport::OpenContextMenu(*integer_);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Utf8(integer_->text()), "007");

  QTest::keyClick(menu, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  EXPECT_EQ(Utf8(integer_->text()), "007");
  EXPECT_TRUE(integer_->hasFocus());

  Leave();
  EXPECT_EQ(Utf8(integer_->text()), "7");
}

TEST_F(ContextMenuTest, PasteFromTheMenuGoesIntoTheTextAsTyped) {
  Type(*decimal_, "1.");
  QGuiApplication::clipboard()->setText("5");
  QMenu* menu = testsupport::OpenContextMenu(*decimal_);
  ASSERT_NE(menu, nullptr);
  QAction* paste = testsupport::MenuAction(*menu, QStringLiteral("&Paste"));
  ASSERT_NE(paste, nullptr);

  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
  EXPECT_EQ(Utf8(decimal_->text()), "1.5");

  QTest::keyClicks(decimal_, "0");
  Leave();
  EXPECT_EQ(Utf8(decimal_->text()), "1.5");
}

// ---- No length limit, and no stall on a huge paste ----

TEST_F(EditBoxTest, TenMegabytePasteIsAcceptedAndRewritten) {
  const qsizetype size = 10 * 1024 * 1024;
  PasteInto(*integer_, QString(size, u'9'));
  EXPECT_EQ(integer_->text().size(), size);
  EXPECT_EQ(integer_->cursorPosition(), size);
  Leave();
  EXPECT_EQ(Utf8(integer_->text()), "2147483647");
}

// A long text is drawn by the box itself; it must still show, copy, cut and take keys.
TEST_F(EditBoxTest, LongTextShowsCopiesAndEditsLikeAShortOne) {
  const QString digits = QString(kLongText, u'1') + QStringLiteral("23");
  PasteInto(*decimal_, digits);
  ASSERT_EQ(decimal_->text(), digits);
  EXPECT_FALSE(decimal_->grab().isNull());

  QTest::keyClick(decimal_, Qt::Key_Backspace);
  QTest::keyClicks(decimal_, QStringLiteral("4."));
  EXPECT_TRUE(decimal_->text().endsWith(QStringLiteral("124.")));

  QTest::keyClick(decimal_, Qt::Key_A, Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Click, decimal_, Qt::Key_C, QStringLiteral("\x03"),
                      Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), decimal_->text());

  QTest::sendKeyEvent(QTest::Click, decimal_, Qt::Key_X, QStringLiteral("\x18"),
                      Qt::ControlModifier);
  EXPECT_EQ(decimal_->text(), QString());
  EXPECT_EQ(QGuiApplication::clipboard()->text().size(), digits.size() + 1);
  QTest::keyClicks(decimal_, QStringLiteral("5"));
  EXPECT_EQ(decimal_->text(), QStringLiteral("5"));
}

// Pasting into the middle of a long text keeps both sides and puts the caret after the paste.
TEST_F(EditBoxTest, LongPasteReplacesTheSelection) {
  PasteInto(*decimal_, QString(kLongText, u'7'));
  decimal_->setSelection(1, kLongText - 2);
  QGuiApplication::clipboard()->setText(QString(kLongText, u'8'));
  QTest::sendKeyEvent(QTest::Click, decimal_, Qt::Key_V, QStringLiteral("\x16"),
                      Qt::ControlModifier);
  EXPECT_EQ(decimal_->text(), QStringLiteral("7") + QString(kLongText, u'8') + QStringLiteral("7"));
  EXPECT_EQ(decimal_->cursorPosition(), kLongText + 1);
}

// Pasting a short text over a long one replaces it whole too, as does a long paste.
TEST_F(EditBoxTest, ShortPasteOverALongTextGoesInWhole) {
  PasteInto(*decimal_, QString(kLongText + 1, u'7'));
  QTest::keyClick(decimal_, Qt::Key_A, Qt::ControlModifier);
  QGuiApplication::clipboard()->setText(QStringLiteral("5"));
  QTest::sendKeyEvent(QTest::Click, decimal_, Qt::Key_V, QStringLiteral("\x16"),
                      Qt::ControlModifier);
  EXPECT_EQ(Utf8(decimal_->text()), "5");
  EXPECT_EQ(decimal_->echoMode(), QLineEdit::Normal);
  EXPECT_FALSE(decimal_->isUndoAvailable()) << "an undo step per character removed";
}

// Keys that replace a selected long text replace it whole, without an undo step per character
// removed (3 s for Backspace over 10 MB).
struct ReplaceCase {
  const char* name;
  Qt::Key key;
  const char* text;  // the key's text
  const char* left;
};

class LongSelectionKeyTest : public EditBoxTest,
                             public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(LongSelectionKeyTest, ReplacesTheTextWhole) {
  PasteInto(*decimal_, QString(kLongText + 1, u'7'));
  QTest::keyClick(decimal_, Qt::Key_A, Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Click, decimal_, GetParam().key, QString::fromLatin1(GetParam().text),
                      Qt::NoModifier);
  EXPECT_EQ(Utf8(decimal_->text()), GetParam().left);
  EXPECT_FALSE(decimal_->isUndoAvailable()) << "an undo step per character removed";
}

INSTANTIATE_TEST_SUITE_P(Keys, LongSelectionKeyTest,
                         ::testing::Values(ReplaceCase{"backspace", Qt::Key_Backspace, "\b", ""},
                                           ReplaceCase{"delete", Qt::Key_Delete, "\x7f", ""},
                                           ReplaceCase{"digit", Qt::Key_5, "5", "5"}),
                         testsupport::RowName<ReplaceCase>);

// ---- A long text edits as a short one ----

// A user's actions in the window, word by word: "paste" pastes the number with Ctrl+V; digits are
// typed; "redo" and "other_redo" are the first and last of the platform's redo keys (Ctrl+Y and
// Ctrl+Shift+Z, where it has both); the other words name keys ("shift_left" is Shift+Left) or,
// "menu_undo" and "menu_redo", the box's menu entries.
class LongTextTest : public EditBoxTest {
 protected:
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_.windowHandle(), key, modifiers);
  }

  void PickFromMenu(EditBox& box, const char* caption) {
    QMenu* menu = testsupport::OpenContextMenu(box);
    ASSERT_NE(menu, nullptr);
    QAction* action = testsupport::MenuAction(*menu, QString::fromLatin1(caption));
    ASSERT_NE(action, nullptr) << caption;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
  }

  void Play(EditBox& box, const QString& number, const char* actions) {
    struct Named {
      const char* word;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    };
    static constexpr Named kKeys[] = {
        {"end", Qt::Key_End, Qt::NoModifier},
        {"home", Qt::Key_Home, Qt::NoModifier},
        {"left", Qt::Key_Left, Qt::NoModifier},
        {"right", Qt::Key_Right, Qt::NoModifier},
        {"shift_left", Qt::Key_Left, Qt::ShiftModifier},
        {"shift_right", Qt::Key_Right, Qt::ShiftModifier},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"delete", Qt::Key_Delete, Qt::NoModifier},
        {"ctrl_left", Qt::Key_Left, Qt::ControlModifier},
        {"ctrl_right", Qt::Key_Right, Qt::ControlModifier},
        {"ctrl_delete", Qt::Key_Delete, Qt::ControlModifier},
        {"select_all", Qt::Key_A, Qt::ControlModifier},
        {"cut", Qt::Key_X, Qt::ControlModifier},
        {"undo", Qt::Key_Z, Qt::ControlModifier},
    };
    if (!box.hasFocus()) {
      ClickInto(box);
    }
    std::istringstream words(actions);
    for (std::string word; words >> word;) {
      const auto* named = std::find_if(std::begin(kKeys), std::end(kKeys),
                                       [&word](const Named& k) { return word == k.word; });
      if (word == "paste") {
        QGuiApplication::clipboard()->setText(number);
        Key(Qt::Key_V, Qt::ControlModifier);
      } else if (word == "redo" || word == "other_redo") {
        const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
        ASSERT_FALSE(keys.isEmpty());
        const QKeyCombination redo = (word == "redo" ? keys.first() : keys.last())[0];
        Key(redo.key(), redo.keyboardModifiers());
      } else if (word == "menu_undo" || word == "menu_redo") {
        PickFromMenu(box, word == "menu_undo" ? "&Undo" : "&Redo");
      } else if (named != std::end(kKeys)) {
        Key(named->key, named->modifiers);
      } else {
        for (const char digit : word) {
          QTest::keyClick(window_.windowHandle(), digit);
        }
      }
    }
  }
};

// The same actions on a short and on a 12,000-character number (all fives) end alike. `shown` is
// the box afterwards: "N" the number's fives but for those written out, each "x" a five gone, "|"
// the caret and "[...]" the selection.
struct LongEditCase {
  const char* name;
  InputRule rule;
  const char* actions;
  const char* shown;
};

struct Shown {
  QString text;
  int caret = 0;
  QString selected;
};

Shown Expected(const char* pattern, qsizetype numberLength) {
  const std::string written(pattern);
  const auto count = [&written](char c) { return std::count(written.begin(), written.end(), c); };
  Shown shown;
  int selectionFrom = -1;
  for (const char c : written) {
    if (c == 'N') {
      shown.text += QString(numberLength - count('5') - count('x'), u'5');
    } else if (c == '|') {
      shown.caret = static_cast<int>(shown.text.size());
    } else if (c == '[') {
      selectionFrom = static_cast<int>(shown.text.size());
    } else if (c == ']') {
      shown.selected = shown.text.mid(selectionFrom);
    } else if (c != 'x') {
      shown.text += QChar::fromLatin1(c);
    }
  }
  return shown;
}

// What differs between two texts, briefly: 12,000 characters would drown the message.
std::string Difference(const QString& text, const QString& expected) {
  qsizetype at = 0;
  while (at < std::min(text.size(), expected.size()) && text[at] == expected[at]) {
    ++at;
  }
  return "length " + std::to_string(text.size()) + " for " + std::to_string(expected.size()) +
         ", first difference at " + std::to_string(at) + ": \"" + text.mid(at, 12).toStdString() +
         "\" for \"" + expected.mid(at, 12).toStdString() + "\"";
}

class LongEditTest : public LongTextTest,
                     public ::testing::WithParamInterface<std::tuple<LongEditCase, qsizetype>> {};

TEST_P(LongEditTest, EndsAsOnAShortNumber) {
  const auto& [c, length] = GetParam();
  EditBox& box = Box(c.rule);
  Play(box, QString(length, u'5'), c.actions);
  const Shown expected = Expected(c.shown, length);
  EXPECT_TRUE(box.text() == expected.text) << Difference(box.text(), expected.text);
  EXPECT_EQ(box.cursorPosition(), expected.caret);
  EXPECT_TRUE(box.selectedText() == expected.selected)
      << "selected " << box.selectedText().size() << " characters for " << expected.selected.size();
}

constexpr qsizetype kShortNumber = 4;
constexpr qsizetype kLongNumber = 12000;

INSTANTIATE_TEST_SUITE_P(
    Editing, LongEditTest,
    ::testing::Combine(
        ::testing::Values(
            LongEditCase{"undo_takes_back_the_typed_digit", kInt, "paste end 7 undo", "N|"},
            LongEditCase{"undo_again_takes_back_the_paste", kDec, "paste end 7 undo undo", "|"},
            LongEditCase{"undo_from_the_menu", kInt, "paste end 7 menu_undo", "N|"},
            LongEditCase{"paste_over_a_selection_undone", kInt, "7 select_all paste undo", "[7]|"},
            LongEditCase{"typed_run_is_one_step", kDec, "paste 78 undo", "N|"},
            LongEditCase{"backspace_run_is_one_step", kInt, "paste 78 backspace backspace undo",
                         "N78|"},
            LongEditCase{"delete_run_is_one_step", kDec, "paste home delete delete undo", "|N"},
            LongEditCase{"moving_parts_typing", kInt, "paste 7 left 8 undo", "N|7"},
            LongEditCase{"key_over_a_selection_undone", kDec, "paste select_all 7 undo", "[N]|"},
            LongEditCase{"cut_undone", kInt, "paste select_all cut undo", "[N]|"},
            LongEditCase{"redo", kDec, "paste 7 undo undo redo redo", "N7|"},
            LongEditCase{"redo_with_the_other_key", kInt, "paste 7 undo other_redo", "N7|"},
            LongEditCase{"redo_from_the_menu", kDec, "paste 7 menu_undo menu_redo", "N7|"},
            LongEditCase{"typing_ends_the_redo", kInt, "paste 7 undo 8 redo", "N8|"},
            LongEditCase{"shift_arrows_selection_undone", kInt,
                         "paste home shift_right shift_right 7 undo", "[55]|N"},
            LongEditCase{"right_arrows_from_home", kDec, "paste home right right 7", "557|N"},
            LongEditCase{"left_arrow_from_end", kInt, "paste end left 7", "N7|5"},
            LongEditCase{"shift_arrows_select", kDec, "paste shift_left shift_left 7", "Nxx7|"},
            LongEditCase{"arrow_drops_the_selection", kDec, "paste select_all right 7", "N7|"},
            LongEditCase{"word_keys_move_by_numbers", kInt,
                         "paste 8 home ctrl_right 7 ctrl_left ctrl_left 6", "6|N87"},
            LongEditCase{"ctrl_delete_erases_the_number", kDec, "paste 8 home ctrl_delete 1",
                         "1|"}),
        ::testing::Values(kShortNumber, kLongNumber)),
    [](const auto& row) {
      return std::string(std::get<0>(row.param).name) +
             (std::get<1>(row.param) > kLongText ? "_long" : "_short");
    });

// An arrow over a selection goes where the line edit of a short text takes it, which depends on
// the platform: to the selection's side, or a step from the caret with Windows keys.
TEST_F(LongTextTest, ArrowOverASelectionGoesAsInAShortText) {
  // Where the digit typed after the arrow lands: at the start, or so far from the end.
  const auto typedAt = [this](EditBox& box, qsizetype length) {
    Play(box, QString(length, u'5'), "paste select_all left 7");
    const qsizetype at = box.text().indexOf(u'7');
    return at == 0 ? 0 : box.text().size() - at;
  };
  const qsizetype inShort = typedAt(*integer_, kShortNumber);
  EXPECT_EQ(typedAt(*decimal_, kLongNumber), inShort);
}

// The menu offers 撤消 and 重做 exactly when there is something to undo and to redo.
class UndoMenuTest : public LongTextTest, public ::testing::WithParamInterface<qsizetype> {
 protected:
  // Whether the menu's entries are enabled, then closes it.
  std::pair<bool, bool> Offered(EditBox& box) {
    QMenu* menu = testsupport::OpenContextMenu(box);
    if (menu == nullptr) {
      ADD_FAILURE() << "no menu";
      return {};
    }
    const QAction* undo = testsupport::MenuAction(*menu, QStringLiteral("&Undo"));
    const QAction* redo = testsupport::MenuAction(*menu, QStringLiteral("&Redo"));
    const std::pair<bool, bool> offered{undo != nullptr && undo->isEnabled(),
                                        redo != nullptr && redo->isEnabled()};
    QTest::keyClick(menu, Qt::Key_Escape);
    return offered;
  }
};

TEST_P(UndoMenuTest, OffersUndoAndRedoWhenThereIsSomething) {
  using Offer = std::pair<bool, bool>;
  ClickInto(*integer_);
  EXPECT_EQ(Offered(*integer_), Offer(false, false)) << "nothing done";
  Play(*integer_, QString(GetParam(), u'5'), "paste 7");
  EXPECT_EQ(Offered(*integer_), Offer(true, false)) << "typed";
  Play(*integer_, {}, "undo");
  EXPECT_EQ(Offered(*integer_), Offer(true, true)) << "one of two undone";
  Play(*integer_, {}, "undo");
  EXPECT_EQ(Offered(*integer_), Offer(false, true)) << "all undone";
  integer_->WriteText(QStringLiteral("12"));
  EXPECT_EQ(Offered(*integer_), Offer(false, false)) << "written by an operation";
}

INSTANTIATE_TEST_SUITE_P(Lengths, UndoMenuTest, ::testing::Values(kShortNumber, kLongNumber),
                         [](const auto& row) { return row.param > kLongText ? "long" : "short"; });

// A click puts the caret where the user sees it: a digit typed after it shows under the click, and
// a shift click selects from there; a drop lands where dropped. `at` is the place across the box;
// `scrolled` first takes the caret to the end, so the text shows its last digits.
enum class Mark { Typed, ShiftClicked, Dropped };

struct ClickCase {
  const char* name;
  InputRule rule;
  double at;
  bool scrolled;
  Mark mark;
};

class LongTextClickTest : public LongTextTest, public ::testing::WithParamInterface<ClickCase> {
 protected:
  void ClickAt(EditBox& box, int x, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, modifiers,
                      box.mapTo(&window_, QPoint(x, box.height() / 2)));
  }

  // A digit dragged from elsewhere and dropped at `x`.
  static void DropAt(EditBox& box, int x) {
    QMimeData data;
    data.setText(QStringLiteral("7"));
    const QPoint at(x, box.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
  }
};

TEST_P(LongTextClickTest, PutsTheCaretWhereClicked) {
  const ClickCase& c = GetParam();
  EditBox& box = Box(c.rule);
  box.WriteText(QString(kLongNumber, u'5'));
  const int x = qRound(box.width() * c.at);
  if (c.scrolled) {
    ClickInto(box);
    Key(Qt::Key_End);
  }
  QImage shown;
  QImage marked;
  if (c.mark == Mark::ShiftClicked) {
    // What the shift click selects shows highlighted from the first click on.
    ClickAt(box, x);
    shown = Snapshot(box);
    Key(Qt::Key_Right);
    ClickAt(box, x + 20, Qt::ShiftModifier);
    ASSERT_TRUE(box.hasSelectedText());
    marked = Snapshot(box);
  } else {
    if (c.mark == Mark::Typed) {
      ClickAt(box, x);
      Key(Qt::Key_7);
    } else {
      DropAt(box, x);
    }
    marked = Snapshot(box);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_5);
    shown = Snapshot(box);
    ASSERT_EQ(box.text().count(u'7'), 0);
  }
  const QRect ink = testsupport::InkBounds(marked, shown);
  const int digit = QFontMetrics(box.font()).horizontalAdvance(u'5');
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(std::abs(ink.left() - x), digit + 1)
      << "marked from " << ink.left() << ", clicked at " << x;
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, LongTextClickTest,
    ::testing::Values(ClickCase{"integer_middle", kInt, 0.5, false, Mark::Typed},
                      ClickCase{"decimal_near_the_end", kDec, 0.8, false, Mark::Typed},
                      ClickCase{"decimal_scrolled", kDec, 0.3, true, Mark::Typed},
                      ClickCase{"integer_scrolled", kInt, 0.6, true, Mark::Typed},
                      ClickCase{"integer_shift_click", kInt, 0.2, false, Mark::ShiftClicked},
                      ClickCase{"read_only_shift_click", InputRule::ReadOnly, 0.3, false,
                                Mark::ShiftClicked},
                      ClickCase{"decimal_drop", kDec, 0.6, false, Mark::Dropped},
                      ClickCase{"integer_drop_scrolled", kInt, 0.4, true, Mark::Dropped}),
    testsupport::RowName<ClickCase>);

// A double click selects the number under it, as in a short text, and a third click everything.
TEST_F(LongTextTest, DoubleClickSelectsTheNumberUnderIt) {
  for (const InputRule rule : {kInt, kDec, InputRule::ReadOnly}) {
    EditBox& box = Box(rule);
    const QString tail(kLongNumber, u'5');
    box.WriteText(QStringLiteral("12    ") + tail);
    const QImage blank = Snapshot(box);
    box.WriteText(QStringLiteral("12 34 ") + tail);
    const QRect number = testsupport::InkBounds(Snapshot(box), blank);
    ASSERT_FALSE(number.isEmpty());
    const QPoint at = box.mapTo(&window_, number.center());
    QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(Utf8(box.selectedText()), "34") << static_cast<int>(rule);
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(box.selectedText().size(), box.text().size()) << static_cast<int>(rule);
    Leave();
  }
}

// A result box holding a long text copies it, as a short one.
TEST_F(LongTextTest, ReadOnlyBoxCopiesALongText) {
  const QString digits = QString(kLongNumber, u'1') + QStringLiteral("2");
  readOnly_->WriteText(digits);
  ClickInto(*readOnly_);
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text() == digits);
}

// ---- Look ----

TEST_F(EditBoxTest, SelectionIsHiddenWhileTheWindowIsInactive) {
  Type(*decimal_, "123");
  Leave();
  const QImage unselected = Snapshot(*decimal_);
  ClickInto(*decimal_);
  decimal_->selectAll();
  ASSERT_NE(Snapshot(*decimal_), unselected) << "the selection is not shown while focused";

  QWidget other;
  other.setGeometry(0, 200, 100, 50);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(Snapshot(*decimal_), unselected);
}

}  // namespace
}  // namespace shell
