// Doubles for the tests, bit for bit: the comparison (-0 differs from +0, and a NaN matches
// itself), and the values the cases name.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace numtext_test {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kMax = std::numeric_limits<double>::max();

// NaNs by their payload and sign, and values at the edges of the format.
constexpr double FromBits(std::uint64_t bits) {
  return std::bit_cast<double>(bits);
}

// Shortest round-trip text and bit pattern: "0.1 (bits 3fb999999999999a)".
inline std::string Describe(double x) {
  std::array<char, 32> value{};
  std::array<char, 16> bits{};
  char* valueEnd = std::to_chars(value.data(), value.data() + value.size(), x).ptr;
  char* bitsEnd =
      std::to_chars(bits.data(), bits.data() + bits.size(), std::bit_cast<std::uint64_t>(x), 16)
          .ptr;
  return std::string(value.data(), valueEnd) + " (bits " + std::string(bits.data(), bitsEnd) + ")";
}

inline testing::AssertionResult SameDouble(double actual, double expected) {
  if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "got " << Describe(actual) << ", want " << Describe(expected);
}

}  // namespace numtext_test
