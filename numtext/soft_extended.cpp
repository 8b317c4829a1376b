#include "numtext/soft_extended.h"

#include <bit>
#include <compare>
#include <cstdint>
#include <utility>

namespace numtext {
namespace {

using Bits = SoftExtended::Bits;

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kSpecialExponent = 0x7FFF;
constexpr int kBias = 16383;
// Fraction bits of a double below its integer bit, and what separates them from the top of a
// 64-bit significand.
constexpr int kDoubleFraction = 52;
constexpr int kDoubleGap = 63 - kDoubleFraction;
constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << kDoubleFraction) - 1;
constexpr int kDoubleBias = 1023;

constexpr Bits kDefaultNaN{kTopBit | kQuietBit, kSignBit | kSpecialExponent};

enum class Kind { Zero, Finite, Infinity, NaN };

// A double taken apart: value = significand × 2^(exponent - 63) with the top bit of the
// significand set when finite and not zero. A NaN is held as the x87 unit loads it: made quiet,
// its fraction at the top of the significand.
struct Parts {
  Kind kind;
  bool negative;
  int exponent;
  std::uint64_t significand;
};

// Zeros, subnormals, infinities and NaNs.
Parts SplitRare(bool negative, int biased, std::uint64_t fraction) {
  if (biased == 0x7FF) {
    return fraction == 0
               ? Parts{Kind::Infinity, negative, 0, kTopBit}
               : Parts{Kind::NaN, negative, 0, kTopBit | kQuietBit | (fraction << kDoubleGap)};
  }
  if (fraction == 0) {
    return {Kind::Zero, negative, 0, 0};
  }
  const int shift = std::countl_zero(fraction);
  return {Kind::Finite, negative, 1 - kDoubleBias - (shift - kDoubleGap), fraction << shift};
}

inline Parts Split(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> kDoubleFraction) & 0x7FF);
  if (biased != 0 && biased != 0x7FF) {
    return {Kind::Finite, negative, biased - kDoubleBias, (bits << kDoubleGap) | kTopBit};
  }
  return SplitRare(negative, biased, bits & kDoubleFractionMask);
}

Bits Pack(bool negative, int exponent, std::uint64_t significand) {
  const auto sign = static_cast<std::uint16_t>(negative ? kSignBit : 0);
  return {significand, static_cast<std::uint16_t>(sign | (exponent + kBias))};
}

Bits Zero(bool negative) {
  return {0, static_cast<std::uint16_t>(negative ? kSignBit : 0)};
}

Bits Special(bool negative, std::uint64_t significand) {
  return {significand, static_cast<std::uint16_t>((negative ? kSignBit : 0) | kSpecialExponent)};
}

Bits Infinity(bool negative) {
  return Special(negative, kTopBit);
}

Bits Pack(const Parts& x) {
  switch (x.kind) {
    case Kind::Zero:
      return Zero(x.negative);
    case Kind::Finite:
      return Pack(x.negative, x.exponent, x.significand);
    case Kind::Infinity:
    case Kind::NaN:
      break;
  }
  return Special(x.negative, x.significand);
}

// Of two NaNs the larger significand, and of equal ones the positive, as the x87 unit chooses.
Bits PassNaN(const Parts& a, const Parts& b) {
  if (a.kind != Kind::NaN) {
    return Pack(b);
  }
  if (b.kind != Kind::NaN || a.significand > b.significand) {
    return Pack(a);
  }
  if (b.significand > a.significand) {
    return Pack(b);
  }
  return Special(a.negative && b.negative, a.significand);
}

// A 128-bit magnitude: high and low halves.
struct Wide128 {
  std::uint64_t high;
  std::uint64_t low;
};

Wide128 Multiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kHalf = 0xFFFFFFFF;
  const std::uint64_t a0 = a & kHalf;
  const std::uint64_t a1 = a >> 32;
  const std::uint64_t b0 = b & kHalf;
  const std::uint64_t b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0;
  const std::uint64_t p01 = a0 * b1;
  const std::uint64_t p10 = a1 * b0;
  const std::uint64_t middle = (p00 >> 32) + (p01 & kHalf) + (p10 & kHalf);
  return {a1 * b1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kHalf)};
}

// Whether nearest-even rounds `kept` up when `dropped` are the bits below it, as a fraction of its
// last place: adding just under a half, or a half when kept is odd, carries out exactly then.
inline std::uint64_t RoundsUp(std::uint64_t dropped, std::uint64_t kept) {
  return dropped + (kTopBit - 1 + (kept & 1)) < dropped ? 1 : 0;
}

// Rounds significand × 2^(exponent - 63), with `rest` the bits below it as a fraction of its last
// place, to 64 bits, nearest-even.
Bits RoundToExtended(bool negative, int exponent, std::uint64_t significand, std::uint64_t rest) {
  significand += RoundsUp(rest, significand);
  if (significand == 0) {
    significand = kTopBit;
    ++exponent;
  }
  return Pack(negative, exponent, significand);
}

// Both finite and not zero, |a| at least |b|.
Bits AddMagnitudes(const Parts& a, const Parts& b, bool subtract) {
  const int distance = a.exponent - b.exponent;
  // Further down, b is below half of a's last place at 64 bits, even where a subtraction takes a
  // below a power of two: the result rounds to a. Nearer, 128 bits hold b shifted to a's
  // exponent exactly, since its 11 lowest bits are zero.
  if (distance > 65) {
    return Pack(a);
  }
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  if (distance == 0) {
    high = b.significand;
  } else if (distance < 64) {
    high = b.significand >> distance;
    low = b.significand << (64 - distance);
  } else {
    low = b.significand >> (distance - 64);
  }

  int exponent = a.exponent;
  if (!subtract) {
    const std::uint64_t sum = a.significand + high;
    if (sum < high) {
      // The carry: one place to the right, losing nothing, as the lowest bit of low is zero.
      low = (low >> 1) | (sum << 63);
      high = (sum >> 1) | kTopBit;
      ++exponent;
    } else {
      high = sum;
    }
    return RoundToExtended(a.negative, exponent, high, low);
  }

  const std::uint64_t borrow = low != 0 ? 1 : 0;
  low = 0 - low;
  high = a.significand - high - borrow;
  if (high == 0) {
    // Only equal magnitudes leave nothing in high, and then nothing at all.
    return Zero(false);
  }
  const int shift = std::countl_zero(high);
  if (shift != 0) {
    high = (high << shift) | (low >> (64 - shift));
    low <<= shift;
    exponent -= shift;
  }
  return RoundToExtended(a.negative, exponent, high, low);
}

// a + b, or a + (-b) when `subtract`.
Bits Add(double a, double b, bool subtract) {
  Parts x = Split(a);
  Parts y = Split(b);
  if (x.kind == Kind::NaN || y.kind == Kind::NaN) {
    return PassNaN(x, y);
  }
  y.negative = y.negative != subtract;
  if (x.kind == Kind::Infinity || y.kind == Kind::Infinity) {
    if (x.kind == y.kind && x.negative != y.negative) {
      return kDefaultNaN;
    }
    return Infinity(x.kind == Kind::Infinity ? x.negative : y.negative);
  }
  if (y.kind == Kind::Zero) {
    return x.kind == Kind::Zero ? Zero(x.negative && y.negative) : Pack(x);
  }
  if (x.kind == Kind::Zero) {
    return Pack(y);
  }
  const bool opposite = x.negative != y.negative;
  if (x.exponent != y.exponent ? x.exponent < y.exponent : x.significand < y.significand) {
    std::swap(x, y);
  }
  return AddMagnitudes(x, y, opposite);
}

// a / b for significands of doubles (low kDoubleGap bits zero): Q = floor(A × 2^k / B) with k
// chosen so that Q has exactly 64 bits, in two steps of about 32 bits, each guessed in double
// arithmetic from the divisor's reciprocal and put right with the exact remainder. A guess is off
// by one at most, so what is left stays within two divisors and is worked out modulo 2^64.
Bits Divide(bool negative, const Parts& a, const Parts& b) {
  const std::uint64_t dividend = a.significand >> kDoubleGap;
  const std::uint64_t divisor = b.significand >> kDoubleGap;
  const int k = dividend < divisor ? 64 : 63;
  const double reciprocal = 1.0 / static_cast<double>(divisor);

  // floor(remainder × 2^bits / divisor) and what is left, for a remainder below the divisor.
  struct Step {
    std::uint64_t digits;
    std::uint64_t left;
  };
  const auto divide = [divisor, reciprocal](std::uint64_t remainder, int bits) {
    auto digits = static_cast<std::uint64_t>(static_cast<double>(remainder) * reciprocal *
                                             static_cast<double>(std::uint64_t{1} << bits));
    auto left = static_cast<std::int64_t>((remainder << bits) - digits * divisor);
    const auto signedDivisor = static_cast<std::int64_t>(divisor);
    while (left < 0) {
      --digits;
      left += signedDivisor;
    }
    while (left >= signedDivisor) {
      ++digits;
      left -= signedDivisor;
    }
    return Step{digits, static_cast<std::uint64_t>(left)};
  };
  const Step upper = divide(dividend, 32);
  const Step lower = divide(upper.left, k - 32);
  const std::uint64_t quotient = (upper.digits << (k - 32)) + lower.digits;
  const std::uint64_t remainder = lower.left;

  // The remainder as a fraction of the last place, as much as nearest-even needs: exactly a half,
  // above it or below it.
  const std::uint64_t twice = remainder * 2;
  const std::uint64_t rest = twice == divisor ? kTopBit : twice > divisor ? kTopBit | 1 : 0;
  return RoundToExtended(negative, a.exponent - b.exponent + 63 - k, quotient, rest);
}

}  // namespace

SoftExtended SoftExtended::Sum(double a, double b) {
  return SoftExtended(Add(a, b, false));
}

SoftExtended SoftExtended::Difference(double a, double b) {
  return SoftExtended(Add(a, b, true));
}

SoftExtended SoftExtended::Product(double a, double b) {
  const Parts x = Split(a);
  const Parts y = Split(b);
  if (x.kind == Kind::NaN || y.kind == Kind::NaN) {
    return SoftExtended(PassNaN(x, y));
  }
  const bool negative = x.negative != y.negative;
  if (x.kind == Kind::Infinity || y.kind == Kind::Infinity) {
    const bool zeroFactor = x.kind == Kind::Zero || y.kind == Kind::Zero;
    return SoftExtended(zeroFactor ? kDefaultNaN : Infinity(negative));
  }
  if (x.kind == Kind::Zero || y.kind == Kind::Zero) {
    return SoftExtended(Zero(negative));
  }
  // Both significands have their top bit set, so the product has 127 or 128 bits.
  Wide128 product = Multiply(x.significand, y.significand);
  int exponent = x.exponent + y.exponent;
  if ((product.high & kTopBit) != 0) {
    ++exponent;
  } else {
    product.high = (product.high << 1) | (product.low >> 63);
    product.low <<= 1;
  }
  return SoftExtended(RoundToExtended(negative, exponent, product.high, product.low));
}

SoftExtended SoftExtended::Quotient(double a, double b) {
  const Parts x = Split(a);
  const Parts y = Split(b);
  if (x.kind == Kind::NaN || y.kind == Kind::NaN) {
    return SoftExtended(PassNaN(x, y));
  }
  const bool negative = x.negative != y.negative;
  if (x.kind == Kind::Infinity) {
    return SoftExtended(y.kind == Kind::Infinity ? kDefaultNaN : Infinity(negative));
  }
  if (x.kind == Kind::Zero) {
    return SoftExtended(y.kind == Kind::Zero ? kDefaultNaN : Zero(negative));
  }
  if (y.kind == Kind::Zero) {
    return SoftExtended(Infinity(negative));
  }
  if (y.kind == Kind::Infinity) {
    return SoftExtended(Zero(negative));
  }
  return SoftExtended(Divide(negative, x, y));
}

double SoftExtended::ToDouble() const {
  const std::uint64_t sign = std::uint64_t{(bits_.signAndExponent & kSignBit) != 0} << 63;
  const int biased = bits_.signAndExponent & kSpecialExponent;
  const std::uint64_t significand = bits_.significand;
  const int exponent = biased - kBias;
  if (exponent >= 1 - kDoubleBias && exponent <= kDoubleBias) {
    // A normal double. The integer bit adds one to the biased exponent, and a carry out of the
    // fraction one more, up to the infinity.
    const std::uint64_t kept = significand >> kDoubleGap;
    const std::uint64_t up = RoundsUp(significand << (64 - kDoubleGap), kept);
    const auto biasedBelow = static_cast<std::uint64_t>(exponent + kDoubleBias - 1);
    return std::bit_cast<double>(sign | ((biasedBelow << kDoubleFraction) + kept + up));
  }
  if (biased == kSpecialExponent) {
    // An infinity's fraction is zero; a NaN keeps the top of its fraction.
    return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << kDoubleFraction) |
                                 ((significand << 1) >> (kDoubleGap + 1)));
  }
  if (exponent > kDoubleBias) {
    return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << kDoubleFraction));
  }
  // A subnormal keeps the places down to 2^-1074, and a carry out of them makes the least normal
  // number. Below half of 2^-1074, zero included, nothing is kept.
  const int shift = kDoubleGap + (1 - kDoubleBias) - exponent;
  if (shift > 64) {
    return std::bit_cast<double>(sign);
  }
  const std::uint64_t kept = shift == 64 ? 0 : significand >> shift;
  const std::uint64_t dropped = shift == 64 ? significand : significand << (64 - shift);
  return std::bit_cast<double>(sign | (kept + RoundsUp(dropped, kept)));
}

std::partial_ordering operator<=>(SoftExtended x, double y) {
  const Bits a = x.bits_;
  const Bits b = Pack(Split(y));
  const auto isNaN = [](Bits v) {
    return (v.signAndExponent & kSpecialExponent) == kSpecialExponent && (v.significand << 1) != 0;
  };
  if (isNaN(a) || isNaN(b)) {
    return std::partial_ordering::unordered;
  }
  const bool aZero = a.significand == 0;
  const bool bZero = b.significand == 0;
  const bool aNegative = !aZero && (a.signAndExponent & kSignBit) != 0;
  const bool bNegative = !bZero && (b.signAndExponent & kSignBit) != 0;
  if (aNegative != bNegative) {
    return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  // Zero, finite and infinite magnitudes order as exponent, then significand; zeros are equal.
  const auto magnitude = [](Bits v) {
    return std::pair{v.signAndExponent & kSpecialExponent, v.significand};
  };
  const std::partial_ordering order = magnitude(a) <=> magnitude(b);
  return aNegative ? 0 <=> order : order;
}

}  // namespace numtext
