// The four operations on two doubles on the x87 unit, held against SoftExtended bit for bit, for
// tests and fuzz targets. Only where long double is the x87 unit's 80-bit format.
#pragma once

#include <string>

namespace x87 {

enum class Operation { Sum, Difference, Product, Quotient };

inline constexpr Operation kOperations[] = {Operation::Sum, Operation::Difference,
                                            Operation::Product, Operation::Quotient};

const char* Name(Operation operation);

// Empty when the unit and SoftExtended agree on the 80-bit result, on the double kept from it and
// on how the result orders against the operands, the kept double, zero and ±1e-7; else what
// differs, with both results.
std::string Mismatch(Operation operation, double a, double b);

}  // namespace x87
