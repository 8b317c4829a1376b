// A slow model of FormatNumber that follows its rounding rules literally on the exact decimal
// expansion of a double: 17 significant digits half up, then 13 half up. The tests of the number
// rules and the fuzz target both check FormatNumber against it.
#pragma once

#include <string>

namespace testsupport {

struct Decimal {
  std::string digits;  // significant digits, the first not '0'
  int exponent;        // of the first digit
};

// Every significant digit of a positive finite double.
Decimal ExactDecimal(double magnitude);

// What FormatNumber must write for x.
std::string FormatNumberReference(double x);

}  // namespace testsupport
