#include "shell/widgets/button.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace shell {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  setDefault(false);
}

void Button::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  // The whole rectangle, not the style's padded contents: the small buttons have no room to spare.
  painter.drawItemText(rect(), Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                       QPalette::ButtonText);
  PaintFocus(painter, option);
}

// The focus mark the style draws with a whole push button (the Windows styles' dotted rectangle
// inside the bevel), which the bevel alone leaves out.
void Button::PaintFocus(QStylePainter& painter, const QStyleOptionButton& button) const {
  if (!button.state.testFlag(QStyle::State_HasFocus)) {
    return;
  }
  QStyleOptionFocusRect focus;
  focus.QStyleOption::operator=(button);
  focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

}  // namespace shell
