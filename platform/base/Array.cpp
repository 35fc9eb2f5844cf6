/*
 * Keeps the failure path of Array's index checks out of the header's inline code.
 */
#include "platform/base/Array.h"

#include <cstdio>
#include <cstdlib>

namespace platform::detail {

void ArrayIndexOutOfRange(long long index, std::size_t size) {
  std::fprintf(stderr, "Array index %lld out of range (size %zu)\n", index, size);
  std::abort();
}

}  // namespace platform::detail
