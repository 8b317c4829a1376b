// SoftExtended against the x87 unit, bit for bit, on operand pairs drawn where the software could
// go wrong: random bits, sums and differences at every distance of exponents, products and
// quotients a hair from the places where rounding to 53 and to 64 bits part, subnormals, the
// edges of the double range, signed zeros, infinities and NaNs.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "same_double.h"
#include "tests/support/x87_reference.h"

namespace {

using x87::Operation;
using Random = std::mt19937_64;
using Pair = std::pair<double, double>;
using numtext_test::FromBits;
__extension__ typedef unsigned __int128 Unsigned128;

constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 52;

int Between(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

bool Coin(Random& random) {
  return (random() & 1) != 0;
}

double Signed(Random& random, double x) {
  return Coin(random) ? -x : x;
}

// A random count of low bits set at random, up to `most`.
std::uint64_t SmallBits(Random& random, int most) {
  const int length = Between(random, 0, most);
  return length == 0 ? 0 : random() >> (64 - length);
}

// A random 53-bit significand times 2^exponent, rounded by ldexp where it falls among the
// subnormals.
double RandomNear(Random& random, int exponent) {
  const auto significand = static_cast<double>((random() & kFractionMask) | kIntegerBit);
  return Signed(random, std::ldexp(significand, exponent - 52));
}

// The multiplicative inverse of an odd number, modulo 2^128: Newton's step doubles the bits that
// are right, and an odd x is its own inverse to three bits.
Unsigned128 Inverse(Unsigned128 odd) {
  Unsigned128 inverse = odd;
  for (int step = 0; step < 6; ++step) {
    inverse *= 2 - odd * inverse;
  }
  return inverse;
}

Pair RandomBits(Random& random, Operation) {
  return {FromBits(random()), FromBits(random())};
}

// Half the time x with only its first one to five fraction bits, so that exact results fall on
// halves of the last place.
double MaybeShort(Random& random, double x) {
  if (Coin(random)) {
    return x;
  }
  return FromBits(std::bit_cast<std::uint64_t>(x) & ~(kFractionMask >> Between(random, 1, 5)));
}

// b from a's exponent down to 140 places below it, so that sums carry, cancel, tie at 64 bits and
// keep only a sticky bit.
Pair Distances(Random& random, Operation) {
  const int exponent = Between(random, -900, 900);
  const double a = MaybeShort(random, RandomNear(random, exponent));
  const double b = MaybeShort(random, RandomNear(random, exponent - Between(random, 0, 140)));
  return Coin(random) ? Pair{a, b} : Pair{b, a};
}

// a ± (half a unit in the last place of 53 or of 64 bits) × (1 ± 2^-k): exact halves, and sums a
// hair beside them that rounding to 64 bits turns into halves.
Pair HalfwaySums(Random& random, Operation) {
  const int exponent = Between(random, -1000, 1000);
  const double a = RandomNear(random, exponent);
  const int place = Coin(random) ? 53 : 64;
  const int k = Between(random, 1, 54);
  const double nudge = k == 54 ? 0 : std::ldexp(Coin(random) ? 1.0 : -1.0, -k);
  return {a, Signed(random, std::ldexp(1 + nudge, exponent - place))};
}

// Two 53-bit significands whose product has the bits just at the half of the last place of 53 or
// of 64 bits, plus or minus a little: b's significand is the target over a's, modulo 2^53.
Pair HalfwayProducts(Random& random, Operation) {
  const std::uint64_t a = (random() & kFractionMask) | kIntegerBit | 1;
  const int half = Between(random, 51, 52) - (Coin(random) ? 0 : 11);
  const std::uint64_t nudge = SmallBits(random, 24);
  const std::uint64_t target = (std::uint64_t{1} << half) + (Coin(random) ? nudge : 0 - nudge);
  std::uint64_t b = static_cast<std::uint64_t>(target * Inverse(a)) & (kFractionMask | kIntegerBit);
  b = b == 0 ? 1 : b;
  return {Signed(random, std::ldexp(static_cast<double>(a), Between(random, -150, 100))),
          Signed(random, std::ldexp(static_cast<double>(b), Between(random, -150, 100)))};
}

// A / B = T / 2^j - d / (B 2^j) with T odd of j bits: a hair (d small) from a half of the last
// place of j - 1 bits, 53 or 64. T = d / B modulo 2^j makes B T - d a multiple of 2^j.
Pair HalfwayQuotients(Random& random, Operation) {
  while (true) {
    const std::uint64_t divisor = (random() & kFractionMask) | kIntegerBit | 1;
    const int j = Coin(random) ? 54 : 65;
    const Unsigned128 mask = (Unsigned128{1} << j) - 1;
    const Unsigned128 nudge = SmallBits(random, 20) | 1;
    const Unsigned128 signedNudge = Coin(random) ? nudge : 0 - nudge;
    const Unsigned128 t = (signedNudge * Inverse(divisor)) & mask;
    if (t >> (j - 1) == 0) {
      continue;
    }
    const auto dividend = static_cast<std::uint64_t>((divisor * t - signedNudge) >> j);
    return {Signed(random, std::ldexp(static_cast<double>(dividend), Between(random, -150, 100))),
            Signed(random, std::ldexp(static_cast<double>(divisor), Between(random, -150, 100)))};
  }
}

// Results about the least normal number, among the subnormals, around half the least subnormal,
// and about the largest double; for sums, operands there.
Pair RangeEdges(Random& random, Operation operation) {
  const int target = Coin(random) ? Between(random, -1080, -1018) : Between(random, 1016, 1025);
  if (operation == Operation::Sum || operation == Operation::Difference) {
    return {MaybeShort(random, RandomNear(random, target)),
            MaybeShort(random, RandomNear(random, target - Between(random, 0, 60)))};
  }
  const int a = Between(random, std::max(-1074, target - 1023), std::min(1023, target + 1074));
  const int b = operation == Operation::Product ? target - a : a - target;
  return {MaybeShort(random, RandomNear(random, a)),
          MaybeShort(random, RandomNear(random, std::clamp(b, -1074, 1023)))};
}

// Numbers as traders type them: quantities, prices in cents, amounts in tenths of a cent, the
// limit rates and the factors they make. Their quotients are often exact, or a hair off a whole
// number, where the software's first guess of the digits falls short.
double TradersNumber(Random& random) {
  constexpr double kRates[] = {0.05, 0.1, 0.2, 0.95, 0.9, 0.8, 1.05, 1.1, 1.2, 100};
  const auto whole = static_cast<double>(random() % 100000000 + 1);
  switch (random() % 4) {
    case 0:
      return whole;
    case 1:
      return whole / 100;
    case 2:
      return Signed(random, whole / 1000);
    default:
      return kRates[random() % std::size(kRates)];
  }
}

Pair TradersNumbers(Random& random, Operation) {
  return {TradersNumber(random), TradersNumber(random)};
}

// m b / b for a whole m: exact quotients, which the software's first guess may put one below.
Pair ExactQuotients(Random& random, Operation) {
  const double b = std::ldexp(static_cast<double>(random() >> 31), Between(random, -80, 40));
  const auto m = static_cast<double>(random() >> 44);
  return {Signed(random, m * b), Signed(random, b)};
}

// Values that are special or sit on an edge, and NaNs with every kind of payload and sign.
std::vector<double> SpecialValues() {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> values;
  for (const double x : {0.0, inf, 0x1p-1074, 0x1.ffffffffffffep-1023, 0x1p-1022, 0x1.8p-1022,
                         0x1.fffffffffffffp+1023, 0x1p+1023, 1.0, 0x1.0000000000001p0,
                         0x1.fffffffffffffp-1, 0.5, 2.0, 3.0, 0.1, 1e-7, 1e300, 1e-300}) {
    values.push_back(x);
    values.push_back(-x);
  }
  constexpr std::uint64_t kNaNs[] = {0xFFF8000000000000, 0x7FF8000000000000, 0x7FF8000000000001,
                                     0xFFF8000000000001, 0x7FFFFFFFFFFFFFFF, 0xFFFC000000000123,
                                     0x7FF0000000000001, 0xFFF0000000000001, 0x7FF4000000000000,
                                     0x7FF7FFFFFFFFFFFF, 0xFFF0000000000800};
  for (const std::uint64_t nan : kNaNs) {
    values.push_back(FromBits(nan));
  }
  return values;
}

Pair SpecialAndRandom(Random& random, Operation) {
  static const std::vector<double> kSpecial = SpecialValues();
  const double x = kSpecial[random() % kSpecial.size()];
  const double y = Coin(random) ? FromBits(random()) : RandomNear(random, Between(random, -60, 60));
  return Coin(random) ? Pair{x, y} : Pair{y, x};
}

struct Draw {
  const char* name;
  Pair (*next)(Random&, Operation);
  int pairs;
  std::vector<Operation> operations;
};

const std::vector<Operation> kAll(std::begin(x87::kOperations), std::end(x87::kOperations));

const Draw kDraws[] = {
    {"random bits", RandomBits, 400000, kAll},
    {"exponents 0 to 140 apart", Distances, 300000, kAll},
    {"sums a hair from a half", HalfwaySums, 400000, {Operation::Sum, Operation::Difference}},
    {"products a hair from a half", HalfwayProducts, 400000, {Operation::Product}},
    {"quotients a hair from a half", HalfwayQuotients, 400000, {Operation::Quotient}},
    {"exact quotients", ExactQuotients, 200000, {Operation::Quotient}},
    {"traders' numbers", TradersNumbers, 300000, kAll},
    {"edges of the double range", RangeEdges, 200000, kAll},
    {"special values and random ones", SpecialAndRandom, 100000, kAll},
};

// Where the x87 unit does not round to 64 bits, nothing below would mean anything.
TEST(SoftExtendedAgainstX87, UnitRoundsTo64Bits) {
  volatile long double tiny = 0x1p-63L;
  EXPECT_NE(1.0L + tiny, 1.0L);
  tiny = 0x1p-64L;
  EXPECT_EQ(1.0L + tiny, 1.0L);
}

TEST(SoftExtendedAgainstX87, RandomPairs) {
  for (const Draw& draw : kDraws) {
    for (const Operation operation : draw.operations) {
      SCOPED_TRACE(std::string(x87::Name(operation)) + ", " + draw.name);
      Random random(std::hash<std::string>{}(draw.name) + static_cast<unsigned>(operation));
      int mismatches = 0;
      for (int i = 0; i < draw.pairs; ++i) {
        const auto [a, b] = draw.next(random, operation);
        const std::string mismatch = x87::Mismatch(operation, a, b);
        if (!mismatch.empty() && ++mismatches <= 5) {
          ADD_FAILURE() << mismatch;
        }
      }
      EXPECT_EQ(mismatches, 0);
    }
  }
}

TEST(SoftExtendedAgainstX87, EverySpecialPair) {
  const std::vector<double> special = SpecialValues();
  for (const Operation operation : x87::kOperations) {
    for (const double a : special) {
      for (const double b : special) {
        const std::string mismatch = x87::Mismatch(operation, a, b);
        EXPECT_TRUE(mismatch.empty()) << mismatch;
      }
    }
  }
}

}  // namespace
