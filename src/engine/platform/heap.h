#pragma once

#include <cstddef>

namespace toepoke {

/// The heap that the game runs with: one for all threads. Blocks of up to `kHeapBlockLimit` come from it and
/// stay there when freed, for the next frame to take again: the rasteriser takes and frees blocks of
/// 140-170 KiB for each draw, and now and then one of just over 1 MiB, and a block given back to the system
/// at every free comes back as a fault for each of its pages. Larger blocks, such as textures and the sound
/// mixer, are mapped on their own unless the kept top has room for them, and given back at once. Call it
/// before the first thread starts; `RunApplication` does.
void KeepTheHeapSmall();
/// Gives the free top of the heap beyond `kHeapTopPad` back to the system: for when what a scene took is
/// gone, which the kept top would otherwise hold on to. Called as each scene unloads; does nothing unless
/// `KeepTheHeapSmall` was called.
void GiveBackTheFreeHeap();

inline constexpr size_t kHeapBlockLimit = size_t{3} << 19;
/// In play the blocks in use rise and fall by a few MiB from second to second, at the heap's top. The top is
/// given back only once this much of it is free, and then `kHeapTopPad` of it stays: so a frame that needs
/// more than the last one finds it in place, and the heap does not grow and shrink with every frame.
inline constexpr size_t kHeapKeptTop = size_t{16} << 20;
inline constexpr size_t kHeapTopPad = size_t{4} << 20;

}  // namespace toepoke
