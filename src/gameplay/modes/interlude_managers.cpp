/*
 * Drives a shoot-until-miss interlude from bus events: a level load starts play, a scored event
 * lengthens the streak, and a missed event pays out the gathered coins. Multiplier, high score and
 * hint flag are kept in Prefs, while streak and coins are plain fields. Enter has to come before
 * the level load, because the load handlers begin nothing while isLevelActive is false. Other code
 * finds a manager through GameManager, where it puts itself in Start.
 */
#include "gameplay/modes/interlude_managers.h"

#include "engine/input/input.h"
#include "engine/platform/prefs.h"
#include "engine/tween/transform_tweens.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/modes.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/modes/interlude_views.h"
#include "progression/coin_flows/coin_flow.h"

namespace toepoke {
namespace {

constexpr float kPauseBeforeFirstShot = 0.1f;
constexpr float kPauseBeforeFreekickPayout = 1;
constexpr float kNarrowestGoal = 0.2f;
constexpr float kNarrowingSeconds = 0.1f;

// Writes the fallback under a missing key before reading it, so a penalty multiplier that was
// never saved reads 1, not the 0 that GetValue would give.
int GetOrStore(const char* key, int fallback) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, fallback);
  return Prefs::GetInt(key);
}

Ref<InterludeManager> FirstManager(bool (*matches)(const InterludeManager&)) {
  const Ref<InterludeManager> managers[] = {PenaltyManager::Registered(), FreekickManager::Registered()};
  for (const Ref<InterludeManager>& manager : managers) {
    if (manager && matches(*manager)) return manager;
  }
  return nullptr;
}

}  // namespace

void InterludeManager::Inject(GameStateService& gameStateService, Contexts& contexts) {
  _gameStateService = &gameStateService;
  _contexts = &contexts;
}

void InterludeManager::Enter() {
  // The multiplier is left alone here: ChangeGoalSize still needs the old one at the level load,
  // and BeginLevel then sets it to 1.
  streak = 0;
  isLevelActive = true;
}

void InterludeManager::Leave() {
  isLevelActive = false;
  mode.CallArrange(false);
}

int InterludeManager::GetValue(const char* key) { return Prefs::GetInt(key); }
void InterludeManager::SetValue(const char* key, int value) { Prefs::SetInt(key, value); }

bool InterludeManager::ClaimGoal() {
  const bool isUndecided = IsInPlay(_contexts->meta);
  // The exchange stores the time of this physics step and yields the one before. In a step at 2.0
  // the first volume finds -1 and gets true; a second finds 2.0 and gets false. Once the match is
  // decided, the time is not even stored.
  return isUndecided && std::exchange(_lastGoalTime, Time::fixedTime()) != Time::fixedTime();
}

void InterludeManager::BeginLevel() {
  SaveMultiplicator(1);
  After(this, RealSeconds(kPauseBeforeFirstShot),
        [this] { _gameStateService->ChangeGameState(GameState::Dribble); });
  BusSystem::CallNewLevelStart();
  if (rewardText) rewardText->isTextSet = false;
}

void InterludeManager::CountGoal() {
  // The streak grows before it is compared: with a high score of 4, a streak going from 4 to 5
  // stores 5, while one going from 3 to 4 stores nothing.
  if (GetHighScore() < ++streak) SetHighScore(streak);
}

void InterludeManager::PayOut() {
  // Emptied as it is read, so a repeated payout finds 0 and starts no second flow.
  const int coins = std::exchange(rewardCoin, 0);
  if (coinFlowManager && coins != 0) coinFlowManager->StartFlow(coins);
}

void InterludeManager::Update() {
  if (!isLevelActive || !Input::PointerDown() || GetTutorial() != 0) return;
  SetTutorial(1);
  if (tutorial) tutorial->DisableTutorial();
}

Ref<PenaltyManager> PenaltyManager::Registered() { return GameManager::Instance().penaltyManager; }
bool PenaltyManager::isSwitchedOn() const { return static_cast<bool>(FeatureManager::Config().Penalty); }
const InterludeConfig& PenaltyManager::config() const { return Remote<PenaltyConfig>(); }
Ref<InterludeStreakUI>& PenaltyManager::streakUI() const { return GameManager::Instance().penaltyStreakUI; }
int PenaltyManager::GetMultiplicator() const { return GetOrStore(mode.multiplicatorKey, 1); }
int PenaltyManager::GetTutorial() const { return GetOrStore(mode.tutorialKey, 0); }

void PenaltyManager::SetGoalBase(Transform& goal) {
  goalBase = goal;
  // Only the first goal after enabling sets the norm; a later one must not, as OnPenaltyMissed
  // restores this scale.
  if (!std::exchange(_knowsNormalScale, true)) normalScale = goal.localScale();
}

void PenaltyManager::OnEnable() {
  _knowsNormalScale = false;
  BusSystem::OnNewLevelLoad().AddWhileEnabled(this, &PenaltyManager::OnLevelLoad);
  BusSystem::OnPenaltyScored().AddWhileEnabled(this, &PenaltyManager::OnPenaltyScored);
  BusSystem::OnPenaltyMissed().AddWhileEnabled(this, &PenaltyManager::OnPenaltyMissed);
}

void PenaltyManager::Start() { GameManager::Instance().penaltyManager = this; }

void PenaltyManager::ChangeGoalSize() {
  if (!isSwitchedOn() || !goalBase) return;
  // The multiplier is one more than the goals behind it. At multiplier 4 and a configured 0.05,
  // the narrowing is 0.15, which takes a width of 1 to 0.85; the floor stops a long run from
  // closing the goal.
  const float lastGoals = static_cast<float>(GetMultiplicator()) - 1;
  const float narrowing = Remote<PenaltyConfig>().goalBaseScaleX * lastGoals;
  ScaleXTo(*goalBase, std::max(goalBase->localScale().x - narrowing, kNarrowestGoal), kNarrowingSeconds);
}

void PenaltyManager::OnLevelLoad() {
  // First, because it reads the multiplier that the last interlude left.
  ChangeGoalSize();
  if (!isPenaltyLevelActive) return;
  BeginLevel();
  // Called only for its side effect, which is to store 0 for a hint flag that is missing.
  GetTutorial();
}

void PenaltyManager::OnPenaltyMissed() {
  // The text has to be written before PayOut, which sets rewardCoin to 0.
  if (penaltyRewardText) penaltyRewardText->SetRewardText(rewardCoin);
  PayOut();
  isRewardAdShown = false;
  if (goalBase) goalBase->localScale(normalScale);
  mode.CallArrange(false);
}

Ref<FreekickManager> FreekickManager::Registered() { return GameManager::Instance().freekickManager; }
bool FreekickManager::isSwitchedOn() const { return static_cast<bool>(FeatureManager::Config().Freekick); }
const InterludeConfig& FreekickManager::config() const { return Remote<FreekickConfig>(); }
Ref<InterludeStreakUI>& FreekickManager::streakUI() const { return GameManager::Instance().freekickStreakUI; }

void FreekickManager::Leave() {
  // Cleared on leaving and not on a miss, unlike for penalties, so a used second chance stays used
  // until the interlude ends.
  isRewardAdShown = false;
  InterludeManager::Leave();
}

void FreekickManager::OnEnable() {
  BusSystem::OnNewLevelLoad().AddWhileEnabled(this, &FreekickManager::OnLevelLoad);
  BusSystem::OnFreekickScored().AddWhileEnabled(this, &FreekickManager::OnFreekickScored);
  BusSystem::OnFreekickMissed().AddWhileEnabled(this, &FreekickManager::OnFreekickMissed);
}

void FreekickManager::Start() { GameManager::Instance().freekickManager = this; }

void FreekickManager::OnLevelLoad() {
  if (!isFreekickLevelActive) return;
  BeginLevel();
  isFreekickMissed = false;
}

void FreekickManager::OnFreekickMissed() {
  // Further miss events in the same level stop here; the next load of an active level lowers the
  // flag.
  if (std::exchange(isFreekickMissed, true)) return;
  if (freekickRewardText) freekickRewardText->SetRewardText(rewardCoin);
  // The coins stay in rewardCoin during the pause, and the amount paid is whatever is there when
  // the timer fires.
  After(this, RealSeconds(kPauseBeforeFreekickPayout), [this] { PayOut(); });
  mode.CallArrange(false);
}

Ref<InterludeManager> ActiveInterlude() {
  return FirstManager([](const InterludeManager& manager) { return manager.isLevelActive; });
}

Ref<InterludeManager> SwitchedOnInterlude() {
  return FirstManager([](const InterludeManager& manager) { return manager.isSwitchedOn(); });
}

}  // namespace toepoke
