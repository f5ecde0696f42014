/*
 * Shows a random sprite of an entry over a defender, then fades it out. Display sets off two
 * things at once: a delayed Show, and a hide sequence that Awake builds once and each call
 * restarts. Until Awake has run there is no sequence, and Display does nothing.
 */
#include "opponents/emotes/emote_renderer.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "framework/remote_config/features.h"
#include "gameplay/cameras/camera_service.h"
#include "opponents/boss_defender.h"

namespace toepoke {

void EmoteRenderer::Inject(EmoteConfig& config, Contexts& contexts) {
  _config = &config;
  _contexts = &contexts;
}

void EmoteRenderer::Display(const EmoteConfigEntry& entry) {
  if (entry.emotes.empty() || !_hideSequence) return;
  emojiImage->sprite = Random::Pick(entry.emotes);
  Invoke(Random::Range(0.f, _config->emoteDelay), [this] { Show(); });
  _hideSequence.Restart();
}

void EmoteRenderer::Show() {
  const auto boss = GetComponentInParent<BossDefender>();
  if (FeatureManager::Config().BossDefender && boss && boss->isBoss) return;
  gameObject().SetActive(true);
  // A finished fade leaves every alpha at 0, so the pictures are made opaque again.
  for (const auto& image : _images) image->color = kWhite;
}

void EmoteRenderer::Awake() {
  constexpr float kFadeSeconds = 0.3f;
  Hide();
  _images = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
  if (_contexts->meta.hasMainCamera()) _cameraTransform = _contexts->meta.mainCamera().value->transform();
  _boneOffset = hipBone->position() - transform().position();

  // Counted from Display, not from Show, and drawn once per renderer. With a duration of 1 and a
  // delay of 0.5, the picture shows after 0 to 0.5 seconds and starts to fade after 1 to 1.5.
  const float fadeAt = _config->emoteDuration + Random::Range(0.f, _config->emoteDelay);
  _hideSequence = Sequence(*this);
  for (const auto& image : _images) {
    const auto setAlpha = [image](float alpha) { image->color.a = alpha; };
    _hideSequence.Insert(fadeAt, TweenValue(*this, 1.f, 0.f, kFadeSeconds, setAlpha));
  }
  _hideSequence.AppendCallback([this] { Hide(); }).Reusable();
}

void EmoteRenderer::LateUpdate() {
  // With the hips at height 1 and the picture at 2.2 in Awake, the offset is -1.2, so hips at 0.4
  // put it at 1.6.
  transform().position(hipBone->position() - _boneOffset);
  if (_cameraTransform) transform().LookAt(_cameraTransform->position());
}

void AddEmoteRendererComponent::OnEntityCreated(Contexts&, GameEntity& entity) {
  if (const auto renderer = GetComponentInChildren<EmoteRenderer>(Inactive::Include)) {
    entity.AddEmoteRenderer(renderer);
  }
}

}  // namespace toepoke
