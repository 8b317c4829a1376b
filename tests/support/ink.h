// Where a rendered picture carries ink that another does not.
#pragma once

#include <QImage>
#include <QRect>

namespace testsupport {

// The bounds of the pixels in which `with` differs from `without` (the same control rendered
// without its text, say); an empty rectangle where they are the same. Both have one size.
QRect InkBounds(const QImage& with, const QImage& without);

}  // namespace testsupport
