// The arithmetic steps of the calculators: each result is formed in the wide type and kept as the
// double that the next step uses.
#pragma once

#include "numtext/wide.h"

namespace calculators {

inline double Sum(double a, double b) {
  return numtext::Keep(numtext::WideSum(a, b));
}
inline double Difference(double a, double b) {
  return numtext::Keep(numtext::WideDifference(a, b));
}
inline double Product(double a, double b) {
  return numtext::Keep(numtext::WideProduct(a, b));
}
inline double Quotient(double a, double b) {
  return numtext::Keep(numtext::WideQuotient(a, b));
}

}  // namespace calculators
