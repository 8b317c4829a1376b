/*
 * Adds and removes thousands separators on FormatNumber's text. Only texts of digits and a point
 * after the sign are grouped.
 */
#include <algorithm>
#include <string>

#include "numtext/char_class.h"
#include "numtext/numtext.h"

namespace numtext {
namespace {

constexpr std::size_t kGroupSize = 3;

bool IsPlainDecimal(std::string_view unsignedText) {
  return std::all_of(unsignedText.begin(), unsignedText.end(),
                     [](char c) { return IsDigit(c) || c == '.'; });
}

}  // namespace

std::string FormatGrouped(double x) {
  const std::string text = FormatNumber(x);
  const std::size_t signLength = text.starts_with('-') ? 1 : 0;
  const std::string_view unsignedText = std::string_view(text).substr(signLength);
  if (!IsPlainDecimal(unsignedText)) {
    return text;  // scientific form, infinities and NaNs
  }
  // Without a point, find gives npos and min takes the whole length, so every digit counts as an
  // integer digit.
  const std::size_t integerDigits = std::min(unsignedText.find('.'), unsignedText.size());

  std::string grouped = text.substr(0, signLength);
  for (std::size_t i = 0; i < integerDigits; ++i) {
    // A comma goes before digit i when the digits from i to the end number a multiple of three:
    // for 1234567, before i=1 and i=4, giving 1,234,567.
    if (i > 0 && (integerDigits - i) % kGroupSize == 0) {
      grouped += ',';
    }
    grouped += unsignedText[i];
  }
  grouped += unsignedText.substr(integerDigits);
  return grouped;
}

std::string Ungrouped(std::string_view text) {
  std::string ungrouped;
  ungrouped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool grouping = text[i] == ',' && i > 0 && IsDigit(text[i - 1]) && i + 1 < text.size() &&
                          IsDigit(text[i + 1]);
    if (!grouping) {
      ungrouped += text[i];
    }
  }
  return ungrouped;
}

}  // namespace numtext
