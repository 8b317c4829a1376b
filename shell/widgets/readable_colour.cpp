#include "shell/widgets/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& background, const QColor& themeText) {
  if (ContrastRatio(text, background) >= kReadableContrast) {
    return text;
  }
  // Black and white stand furthest from a light and from a dark background.
  const bool lighten = ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background);
  if (text.hslSaturation() == 0) {
    if (ContrastRatio(themeText, background) >= kReadableContrast) {
      return themeText;
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
  }
  const QColor hsl = text.toHsl();
  const int from = hsl.lightness();
  const int to = lighten ? 255 : 0;
  const int step = lighten ? 1 : -1;
  for (int lightness = from; lightness != to; lightness += step) {
    const QColor candidate = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
    if (ContrastRatio(candidate, background) >= kReadableContrast) {
      return candidate.toRgb();
    }
  }
  return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace shell
