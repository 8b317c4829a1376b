#include "tests/support/ink.h"

namespace testsupport {

QRect InkBounds(const QImage& with, const QImage& without) {
  QRect bounds;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) {
        bounds |= QRect(x, y, 1, 1);
      }
    }
  }
  return bounds;
}

}  // namespace testsupport
