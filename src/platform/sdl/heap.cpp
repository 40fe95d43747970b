/*
 * Tunes glibc's allocator for large images, then grows the heap once and frees the room for later
 * use.
 */
#include "platform/sdl/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace nightlatch {

void prepareHeapForImages([[maybe_unused]] std::size_t bytes) {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);  // for the threads that decode, too
  // Large blocks come from the heap too, rather than from mappings of their own.
  mallopt(M_MMAP_MAX, 0);
  // Keeps the room freed below from going back to the system.
  mallopt(M_TRIM_THRESHOLD, -1);
  void* room = std::aligned_alloc(sysconf(_SC_PAGESIZE), bytes);
  if (room != nullptr) madvise(room, bytes, MADV_HUGEPAGE);
  std::free(room);
#endif
}

}  // namespace nightlatch
