/*
 * Tilts a layered league card and scales it in and out. The controller fills in pictures and
 * colours with the tilt switched off, grows the card, and lets it move only once it has full size;
 * hiding stops the tilt before shrinking. While moving, each frame sets a target angle from the
 * input and eases the card towards it.
 */
#include "competition/leagues/parallax_card.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/graphic.h"

namespace toepoke {
namespace {

// Depth is shared by reference through the whole walk, parents before children, so no two layers
// get the same z when the step isn't zero. From 0 with a step of 200, the root lands at -200, its
// first child at -400, that child's own child at -600 and the next sibling at -800.
void SpreadInDepth(Transform& layer, float step, float& depth) {
  depth -= std::abs(step);
  layer.SetZ(depth);
  for (const Ref<Transform>& child : layer.ChildList()) SpreadInDepth(*child, step, depth);
}

}  // namespace

void ParallaxUI::Start() {
  if (setUpChilds) SpreadInDepth(transform(), distanceBetweenLayers, zDistance);
}

void ParallaxUI::Update() {
  if (!StartMoving) return;
  const float limit = static_cast<float>(anglesLimites);
  if (Input::gyroEnabled()) {
    const Vec3 rate = Input::gyroRotationRate();
    x = -rate.x;
    y = -rate.y;
    // Gyroscope readings add up in `rot`, held within the limit, 10 degrees by default.
    rot = {std::clamp(rot.x + x, -limit, limit), std::clamp(rot.y + y, -limit, limit), 0};
  } else {
    y = Input::GetAxis("Horizontal") * mouseSensibility * 50;
    x = -Input::GetAxis("Vertical") * mouseSensibility * 50;
    // An axis sets the target outright: by default full deflection gives 42.5, cut to 15, and
    // releasing it brings the card back to level.
    rot = {std::clamp(x, -1.5f * limit, 1.5f * limit), std::clamp(y, -1.5f * limit, 1.5f * limit), 0};
  }
  // Covers a share of the remaining angle, about 5% per frame at 60 frames a second.
  transform().localRotation(
      Nlerp(transform().localRotation(), Euler(rot.x, rot.y, 0), Time::deltaTime() * 3));
}

void ParallaxUI::ResetRotation() {
  transform().localRotation(Quat(1, OriginalRot.x, OriginalRot.y, OriginalRot.z));
  // The gyroscope branch builds on `rot`, so a leftover tilt would pull the card away again.
  rot = OriginalRot;
}

void ParallaxUI::OnEnable() {
  ResetRotation();
  x = xCurrent;
  y = yCurrent;
#ifdef __ANDROID__
  x = y = 0;
  transform().localRotation(kNoRotation);
#endif
}

void ParallaxUI::OnDisable() {
  ResetRotation();
  xCurrent = x;
  yCurrent = y;
}

void ParallaxUIController::SetUp(const ParallaxUIData& data) {
  parallaxUI->enabled(false);
  titleImage->sprite = data.titleSprite;
  if (data.trophySprite.kind != ui::Picture::Kind::Plain) {
    trophyImage->sprite = data.trophySprite;
    trophyImage->gameObject().SetActive(true);
  }
  gemStoneImage->sprite = data.gemStoneSprite;
  frameImage->color = data.frameColor;
  gemStoneGlow1Image->color = data.gemStoneGlowColor;
  gemStoneGlow2Image->color = data.gemStoneGlowColor;
  frameInsideImage->color = data.frameInsideColor;
  frameGlowImage->color = data.frameGlowColor;
  bgGradientImage->color = data.bgGradientColor;
  bgTrailsImage->color = data.bgTrailsColor;
  bgShadowImage->color = data.bgShadowColor;
  Show();
}

void ParallaxUIController::Show() {
  gameObject().SetActive(true);
  // Stops a Hide still shrinking the card, whose completion would switch it off again.
  KillTweens(transform());
  ScaleTo(transform(), 1, 0.25f).OnComplete([this] { ScaleComplete(); });
}

void ParallaxUIController::ScaleComplete() {
  parallaxUI->enabled(true);
  parallaxUI->SetMoving(true);
}

void ParallaxUIController::Hide() {
  parallaxUI->SetMoving(false);
  parallaxUI->enabled(false);
  KillTweens(transform());
  ScaleTo(transform(), 0, 0.25f).OnComplete([this] { gameObject().SetActive(false); });
}

void AnimationSequence::StartSequence() {
  for (const Ref<TweenAnimation>& animation : animations) animation->tween().PlayForward();
}

void AnimationSequence::PlayBackSequence() {
  for (const Ref<TweenAnimation>& animation : animations) animation->tween().PlayBackwards();
}

}  // namespace toepoke
