// The bytes the program holds on the heap now, for tests that check that
// memory is given back (the pixels of a released image): glibc's count, or
// AddressSanitizer's when it runs the heap.
#pragma once

#include <cstddef>

namespace test {

std::size_t heapBytesInUse();

}  // namespace test
