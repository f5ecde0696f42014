/*
 * Grows a skinned mesh's local bounds about their centre when the object starts.
 */
#include "gameplay/views/scene_helpers.h"

#include "engine/render/renderer.h"

namespace toepoke {

void ResizeBoundingBox::Start() {
  const auto renderer = GetComponent<SkinnedMeshRenderer>();
  if (!renderer) return;
  const Bounds old = renderer->localBounds;
  // At a scale of 100, an extent of 1 becomes 100.
  renderer->localBounds = {old.center() - old.extents() * scale, old.center() + old.extents() * scale};
}

}  // namespace toepoke
