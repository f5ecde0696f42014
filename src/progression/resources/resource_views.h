#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "model/economy.h"
#include "model/listeners.h"

namespace toepoke {

class Contexts;
class MoveParticlesByMagnet;
namespace ui {
class CanvasGroup;
}

/// Shows the wallet as soon as it exists, and again at every change.
class WalletView : public Behaviour, public IAnyStoredResourcesListener {
 public:
  void Inject(Contexts& contexts);
  void OnAnyStoredResources(MetaEntity&, const ResourceAmounts& values) final { Show(values); }

 protected:
  virtual void Show(const ResourceAmounts& wallet) = 0;

 private:
  void Awake() override;

  Contexts* _contexts = nullptr;
};

/// Keeps the label of its object at one balance.
class ResourceLabel : public WalletView {
 public:
  ResourceType resourceType;
  std::string iconToAppend;

  explicit ResourceLabel(ResourceType type = ResourceType::Coin) : resourceType(type) {}

 private:
  void Show(const ResourceAmounts& wallet) override;
};

/// Lights one slot for each key in the wallet.
class KeyIndicator : public WalletView {
 public:
  /// A pair for each slot; either may be empty.
  std::vector<Ref<GameObject>> keysOn;
  std::vector<Ref<GameObject>> keysOff;

 private:
  void Show(const ResourceAmounts& wallet) override;
};

/// The readouts during play. The wallet already holds the round's pickups, so they show it as it is.
using RoundResourceLabel = ResourceLabel;
using KeyRoundIndicator = KeyIndicator;

/// At game over, writes what the round brought into the label of its object.
class RoundPurseLabel : public Behaviour, public IAnyGameStateListener {
 public:
  std::string iconToApped;

  void Inject(Contexts& contexts);
  void OnAnyGameState(MetaEntity&, GameState current, GameState previous) override;

 protected:
  explicit RoundPurseLabel(ResourceType type) : _type(type) {}

 private:
  ResourceType _type;
  Contexts* _contexts = nullptr;
};

struct RoundCoinsLabel : RoundPurseLabel {
  RoundCoinsLabel() : RoundPurseLabel(ResourceType::Coin) {}
};

struct RoundGemsLabel : RoundPurseLabel {
  RoundGemsLabel() : RoundPurseLabel(ResourceType::Gem) {}
};

struct RoundDioramasLabel : RoundPurseLabel {
  RoundDioramasLabel() : RoundPurseLabel(ResourceType::Diorama) {}
};

/// Sends a swarm of icons to a counter. It credits nothing.
class ResourceAddedAnimation : public Behaviour {
 public:
  Ref<MoveParticlesByMagnet> particles;
  Ref<Transform> startPos;
  Ref<Transform> endPos;

  /// At most 100 fly.
  void PlayParticles(int count = 20);
};

/// Flashes a counter, and sends an icon to it, when its resource is picked up during play.
class AnimateResourcePickupInGameplay : public Behaviour, public IAnyResourceValueChangeListener {
 public:
  ResourceType resourceType = ResourceType::Coin;
  Ref<ui::CanvasGroup> showOnlyOnAdded;
  Ref<ResourceAddedAnimation> moveParticles;

  void Inject(Contexts& contexts);
  void OnAnyResourceValueChange(MetaEntity&, ResourceType type, int change) override;

 private:
  Contexts* _contexts = nullptr;
  Tween _fade;
  Tween _swell;
};

}  // namespace toepoke
