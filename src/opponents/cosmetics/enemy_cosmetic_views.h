#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "framework/managers/screen_behaviours.h"
#include "opponents/cosmetics/enemy_cosmetic_config.h"

namespace toepoke {

class AIInjector;
class ParticleSystem;
class SoundPlayer;
namespace ui {
class Button;
class Text;
}  // namespace ui

/// Shows its confetti for one burst whenever any defender goes down.
class EnemyCosmeticConfettiView : public Behaviour {
 public:
  Ref<GameObject> confetti;
  Ref<ParticleSystem> ps;

 private:
  void OnEnable() override;
  Task<> Burst();
};

/// Announces the fall of the marked defender.
class EnemyCosmeticNotificationView : public Behaviour {
 public:
  Ref<GameObject> notificationText;
  /// What grows and shrinks.
  Ref<Transform> text;
  /// Real seconds before it starts to go.
  float disableTimer = 2;

 private:
  void OnEnable() override;
  void Start() override;
  void OnEnemyDown(AIInjector& enemy);
  Task<> Announce();

  Task<> _announcement;
};

/// One slot of the room. It refreshes whenever the window around it opens.
class EnemyCosmeticItemView : public Behaviour {
 public:
  enum class State { Unlocked, Locked };

  Cosmetic EnemyCosmeticConfig;
  Ref<GameObject> unlocked;
  Ref<GameObject> locked;
  Ref<GameObject> lockedBG;
  Ref<ui::Text> zoneText;
  Ref<Transform> previewPivot;
  Ref<ParticleSystem> unlockedParticle;
  Ref<SoundPlayer> sound;

  void Inject();

 private:
  void OnWindowOpened();
  void OnWindowClosed();
  void ShowCosmetic();
  void SetState(State state);

  Cosmetic _shown;
  Ref<GameObject> _preview;
  std::optional<State> _state;
};

/// The way into the room, with a bubble while something new waits there.
class EnemyCosmeticRoomButton : public Behaviour, public IRoomButton {
 public:
  Ref<GameObject> buttonContainer;
  Ref<ui::Button> enemyCosmeticRoomButton;
  Ref<GameObject> notificationBubble;

 private:
  void OnEnable() override;
  void Start() override;
};

/// Keeps the shelf, with its cameras and figures, switched off while the window around it is closed.
class SelectEnemyCosmeticPage : public Behaviour {
 public:
  Ref<GameObject> shelf;
  Ref<Transform> container;

  void Inject();

 private:
  void Start() override { shelf->SetActive(false); }
};

}  // namespace toepoke
