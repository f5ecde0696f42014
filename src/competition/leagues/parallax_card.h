#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/picture.h"

namespace toepoke {

class TweenAnimation;
namespace ui {
class Image;
}

/// A league's emblem: its pictures and the colours of its layers.
struct ParallaxUIData {
  ui::Picture titleSprite;
  ui::Picture gemStoneSprite;
  /// Optional.
  ui::Picture trophySprite;
  Color frameColor = kWhite;
  Color frameInsideColor = kWhite;
  Color frameGlowColor = kWhite;
  Color gemStoneGlowColor = kWhite;
  Color bgGradientColor = kWhite;
  Color bgTrailsColor = kWhite;
  Color bgShadowColor = kWhite;
  /// Behind the rank-up screen.
  Color screenBgColor = kWhite;
};

/// Layers spread in depth that tilt with the gyroscope, or with the two stick axes where there is none.
class ParallaxUI : public Behaviour {
 public:
  bool setUpChilds = true;
  float distanceBetweenLayers = 200;
  bool introAnimation = true;
  float mouseSensibility = 0.85f;
  /// The tilt aimed at, in degrees.
  Vec3 rot{0};
  float x = 0;
  float y = 0;
  float xCurrent = 0;
  float yCurrent = 0;
  float zDistance = 0;
  bool StartMoving = false;
  Vec3 OriginalRot{0};
  int anglesLimites = 10;

  bool InputEnabled() const { return StartMoving; }
  bool CheckInputEnabled() const { return StartMoving; }
  void SetMoving(bool moving) { StartMoving = moving; }

 private:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void ResetRotation();
};

/// Fills the card from a league's emblem and springs it in and out.
class ParallaxUIController : public Behaviour {
 public:
  Ref<ui::Image> titleImage, trophyImage, gemStoneImage, gemStoneGlow1Image, gemStoneGlow2Image, frameImage,
      frameInsideImage, frameGlowImage, bgGradientImage, bgTrailsImage, bgShadowImage;
  Ref<ParallaxUI> parallaxUI;

  void SetUp(const ParallaxUIData& data);
  void Show();
  void Hide();
  void ScaleComplete();

 private:
  void Start() override { transform().localScale(0); }
};

/// Plays a designer's list of tweens together, forwards or backwards.
class AnimationSequence : public Behaviour {
 public:
  std::vector<Ref<TweenAnimation>> animations;

  void StartSequence();
  void PlayBackSequence();
};

}  // namespace toepoke
