// Text colours kept readable against what is behind them, whatever the desktop's theme.
#pragma once

#include <QColor>

namespace shell {

// How far apart two colours are to the eye: the ratio of their relative luminances, 1 to 21.
//   ContrastRatio(Qt::black, Qt::white) == 21
//   ContrastRatio(QColor(0x60, 0x60, 0x60), QColor(0xF0, 0xF0, 0xF0)) ≈ 5.5
double ContrastRatio(const QColor& a, const QColor& b);

// The least readable contrast for text of the sizes the window uses.
inline constexpr double kReadableContrast = 4.5;

// The text colour itself where it is readable on the background. Otherwise a grey or black, which
// says nothing but "text", gives way to the theme's own text colour where that is readable (a
// dark or high-contrast theme), else to white or black; a colour that means something (a loss, a
// gain) keeps its hue, made darker on a light background or lighter on a dark one just until it is
// readable:
//   ReadableOn(Qt::black, QColor(0x32, 0x32, 0x32), QColor(0xEE, 0xEE, 0xEE)) == 0xEEEEEE
//   ReadableOn(Qt::red, QColor(0xF0, 0xF0, 0xF0), Qt::black) is a deeper red.
QColor ReadableOn(const QColor& text, const QColor& background, const QColor& themeText);

}  // namespace shell
