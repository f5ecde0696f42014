/*
 * Builds the card that shows how a win's coins come about: score, zone and income as three factors
 * in a row, with the total beneath. `AddCoinTally` makes the labels and hands them, with the
 * sounds and the coin flow, to a `CoinsSummaryPanel`. `ActiveAfterWonZone` on the same object
 * switches the card on, which sets the tally going.
 */
#include "content/ui/coin_tally.h"

#include "content/sound/sound_bank.h"
#include "content/ui/wallet_hud.h"
#include "engine/audio/audio.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/views/state_views.h"
#include "progression/coin_flows/coin_flow.h"
#include "progression/coin_flows/coins_summary_panel.h"
#include "ui/activators/state_activators.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kCard{kCardWidth, 290};

/// A closed window's objects stay active, and the tally runs when its own is activated.
class ActiveAfterWonZone : public GameStateView {
  void OnAnyGameState(MetaEntity&, GameState current, GameState) override {
    const MetaContext& meta = _contexts->meta;
    // Worked out anew on each change of state, so leaving `GameOver` switches the card off and the
    // next win can activate it again.
    gameObject().SetActive(current == GameState::GameOver && IsLevelWon(meta) && !meta.hasBonusLevel());
  }
};

/// A number under its caption, `x` from the middle of the card.
TextWidget AddFactor(Widget face, const std::string& name, const std::string& code, float x) {
  constexpr float kWidth = 210;
  AddLabel(face, code, kCaption).At(ui::kCenter, {x, 96})->maxWidth(kWidth);
  const TextWidget number = AddText(face, name, "0", kHeading).At(ui::kCenter, {x, 32});
  number->maxWidth(kWidth);
  return number;
}

}  // namespace

WidgetOf<CoinsSummaryPanel> AddCoinTally(GameUi& ui, Widget column, float delay) {
  constexpr float kApart = 280;
  // The slot keeps the card's height in the column while the card itself is inactive.
  const Widget slot = ShowWhen<MetaUpgradesABTestActivator>(AddBox(column, "TallySlot").Size(kCard));
  const Widget card = AddPanel(slot, "Tally", kBlue, kCardRadius).With<PopIn>(delay);
  const Widget face = card.With<ActiveAfterWonZone>().With<AudioSource>().Hidden().Part("Face");
  // The crosses stand for multiplication, at -140 and 140, midway between the factors at -280, 0
  // and 280. Captions up to 210 wide leave 70 between them for a cross of 44.
  for (const float x : {-kApart / 2, kApart / 2}) AddIcon(face, "close", 44).At(ui::kCenter, {x, 32});

  auto& tally = card.Add<CoinsSummaryPanel>();
  // Counting starts 0.2 after the card's own delay, to let it pop in first.
  tally.startDelay = delay + 0.2f;
  tally.animationsLength = 0.35f;
  tally.scoreLabel = AddFactor(face, "TallyScore", "TALLY_SCORE", -kApart);
  tally.zoneMultiplierLabel = AddFactor(face, "TallyZone", "TALLY_ZONE", 0);
  tally.incomeMultiplierLabel = AddFactor(face, "TallyIncome", "TALLY_INCOME", kApart);
  tally.coinsLabel = Toned(AddText(face, "TallyCoins", "", kTitle), kGold).At(ui::kCenter, {0, -68});
  tally.coinFlowManager = AddCoinFlow(ui, "TallyFlow");
  tally.scoreCountingSound = ClipOf(Sfx::FeverStage);
  tally.multiplierAppearSound = ClipOf(Sfx::Pop);
  tally.finalCoinsSound = ClipOf(Sfx::Star);
  tally.pullingCoinsSound = ClipOf(Sfx::Whoosh);
  return card;
}

}  // namespace toepoke
