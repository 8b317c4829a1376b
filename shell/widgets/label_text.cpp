#include "shell/widgets/label_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace shell {
namespace {

// Room a shrunk line keeps on each side, so that no digit runs into the border.
constexpr int kClearance = 1;

qreal WidestWord(const QFont& font, const QStringList& words) {
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  for (const QString& word : words) {
    widest = std::max(widest, metrics.horizontalAdvance(word));
  }
  return widest;
}

// The font itself when every word fits the width, else the same face in the largest pixel size
// with which they do (1 at the least).
QFont FittingFont(QFont font, int width, const QStringList& words) {
  for (int pixels = QFontInfo(font).pixelSize() - 1; pixels >= 1 && WidestWord(font, words) > width;
       --pixels) {
    font.setPixelSize(pixels);
  }
  return font;
}

// The words joined by blanks, with a line break instead wherever the next word would make the
// line wider than the width.
QString BreakAtBlanks(const QFont& font, int width, const QStringList& words) {
  const QFontMetricsF metrics(font);
  QString lines;
  QString line;
  for (const QString& word : words) {
    const QString longer = line.isEmpty() ? word : line + u' ' + word;
    if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
      line = longer;
    } else {
      lines += line + u'\n';
      line = word;
    }
  }
  return lines + line;
}

}  // namespace

int LabelTextFlags(int horizontal, bool wordWrap) {
  return wordWrap ? horizontal | Qt::AlignTop | Qt::TextWordWrap
                  : horizontal | Qt::AlignVCenter | Qt::TextSingleLine;
}

void DrawFittedText(QPainter& painter, const QRect& area, int horizontal, bool wordWrap,
                    const QString& text) {
  if (QFontMetricsF(painter.font()).horizontalAdvance(text) <= area.width()) {
    painter.drawText(area, LabelTextFlags(horizontal, wordWrap), text);
    return;
  }
  // Qt's own wrapping would break a grouped number after a comma, and drop what does not fit.
  const QStringList words = wordWrap ? text.split(u' ', Qt::SkipEmptyParts) : QStringList{text};
  const int width = area.width() - 2 * kClearance;
  painter.save();
  painter.setFont(FittingFont(painter.font(), width, words));
  if (wordWrap) {
    painter.drawText(area, horizontal | Qt::AlignTop, BreakAtBlanks(painter.font(), width, words));
  } else {
    painter.drawText(area, LabelTextFlags(horizontal, false), text);
  }
  painter.restore();
}

}  // namespace shell
