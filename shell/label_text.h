// How a label draws its text: never broken inside a number, and never cut off at its edges.
#pragma once

#include <QString>
#include <Qt>

class QPainter;
class QRect;

namespace shell {

// Draws the text in the area with the painter's font and pen, aligned horizontally as `horizontal`
// (Qt::AlignLeft or Qt::AlignHCenter) says: one line centred vertically, or,
// with word wrap, lines broken at blanks only, from the top. Text that fits on one line is drawn
// as QPainter::drawText draws it. A line that cannot fit (a long number, which has no blank to
// break at) is drawn in the largest smaller pixel size of the same face that fits the width, so
// every digit shows.
void DrawLabelText(QPainter& painter, const QRect& area, int horizontal, bool wordWrap,
                   const QString& text);

}  // namespace shell
