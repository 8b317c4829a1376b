/*
 * Checks the calculators comparisons against numtext::CompareTolerance. A difference counts as
 * greater or less only when it lies strictly beyond the tolerance, so exactly 1e-7 counts as
 * neither. The tables also pin down what happens with undefined and infinite values. IsAtLeast and
 * IsAtMost are checked as the negations of IsLess and IsGreater, which keeps all four consistent.
 */
#include "calculators/arithmetic.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

using calculators::IsAtLeast;
using calculators::IsAtMost;
using calculators::IsGreater;
using calculators::IsGreaterThanZero;
using calculators::IsLess;
using calculators::IsLessThanZero;

TEST(CompareTolerance, IsOneTenMillionth) {
  // Bit patterns are compared rather than values, so a tolerance that is merely close to the right
  // one fails.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(numtext::CompareTolerance), 0x3E7AD7F29ABCAF48u);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(-numtext::CompareTolerance), 0xBE7AD7F29ABCAF48u);
}

TEST(Compare, BetweenTwoNumbers) {
  // The rows show that any pair whose difference is undefined, including inf minus inf, comes out
  // less and never greater, so IsAtLeast is false for it too.
  const double undefined = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    double a;
    double b;
    bool greater;
    bool less;
  } rows[] = {
      {"10 vs 10.00000005: within the margin", 10, 10.00000005, false, false},
      {"10.00000005 vs 10: within the margin", 10.00000005, 10, false, false},
      {"10 vs 10.0000002: less", 10, 10.0000002, false, true},
      {"10.0000002 vs 10: greater", 10.0000002, 10, true, false},
      {"equal numbers", 3.5, 3.5, false, false},
      {"2 vs 1", 2, 1, true, false},
      {"1 vs 2", 1, 2, false, true},
      {"0 vs 1e-7: exactly the margin is not less", 0, 1e-7, false, false},
      {"1e-7 vs 0: exactly the margin is not greater", 1e-7, 0, false, false},
      {"0 vs 1.0000001e-7: just past the margin", 0, 1.0000001e-7, false, true},
      {"undefined vs 1: a NaN difference is less", undefined, 1, false, true},
      {"1 vs undefined", 1, undefined, false, true},
      {"inf vs inf: an undefined difference is less", inf, inf, false, true},
      {"inf vs 1e308", inf, 1e308, true, false},
      {"-inf vs 0", -inf, 0, false, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsGreater(row.a, row.b), row.greater);
    EXPECT_EQ(IsLess(row.a, row.b), row.less);
    // These are exact negations, so for an undefined pair IsAtMost is true while IsAtLeast is
    // false.
    EXPECT_EQ(IsAtLeast(row.a, row.b), !row.less);
    EXPECT_EQ(IsAtMost(row.a, row.b), !row.greater);
  }
}

// 1e-7 - (-1e-25) rounds to 1e-7 as a double, which is not past the margin; with a 64-bit
// significand the difference keeps the extra 1e-25 and is.
TEST(Compare, DifferenceIsNotRoundedToDouble) {
  EXPECT_TRUE(IsGreater(1e-7, -1e-25));
  EXPECT_TRUE(IsLess(-1e-7, 1e-25));
}

// Against zero the same strict margin holds: 1e-7 is neither greater nor less, 2e-7 is past the
// margin, and -0.0 behaves like 0.
TEST(Compare, AgainstZero) {
  const double undefined = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});
  const struct {
    const char* name;
    double a;
    bool greater;
    bool less;
  } rows[] = {
      {"1e-7 is not greater than zero", 1e-7, false, false},
      {"-1e-7 is not less than zero", -1e-7, false, false},
      {"2e-7 is greater than zero", 2e-7, true, false},
      {"-2e-7 is less than zero", -2e-7, false, true},
      {"0 is neither", 0, false, false},
      {"-0 is neither", -0.0, false, false},
      {"undefined is less than zero", undefined, false, true},
      {"+inf is greater", std::numeric_limits<double>::infinity(), true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsGreaterThanZero(row.a), row.greater);
    EXPECT_EQ(IsLessThanZero(row.a), row.less);
  }
}

}  // namespace
