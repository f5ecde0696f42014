/*
 * Steps an image through the tiles of a sheet by moving its `uvRect`, and gives graphics on world
 * canvases their own depth test.
 */
#include "framework/scene_helpers/ui_images.h"

namespace toepoke {

void UISpriteAnimation::Rewind() {
  _index = startingFrame;
  ShowTile(0);
  _timeBuffer = 0;
  Pause();
}

void UISpriteAnimation::Restart() {
  Rewind();
  Play();
}

void UISpriteAnimation::Start() {
  // A sheet of 4 by 2 tiles that starts at tile 2 gets 6 frames, tiles 2 to 7.
  if (framesCount <= 1) framesCount = uvTieX * uvTieY - startingFrame;
}

void UISpriteAnimation::Update() {
  const bool isAtEnd = _index >= startingFrame + framesCount - 1;
  if (!_isPlaying || Time::timeScale() == 0 || fps <= 0 || (isAtEnd && !looping)) return;
  const float frameTime = 1.f / fps;
  _timeBuffer += Time::deltaTime();
  if (_timeBuffer < frameTime) return;
  // Keeps the remainder, so that uneven frame times do not slow the average rate.
  _timeBuffer -= frameTime;
  _index = isAtEnd ? startingFrame : _index + 1;
  ShowTile(_index);
}

void UISpriteAnimation::ShowTile(int tile) {
  if (uvTieX <= 0 || uvTieY <= 0) return;
  const Vec2 size = 1.f / Vec2(uvTieX, uvTieY);
  // V grows upwards while tiles count downwards. On a sheet of 4 by 2, tile 5 is column 1 of the
  // lower row, with its corner at (0.25, 0).
  const Vec2 corner = size * Vec2(tile % uvTieX, uvTieY - 1 - tile / uvTieX);
  image->uvRect = {corner, corner + size};
}

void WorldUiExtensions::SetOnTop(ui::Graphic& image, DepthComparison comparison) {
  // Copied, because other graphics may share the same material.
  image.material =
      image.material ? std::make_shared<Material>(*image.material) : std::make_shared<Material>();
  image.material->SetFloat(ui::kDepthTestProperty, static_cast<float>(comparison));
}

void WorldUiOverEverythingRecursively::Awake() {
  for (const Ref<ui::Graphic>& graphic : GetComponentsInChildren<ui::Graphic>(Inactive::Include)) {
    if (graphic.As<ui::Image>() || graphic.As<ui::RawImage>()) {
      WorldUiExtensions::SetOnTop(*graphic, comparison);
    }
  }
}

}  // namespace toepoke
