/*
 * Moves textures by changing material offsets as a function of game time, so the pace does not
 * depend on the frame rate.
 */
#include "ui/effects/texture_motion.h"

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace toepoke {

void Pashen::Scripts::SpriteAnimation::Update() {
  const int columns = std::max(uvTieX, 1);
  const int rows = std::max(uvTieY, 1);
  const int index = startingFrame + TruncateToInt((Time::time() - _loadTime) * fps) % (columns * rows);
  if (std::exchange(_lastIndex, index) == index) return;
  const Vec2 cell = 1.f / Vec2(columns, rows);
  // Rows count from the top but offsets from the bottom: in a sheet of 4 by 2, index 5 gives
  // {0.25, 0}.
  material->textureOffset = {cell.x * (index % columns), 1 - cell.y * (1 + index / columns)};
  material->textureScale = cell;
}

void BgTilingAnimation::Start() {
  if (const Ref<ui::Graphic> image = GetComponent<ui::Graphic>()) {
    if (!image->material) image->material = MakeMaterial();
    material = image->material;
  } else {
    material = GetComponent<MeshRenderer>()->material();
  }
}

}  // namespace toepoke
