#include "engine/platform/heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace toepoke {
namespace {

bool heapKeptSmall = false;

}  // namespace

// Fixing the thresholds also stops the allocator from raising them as it goes, which would keep ever larger
// blocks for good. Without one heap for all, each rasteriser thread keeps a heap of its own.
void KeepTheHeapSmall() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockLimit));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapKeptTop));
  mallopt(M_TOP_PAD, static_cast<int>(kHeapTopPad));
  heapKeptSmall = true;
#endif
}

void GiveBackTheFreeHeap() {
#ifdef __GLIBC__
  // A process that keeps the allocator's own thresholds has its top given back by them.
  if (!heapKeptSmall) return;
  // Only the top: the free blocks within are what the next frames take again, and given back they would come
  // back as faults. The allocator gives its top back at the free of a block this large, once the top is over
  // the threshold; `volatile` keeps the pair from being taken out as doing nothing.
  constexpr size_t kTrimmingBlock = 128 << 10;
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapTopPad));
  void* volatile block = malloc(kTrimmingBlock);
  free(block);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapKeptTop));
#endif
}

}  // namespace toepoke
