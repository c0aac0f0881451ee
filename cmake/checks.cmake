# The calculator carries its intermediates in 80-bit extended precision; a long double with
# a shorter significand would silently change results in the last digits.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <limits>
static_assert(std::numeric_limits<long double>::digits >= 64, \"\");
int main() { return 0; }" TAVELOX_HAS_EXTENDED_LONG_DOUBLE)
if(NOT TAVELOX_HAS_EXTENDED_LONG_DOUBLE)
  message(FATAL_ERROR "Tavelox needs a long double with at least a 64-bit significand "
                      "(x86 80-bit extended precision); this compiler's is shorter.")
endif()
