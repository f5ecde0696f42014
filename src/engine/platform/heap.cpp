#include "engine/platform/heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace toepoke {

// Fixing the thresholds also stops the allocator from raising them as it goes, which would keep ever larger
// blocks for good. Without one heap for all, each rasteriser thread keeps a heap of its own.
void KeepTheHeapSmall() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockLimit));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapKeptTop));
  mallopt(M_TOP_PAD, static_cast<int>(kHeapTopPad));
#endif
}

}  // namespace toepoke
