// Bytes the program holds on its heap now, from the allocator's own counters: AddressSanitizer's
// allocator when the build has it, else glibc's.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ZK_HEAP_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZK_HEAP_FROM_ASAN 1
#endif
#endif

#ifdef ZK_HEAP_FROM_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
inline size_t HeapBytesInUse() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
#include <malloc.h>
inline size_t HeapBytesInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}
#endif
