// FormatNumber, FormatGrouped, RoundDecimal and ToCount on arbitrary doubles: every 8 bytes of the
// input are the bit pattern of one double.
//
// FormatNumber must write exactly what its two-step half-up rounding of the exact binary value
// gives (tests/support/format_reference.h models it on the exact decimal expansion), and its
// text must read back to a double with the same text.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/check.h"
#include "numtext/numtext.h"
#include "tests/support/format_reference.h"
#include "tests/support/number_shape.h"

namespace {

void CheckFormat(double x) {
  const std::string text = numtext::FormatNumber(x);
  FUZZ_CHECK_MSG(reliability::IsNumberText(text), text);
  FUZZ_CHECK_MSG(text == testsupport::FormatNumberReference(x),
                 text + " != " + testsupport::FormatNumberReference(x));
  if (std::isfinite(x)) {
    FUZZ_CHECK_MSG(numtext::FormatNumber(numtext::ParseNumber(text)) == text, text);
  }

  const std::string grouped = numtext::FormatGrouped(x);
  FUZZ_CHECK_MSG(reliability::IsGroupedText(grouped), grouped);
  std::string ungrouped = grouped;
  std::erase(ungrouped, ',');
  FUZZ_CHECK_MSG(ungrouped == text, grouped);
}

void CheckRound(double x, int places) {
  const double rounded = numtext::RoundDecimal(x, places);
  if (!std::isfinite(x) || x == 0) {
    FUZZ_CHECK(std::isnan(x) ? std::isnan(rounded) : fuzz::Bits(rounded) == fuzz::Bits(x));
    return;
  }
  FUZZ_CHECK(std::signbit(rounded) == std::signbit(x));
  const std::string text = numtext::FormatNumber(rounded);
  if (reliability::IsFixedNumberText(text)) {
    const auto point = text.find('.');
    const auto decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    FUZZ_CHECK_MSG(decimals <= static_cast<std::size_t>(places), text);
  }
  // Half a unit of the last kept place, the nudge, and the rounding of scaling and unscaling.
  const long double unit = std::pow(10.0L, -places);
  const long double bound = unit * (0.5L + 2e-12L) + std::fabs(x) * 0x1p-50L;
  FUZZ_CHECK_MSG(std::fabs(static_cast<long double>(rounded) - x) <= bound, text);
}

// The low 32 bits of the truncated value, worked out with exact floating-point remainders.
void CheckCount(double x) {
  const std::int32_t count = numtext::ToCount(x);
  std::uint32_t expected = 0;
  if (std::isfinite(x) && std::fabs(x) < 0x1p63) {
    double low = std::fmod(std::trunc(x), 0x1p32);
    if (low < 0) {
      low += 0x1p32;
    }
    expected = static_cast<std::uint32_t>(low);
  }
  FUZZ_CHECK(static_cast<std::uint32_t>(count) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + sizeof(double) <= size; at += sizeof(double)) {
    double x;
    std::memcpy(&x, data + at, sizeof x);
    CheckFormat(x);
    for (const int places : {0, 2, 3}) {
      CheckRound(x, places);
    }
    CheckCount(x);
  }
  return 0;
}
