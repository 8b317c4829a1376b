#include "shell/widgets/label.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QPainter>
#include <utility>

#include "shell/widgets/label_text.h"
#include "shell/widgets/readable_colour.h"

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
  const QColor background = background_.value_or(palette().color(QPalette::Window));
  painter.fillRect(rect(), background);

  QRect textArea = rect();
  if (thinBorder_) {
    qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/true, /*lineWidth=*/1);
    textArea.adjust(1, 1, -1, -1);
  }
  // The text colours are chosen for the light window of the default desktop; on a dark or
  // high-contrast theme's window, and for the loss and gain colours on any, they are drawn so
  // that they are readable. The colour the calculators set and read stays as set.
  painter.setPen(ReadableOn(textColor_, background, palette().color(QPalette::WindowText)));
  const int horizontal = centred_ ? Qt::AlignHCenter : Qt::AlignLeft;
  if (fitWidth_) {
    DrawFittedText(painter, textArea, horizontal, wordWrap_, text_);
  } else {
    painter.drawText(textArea, LabelTextFlags(horizontal, wordWrap_), text_);
  }
}

}  // namespace shell
