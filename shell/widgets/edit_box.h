// A single-line edit box with one of three input rules: integer and decimal boxes filter what is
// typed and rewrite their text each time the focus leaves them (a popup menu, which hands the focus
// back when it closes, is not leaving); read-only boxes only let the user select and copy.
// Writing the text (WriteText, setText) never runs the rules. Every way of pasting (keys, the box's
// menu, middle click, a drop) and an input method's commit, once filtered as typing, enter their
// text through Paste. A box without the focus shows the start of its text, as native edit controls
// do, so a long number never shows only its last digits.
#pragma once

#include <QElapsedTimer>
#include <QLineEdit>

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
  void RewriteText();
  void Paste(const QString& pasted);
  void CopyLongText(bool cut);
  void SelectRunAround(int position);
  void FitEchoToLength(qsizetype length);
  void ShowStartWithoutFocus();
  void PaintReadOnlyCaret(QPainter& painter) const;

  bool MoveInLongText(const QKeyEvent& event);
  void MoveCaretTo(int position, bool select);
  void Erase(int caret, int to);
  int LongTextPositionAt(qreal x) const;
  QRect TextArea() const;

  InputRule rule_;
  LongTextView longText_;
  QElapsedTimer doubleClicked_;  // since a long text's last double click
};

}  // namespace shell
