/*
 * Runs the time limit of a level and shows it. The clock chooses the limit; the systems put it in
 * the meta context when a round begins, count it down while the state is Dribble, and end the
 * round at zero. The view reads the same value in its Update. A level's own limit registers with
 * the clock when enabled and withdraws when disabled, and either one refills the time of a round
 * in progress.
 */
#include "gameplay/timer/level_timer.h"

#include <cmath>

#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "framework/remote_config/levels.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/flow/state_systems.h"

namespace toepoke {
namespace {

constexpr float kDangerSeconds = 10;
const Color kDangerColor{1, 0, 0, 1};

// Recording a time-out makes this false, so the failure below happens once a round.
bool IsTimed(const LevelClock& clock, const MetaContext& meta) {
  return clock.IsOn() && ResultIs(meta, GameResult::InProgress) && meta.hasLevelTimeLeft();
}

class ResetLevelTimeLeftSystem : public EnterGameResultSystem {
 public:
  explicit ResetLevelTimeLeftSystem(Contexts& contexts)
      : EnterGameResultSystem(contexts, GameResult::InProgress) {}
  void Inject(LevelClock& clock) { _clock = &clock; }

 private:
  // The time is set even while the clock is off; only counting down and failing ask whether it is
  // on.
  void OnEnter(GameResult) override { _contexts.meta.ReplaceLevelTimeLeft(_clock->timeLimit()); }

  LevelClock* _clock = nullptr;
};

class DecreaseLevelTimeLeftSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(LevelClock& clock) { _clock = &clock; }

  void Execute() override {
    MetaContext& meta = _contexts.meta;
    if (!IsTimed(*_clock, meta) || !StateIs(meta, GameState::Dribble)) return;
    meta.ReplaceLevelTimeLeft(meta.levelTimeLeft().value - Time::fixedDeltaTime());
  }

 private:
  LevelClock* _clock = nullptr;
};

class FailOnLevelTimeFinishedSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(GameStateService& gameStateService, LevelClock& clock) {
    _gameStateService = &gameStateService;
    _clock = &clock;
  }

  void Execute() override {
    MetaContext& meta = _contexts.meta;
    if (!IsTimed(*_clock, meta) || meta.levelTimeLeft().value > 0) return;
    // The result comes before the state, so that code reacting to the game over finds the time-out
    // already recorded.
    meta.ReplaceGameResult(GameResult::TimeOut);
    _gameStateService->ChangeGameState(GameState::GameOver);
  }

 private:
  GameStateService* _gameStateService = nullptr;
  LevelClock* _clock = nullptr;
};

}  // namespace

bool LevelClock::IsOn() const { return _level || Remote<LevelTimerConfig>().IsOn(); }

float LevelClock::timeLimit() const {
  return _level ? _level->seconds : Remote<LevelTimerConfig>().timeLimit;
}

void LevelClock::Change(Ref<LevelTimeLimit> level, MetaContext& meta) {
  // timeLimit() reads this member, so it must be stored first. The event comes last, so that its
  // listeners find the new limit and time in place.
  _level = level;
  if (ResultIs(meta, GameResult::InProgress)) meta.ReplaceLevelTimeLeft(timeLimit());
  changed.Invoke();
}

void LevelTimeLimit::OnEnable() {
  if (seconds > 0) _clock->Change(this, _contexts->meta);
}

void LevelTimeLimit::OnDisable() {
  // The next level's limit may be enabled before this one is disabled. The clock then holds that
  // other limit, which must stay.
  if (_clock->_level == Ref<LevelTimeLimit>(this)) _clock->Change(nullptr, _contexts->meta);
}

LevelTimerSystem::LevelTimerSystem(Contexts& contexts) {
  Add<ResetLevelTimeLeftSystem>(contexts);
  Add<DecreaseLevelTimeLeftSystem>(contexts);
  Add<FailOnLevelTimeFinishedSystem>(contexts);
}

std::string LevelTimerView::FormatMinutesAndSeconds(float timeLeft) {
  return fmt::format("{:02}:{:02}", FloorToInt(timeLeft / 60), FloorToInt(std::fmod(timeLeft, 60.f)));
}

void LevelTimerView::Awake() {
  _label = GetComponent<ui::Text>();
  // The beat takes 0.3 + 0.3 = 0.6 s, so it is over before the next second restarts it.
  _punchAnimation = Sequence(this)
                        .Append(ScaleTo(transform(), 1.2f, 0.3f))
                        .Join(_label->ColorTo(kDangerColor, 0.15f))
                        .Append(ScaleTo(transform(), 1, 0.3f).Ease(Ease::InQuad))
                        .Join(_label->ColorTo(kWhite, 0.3f))
                        .Reusable();
}

void LevelTimerView::Update() {
  if (!_contexts->meta.hasLevelTimeLeft()) return;
  // Rounding up shows 10 for 9.2 s left, and 0 only once the time has run out.
  const float seconds = std::ceil(_contexts->meta.levelTimeLeft().value);
  // Frames within the same second stop here; otherwise the beat would restart on every frame and
  // never get past its beginning.
  if (seconds == _lastUpdatedSecondsLeft) return;

  // The colour tween starts only when the limit is crossed, in either direction: refilled time
  // takes the label back to white.
  if (const bool inDanger = seconds <= kDangerSeconds; inDanger != _isInDangerZone) {
    _isInDangerZone = inDanger;
    _label->ColorTo(inDanger ? kDangerColor : kWhite, 0.2f);
  }
  if (_isInDangerZone && seconds >= 0) _punchAnimation.Restart();
  _label->text(FormatMinutesAndSeconds(seconds));
  _lastUpdatedSecondsLeft = seconds;
}

void LevelTimerGameoverQuestionText::Awake() {
  GetComponent<ui::Text>()->text(
      fmt::format("Get {0} seconds to keep playing?", Remote<LevelTimerConfig>().timeAddedForRV));
}

}  // namespace toepoke
