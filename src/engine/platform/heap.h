#pragma once

#include <cstddef>

namespace toepoke {

/// The heap that the game runs with: one for all threads. Blocks of up to `kHeapBlockLimit` come from it and
/// stay there when freed, for the next frame to take again: the rasteriser takes and frees blocks of
/// 140-170 KiB for each draw, and a block given back to the system at every free comes back as a fault for
/// each of its pages. Larger blocks, such as textures and the sound mixer, are mapped and given back at
/// once. Call it before the first thread starts; `RunApplication` does.
void KeepTheHeapSmall();

inline constexpr size_t kHeapBlockLimit = size_t{1} << 20;
/// The free memory at the top of the heap that a free leaves in place.
inline constexpr size_t kHeapKeptTop = size_t{2} << 20;

}  // namespace toepoke
