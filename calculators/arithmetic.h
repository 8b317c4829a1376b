// The calculators' arithmetic: every step forms its result in a wide intermediate, a 64-bit
// significand and a wide exponent as the x87 unit holds them, and keeps it as the double that the
// next step uses; two numbers compare by their wide difference, within numtext::CompareTolerance.
//
// Where long double is that format (GCC and Clang on x86, MinGW) the hardware does the work;
// elsewhere, or with PARVELL_SOFTWARE_EXTENDED defined, SoftExtended works out the same bits.
//   Keep(WideSum(1, 0x1p-60)) == 1      WideSum(1, 0x1p-60) > 1
//   Keep(WideProduct(1e300, 1e300)) == +inf
//   IsGreater(10, 10.00000005) == false   IsLess(10, 10.0000002) == true
#pragma once

#include <cfloat>

#include "numtext/numtext.h"

#if LDBL_MANT_DIG == 64 && !defined(PARVELL_SOFTWARE_EXTENDED)

namespace calculators {

using Wide = long double;

inline Wide WideSum(double a, double b) {
  return Wide{a} + b;
}
inline Wide WideDifference(double a, double b) {
  return Wide{a} - b;
}
inline Wide WideProduct(double a, double b) {
  return Wide{a} * b;
}
inline Wide WideQuotient(double a, double b) {
  return Wide{a} / b;
}
// Rounds a wide intermediate to the double that is kept for the next step.
inline double Keep(Wide x) {
  return static_cast<double>(x);
}

}  // namespace calculators

#else

#include "numtext/soft_extended.h"

namespace calculators {

using Wide = numtext::SoftExtended;

inline Wide WideSum(double a, double b) {
  return Wide::Sum(a, b);
}
inline Wide WideDifference(double a, double b) {
  return Wide::Difference(a, b);
}
inline Wide WideProduct(double a, double b) {
  return Wide::Product(a, b);
}
inline Wide WideQuotient(double a, double b) {
  return Wide::Quotient(a, b);
}
inline double Keep(Wide x) {
  return x.ToDouble();
}

}  // namespace calculators

#endif

namespace calculators {

inline double Sum(double a, double b) {
  return Keep(WideSum(a, b));
}
inline double Difference(double a, double b) {
  return Keep(WideDifference(a, b));
}
inline double Product(double a, double b) {
  return Keep(WideProduct(a, b));
}
inline double Quotient(double a, double b) {
  return Keep(WideQuotient(a, b));
}

// The difference is not rounded to a double before it meets the margin. A NaN difference counts
// as "less" and never as "greater".
inline bool IsGreater(double a, double b) {
  return WideDifference(a, b) > numtext::CompareTolerance;
}
inline bool IsLess(double a, double b) {
  return !(WideDifference(a, b) >= -numtext::CompareTolerance);
}
inline bool IsAtLeast(double a, double b) {
  return !IsLess(a, b);
}
inline bool IsAtMost(double a, double b) {
  return !IsGreater(a, b);
}
inline bool IsGreaterThanZero(double a) {
  return a > numtext::CompareTolerance;
}
inline bool IsLessThanZero(double a) {
  return !(a >= -numtext::CompareTolerance);
}

}  // namespace calculators
