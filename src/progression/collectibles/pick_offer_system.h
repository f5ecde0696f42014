#pragma once

#include "gameplay/flow/state_systems.h"

namespace toepoke {

class MarletAdService;
class ResourceService;
class SkinService;

/// At each game over, takes the next offer from the remote queue, by one of two rules.
class PickOfferSystem : public EnterGameStateSystem {
 public:
  explicit PickOfferSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::GameOver) {}
  void Inject(SkinService& skinService, ResourceService& resourceService, MarletAdService& adService);

  /// The queue moves on at every game over, whatever is shown.
  void OldPickupOffer();
  /// The queue waits for a game over that can have an offer, and for the chest room. An offer that cannot be
  /// made takes the one after it along.
  void NewPickupOffer();

  int GetNextOfferIndex() const;
  /// Whether this game over can have an offer at all.
  bool IsValidGameState() const;
  /// What is shown in the offer's turn: the chest room, the offer, or none.
  OfferType ValidateOffer(OfferType offer) const;
  bool IsOfferValid(OfferType offer) const;
  bool IsAnySkinAvailableToBuy() const;

 private:
  void OnEnter(GameState) override;
  bool HasKeysForChestRoom() const;

  SkinService* _skinService = nullptr;
  ResourceService* _resourceService = nullptr;
  MarletAdService* _adService = nullptr;
};

}  // namespace toepoke
