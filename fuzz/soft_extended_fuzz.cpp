// SoftExtended against the x87 unit on arbitrary operands: every 17 bytes of the input are one
// operation (the low two bits of the first byte: sum, difference, product, quotient) and the bit
// patterns of its two doubles. The 80-bit result, the double kept from it and the order of the
// result against its operands, the kept double, zero and the margin must all match.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/check.h"
#include "tests/support/x87_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kRecord = 1 + 2 * sizeof(double);
  for (std::size_t at = 0; at + kRecord <= size; at += kRecord) {
    const x87::Operation operation = x87::kOperations[data[at] & 3];
    double a;
    double b;
    std::memcpy(&a, data + at + 1, sizeof a);
    std::memcpy(&b, data + at + 1 + sizeof a, sizeof b);
    const std::string mismatch = x87::Mismatch(operation, a, b);
    FUZZ_CHECK_MSG(mismatch.empty(), mismatch);
  }
  return 0;
}
