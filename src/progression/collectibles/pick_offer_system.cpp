/*
 * Chooses the offer for a finished level and publishes it in the meta context together with a
 * place in the remote queue. That stored place is the system's sole memory: the next choice starts
 * from the one after it. The two rules differ in what they store when no offer can be made. Skins,
 * resources and ads decide whether an offer is possible.
 */
#include "progression/collectibles/pick_offer_system.h"

#include "framework/remote_config/features.h"
#include "framework/remote_config/progression.h"
#include "gameplay/flow/match_queries.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {
namespace {

const std::vector<OfferType>& Queue() { return Remote<CollectibleConfig>().offerQueue; }
// Wraps round at the end. The queue must not be empty, or this divides by zero.
int IndexAfter(int index) { return (index + 1) % static_cast<int>(Queue().size()); }

}  // namespace

void PickOfferSystem::Inject(SkinService& skinService, ResourceService& resourceService,
                             MarletAdService& adService) {
  _skinService = &skinService;
  _resourceService = &resourceService;
  _adService = &adService;
}

void PickOfferSystem::OnEnter(GameState) {
  if (FeatureManager::Config().NewPickOfferSystem) {
    NewPickupOffer();
  } else {
    OldPickupOffer();
  }
}

void PickOfferSystem::OldPickupOffer() {
  const int index = GetNextOfferIndex();
  // The state is tested before the queue is read, because an empty queue fails that test. The
  // index is stored even with no offer, which uses up the turn.
  _contexts.meta.ReplaceOffer(IsValidGameState() ? ValidateOffer(Queue()[index]) : OfferType::None, index);
}

void PickOfferSystem::NewPickupOffer() {
  if (!IsValidGameState()) return;
  const int index = GetNextOfferIndex();
  if (HasKeysForChestRoom()) {
    // Storing the place before keeps the queue's own offer for next time: at index 2 it stores 1,
    // and the next turn is 2 again. At index 0 it stores -1, which leads back to 0.
    _contexts.meta.ReplaceOffer(OfferType::ChestRoom, index - 1);
  } else if (IsOfferValid(Queue()[index])) {
    _contexts.meta.ReplaceOffer(Queue()[index], index);
  } else {
    // At index 2 of a queue of five this stores 3, so the next turn is 4.
    _contexts.meta.ReplaceOffer(OfferType::None, IndexAfter(index));
  }
}

int PickOfferSystem::GetNextOfferIndex() const {
  const MetaContext& meta = _contexts.meta;
  // The remainder also brings a stored place back into range if the remote queue has become
  // shorter.
  return meta.hasOffer() && !Queue().empty() ? IndexAfter(meta.offer().queueIdx) : 0;
}

bool PickOfferSystem::IsValidGameState() const {
  const MetaContext& meta = _contexts.meta;
  return meta.hasCurrentStage() &&
         meta.currentStage().value >= Remote<CollectibleConfig>().minStageForOffers && !Queue().empty() &&
         IsLevelWon(meta) && !meta.hasBonusLevel();
}

OfferType PickOfferSystem::ValidateOffer(OfferType offer) const {
  if (HasKeysForChestRoom()) return OfferType::ChestRoom;
  return IsOfferValid(offer) ? offer : OfferType::None;
}

bool PickOfferSystem::IsOfferValid(OfferType offer) const {
  switch (offer) {
    case OfferType::Present: return _adService->IsRewardedAvailable();
    case OfferType::Shop: return IsAnySkinAvailableToBuy();
    case OfferType::DefenderShop:
      return _resourceService->HasAmount(ResourceType::Gem,
                                         _skinService->GetSkinCost(SkinTarget::Defender, SkinType::Common));
    case OfferType::SkinsOffer:
      return !_skinService->GetNotOwnedSkinsWithType(SkinTarget::Ball, SkinType::Common).empty();
    // Offers without a condition of their own, such as the piggy bank, can be made at any time.
    default: return true;
  }
}

bool PickOfferSystem::IsAnySkinAvailableToBuy() const {
  const int coins = _resourceService->GetAmount(ResourceType::Coin);
  return coins >= _skinService->GetSkinCost(SkinTarget::Ball, SkinType::Common) ||
         coins >= _skinService->GetSkinCost(SkinTarget::Ball, SkinType::Epic);
}

bool PickOfferSystem::HasKeysForChestRoom() const {
  return _resourceService->HasAmount(ResourceType::Key, kKeysForChestRoom);
}

}  // namespace toepoke
