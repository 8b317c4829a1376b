#include "shell/widgets/edit_box.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleHints>
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/rewrite.h"
#include "shell/widgets/context_menu.h"
#include "shell/widgets/long_text.h"
#include "shell/widgets/quiet_selection.h"
#include "shell/widgets/typing_filter.h"

namespace shell {
namespace {

// Room for the drawn border inside the box.
constexpr int kBorderWidth = 2;

// Black on white in every state; while the window is inactive the box has no focus, so the
// selection it keeps is drawn as plain text.
QPalette BoxPalette(QPalette palette) {
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
  return palette;
}

// A popup menu (the box's own context menu, or a result's) holds the focus only while it is open
// and then hands it back: the user has not left the box.
bool IsPopupOpening(const QFocusEvent& event) {
  return event.reason() == Qt::PopupFocusReason && QApplication::activePopupWidget() != nullptr;
}

// The action of the line edit's menu that runs one of its slots, now disconnected from it; or null.
// Its text is translated and it has no name, but it is connected to the slot: by signature in some
// Qt versions, by pointer to member in others.
template <class Slot>
QAction* TakeAction(const QMenu& menu, const QLineEdit& box, const char* signature, Slot slot) {
  for (QAction* action : menu.actions()) {
    if (QObject::disconnect(action, SIGNAL(triggered()), &box, signature) ||
        QObject::disconnect(action, &QAction::triggered, &box, slot)) {
      return action;
    }
  }
  return nullptr;
}

// What a key puts in place of a selected long text, for the line edit would record an undo step
// for each character it removes: nothing for Backspace and Delete, the typeable characters of a
// plain key; none when the key does not replace the selection.
std::optional<QString> SelectionReplacement(const QKeyEvent& event, const QString& typeable) {
  if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != 0) {
    return std::nullopt;
  }
  if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) {
    return QString();
  }
  const bool printable =
      std::all_of(typeable.begin(), typeable.end(), [](QChar c) { return c.unicode() >= u' '; });
  if (typeable.isEmpty() || !printable) {
    return std::nullopt;
  }
  return typeable;
}

// The characters that `text` and `other` share at their starts, at most `limit`.
qsizetype CommonHead(const QString& text, const QString& other, qsizetype limit) {
  const QChar* begin = text.constData();
  return std::mismatch(begin, begin + limit, other.constData()).first - begin;
}

// The characters that `text` and `other` share at their ends, at most `limit`.
qsizetype CommonTail(const QString& text, const QString& other, qsizetype limit) {
  qsizetype shared = 0;
  while (shared < limit && text[text.size() - 1 - shared] == other[other.size() - 1 - shared]) {
    ++shared;
  }
  return shared;
}

// The same text without comparing it: the box's text is shared with the copy taken after each edit
// until the line edit changes it, and comparing two 10 MB texts on every change would cost.
bool SameText(const QString& text, const QString& other) {
  return text.size() == other.size() && (text.isEmpty() || text.constData() == other.constData());
}

// Whether an arrow ends a selection at the arrow's side of it, or steps from the caret, as the line
// edit does with Windows keys. The platform decides; the line edit is asked once.
bool ArrowEndsSelectionAtItsSide() {
  static const bool kToSide = [] {
    QLineEdit probe(QStringLiteral("12"));
    probe.selectAll();
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(&probe, &left);
    return probe.cursorPosition() == 0;
  }();
  return kToSide;
}

// The start of the next number, or of this or the previous one: numbers are parted by blanks.
int WordFrom(const QString& text, int position, bool forward) {
  const int size = static_cast<int>(text.size());
  if (forward) {
    while (position < size && !text[position].isSpace()) {
      ++position;
    }
    while (position < size && text[position].isSpace()) {
      ++position;
    }
    return position;
  }
  while (position > 0 && text[position - 1].isSpace()) {
    --position;
  }
  while (position > 0 && !text[position - 1].isSpace()) {
    --position;
  }
  return position;
}

// The next or previous caret position, over a surrogate pair whole.
int StepFrom(const QString& text, int position, bool forward) {
  const int size = static_cast<int>(text.size());
  if (forward) {
    if (position >= size) {
      return size;
    }
    return position + (text[position].isHighSurrogate() && position + 1 < size ? 2 : 1);
  }
  if (position <= 0) {
    return 0;
  }
  return position - (text[position - 1].isLowSurrogate() && position > 1 ? 2 : 1);
}

std::string Rewritten(InputRule rule, std::string_view text) {
  return rule == InputRule::Integer ? numtext::RewriteIntegerText(text)
                                    : numtext::RewriteDecimalText(text);
}

}  // namespace

EditBox::EditBox(InputRule rule, QWidget* parent) : QLineEdit(parent), rule_(rule) {
  setAlignment(Qt::AlignCenter);
  setReadOnly(rule == InputRule::ReadOnly);
  setMaxLength(std::numeric_limits<int>::max());
  setFrame(false);
  setTextMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
  setPalette(BoxPalette(palette()));
  connect(this, &QLineEdit::textChanged, this,
          [this](const QString& text) { FitEchoToLength(text.size()); });
  // The line edit's own edits are recorded from the text they leave; a text written from outside
  // ends the history, as the line edit's setText does.
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (!replacing_) {
      RecordEdit();
    }
  });
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!replacing_) {
      HistoryIsCurrent();
    }
  });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
    if (!replacing_ && now != caretAfterEdit_) {
      separated_ = true;
    }
  });
}

EditBox::EditKind EditBox::KindOfKey(const QKeyEvent& event, const QString& typeable) {
  if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != 0) {
    return EditKind::Other;
  }
  if (event.key() == Qt::Key_Backspace) {
    return EditKind::Backspace;
  }
  if (event.key() == Qt::Key_Delete) {
    return EditKind::Delete;
  }
  return typeable.isEmpty() ? EditKind::Other : EditKind::Typed;
}

void EditBox::keyPressEvent(QKeyEvent* event) {
  if (echoMode() == NoEcho) {
    const bool copy = event->matches(QKeySequence::Copy);
    const bool cut = event->matches(QKeySequence::Cut) && !isReadOnly();
    if (copy || cut) {
      CopyLongText(cut);
      event->accept();
      return;
    }
    if (MoveInLongText(*event)) {
      event->accept();
      return;
    }
  }
  if (rule_ == InputRule::ReadOnly) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
    if (event->matches(QKeySequence::Undo)) {
      Undo();
    } else {
      Redo();
    }
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    Paste(QGuiApplication::clipboard()->text());
    event->accept();
    return;
  }
  const QString typeable = TypeableText(rule_, event->text());
  const EditKind kind = KindOfKey(*event, typeable);
  if (echoMode() == NoEcho && hasSelectedText()) {
    if (const std::optional<QString> replacement = SelectionReplacement(*event, typeable)) {
      Paste(*replacement, kind);
      event->accept();
      return;
    }
  }
  NoteWhereEditStarts();
  keyKind_ = kind;
  if (typeable.size() == event->text().size()) {
    QLineEdit::keyPressEvent(event);
  } else {
    // The key keeps its meaning (Ctrl+V still pastes when its text is "v"); only its characters
    // go.
    QKeyEvent stripped(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), typeable,
                       event->isAutoRepeat(), static_cast<quint16>(event->count()),
                       event->device());
    QLineEdit::keyPressEvent(&stripped);
    event->setAccepted(stripped.isAccepted());
  }
  keyKind_ = EditKind::Other;
}

// Without echo the line edit has no layout to step the caret through, nor to find what Delete
// and the word keys erase: the arrows move it here, numbers being words as for a double click.
bool EditBox::MoveInLongText(const QKeyEvent& event) {
  using Key = QKeySequence::StandardKey;
  const QString shown = text();
  const int caret = cursorPosition();
  const auto match = [&event](Key key) { return event.matches(key); };
  if (match(Key::MoveToNextChar) || match(Key::MoveToPreviousChar)) {
    const bool next = match(Key::MoveToNextChar);
    const bool toSide = hasSelectedText() && ArrowEndsSelectionAtItsSide();
    MoveCaretTo(toSide ? (next ? selectionEnd() : selectionStart()) : StepFrom(shown, caret, next),
                /*select=*/false);
  } else if (match(Key::SelectNextChar) || match(Key::SelectPreviousChar)) {
    MoveCaretTo(StepFrom(shown, caret, match(Key::SelectNextChar)), /*select=*/true);
  } else if (match(Key::MoveToNextWord) || match(Key::MoveToPreviousWord)) {
    MoveCaretTo(WordFrom(shown, caret, match(Key::MoveToNextWord)), /*select=*/false);
  } else if (match(Key::SelectNextWord) || match(Key::SelectPreviousWord)) {
    MoveCaretTo(WordFrom(shown, caret, match(Key::SelectNextWord)), /*select=*/true);
  } else if (isReadOnly() || hasSelectedText()) {
    return false;
  } else if (match(Key::Delete)) {
    Erase(caret, StepFrom(shown, caret, /*forward=*/true), EditKind::Delete);
  } else if (match(Key::DeleteEndOfWord) || match(Key::DeleteStartOfWord)) {
    Erase(caret, WordFrom(shown, caret, match(Key::DeleteEndOfWord)), EditKind::Other);
  } else {
    return false;
  }
  return true;
}

// Erases from the caret to `to`, as one undo step or, for a run of Delete, part of one.
void EditBox::Erase(int caret, int to, EditKind kind) {
  const int at = std::min(caret, to);
  const int count = std::abs(to - caret);
  if (count == 0) {
    return;
  }
  HistoryIsCurrent();
  Edit edit{at, text().mid(at, count), QString(), kind, false};
  Replace(at, count, QString());
  AddEdit(std::move(edit));
}

// Moves the caret, selecting from where the selection began (or the caret was) when `select`.
void EditBox::MoveCaretTo(int position, bool select) {
  if (!select || !hasSelectedText()) {
    const int anchor = cursorPosition();
    if (select && position != anchor) {
      setSelection(anchor, position - anchor);
    } else {
      deselect();
      setCursorPosition(position);
    }
    return;
  }
  const int anchor = cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
  if (position == anchor) {
    deselect();
    setCursorPosition(position);
  } else {
    setSelection(anchor, position - anchor);
  }
}

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
  if (rule_ == InputRule::ReadOnly) {
    event->ignore();
    return;
  }
  NoteWhereEditStarts();
  QInputMethodEvent typeable(TypeableText(rule_, event->preeditString()),
                             TypeableAttributes(rule_, *event));
  const QString commit = TypeableText(rule_, event->commitString());
  // A commit that ends the composing goes in as a paste would, so that a long one costs no more;
  // the line edit only closes the composing.
  const bool pasted =
      !commit.isEmpty() && event->preeditString().isEmpty() && event->replacementLength() == 0;
  typeable.setCommitString(pasted ? QString() : commit, event->replacementStart(),
                           event->replacementLength());
  QLineEdit::inputMethodEvent(&typeable);
  if (pasted) {
    Paste(commit);
  }
  event->setAccepted(typeable.isAccepted());
}

// The line edit's own menu, with its paste going through Paste; a long text, which the line edit
// will not copy, is copied and cut as its keys do.
void EditBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  NoteWhereEditStarts();
  if (QAction* undo = TakeAction(*menu, *this, SLOT(undo()), &QLineEdit::undo)) {
    undo->setEnabled(CanUndo());
    connect(undo, &QAction::triggered, this, [this] { Undo(); });
  }
  if (QAction* redo = TakeAction(*menu, *this, SLOT(redo()), &QLineEdit::redo)) {
    redo->setEnabled(CanRedo());
    connect(redo, &QAction::triggered, this, [this] { Redo(); });
  }
  if (QAction* paste = TakeAction(*menu, *this, SLOT(paste()), &QLineEdit::paste)) {
    connect(paste, &QAction::triggered, this,
            [this] { Paste(QGuiApplication::clipboard()->text()); });
  }
  if (echoMode() == NoEcho) {
    if (QAction* copy = TakeAction(*menu, *this, SLOT(copy()), &QLineEdit::copy)) {
      copy->setEnabled(hasSelectedText());
      connect(copy, &QAction::triggered, this, [this] { CopyLongText(/*cut=*/false); });
    }
    if (QAction* cut = TakeAction(*menu, *this, SLOT(cut()), &QLineEdit::cut)) {
      cut->setEnabled(hasSelectedText() && !isReadOnly());
      connect(cut, &QAction::triggered, this, [this] { CopyLongText(/*cut=*/true); });
    }
  }
  PopUpMenu(*menu, *event);
  event->accept();
}

// Without echo the line edit places every click at the start: a long text places it against what
// the box draws, a shift click and a drag selecting up to it, and a middle click pasting there. A
// third click soon after a double click selects everything, as in the line edit.
void EditBox::mousePressEvent(QMouseEvent* event) {
  if (echoMode() != NoEcho || event->button() == Qt::RightButton) {
    QLineEdit::mousePressEvent(event);
    return;
  }
  const bool tripleClick =
      event->button() == Qt::LeftButton && doubleClicked_.isValid() &&
      doubleClicked_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
  doubleClicked_.invalidate();
  if (tripleClick) {
    selectAll();
  } else {
    MoveCaretTo(LongTextPositionAt(event->position().x()),
                event->modifiers().testFlag(Qt::ShiftModifier));
  }
  event->accept();
}

void EditBox::mouseMoveEvent(QMouseEvent* event) {
  if (echoMode() != NoEcho || !event->buttons().testFlag(Qt::LeftButton)) {
    QLineEdit::mouseMoveEvent(event);
    return;
  }
  MoveCaretTo(LongTextPositionAt(event->position().x()), /*select=*/true);
  event->accept();
}

// A middle click pastes the X selection, as the line edit does, but through Paste. A long text
// selected with the mouse becomes the X selection, which the line edit refuses without echo.
void EditBox::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard.supportsSelection()) {
    deselect();
    Paste(clipboard.text(QClipboard::Selection));
    event->accept();
    return;
  }
  if (echoMode() == NoEcho && event->button() == Qt::LeftButton) {
    if (hasSelectedText() && clipboard.supportsSelection()) {
      clipboard.setText(selectedText(), QClipboard::Selection);
    }
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// A number is a word: its sign, grouping commas and point belong to it, and only blanks part it
// from the next (the text layout's words would stop at "-" and ",").
void EditBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (echoMode() == NoEcho) {
    if (event->button() == Qt::LeftButton) {
      SelectRunAround(LongTextPositionAt(event->position().x()));
      doubleClicked_.start();
    }
    event->accept();
    return;
  }
  QLineEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) {
    SelectRunAround(cursorPositionAt(event->position().toPoint()));
  }
}

void EditBox::SelectRunAround(int position) {
  const QString shown = text();
  int begin = position;
  int end = position;
  while (begin > 0 && !shown[begin - 1].isSpace()) {
    --begin;
  }
  while (end < shown.size() && !shown[end].isSpace()) {
    ++end;
  }
  if (begin < end) {
    setSelection(begin, end - begin);
  }
}

// A drop is a paste at the place dropped on. The box takes the focus, as a paste has it, so that
// the text is rewritten once the user leaves the box; the line edit would leave it unfocused and
// never rewritten.
void EditBox::dropEvent(QDropEvent* event) {
  if (isReadOnly() || !event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  event->acceptProposedAction();
  setFocus(Qt::OtherFocusReason);
  Paste(event->mimeData()->text());
}

void EditBox::focusInEvent(QFocusEvent* event) {
  SelectOnTabQuietly(*this, *event);
  QLineEdit::focusInEvent(event);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
  if (rule_ != InputRule::ReadOnly && !IsPopupOpening(*event)) {
    RewriteText();
  }
  // Losing the window's activation or opening a popup is not leaving the box: it keeps its caret
  // and selection for when the focus returns.
  LeaveAtStartQuietly(*this, *event);
  QLineEdit::focusOutEvent(event);
}

void EditBox::WriteText(const QString& text) {
  {
    const QSignalBlocker quiet(this);
    FitEchoToLength(text.size());
    setText(text);
  }
  ForgetEdits();
  ShowStartWithoutFocus();
}

// A drag over the box moves its caret to where the text would land (over a long text, against what
// the box draws); a drop into a window that is not active leaves it after the dropped text, the
// focus still to come.
bool EditBox::event(QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    separated_ = true;
  }
  const bool handled = QLineEdit::event(event);
  if (event->type() == QEvent::DragMove && echoMode() == NoEcho && event->isAccepted()) {
    MoveCaretTo(LongTextPositionAt(static_cast<QDragMoveEvent*>(event)->position().x()),
                /*select=*/false);
  }
  if (event->type() == QEvent::Drop || event->type() == QEvent::DragLeave) {
    ShowStartWithoutFocus();
  }
  return handled;
}

// The line edit scrolls to keep its caret in sight, and setText puts the caret at the end.
void EditBox::ShowStartWithoutFocus() {
  if (!hasFocus()) {
    setCursorPosition(0);
  }
}

void EditBox::RewriteText() {
  const int selectionBegin = hasSelectedText() ? selectionStart() : cursorPosition();
  const QByteArray utf8 = text().toUtf8();
  const std::string_view typed(utf8.constData(), static_cast<size_t>(utf8.size()));
  const std::string rewritten = Rewritten(rule_, typed);
  if (rewritten == typed) {
    return;
  }
  setText(QString::fromStdString(rewritten));
  setCursorPosition(std::min(selectionBegin, static_cast<int>(text().size())));
}

// Puts the pasted text in place of the selection, or at the caret, as one undo step of its own
// (of typing, for a key typed over a selected long text).
void EditBox::Paste(const QString& pasted, EditKind kind) {
  if (isReadOnly() || (pasted.isEmpty() && !hasSelectedText())) {
    return;
  }
  const qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
  const qsizetype count = hasSelectedText() ? selectionLength() : 0;
  HistoryIsCurrent();
  Edit edit{at, text().mid(at, count), pasted, kind, count > 0};
  Replace(at, count, pasted);
  separated_ = true;
  AddEdit(std::move(edit));
}

// Without echo the line edit refuses to copy; a long text is still the user's to copy.
void EditBox::CopyLongText(bool cut) {
  if (!hasSelectedText()) {
    return;
  }
  QGuiApplication::clipboard()->setText(selectedText());
  if (cut) {
    Paste(QString());
  }
}

// Replaces `count` characters at `at` with `with`, the caret after it. Where the text is long
// before or after, it goes in whole: the line edit would lay it out first and record an undo step
// for each character it inserts or removes.
void EditBox::Replace(qsizetype at, qsizetype count, const QString& with) {
  const QString before = text();
  const qsizetype length = before.size() - count + with.size();
  replacing_ = true;
  if (length <= kLongText && before.size() <= kLongText) {
    if (count == 0) {
      deselect();
      setCursorPosition(static_cast<int>(at));
    } else {
      setSelection(static_cast<int>(at), static_cast<int>(count));
    }
    insert(with);
  } else {
    FitEchoToLength(length);
    setText(before.left(at) + with + before.mid(at + count));
    setCursorPosition(static_cast<int>(at + with.size()));
  }
  replacing_ = false;
  recorded_ = text();
}

// What the user's action starts from: the edit it makes is told apart from the texts before and
// after it, and a run of the same digit or a selection replaced is found where it was.
void EditBox::NoteWhereEditStarts() {
  editFrom_ = hasSelectedText() ? selectionStart() : cursorPosition();
  editTo_ = hasSelectedText() ? selectionEnd() : cursorPosition();
}

void EditBox::RecordEdit() {
  const QString now = text();
  const qsizetype before = recorded_.size();
  const qsizetype after = now.size();
  const qsizetype caret = cursorPosition();
  const qsizetype shorter = std::min(before, after);
  const qsizetype head =
      CommonHead(recorded_, now, std::clamp(std::min(editFrom_, caret), qsizetype{0}, shorter));
  const qsizetype tail = CommonTail(
      recorded_, now,
      std::clamp(std::min(before - editTo_, after - caret), qsizetype{0}, shorter - head));
  const bool wasSelected = editFrom_ < editTo_ && head == editFrom_ && before - tail == editTo_;
  Edit edit{head, recorded_.mid(head, before - head - tail), now.mid(head, after - head - tail),
            keyKind_, wasSelected};
  recorded_ = now;
  editFrom_ = editTo_ = caret;
  AddEdit(std::move(edit));
}

void EditBox::AddEdit(Edit edit) {
  edits_.resize(done_);
  Edit* last = edits_.empty() || separated_ || edit.wasSelected ? nullptr : &edits_.back();
  if (last != nullptr && last->kind != edit.kind) {
    last = nullptr;
  }
  const bool typedOn = last != nullptr && edit.kind == EditKind::Typed && edit.removed.isEmpty() &&
                       edit.at == last->at + last->inserted.size();
  const bool erasedBack = last != nullptr && edit.kind == EditKind::Backspace &&
                          edit.inserted.isEmpty() && last->inserted.isEmpty() &&
                          edit.at + edit.removed.size() == last->at;
  const bool erasedOn = last != nullptr && edit.kind == EditKind::Delete &&
                        edit.inserted.isEmpty() && last->inserted.isEmpty() && edit.at == last->at;
  if (typedOn) {
    last->inserted += edit.inserted;
  } else if (erasedBack) {
    last->at = edit.at;
    last->removed.prepend(edit.removed);
  } else if (erasedOn) {
    last->removed += edit.removed;
  } else {
    edits_.push_back(std::move(edit));
  }
  done_ = edits_.size();
  separated_ = edits_.back().kind == EditKind::Other;
  caretAfterEdit_ = cursorPosition();
}

// Whether the history still leads to the text shown; a text written with the signals blocked
// ends it here.
bool EditBox::HistoryIsCurrent() {
  if (SameText(recorded_, text())) {
    return true;
  }
  ForgetEdits();
  return false;
}

void EditBox::ForgetEdits() {
  edits_.clear();
  done_ = 0;
  recorded_ = text();
  separated_ = true;
}

bool EditBox::CanUndo() {
  return !isReadOnly() && HistoryIsCurrent() && done_ > 0;
}

bool EditBox::CanRedo() {
  return !isReadOnly() && HistoryIsCurrent() && done_ < edits_.size();
}

// As the line edit's undo: the caret where the undone edit began, or after what Backspace had
// erased, and a replaced selection selected again.
void EditBox::Undo() {
  if (!CanUndo()) {
    return;
  }
  const Edit& edit = edits_[--done_];
  Replace(edit.at, edit.inserted.size(), edit.removed);
  const int at = static_cast<int>(edit.at);
  const int restored = static_cast<int>(edit.removed.size());
  if (edit.wasSelected) {
    setSelection(at, restored);
  } else if (edit.kind == EditKind::Delete) {
    setCursorPosition(at);
  }
  separated_ = true;
}

void EditBox::Redo() {
  if (!CanRedo()) {
    return;
  }
  const Edit& edit = edits_[done_++];
  Replace(edit.at, edit.removed.size(), edit.inserted);
  separated_ = true;
}

QRect EditBox::TextArea() const {
  return contentsRect().marginsRemoved(textMargins());
}

int EditBox::LongTextPositionAt(qreal x) const {
  return longText_.PositionAt(*this, TextArea(), x);
}

void EditBox::FitEchoToLength(qsizetype length) {
  const EchoMode wanted = length > kLongText ? NoEcho : Normal;
  if (echoMode() != wanted) {
    setEchoMode(wanted);
  }
}

void EditBox::paintEvent(QPaintEvent* event) {
  if (echoMode() == NoEcho) {
    QPainter background(this);
    background.fillRect(rect(), palette().base());
    longText_.FollowCaret(*this, TextArea());
    longText_.Paint(background, *this, TextArea());
  } else {
    QLineEdit::paintEvent(event);
  }
  QPainter painter(this);
  PaintReadOnlyCaret(painter);
  if (rule_ == InputRule::ReadOnly) {
    qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/true, /*lineWidth=*/1);
  } else {
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
  }
}

// The line edit draws no caret in a read-only box, which then shows nothing of having the focus
// while nothing is selected, empty or clicked into; the caret lies at the middle of cursorRect().
void EditBox::PaintReadOnlyCaret(QPainter& painter) const {
  if (rule_ != InputRule::ReadOnly || !hasFocus() || hasSelectedText() || echoMode() == NoEcho) {
    return;
  }
  const QRect around = cursorRect();
  const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
  painter.fillRect(QRect(around.center().x(), around.top(), width, around.height()),
                   palette().text());
}

}  // namespace shell
