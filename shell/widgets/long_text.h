// Very long texts in an edit box, such as a pasted 10 MB number.
//
// The line edit lays out its whole text on every change and measures it again on every paint, a
// cost that grows with the text. Past kLongText characters a box hides its text from the line edit
// (no echo) and draws only the characters in sight itself; clicks are placed against that drawing.
#pragma once

#include <QtGlobal>

class QLineEdit;
class QPainter;
class QRect;

namespace shell {

inline constexpr qsizetype kLongText = 10000;

// Which part of a long text a box shows. It keeps its place between paints, as the line edit keeps
// its scroll, so that the text stays put under the mouse and moves only to keep the caret in sight.
class LongTextView {
 public:
  // Scrolls as little as brings the caret into `area`.
  void FollowCaret(const QLineEdit& box, const QRect& area);

  // Draws the part of the box's text that fits `area`, with the selection and, while the box has
  // the focus, the caret.
  void Paint(QPainter& painter, const QLineEdit& box, const QRect& area) const;

  // The caret position nearest to `x` in what Paint draws.
  int PositionAt(const QLineEdit& box, const QRect& area, qreal x) const;

 private:
  int first_ = 0;  // the character at the left edge of the area
};

}  // namespace shell
