#pragma once

#include "engine/scene/behaviour.h"
#include "model/listeners.h"

namespace toepoke {

class Contexts;

/// Shows the object of the end-of-level offer, and is itself active only after a goal. An offer may have no
/// object, and several may share one. The defender shop has none, so nothing shows for it.
class OffersView : public Behaviour, public IAnyOfferListener, public IAnyGameResultListener {
 public:
  Ref<GameObject> shopOffer;
  Ref<GameObject> presentOffer;
  Ref<GameObject> noOffer;
  Ref<GameObject> chestRoom;
  Ref<GameObject> piggyBank;
  Ref<GameObject> skinOffer;

  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &OffersView::Init;
  void OnAnyOffer(MetaEntity&, OfferType value, int) override { Show(value); }
  void OnAnyGameResult(MetaEntity&, GameResult value) override { gameObject().SetActive(IsWin(value)); }

 private:
  Ref<GameObject> ObjectFor(OfferType offer) const;
  void Show(OfferType offer);
};

}  // namespace toepoke
