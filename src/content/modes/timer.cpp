/*
 * Builds the HUD clock for timed levels, the extra line on the fail screen and the template for a
 * level's time limit. An activator listens to the shared LevelClock and shows or hides the whole
 * HUD box, while other layout code can ask LevelTimerFoot how much height the pill takes up. The
 * pill's position and that answer come from the same constants, so they have to change together.
 */
#include "content/modes/timer.h"

#include "content/levels/level_templates.h"
#include "gameplay/stars/star_views.h"
#include "gameplay/timer/level_timer.h"
#include "ui/activators/switch_activators.h"
#include "ui/game_over/result_views.h"

namespace toepoke {
namespace {

using namespace theme;

/// Shows its object while the level in play is timed.
class TimedLevelActivator final : public GOActivator {
 public:
  void Init(Contexts& contexts, LevelClock& clock) {
    Inject(contexts);
    _clock = &clock;
  }
  static constexpr auto kInjectionMethod = &TimedLevelActivator::Init;
  // Comparing with `activate` lets one class serve both ways: with it false, the object shows
  // while the clock is off.
  bool ShouldEnable() const override { return _clock->IsOn() == activate; }

 private:
  void Start() override {
    _clock->changed.Add(this, &GOActivator::UpdateVisibility);
    // The subscription reports later changes only, so the state at the start has to be applied by
    // hand.
    UpdateVisibility();
  }

  LevelClock* _clock = nullptr;
};

/// Its object takes room only after a time-out.
class ShownOnTimeOut : public GameResultView {
  void OnAnyGameResult(MetaEntity&, GameResult result) override {
    gameObject().SetActive(result == GameResult::TimeOut);
  }
};

constexpr Vec2 kPill{320, 88};
constexpr float kTop = 222;
/// Lower, to clear the stars over the zone's markers.
constexpr float kTopUnderStars = 238;

}  // namespace

float LevelTimerFoot() {
  if (!Remote<LevelTimerConfig>().IsOn()) return 0;
  // Without stars the foot is 222 + 88 = 310, and with them 238 + 88 = 326.
  return (Remote<LevelStarsConfig>().isEnabled ? kTopUnderStars : kTop) + kPill.y;
}

void AddLevelTimer(GameUi& ui) {
  const Widget hud = AddBox(ui.screen(GameState::Dribble), "TimerHud").With<SlideIn>(Vec2(0, 300));
  ShowWhen<TimedLevelActivator>(hud);
  const Widget pill = AddImage(hud, "Timer", ui::Rounded(), kGlass).Size(kPill).At(ui::kTop, {0, -kTop});
  // Negative, like the offset above, because the pill hangs downwards from the top edge.
  pill.Add<ChangeYPosOnLevelStarsABTest>().yPos = -kTopUnderStars;
  AddIcon(pill, "clock", 104).At(ui::kLeft, {-8, 2});
  AddText(pill, "TimeLeft", "", kHeading).At(ui::kCenter, {40, 0}).With<LevelTimerView>();
}

void AddMoreTimeQuestion(Widget column, float delay) {
  const Widget offer = AddColumn(column, "MoreTime").With<ShownOnTimeOut>().With<PopIn>(delay).Hidden();
  // Only a revive buys time.
  ShowWhen<ReviveABTestActivator>(AddText(offer, "Question", "").With<LevelTimerGameoverQuestionText>());
}

void AddLevelTimerTemplates(LevelTemplates& templates) {
  templates.Add("TimeLimit", {"seconds"}, [](GameObject& limit, const Json& settings) {
    settings.Read("seconds", limit.AddComponent<LevelTimeLimit>().seconds);
  });
}

}  // namespace toepoke
