#include "numtext/soft_extended.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "same_double.h"

namespace {

using numtext::SoftExtended;
using numtext_test::FromBits;
using numtext_test::kInf;
using numtext_test::kMax;
using numtext_test::SameDouble;

// Picks the operation by its sign character; any character other than '+', '-' or '*' gives the
// quotient, which the tables write as '/'.
SoftExtended Apply(char operation, double a, double b) {
  switch (operation) {
    case '+':
      return SoftExtended::Sum(a, b);
    case '-':
      return SoftExtended::Difference(a, b);
    case '*':
      return SoftExtended::Product(a, b);
    default:
      return SoftExtended::Quotient(a, b);
  }
}

// The double kept from one operation.
TEST(SoftExtended, KeptDouble) {
  // The NaN that the invalid rows expect, such as inf - inf or 0 * inf: sign set, quiet bit set,
  // no payload.
  const double defaultNaN = FromBits(0xFFF8000000000000);
  // Worked example: the unit of the largest double is 2^971, so adding 2^970 is exactly half a
  // unit. The largest double's significand is odd, so that tie goes up to 2^1024, which is
  // infinity. Adding 2^969 is only a quarter of a unit and leaves the largest double.
  const struct {
    const char* name;
    char operation;
    double a;
    double b;
    double kept;
  } rows[] = {
      {"exact", '+', 0.5, 0.25, 0.75},
      {"2^-60 lost when kept", '+', 1, 0x1p-60, 1},
      {"1 + 2^-53 + 2^-93: a tie at 64 bits, to even", '+', 1, 0x1.0000000001p-53, 1},
      {"(1 + 2^-52) + 2^-53 - 2^-93: a tie at 64 bits, to even upwards", '+', 0x1.0000000000001p0,
       0x1.ffffffffffp-54, 0x1.0000000000002p0},
      {"0.1 * 3", '*', 0.1, 3, 0.30000000000000004},
      {"1 / 3", '/', 1, 3, 1.0 / 3},
      {"subnormal operands", '+', 0x1p-1074, 0x1p-1074, 0x1p-1073},
      {"2^-1200 exists, but not as a double", '*', 0x1p-600, 0x1p-600, 0},
      {"2^-1074, the least subnormal", '*', 0x1p-537, 0x1p-537, 0x1p-1074},
      {"three quarters of it round up", '*', 0x1.8p-538, 0x1p-537, 0x1p-1074},
      {"half of it is a tie, to even zero", '*', 0x1p-538, 0x1p-537, 0},
      {"half of it, negative", '*', -0x1p-538, 0x1p-537, -0.0},
      {"largest subnormal and a half carry into the least normal", '*', 0x1.fffffffffffffp-1022,
       0.5, 0x1p-1022},
      {"a subnormal quotient", '/', 0x1p-1000, 0x1p70, 0x1p-1070},
      {"far below the subnormals", '/', 0x1p-1074, 0x1p1023, 0},
      {"largest double and half a unit tie, to even infinity", '+', kMax, 0x1p970, kInf},
      {"largest double and a hair less: a tie at 64 bits, infinity too", '+', kMax,
       0x1.fffffffffffffp969, kInf},
      {"largest double and a quarter unit", '+', kMax, 0x1p969, kMax},
      {"10^600 is infinity as a double", '*', 1e300, 1e300, kInf},
      {"so is 1.5 * 2^1024", '*', 0x1.8p1023, 2, kInf},
      {"-10^600", '*', -1e300, 1e300, -kInf},
      {"+0 + -0", '+', 0.0, -0.0, 0.0},
      {"-0 + -0", '+', -0.0, -0.0, -0.0},
      {"-0 + +0", '+', -0.0, 0.0, 0.0},
      {"-0 - +0", '-', -0.0, 0.0, -0.0},
      {"x - x is +0", '-', 2.5, 2.5, 0.0},
      {"-x + x is +0", '+', -2.5, 2.5, 0.0},
      {"-0 * 5", '*', -0.0, 5, -0.0},
      {"0 / -3", '/', 0.0, -3, -0.0},
      {"-1 / 0", '/', -1, 0.0, -kInf},
      {"1 / -inf", '/', 1, -kInf, -0.0},
      {"inf + 1e308", '+', kInf, 1e308, kInf},
      {"-inf - inf", '-', -kInf, kInf, -kInf},
      {"inf / 0", '/', kInf, 0.0, kInf},
      {"inf - inf is undefined", '-', kInf, kInf, defaultNaN},
      {"inf + -inf", '+', kInf, -kInf, defaultNaN},
      {"0 * inf", '*', 0.0, kInf, defaultNaN},
      {"0 / 0", '/', 0.0, 0.0, defaultNaN},
      {"inf / -inf", '/', kInf, -kInf, defaultNaN},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(SameDouble(Apply(row.operation, row.a, row.b).ToDouble(), row.kept));
  }
}

// Where the double rounding shows: rounded once, the exact result would give another double.
TEST(SoftExtended, RoundsTwiceWhereOnceWouldDiffer) {
  volatile double one = 1;  // keeps the compiler from folding the plain double sums
  // Rounded once, 1 + 2^-53 + 2^-93 lies just above the halfway point between 1 and 1 + 2^-52, so
  // a plain double sum goes up.
  EXPECT_EQ(one + 0x1.0000000001p-53, 0x1.0000000000001p0);
  // At 64 bits, 2^-93 is less than half a unit and is dropped, leaving exactly 1 + 2^-53. For a
  // double that is a tie, which goes to even, giving 1.
  EXPECT_EQ(SoftExtended::Sum(one, 0x1.0000000001p-53).ToDouble(), 1);
  EXPECT_EQ(0x1.0000000000001p0 * one + 0x1.ffffffffffp-54, 0x1.0000000000001p0);
  // Here the first rounding lifts a sum just below a halfway point onto it. The tie then goes to
  // the even double above, since 1 + 2^-52 has an odd significand, giving 1 + 2^-51.
  EXPECT_EQ(SoftExtended::Sum(0x1.0000000000001p0, 0x1.ffffffffffp-54).ToDouble(),
            0x1.0000000000002p0);
}

// A lone NaN keeps its sign and payload through any operation, and a difference does not flip its
// sign. A signalling NaN comes back quiet, and a NaN input wins over the NaN that an invalid
// operation such as NaN * 0 would make. With two NaNs, the larger significand after quieting wins
// in either order, and on equal significands the positive one wins.
TEST(SoftExtended, NaNs) {
  const struct {
    const char* name;
    char operation;
    std::uint64_t a;
    std::uint64_t b;
    std::uint64_t kept;
  } rows[] = {
      {"a quiet NaN passes", '+', 0x7FF8000000000001, 0x3FF0000000000000, 0x7FF8000000000001},
      {"and keeps its sign", '*', 0x3FF0000000000000, 0xFFF8000000000002, 0xFFF8000000000002},
      {"a difference does not flip it", '-', 0x3FF0000000000000, 0x7FF8000000000003,
       0x7FF8000000000003},
      {"a signalling NaN is made quiet", '/', 0x7FF0000000000001, 0x4000000000000000,
       0x7FF8000000000001},
      {"a NaN beats an invalid operation", '*', 0x7FF4000000000000, 0, 0x7FFC000000000000},
      {"the default NaN passes", '/', 0xFFF8000000000000, 0, 0xFFF8000000000000},
      {"of two the larger significand", '+', 0x7FF8000000000001, 0xFFF8000000000002,
       0xFFF8000000000002},
      {"either way round", '+', 0xFFF8000000000002, 0x7FF8000000000001, 0xFFF8000000000002},
      {"compared once quiet", '*', 0x7FF0000000000002, 0x7FF8000000000001, 0x7FF8000000000002},
      {"of equal ones the positive", '-', 0xFFF8000000000001, 0x7FF8000000000001,
       0x7FF8000000000001},
      {"two default NaNs", '/', 0xFFF8000000000000, 0xFFF8000000000000, 0xFFF8000000000000},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(SameDouble(Apply(row.operation, FromBits(row.a), FromBits(row.b)).ToDouble(),
                           FromBits(row.kept)));
  }
}

TEST(SoftExtended, HeldInTheX87Format) {
  // The significand has its integer bit written out at bit 63. The other word is the sign and a
  // 15-bit exponent biased by 16383, so 0x3FFF is 2^0. For 1 + 2^-60 the 2^-60 bit is bit 3,
  // giving 0x8000000000000008. The least subnormal, 2^-1074, is held normalised at exponent 16383
  // - 1074 = 0x3BCD. A double NaN's 52-bit fraction moves up 11 bits, so payload 1 becomes 0x800.
  const struct {
    const char* name;
    SoftExtended value;
    SoftExtended::Bits bits;
  } rows[] = {
      {"1 + 2^-60", SoftExtended::Sum(1, 0x1p-60), {0x8000000000000008, 0x3FFF}},
      {"1 + 2^-64, a tie at 64 bits, to even", SoftExtended::Sum(1, 0x1p-64), {1ull << 63, 0x3FFF}},
      {"1 + 1.5 * 2^-63, a tie, to even upwards",
       SoftExtended::Sum(1, 0x1.8p-63),
       {0x8000000000000002, 0x3FFF}},
      {"2 - 2^-64, a tie below a power of two, to even",
       SoftExtended::Difference(2, 0x1p-64),
       {1ull << 63, 0x4000}},
      {"2 - 2^-64 - 2^-116, below that tie",
       SoftExtended::Difference(2, 0x1.0000000000001p-64),
       {~0ull, 0x3FFF}},
      {"2 - 2^-64 from a sum, a tie, to even: carries into the next exponent",
       SoftExtended::Sum(0x1.fffffffffffffp0, 0x1.ffep-53),
       {1ull << 63, 0x4000}},
      {"1.5 * 1.5, a product of 128 bits",
       SoftExtended::Product(1.5, 1.5),
       {0x9000000000000000, 0x4000}},
      {"3 * 0.5, a product of 127 bits",
       SoftExtended::Product(3, 0.5),
       {0xC000000000000000, 0x3FFF}},
      {"1 / 3, rounded up at 64 bits", SoftExtended::Quotient(1, 3), {0xAAAAAAAAAAAAAAAB, 0x3FFD}},
      {"-2 / 3", SoftExtended::Quotient(-2, 3), {0xAAAAAAAAAAAAAAAB, 0xBFFE}},
      {"the least subnormal, normalised", SoftExtended::Sum(0x1p-1074, 0), {1ull << 63, 0x3BCD}},
      {"2^-1200", SoftExtended::Product(0x1p-600, 0x1p-600), {1ull << 63, 0x3B4F}},
      {"-0", SoftExtended::Product(-1, 0.0), {0, 0x8000}},
      {"+inf", SoftExtended::Quotient(1, 0.0), {1ull << 63, 0x7FFF}},
      {"the default NaN", SoftExtended::Difference(kInf, kInf), {0xC000000000000000, 0xFFFF}},
      {"a NaN's payload at the top",
       SoftExtended::Sum(FromBits(0x7FF8000000000001), 1),
       {0xC000000000000800, 0x7FFF}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.value.ToBits().significand, row.bits.significand);
    EXPECT_EQ(row.value.ToBits().signAndExponent, row.bits.signAndExponent);
  }
}

// The unrounded result against a double, as the comparisons with the margin use it.
TEST(SoftExtended, OrdersAgainstADouble) {
  const SoftExtended nan = SoftExtended::Difference(kInf, kInf);
  // The comparison sees the 64-bit value before it is rounded to a double: 1 + 2^-60 orders above
  // 1 and below the next double, and 10^600 lies between the largest double and infinity. Near
  // 1e-7 a 64-bit unit is 2^-87, about 6.5e-27, so the 1e-25 survives and the result orders above
  // 1e-7. Zeros of either sign are equivalent, and a NaN on either side is unordered.
  const struct {
    const char* name;
    SoftExtended x;
    double y;
    std::partial_ordering order;
  } rows[] = {
      {"1 + 2^-60 above 1", SoftExtended::Sum(1, 0x1p-60), 1, std::partial_ordering::greater},
      {"and below the next double", SoftExtended::Sum(1, 0x1p-60), 0x1.0000000000001p0,
       std::partial_ordering::less},
      {"1 - 2^-60 above the double below 1", SoftExtended::Difference(1, 0x1p-60),
       0x1.fffffffffffffp-1, std::partial_ordering::greater},
      {"an exact result equals", SoftExtended::Sum(0.5, 0.25), 0.75,
       std::partial_ordering::equivalent},
      {"1e-7 - (-1e-25) past the margin", SoftExtended::Difference(1e-7, -1e-25), 1e-7,
       std::partial_ordering::greater},
      {"+0 and -0 equal", SoftExtended::Difference(1, 1), -0.0, std::partial_ordering::equivalent},
      {"-0 and +0 equal", SoftExtended::Product(-1, 0.0), 0.0, std::partial_ordering::equivalent},
      {"negatives reversed", SoftExtended::Difference(-1, 0x1p-60), -1,
       std::partial_ordering::less},
      {"negative below positive", SoftExtended::Product(-0x1p-600, 0x1p-600), 0x1p-1074,
       std::partial_ordering::less},
      {"2^-1200 above zero", SoftExtended::Product(0x1p-600, 0x1p-600), 0.0,
       std::partial_ordering::greater},
      {"10^600 above the largest double", SoftExtended::Product(1e300, 1e300), kMax,
       std::partial_ordering::greater},
      {"and below infinity", SoftExtended::Product(1e300, 1e300), kInf,
       std::partial_ordering::less},
      {"-inf below everything", SoftExtended::Difference(-kInf, 1), -kMax,
       std::partial_ordering::less},
      {"infinities equal", SoftExtended::Sum(kInf, 1), kInf, std::partial_ordering::equivalent},
      {"a NaN unordered", nan, 0.0, std::partial_ordering::unordered},
      {"against a NaN unordered", SoftExtended::Sum(1, 1), FromBits(0x7FF8000000000000),
       std::partial_ordering::unordered},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.x <=> row.y, row.order);
  }
}

}  // namespace
