# PARVELL_X87_LONG_DOUBLE is true where long double is the x87 unit's 80-bit format, the hardware
# that SoftExtended is held against.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <cfloat>
#if !defined(__x86_64__) && !defined(__i386__)
#error not x86
#endif
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384);
int main() {}
]] PARVELL_X87_LONG_DOUBLE)
