// The type in which the calculators form intermediate results before rounding them to double: a
// 64-bit significand and a wide exponent, as the x87 unit holds them.
//
// Where long double is that format (GCC and Clang on x86, MinGW) the hardware does the work;
// elsewhere, or with PARVELL_SOFTWARE_EXTENDED defined, SoftExtended works out the same bits.
//   Keep(WideSum(1, 0x1p-60)) == 1      WideSum(1, 0x1p-60) > 1
//   Keep(WideProduct(1e300, 1e300)) == +inf
#pragma once

#include <cfloat>

#if LDBL_MANT_DIG == 64 && !defined(PARVELL_SOFTWARE_EXTENDED)

namespace numtext {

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

}  // namespace numtext

#else

#include "numtext/soft_extended.h"

namespace numtext {

using Wide = SoftExtended;

inline Wide WideSum(double a, double b) {
  return SoftExtended::Sum(a, b);
}
inline Wide WideDifference(double a, double b) {
  return SoftExtended::Difference(a, b);
}
inline Wide WideProduct(double a, double b) {
  return SoftExtended::Product(a, b);
}
inline Wide WideQuotient(double a, double b) {
  return SoftExtended::Quotient(a, b);
}
inline double Keep(Wide x) {
  return x.ToDouble();
}

}  // namespace numtext

#endif
