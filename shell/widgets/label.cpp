#include "shell/widgets/label.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QPainter>
#include <utility>

#include "shell/widgets/label_text.h"

namespace shell {

Label::Label(QWidget* parent) : QWidget(parent) {}

void Label::setText(const QString& text) {
  if (text == text_) {
    return;
  }
  const QString old = std::exchange(text_, text);
  update();
  // A screen reader hears a result or a caption change only if it is told; the label's interface
  // gives the text as its text, and as its name where no caption names it.
  QAccessibleTextUpdateEvent changed(this, 0, old, text_);
  QAccessible::updateAccessibility(&changed);
  if (accessibleName().isEmpty()) {
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
}

void Label::setTextColor(const QColor& colour) {
  textColor_ = colour;
  update();
}

void Label::setBackground(const QColor& colour) {
  background_ = colour;
  update();
}

void Label::setCentred(bool centred) {
  centred_ = centred;
  update();
}

void Label::setWordWrap(bool wrap) {
  wordWrap_ = wrap;
  update();
}

void Label::setThinBorder(bool border) {
  thinBorder_ = border;
  update();
}

void Label::setFitWidth(bool fit) {
  fitWidth_ = fit;
  update();
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_.value_or(palette().color(QPalette::Window)));

  QRect textArea = rect();
  if (thinBorder_) {
    qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/true, /*lineWidth=*/1);
    textArea.adjust(1, 1, -1, -1);
  }
  painter.setPen(textColor_);
  const int horizontal = centred_ ? Qt::AlignHCenter : Qt::AlignLeft;
  if (fitWidth_) {
    DrawFittedText(painter, textArea, horizontal, wordWrap_, text_);
  } else {
    painter.drawText(textArea, LabelTextFlags(horizontal, wordWrap_), text_);
  }
}

}  // namespace shell
