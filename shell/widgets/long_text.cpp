#include "shell/widgets/long_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <algorithm>

namespace shell {
namespace {

// Enough characters to fill the area even when they are narrower than the average.
int Screenful(const QLineEdit& box, const QRect& area) {
  const QFontMetrics metrics(box.font());
  return 2 * area.width() / std::max(1, metrics.averageCharWidth()) + 2;
}

// The characters of `text` from `first` on, at most `count`, laid out on one line.
class Run {
 public:
  Run(const QLineEdit& box, const QString& text, int first, int count)
      : layout_(text.mid(first, count), box.font()) {
    layout_.beginLayout();
    line_ = layout_.createLine();
    layout_.endLayout();
  }

  QTextLayout& layout() { return layout_; }
  const QTextLine& line() const { return line_; }

 private:
  QTextLayout layout_;
  QTextLine line_;
};

}  // namespace

void LongTextView::FollowCaret(const QLineEdit& box, const QRect& area) {
  const QString text = box.text();
  const int caret = box.cursorPosition();
  first_ = std::clamp(first_, 0, static_cast<int>(text.size()));
  if (caret <= first_) {
    first_ = caret;
    return;
  }
  const int screenful = Screenful(box, area);
  if (caret - first_ <= screenful &&
      Run(box, text, first_, caret - first_).line().cursorToX(caret - first_) <= area.width()) {
    return;
  }
  // The caret goes to the right edge: the first character whose whole width is in sight.
  const int from = std::max(0, caret - screenful);
  const Run before(box, text, from, caret - from);
  const qreal caretX = before.line().cursorToX(caret - from);
  int inSight = before.line().xToCursor(caretX - area.width(), QTextLine::CursorOnCharacter);
  while (inSight < caret - from && caretX - before.line().cursorToX(inSight) > area.width()) {
    ++inSight;
  }
  first_ = from + inSight;
}

void LongTextView::Paint(QPainter& painter, const QLineEdit& box, const QRect& area) const {
  const QString text = box.text();
  const int first = std::min(first_, static_cast<int>(text.size()));
  Run shown(box, text, first, Screenful(box, area));
  const QTextLine& line = shown.line();

  QList<QTextLayout::FormatRange> selection;
  if (box.hasFocus() && box.hasSelectedText()) {
    const int from = std::max(box.selectionStart() - first, 0);
    const int to = std::min(box.selectionEnd() - first, static_cast<int>(line.textLength()));
    if (from < to) {
      QTextLayout::FormatRange range;
      range.start = from;
      range.length = to - from;
      range.format.setBackground(box.palette().highlight());
      range.format.setForeground(box.palette().highlightedText());
      selection.append(range);
    }
  }

  const QPointF origin(area.left(), area.top() + (area.height() - line.height()) / 2);
  painter.save();
  painter.setClipRect(area);
  painter.setPen(box.palette().text().color());
  shown.layout().draw(&painter, origin, selection);
  const int caret = box.cursorPosition() - first;
  if (box.hasFocus() && caret >= 0 && caret <= line.textLength()) {
    shown.layout().drawCursor(&painter, origin, caret);
  }
  painter.restore();
}

int LongTextView::PositionAt(const QLineEdit& box, const QRect& area, qreal x) const {
  const QString text = box.text();
  const int first = std::min(first_, static_cast<int>(text.size()));
  const Run shown(box, text, first, Screenful(box, area));
  return first + shown.line().xToCursor(x - area.left());
}

}  // namespace shell
