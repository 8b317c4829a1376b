// The x87 unit's intermediate results, worked out in software, so that every platform shows the
// same digits.
//
// A SoftExtended is the exact result of one operation on two doubles, rounded once to nearest-even
// at a 64-bit significand, with the x87 unit's 15-bit exponent: nothing overflows or underflows at
// that step. ToDouble then rounds it to nearest-even again, to a double, with subnormals and
// infinities: twice rounded, exactly as storing the x87 register does. NaNs pass as on the x87
// unit: an invalid operation gives the default NaN (negative, quiet), a NaN operand is made quiet
// and passed on, and of two NaNs the larger significand wins, the positive one when they tie.
//
//   SoftExtended::Sum(1, 0x1p-60).ToDouble() == 1            the 2^-60 is lost only here
//   SoftExtended::Sum(1, 0x1p-60) > 1                         compared before that rounding
//   SoftExtended::Sum(1, 0x1.0000000001p-53).ToDouble() == 1  1 + 2^-53 + 2^-93: the first
//       rounding drops 2^-93 and leaves a tie, which the second breaks to even; rounded once to
//       a double, it would have given 1 + 2^-52
//   SoftExtended::Product(0x1p-600, 0x1p-600).ToDouble() == 0   2^-1200 exists at 64 bits
//   SoftExtended::Product(1e300, 1e300) > 1e308               and so does 10^600
//   SoftExtended::Quotient(1, 0).ToDouble() == +inf
//   SoftExtended::Difference(inf, inf).ToDouble() has the bits 0xFFF8000000000000 (-1.#IND)
//   SoftExtended::Quotient(1, 3).ToBits() == {0xAAAAAAAAAAAAAAAB, 0x3FFD}
#pragma once

#include <compare>
#include <cstdint>

namespace numtext {

class SoftExtended {
 public:
  // The x87 unit's 80-bit format: the significand with its integer bit written out, and the sign
  // (0x8000) above the exponent biased by 16383. Zero has the exponent 0; infinities and NaNs
  // 0x7FFF.
  struct Bits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    friend bool operator==(Bits, Bits) = default;
  };

  static SoftExtended Sum(double a, double b);
  static SoftExtended Difference(double a, double b);
  static SoftExtended Product(double a, double b);
  static SoftExtended Quotient(double a, double b);

  // Rounded to nearest-even; beyond the double range an infinity, below it a subnormal or zero.
  // A NaN keeps its sign and the top 52 bits of its significand.
  double ToDouble() const;

  // Exact; a NaN on either side is unordered, so only "not greater" and "not at least" hold.
  friend std::partial_ordering operator<=>(SoftExtended x, double y);

  constexpr explicit SoftExtended(Bits bits) : bits_(bits) {}
  constexpr Bits ToBits() const { return bits_; }

 private:
  Bits bits_;
};

}  // namespace numtext
