#pragma once

#include <memory>
#include <optional>

#include "engine/tween/tween.h"
#include "model/listeners.h"
#include "progression/coin_flows/coin_carrier.h"

namespace toepoke {

class AudioClip;
class AudioSource;
class CoinFlowManager;
class Contexts;
namespace ui {
class Button;
class Text;
}  // namespace ui

/// Tallies the round's score into coins whenever it is shown, and pays them once for each result. It does
/// nothing unless the meta upgrades are switched on. Its object has an `AudioSource`.
class CoinsSummaryPanel : public CoinCarrier, public IAnyGameResultListener {
 public:
  Ref<ui::Text> scoreLabel;
  Ref<ui::Text> zoneMultiplierLabel;
  Ref<ui::Text> incomeMultiplierLabel;
  Ref<ui::Text> coinsLabel;
  Ref<CoinFlowManager> coinFlowManager;
  /// Both are out of reach while the tally runs; either may be empty.
  Ref<GameObject> rvAndContinueButtons;
  Ref<ui::Button> wholeWindowContinueButton;
  std::shared_ptr<AudioClip> scoreCountingSound;
  std::shared_ptr<AudioClip> multiplierAppearSound;
  std::shared_ptr<AudioClip> finalCoinsSound;
  std::shared_ptr<AudioClip> pullingCoinsSound;
  /// Of one line's entrance, in seconds.
  float animationsLength = 0.5f;
  /// From being enabled to the start of the count, for a panel that takes a while to appear.
  float startDelay = 0;

  void Inject(Contexts& contexts, ResourceService& resourceService);
  void OnAnyGameResult(MetaEntity&, GameResult value) override;
  void UpdateView();
  /// Doubles the tally, by paying the same amount again.
  void OnRVWatched();

 private:
  struct Tally {
    int score = 0;
    float zoneMultiplier = 1;
    float incomeMultiplier = 1;
    int coins = 0;
  };

  void OnEnable() override { UpdateView(); }
  void OnDisable() override;
  std::optional<Tally> Compute() const;
  void BeginSequence(int fromScore, int toScore);
  void AppendEntrance(ui::Text& label, float soundAt, const std::shared_ptr<AudioClip>& sound);
  void AppendPayment();
  void ShowButtons(bool areShown);
  void Play(const std::shared_ptr<AudioClip>& sound);

  Contexts* _contexts = nullptr;
  Ref<AudioSource> _audioSource;
  Tween _animationSequence;
  std::optional<GameResult> _paidResult;
};

}  // namespace toepoke
