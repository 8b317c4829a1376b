// How a label draws its text.
#pragma once

#include <QString>

class QPainter;
class QRect;

namespace shell {

// The flags of QPainter::drawText for a label aligned horizontally as `horizontal` says
// (Qt::AlignLeft or Qt::AlignHCenter): one line centred vertically or, with word wrap, lines from
// the top. No Qt::TextShowMnemonic, so "&" is drawn as it stands.
int LabelTextFlags(int horizontal, bool wordWrap);

// Draws the text in the area with the painter's font and pen, never broken inside a number and
// never cut off: text that fits on one line is drawn with LabelTextFlags. Otherwise wrapped text
// breaks at blanks only, and a line that still cannot fit (a long number, which has no blank) is
// drawn in the largest smaller pixel size of the same face that fits the width, so every digit
// shows.
void DrawFittedText(QPainter& painter, const QRect& area, int horizontal, bool wordWrap,
                    const QString& text);

}  // namespace shell
