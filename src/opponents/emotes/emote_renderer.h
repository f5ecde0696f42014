#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/actors/game_object_entity.h"
#include "gameplay/restorable.h"
#include "model/mood_type.h"

namespace toepoke {

class SpriteRenderer;

/// An attitude has no settings: it is known by its identity.
struct AttitudeConfig {};

struct EmoteConfigEntry {
  MoodType moodType = MoodType::Start;
  std::shared_ptr<AttitudeConfig> soldierAttitude;
  std::vector<Sprite> emotes;
};

struct EmoteConfig {
  float emoteDuration = 1;
  /// The longest wait before an emote shows, so that a team does not react as one.
  float emoteDelay = 0;
  std::vector<EmoteConfigEntry> entries;
};

/// A picture that pops up over a defender, follows him, and fades.
class EmoteRenderer : public Behaviour, public IRestorable {
 public:
  Ref<SpriteRenderer> emojiImage;
  Ref<Transform> hipBone;

  void Inject(EmoteConfig& config, Contexts& contexts);

  /// An entry without sprites shows nothing.
  void Display(const EmoteConfigEntry& entry);
  /// The boss keeps a straight face.
  void Show();
  void Hide() { gameObject().SetActive(false); }
  void RestorePosition() override { Hide(); }

 private:
  void Awake() override;
  void LateUpdate() override;

  const EmoteConfig* _config = nullptr;
  Contexts* _contexts = nullptr;
  Ref<Transform> _cameraTransform;
  Tween _hideSequence;
  Vec3 _boneOffset{0};
  std::vector<Ref<SpriteRenderer>> _images;
};

/// Gives the entity the first `EmoteRenderer` beneath its object, if there is one.
class AddEmoteRendererComponent : public Component, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
};

}  // namespace toepoke
