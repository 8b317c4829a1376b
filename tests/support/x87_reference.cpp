#include "tests/support/x87_reference.h"

#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "numtext/soft_extended.h"

namespace x87 {
namespace {

using numtext::SoftExtended;

constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 51;

std::uint64_t Bits(double x) {
  return std::bit_cast<std::uint64_t>(x);
}

long double Hardware(Operation operation, double a, double b) {
  // The unit makes a signalling NaN quiet when it loads it into a register, as the calculators'
  // code does with most operands; an operand taken straight from memory meets the other NaN still
  // signalling and loses to it. The program never makes a signalling NaN, and SoftExtended follows
  // the register, so the unit is given that operand quiet.
  if (std::isnan(a) && std::isnan(b)) {
    b = std::bit_cast<double>(Bits(b) | kQuietBit);
  }
  switch (operation) {
    case Operation::Sum:
      return static_cast<long double>(a) + b;
    case Operation::Difference:
      return static_cast<long double>(a) - b;
    case Operation::Product:
      return static_cast<long double>(a) * b;
    case Operation::Quotient:
      break;
  }
  return static_cast<long double>(a) / b;
}

SoftExtended Software(Operation operation, double a, double b) {
  switch (operation) {
    case Operation::Sum:
      return SoftExtended::Sum(a, b);
    case Operation::Difference:
      return SoftExtended::Difference(a, b);
    case Operation::Product:
      return SoftExtended::Product(a, b);
    case Operation::Quotient:
      break;
  }
  return SoftExtended::Quotient(a, b);
}

SoftExtended::Bits Register(long double x) {
  SoftExtended::Bits bits{};
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&x) + sizeof bits.significand,
              sizeof bits.signAndExponent);
  return bits;
}

std::string Describe(SoftExtended::Bits wide, double kept) {
  char text[80];
  std::snprintf(text, sizeof text, "%04x:%016llx kept %a (%016llx)", wide.signAndExponent,
                static_cast<unsigned long long>(wide.significand), kept,
                static_cast<unsigned long long>(Bits(kept)));
  return text;
}

std::string Difference(long double hardware, SoftExtended software, double a, double b) {
  const SoftExtended::Bits wide = Register(hardware);
  const auto kept = static_cast<double>(hardware);
  if (wide != software.ToBits() || Bits(kept) != Bits(software.ToDouble())) {
    return "different bits";
  }
  for (const double y : {a, b, kept, 0.0, 1e-7, -1e-7}) {
    if ((hardware <=> static_cast<long double>(y)) != (software <=> y)) {
      char text[64];
      std::snprintf(text, sizeof text, "ordered differently against %a", y);
      return text;
    }
  }
  return {};
}

}  // namespace

const char* Name(Operation operation) {
  switch (operation) {
    case Operation::Sum:
      return "sum";
    case Operation::Difference:
      return "difference";
    case Operation::Product:
      return "product";
    case Operation::Quotient:
      break;
  }
  return "quotient";
}

std::string Mismatch(Operation operation, double a, double b) {
  const long double hardware = Hardware(operation, a, b);
  const SoftExtended software = Software(operation, a, b);
  const std::string difference = Difference(hardware, software, a, b);
  if (difference.empty()) {
    return difference;
  }
  char operands[112];
  std::snprintf(operands, sizeof operands, "%s of %a (%016llx) and %a (%016llx): ", Name(operation),
                a, static_cast<unsigned long long>(Bits(a)), b,
                static_cast<unsigned long long>(Bits(b)));
  return operands + difference + "; x87 " +
         Describe(Register(hardware), static_cast<double>(hardware)) + ", software " +
         Describe(software.ToBits(), software.ToDouble());
}

}  // namespace x87
