/*
 * Turns the round's score into coins and plays the tally as one tween sequence: the score counts
 * up, the two multipliers and the sum appear, then the coins fly off and the buttons return. The
 * amount is owed from the moment the view is updated, so a panel closed halfway still pays through
 * its base. At the end of the sequence the debt passes to the coin flow manager. A watched video
 * runs a shorter sequence that pays the same sum again.
 */
#include "progression/coin_flows/coins_summary_panel.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/saturating.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/remote_config/progression.h"
#include "model/contexts.h"
#include "progression/coin_flows/coin_flow.h"

namespace toepoke {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kEntranceScale = 7;

std::string CoinsText(int coins) { return fmt::format("{0} <sprite name=\"Coin\">", coins); }
// Drops trailing zeros and float noise: 2.0 reads as 2, and 1.2f as 1.2.
std::string MultiplierText(float multiplier) { return fmt::format("{0:.7g}", multiplier); }

}  // namespace

void CoinsSummaryPanel::Inject(Contexts& contexts, ResourceService& resourceService) {
  CoinCarrier::Inject(resourceService);
  if (!Remote<MetaUpgradesConfig>().isEnabled) return;
  _contexts = &contexts;
  _audioSource = GetComponent<AudioSource>();
  contexts.meta.CreateEntity(this)->AddAnyGameResultListener(this);
}

void CoinsSummaryPanel::OnAnyGameResult(MetaEntity&, GameResult value) {
  // Any other result opens the payment again. A win, a new round in progress and another win pay
  // twice, while showing the panel twice for one win pays once.
  if (value != _paidResult) _paidResult.reset();
}

void CoinsSummaryPanel::OnDisable() {
  // The sequence goes first, so that its payment step cannot start a flow while the panel closes;
  // the base then credits what is still owed.
  _animationSequence.Kill();
  CoinCarrier::OnDisable();
}

std::optional<CoinsSummaryPanel::Tally> CoinsSummaryPanel::Compute() const {
  const auto& config = Remote<MetaUpgradesConfig>();
  if (!_contexts || !config.isEnabled) return {};
  const MetaContext& meta = _contexts->meta;
  if (!meta.hasRoundScore() || !meta.hasCurrentStage() || !meta.hasIncomeUpgradeLevel()) return {};

  const int score = meta.roundScore().value;
  const float zone = 1 + config.zoneIncomeIncrementalIncrease * static_cast<float>(meta.currentStage().value);
  const float income =
      1 + config.incomeUpgradePerLevelIncomeIncrease * static_cast<float>(meta.incomeUpgradeLevel().value);
  // A score of 100 at stage 2 with an increase of 0.5 has a zone multiplier of 2. Income level 2
  // at 0.25 a level gives 1.5, and the tally is 300 coins.
  return Tally{score, zone, income, RoundToInt(income * (zone * static_cast<float>(score)))};
}

void CoinsSummaryPanel::UpdateView() {
  const std::optional<Tally> tally = Compute();
  if (!tally) return;
  const MetaContext& meta = _contexts->meta;
  const GameResult result = meta.hasGameResult() ? meta.gameResult().value : GameResult::InProgress;
  // The exchange records the result and compares the one before it, so showing the panel again
  // replays the animation without a second debt. A missing result counts as a round in progress.
  if (std::exchange(_paidResult, result) != result) Carry(tally->coins);

  BeginSequence(0, tally->score);
  // The numbers place the sounds from the start of the sequence, in units of animationsLength. At
  // 0.5 seconds the zone label enters from 0.5 to 1.0 and sounds at 0.9; the income label sounds
  // at 1.4 and the coins at 1.875.
  AppendEntrance(zoneMultiplierLabel->text(MultiplierText(tally->zoneMultiplier)), 1.8f,
                 multiplierAppearSound);
  AppendEntrance(incomeMultiplierLabel->text(MultiplierText(tally->incomeMultiplier)), 2.8f,
                 multiplierAppearSound);
  AppendEntrance(coinsLabel->text(CoinsText(tally->coins)), 3.75f, finalCoinsSound);
  AppendPayment();
  _animationSequence.Delay(startDelay);
}

void CoinsSummaryPanel::OnRVWatched() {
  const std::optional<Tally> tally = Compute();
  if (!tally) return;
  Carry(tally->coins);

  BeginSequence(tally->score, SaturatedProduct(2, tally->score));
  // The sequence about to be replaced may have left these labels transparent or oversized, and
  // this one has no entrances to finish them.
  for (const Ref<ui::Text>& label : {zoneMultiplierLabel, incomeMultiplierLabel, coinsLabel}) {
    label->color.a = 1;
    label->transform().localScale(Vec3(1));
  }
  const auto showCoins = [this](int coins) { coinsLabel->text(CoinsText(coins)); };
  _animationSequence.AppendCallback([this] { Play(scoreCountingSound); })
      .Append(TweenValue(this, tally->coins, SaturatedProduct(2, tally->coins), kCountSeconds, showCoins)
                  .Ease(Ease::Linear));
  AppendPayment();
}

void CoinsSummaryPanel::BeginSequence(int fromScore, int toScore) {
  const auto showScore = [this](int score) {
    scoreLabel->text(fmt::format("{0}", fmt::group_digits(score)));
  };
  showScore(fromScore);
  ShowButtons(false);
  // Two sequences would write to the same labels, and the older one could bring the buttons back
  // too early.
  _animationSequence.Kill();
  _animationSequence =
      Sequence(this)
          .Append(TweenValue(this, fromScore, toScore, kCountSeconds, showScore).Ease(Ease::Linear))
          .InsertCallback(0, [this] { Play(scoreCountingSound); })
          .InsertCallback(1.1f * animationsLength, [this] { _audioSource->Stop(); });
}

void CoinsSummaryPanel::AppendEntrance(ui::Text& label, float soundAt,
                                       const std::shared_ptr<AudioClip>& sound) {
  _animationSequence.Append(label.FadeTo(1, animationsLength).From(0))
      .Join(ScaleTo(label.transform(), 1, animationsLength).From(kEntranceScale).Ease(Ease::OutBack))
      .InsertCallback(soundAt * animationsLength, [this, sound] { Play(sound); });
}

void CoinsSummaryPanel::AppendPayment() {
  _animationSequence
      .AppendCallback([this] {
        // Nothing is owed when this result was paid before; the buttons still return afterwards.
        // Unload empties the debt as it hands it over, so a later OnDisable does not credit the
        // same coins.
        if (owed() == 0) return;
        coinFlowManager->StartFlow(Unload());
        Play(pullingCoinsSound);
      })
      .AppendInterval(1)
      .AppendCallback([this] { ShowButtons(true); });
}

void CoinsSummaryPanel::ShowButtons(bool areShown) {
  if (wholeWindowContinueButton) wholeWindowContinueButton->interactable = areShown;
  if (!rvAndContinueButtons) return;
  rvAndContinueButtons->SetActive(areShown);
  if (areShown) ScaleTo(rvAndContinueButtons->transform(), 1, 0.2f).From(0).Ease(Ease::OutBack);
}

void CoinsSummaryPanel::Play(const std::shared_ptr<AudioClip>& sound) {
  if (sound && isActiveAndEnabled()) _audioSource->PlayOneShot(sound);
}

}  // namespace toepoke
