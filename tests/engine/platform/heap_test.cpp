#include "engine/platform/heap.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstring>
#include <memory>
#include <vector>

#include "support/engine_process_memory.h"

namespace toepoke {
namespace {

// The sanitizer brings an allocator of its own, which keeps freed blocks aside for a while.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

/// What a frame of the rasteriser does: takes a few blocks of 140-170 KiB, writes them and frees them.
void DrawAFrame() {
  constexpr size_t kSizes[] = {139'584, 145'936, 152'704, 154'016, 168'448};
  std::vector<std::unique_ptr<char[]>> blocks;
  for (const size_t size : kSizes) {
    blocks.emplace_back(new char[size]);
    std::memset(blocks.back().get(), 1, size);
  }
}

TEST(HeapTest, BlocksThatEachFrameFreesComeBackWithoutFaults) {
  KeepTheHeapSmall();
  DrawAFrame();
  const long before = MinorFaults();
  constexpr int kFrames = 100;
  for (int frame = 0; frame < kFrames; ++frame) DrawAFrame();
  // Given back at each free, the blocks' pages would fault in again: about 37 a block, 18,500 in all.
  EXPECT_LT(MinorFaults() - before, kFrames);
}

/// A frame of play's busier kind: beside the small blocks, the rasteriser's aligned block of just over 1 MiB,
/// and 3 MiB more of blocks that the frame before did not need.
void DrawABusyFrame() {
  constexpr size_t kLargest = 1'048'624, kExtra = 24, kExtraSize = 128 << 10;
  void* largest = nullptr;
  ASSERT_EQ(posix_memalign(&largest, 64, kLargest), 0);
  std::memset(largest, 1, kLargest);
  std::vector<std::unique_ptr<char[]>> extra;
  for (size_t block = 0; block < kExtra; ++block) {
    extra.emplace_back(new char[kExtraSize]);
    std::memset(extra.back().get(), 1, kExtraSize);
  }
  DrawAFrame();
  free(largest);
}

TEST(HeapTest, FramesWhoseBlocksRiseAndFallComeBackWithoutFaults) {
  KeepTheHeapSmall();
  constexpr int kFrames = 100;
  const auto draw = [](int frames) {
    for (int frame = 0; frame < frames; ++frame) frame % 2 ? DrawABusyFrame() : DrawAFrame();
  };
  // Until the heap's free blocks have settled, a frame may take pages that none took before.
  draw(kFrames / 2);
  const long before = MinorFaults();
  draw(kFrames);
  // Mapped on its own, the largest block alone would fault 257 times a busy frame; the top given back after
  // each, the extra blocks 768 more.
  EXPECT_LT(MinorFaults() - before, kFrames);
}

TEST(HeapTest, ALargeBlockGoesBackOnceFreedEvenWhenItRecurs) {
  KeepTheHeapSmall();
  // A top kept from before could hold it.
  GiveBackTheFreeHeap();
  constexpr size_t kTexture = 6 << 20;
  const double before = AnonymousMebibytes();
  // The allocator's own thresholds would rise at the first free, and keep the second block in the heap.
  for (int time = 0; time < 2; ++time) {
    const auto block = std::make_unique<char[]>(kTexture);
    std::memset(block.get(), 1, kTexture);
  }
  EXPECT_LT(AnonymousMebibytes(), before + 1);
}

TEST(HeapTest, TheKeptTopGoesBackWhenAskedFor) {
  KeepTheHeapSmall();
  {
    // What a scene's objects hold: blocks small enough to come from the heap, 8 MiB in all, written.
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.reserve(64);
    for (int block = 0; block < 64; ++block) {
      blocks.emplace_back(new char[128 << 10]);
      std::memset(blocks.back().get(), 1, 128 << 10);
    }
  }
  GiveBackTheFreeHeap();
  EXPECT_LE(mallinfo2().keepcost, kHeapTopPad + (128 << 10));
}

#endif

}  // namespace
}  // namespace toepoke
