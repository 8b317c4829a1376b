#include "tests/support/format_reference.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace testsupport {
namespace {

// Digits after the first that hold the whole exact decimal expansion of a positive double: one
// below 2^53 × 2^-k is an integer times 5^k over 10^k, so it has at most 17 + 0.7k significant
// digits; one from 2^53 on is an integer of at most 309 digits.
int ExactPrecision(double magnitude) {
  int binaryExponent = 0;
  std::frexp(magnitude, &binaryExponent);
  const int k = 53 - binaryExponent;
  return k > 0 ? 17 + 7 * k / 10 + 1 : 309;
}

}  // namespace

Decimal ExactDecimal(double magnitude) {
  std::array<char, 1200> text{};
  const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                  std::chars_format::scientific, ExactPrecision(magnitude))
                        .ptr;
  const std::string_view written(text.data(), end);
  const std::size_t e = written.find('e');
  Decimal exact{std::string(1, written[0]), std::atoi(std::string(written.substr(e + 1)).c_str())};
  exact.digits += written.substr(2, e - 2);
  return exact;
}

namespace {

// Keeps `count` digits, adding one unit in the last kept place when the next digit is 5 or more.
Decimal RoundHalfUp(Decimal decimal, std::size_t count) {
  const bool up = decimal.digits[count] >= '5';
  decimal.digits.resize(count);
  for (std::size_t i = count; up && i-- > 0;) {
    if (decimal.digits[i] != '9') {
      ++decimal.digits[i];
      return decimal;
    }
    decimal.digits[i] = '0';
  }
  if (up) {  // every digit was 9 and is 0 now
    decimal.digits[0] = '1';
    ++decimal.exponent;
  }
  return decimal;
}

std::string WithoutTrailingZeros(std::string digits) {
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
  }
  return digits;
}

std::string FiniteReference(double x) {
  const Decimal shown = RoundHalfUp(RoundHalfUp(ExactDecimal(std::fabs(x)), 17), 13);
  const int e = shown.exponent;
  std::string text = x < 0 ? "-" : "";
  if (e < -4 || e >= 13) {
    const std::string mantissa = WithoutTrailingZeros(shown.digits);
    text += mantissa[0];
    if (mantissa.size() > 1) {
      text += '.';
      text += mantissa.substr(1);
    }
    text += e < 0 ? "e-" : "e+";
    const std::string exponentDigits = std::to_string(std::abs(e));
    text.append(3 - exponentDigits.size(), '0');
    text += exponentDigits;
    return text;
  }
  // Fixed: shift the point through a digit string padded with zeros on both sides.
  const std::string padded = std::string(4, '0') + shown.digits;
  const std::size_t point = static_cast<std::size_t>(4 + e + 1);
  std::string integer = padded.substr(0, point);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  text += integer;
  std::string fraction = padded.substr(point);
  fraction.erase(fraction.find_last_not_of('0') + 1);  // all of it when it is all zeros
  if (!fraction.empty()) {
    text += '.';
    text += fraction;
  }
  return text;
}

}  // namespace

std::string FormatNumberReference(double x) {
  if (std::isinf(x)) {
    return x > 0 ? "1.#INF" : "-1.#INF";
  }
  if (std::isnan(x)) {
    if (std::bit_cast<std::uint64_t>(x) == 0xFFF8000000000000) {
      return "-1.#IND";
    }
    return std::signbit(x) ? "-1.#QNAN" : "1.#QNAN";
  }
  if (x == 0) {
    return "0";
  }
  return FiniteReference(x);
}

}  // namespace testsupport
