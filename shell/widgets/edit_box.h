// A single-line edit box with one of three input rules: integer and decimal boxes filter what is
// typed and rewrite their text each time the focus leaves them (a popup menu, which hands the focus
// back when it closes, is not leaving); read-only boxes only let the user select and copy.
// Writing the text (WriteText, setText) never runs the rules. Every way of pasting (keys, the box's
// menu, middle click, a drop) and an input method's commit, once filtered as typing, enter their
// text through Paste. A box without the focus shows the start of its text, as native edit controls
// do, so a long number never shows only its last digits.
//
// The box keeps its own undo history: a long text goes in and out whole, where the line edit would
// record a step per character, and without echo the line edit's undo only empties the box.
#pragma once

#include <QElapsedTimer>
#include <QLineEdit>
#include <QString>
#include <vector>

#include "shell/widgets/input_rule.h"
#include "shell/widgets/long_text.h"

namespace shell {

class EditBox : public QLineEdit {
  Q_OBJECT

 public:
  EditBox(InputRule rule, QWidget* parent);

  // Writes the text as an operation does: without signals and without the rules.
  void WriteText(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What made an edit; runs of typing, of Backspace and of Delete are undone as one step each, as
  // the line edit does, and anything else alone.
  enum class EditKind { Typed, Backspace, Delete, Other };

  // One undo step: `removed` at `at` was replaced by `inserted`.
  struct Edit {
    qsizetype at = 0;
    QString removed;
    QString inserted;
    EditKind kind = EditKind::Other;
    bool wasSelected = false;  // undoing it selects `removed` again
  };

  void RewriteText();
  void Paste(const QString& pasted, EditKind kind = EditKind::Other);
  void CopyLongText(bool cut);
  void SelectRunAround(int position);
  void FitEchoToLength(qsizetype length);
  void ShowStartWithoutFocus();
  void PaintReadOnlyCaret(QPainter& painter) const;

  bool MoveInLongText(const QKeyEvent& event);
  void MoveCaretTo(int position, bool select);
  void Erase(int caret, int to, EditKind kind);
  int LongTextPositionAt(qreal x) const;
  QRect TextArea() const;

  static EditKind KindOfKey(const QKeyEvent& event, const QString& typeable);
  void NoteWhereEditStarts();
  void RecordEdit();
  void AddEdit(Edit edit);
  void Replace(qsizetype at, qsizetype count, const QString& with);
  bool HistoryIsCurrent();
  void ForgetEdits();
  bool CanUndo();
  bool CanRedo();
  void Undo();
  void Redo();

  InputRule rule_;
  LongTextView longText_;
  QElapsedTimer doubleClicked_;  // since a long text's last double click

  std::vector<Edit> edits_;
  size_t done_ = 0;         // edits_ before it are undone by Undo, the rest redone by Redo
  QString recorded_;        // the text after the last edit recorded
  bool separated_ = true;   // the next edit starts a step of its own
  bool replacing_ = false;  // the box is changing its own text
  EditKind keyKind_ = EditKind::Other;
  int caretAfterEdit_ = 0;
  qsizetype editFrom_ = 0;  // the selection, or the caret, before the user's action
  qsizetype editTo_ = 0;
};

}  // namespace shell
