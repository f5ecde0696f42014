/*
 * Keeps the offer objects in step with the current offer, starting from none, by listening on an
 * entity of its own.
 */
#include "progression/collectibles/offers_view.h"

#include "model/contexts.h"
#include "progression/skin_offers/skin_offers.h"

namespace toepoke {

void OffersView::Init(Contexts& contexts) {
  const auto listener = contexts.meta.CreateEntity(this);
  listener->AddAnyOfferListener(this);
  listener->AddAnyGameResultListener(this);
  Show(OfferType::None);
}

Ref<GameObject> OffersView::ObjectFor(OfferType offer) const {
  switch (offer) {
    case OfferType::None: return noOffer;
    case OfferType::Present: return presentOffer;
    case OfferType::Shop: return shopOffer;
    case OfferType::ChestRoom: return chestRoom;
    case OfferType::PiggyBank: return piggyBank;
    case OfferType::SkinsOffer: return skinOffer;
    case OfferType::DefenderShop: break;
  }
  return {};
}

void OffersView::Show(OfferType offer) {
  const Ref<GameObject> shown = ObjectFor(offer);
  for (const Ref<GameObject>& object : {shopOffer, presentOffer, noOffer, chestRoom, piggyBank, skinOffer}) {
    // An object shared by several offers equals the shown one at each of its places in the list,
    // so a later entry does not switch it off again.
    if (object) object->SetActive(object == shown);
  }
  // Told of every change, so the skin window also learns when its offer is over.
  if (const auto skins = skinOffer ? skinOffer->GetComponent<GameOverSkinOfferWindow>() : nullptr) {
    skins->ChangeState(offer == OfferType::SkinsOffer);
  }
}

}  // namespace toepoke
