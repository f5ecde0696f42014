#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "model/contexts.h"

namespace toepoke {

class MarletAdService;

/// The base of the buttons that follow a result. It sits on an object with a button, which it pops in for
/// the listed results and hides for any other.
///
/// A subclass that needs more services declares an `Init` and a `kInjectionMethod` of its own, and calls
/// this one from it.
class GameOverButton : public Behaviour, public IAnyGameResultListener {
 public:
  std::vector<GameResult> resutls;
  /// While video buttons are set to shine, such a button stays up whatever the result.
  bool isRVButton = false;
  /// Holds the pop-in back by the remote cooldown, for a button that declines an offer.
  bool couldBeDelayed = false;

  void Init(Contexts& contexts, MarletAdService& marletAdService);
  static constexpr auto kInjectionMethod = &GameOverButton::Init;

  void OnAnyGameResult(MetaEntity& entity, GameResult result) override;
  /// Answers the press: an interstitial if one is due, then `Click`, then the button closes.
  virtual void Continue();
  virtual std::string GetFSPlacementName() const = 0;
  virtual void CloseAnimation();
  virtual void Click() = 0;
  virtual bool CanShowButton() const { return true; }

 protected:
  Contexts* _contexts = nullptr;
  MarletAdService* _marletAds = nullptr;

 private:
  bool Shines() const;
  void PopIn(float delay);

  Tween _scaling;
  bool _isClosed = false;
};

/// A button whose action is paid for with a video or a skip ticket. It stays up until it has been paid.
class WatchRVButton : public GameOverButton {
 public:
  std::string adPlacement;
  /// Raised after `DoAction`.
  Event<> onRewarded;

  void Continue() override { Click(); }
  void Click() override;
  void Completed(bool completed);
  virtual void DoAction() = 0;

 private:
  void Reward();
};

}  // namespace toepoke
