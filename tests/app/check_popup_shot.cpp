// check_popup_shot WITHOUT WITH X1 Y1 X2 Y2: exits 0 when the popup that the compositor placed at
// (X1, Y1) -> (X2, Y2) lies whole on the screenshot WITH, taken while it showed, and is drawn
// there at both ends: its first and last rows differ from the screenshot WITHOUT, taken before
// it opened. A popup cut off by the edge of the screen fails the first, one drawn elsewhere than
// the compositor says the second.

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Whether any pixel of the rows [top, bottom] between the columns [left, right] differs.
bool RowsDiffer(const QImage& before, const QImage& after, int left, int right, int top,
                int bottom) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: check_popup_shot WITHOUT WITH X1 Y1 X2 Y2\n");
    return 2;
  }
  const QImage before(QString::fromLocal8Bit(argv[1]));
  const QImage after(QString::fromLocal8Bit(argv[2]));
  if (before.isNull() || after.isNull() || before.size() != after.size()) {
    std::fprintf(stderr, "check_popup_shot: missing screenshots, or of two sizes\n");
    return 1;
  }
  const int left = std::atoi(argv[3]);
  const int top = std::atoi(argv[4]);
  const int right = std::atoi(argv[5]) - 1;
  const int bottom = std::atoi(argv[6]) - 1;
  if (left < 0 || top < 0 || right >= after.width() || bottom >= after.height() || left > right ||
      top > bottom) {
    std::fprintf(stderr,
                 "check_popup_shot: the popup (%d, %d) -> (%d, %d) leaves the %d x %d screen\n",
                 left, top, right + 1, bottom + 1, after.width(), after.height());
    return 1;
  }
  // A balloon's pointer is a few pixels wide at its tip, so each end is looked for in a band.
  constexpr int kBand = 3;
  if (!RowsDiffer(before, after, left, right, top, std::min(top + kBand - 1, bottom)) ||
      !RowsDiffer(before, after, left, right, std::max(bottom - kBand + 1, top), bottom)) {
    std::fprintf(stderr,
                 "check_popup_shot: the popup is not drawn at both ends of (%d, %d) -> (%d, %d)\n",
                 left, top, right + 1, bottom + 1);
    return 1;
  }
  return 0;
}
