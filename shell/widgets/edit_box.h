// A single-line edit box with one of three input rules: integer and decimal boxes filter what is
// typed and rewrite their text each time the focus leaves them (a popup menu, which hands the focus
// back when it closes, is not leaving); read-only boxes only let the user select and copy.
// Writing the text (WriteText, setText) never runs the rules. A box without the focus shows the
// start of its text, as native edit controls do, so a long number never shows only its last digits.
#pragma once

#include <QLineEdit>

#include "shell/widgets/input_rule.h"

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
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void RewriteText();
  bool PasteLongText();
  void CopyLongText(bool cut);
  void FitEchoToLength(qsizetype length);
  void ShowStartWithoutFocus();
  void PaintReadOnlyCaret(QPainter& painter) const;

  InputRule rule_;
};

}  // namespace shell
