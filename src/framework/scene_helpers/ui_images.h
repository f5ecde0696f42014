#pragma once

#include "engine/ui/graphic.h"

namespace toepoke {

/// Plays the tiles of a sprite sheet, counted row by row from the top left, at most one a frame.
class UISpriteAnimation : public Behaviour {
 public:
  /// The sheet's columns and rows.
  int uvTieX = 1;
  int uvTieY = 1;
  int fps = 10;
  Ref<ui::RawImage> image;
  int startingFrame = 0;
  /// 0 or 1 stands for all tiles from `startingFrame` on.
  int framesCount = 0;
  bool looping = true;

  void Play() { _isPlaying = true; }
  void Pause() { _isPlaying = false; }
  /// Pauses at `startingFrame`, but shows the top left tile.
  void Rewind();
  void Restart();

 private:
  void Start() override;
  void Update() override;
  void ShowTile(int tile);

  int _index = -1;
  float _timeBuffer = 0;
  bool _isPlaying = true;
};

enum class DepthComparison {
  Disabled,
  Never,
  Less,
  Equal,
  LessEqual,
  Greater,
  NotEqual,
  GreaterEqual,
  Always
};

namespace WorldUiExtensions {
/// Gives the image a material of its own with that depth test.
void SetOnTop(ui::Graphic& image, DepthComparison comparison);
}  // namespace WorldUiExtensions

/// Shows the image of its object, on a world canvas, through whatever is in front of it.
class DrawImageOverEverything : public Behaviour {
 public:
  DepthComparison comparison = DepthComparison::Always;

 private:
  void Start() override { WorldUiExtensions::SetOnTop(*GetComponent<ui::Image>(), comparison); }
};

/// The same for every image and raw image beneath it.
class WorldUiOverEverythingRecursively : public Behaviour {
 public:
  DepthComparison comparison = DepthComparison::Always;

 private:
  void Awake() override;
};

}  // namespace toepoke
