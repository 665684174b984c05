#include "support/HeapUse.h"

#if defined(__SANITIZE_ADDRESS__)
#define LUMBARA_ASAN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMBARA_ASAN_HEAP 1
#endif
#endif

#ifdef LUMBARA_ASAN_HEAP
// The sanitizer runtime's own count (its public interface; GCC ships no
// header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace test {

std::size_t heapBytesInUse() {
#ifdef LUMBARA_ASAN_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    // Small blocks in the heap's arenas, large ones in pages of their own.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace test
