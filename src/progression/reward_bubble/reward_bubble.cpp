/*
 * Offers coins in the main menu through a drifting bubble that bursts once a rewarded video has
 * been watched. On entering the menu the controller waits, checks the tournament, the level
 * spacing and the video supply, then shows the bubble with its value. A tap leads through
 * `TriggerRV`, `Completed` and `Pop`, which raises `Popped` before the burst starts. On that event
 * the controller stores the level and arms `isCoinCountingEnbaled`; the next coin reported on the
 * bus disarms it and leads to the credit. Two preference keys carry the spacing of appearances
 * from one session to the next.
 */
#include "progression/reward_bubble/reward_bubble.h"

#include <algorithm>
#include <cmath>

#include "competition/tournament/daily_tournament.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/progression.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/levels/level_service.h"
#include "model/contexts.h"
#include "model/layers.h"
#include "progression/coin_flows/coin_animations.h"
#include "progression/resources/resource_service.h"
#include "services/ads/marlet_ad_service.h"
#include "ui/counters/counters.h"

namespace toepoke::Trevant::RandomRewardBubble {
namespace {

bool IsOn() { return static_cast<bool>(FeatureManager::Config().RewardBubble); }

}  // namespace

void FloatingRewardBubble::Awake() {
  _rectTransform = GetComponent<ui::RectTransform>();
  // The bubble counts as a circle: a width of 120 gives a radius of 60, the distance that placing
  // and drifting keep from the edges.
  _radius = _rectTransform->size().x / 2;
}

void FloatingRewardBubble::Show(int value) {
  addValue = value;
  _isPopping = false;
  valueText->text(fmt::format("+{}", value));
  gameObject().SetActive(true);
  if (rvIcon) rvIcon->SetActive(true);
  // Starting from scale 0 lets the bounce grow the bubble out of nothing.
  transform().localScale(0);
  _rectTransform->anchoredPosition(GetRandomPointInBounds(*bounds, _radius));
  ScaleTo(transform(), 1, 1).Ease(Ease::OutBounce).RealTime();
  MoveRandomly();
  // The wobble loops without end, so one left from an earlier showing must stop before the next
  // starts, or two would work on the same scale.
  _wobble.Cancel();
  _wobble = StartRoutine(Wobble());
}

Routine FloatingRewardBubble::Wobble() {
  while (true) {
    co_await RealSeconds(wobbleInterval);
    co_await Sequence(transform())
        .Append(ScaleTo(transform(), 0.8f, 0.25f))
        .Append(ScaleTo(transform(), 1.2f, 0.25f))
        .Append(ScaleTo(transform(), 1, 1))
        .Ease(Ease::OutBounce)
        .RealTime();
  }
}

void FloatingRewardBubble::Hide() {
  // Clearing this also closes `TriggerRV`, so a hidden bubble cannot start a video.
  isMoving = false;
  KillTweens(transform());
  _wobble.Cancel();
  gameObject().SetActive(false);
}

void FloatingRewardBubble::TriggerRV() {
  // A second tap while the video or the burst runs must not buy a second burst.
  if (_isPopping || !isMoving) return;
  _adService->ShowRewardedOrUseSkipit(*this, "RewardBubbleRV",
                                      [this](bool isWatched) { Completed(isWatched); });
}

// An unwatched video leaves the bubble as it is, open to another tap.
void FloatingRewardBubble::Completed(bool isWatched) {
  if (isWatched) Pop();
}

void FloatingRewardBubble::Pop() {
  if (std::exchange(_isPopping, true)) return;
  // Listeners run before the burst begins, so the controller has armed its coin counting before a
  // coin of this burst can arrive.
  Popped.Invoke();
  isMoving = false;
  if (rvIcon) rvIcon->SetActive(false);
  StartRoutine(Burst());
}

Routine FloatingRewardBubble::Burst() {
  co_await RealSeconds(0.5f);
  // Read after the wait, so that the coins start where the bubble ends. The copy hangs from the
  // parent because `Hide` switches the bubble's own object off.
  const Vec3 at = transform().position();
  Transform& parent = *transform().parent();
  Hide();
  const Ref<GameObject> burst = Instantiate(coinPrefab, parent);
  burst->transform().position(at).rotation(Quat(1, 0, 0, 0));
  burst->GetComponent<CoinAnimScript>()->PlayAnim(30);
}

void FloatingRewardBubble::MoveRandomly() {
  const Vec2 point = Random::insideUnitCircle();
  // A vector of nearly no length cannot be normalized. With direction zero the bubble only sways
  // until its next turn.
  Move(glm::length(point) < 0.00001f ? Vec2(0) : glm::normalize(point));
}

void FloatingRewardBubble::Move(Vec2 newDirection) {
  direction = newDirection;
  movingDuration = Random::Range(minMovingDuration, maxMovingDuration);
  movingStartTime = Time::time();
  isMoving = true;
}

std::pair<Vec2, Vec2> FloatingRewardBubble::MiddleAndHalf(const ui::RectTransform& rect) const {
  const Transform& space = *transform().parent();
  const Vec2 low(space.InverseTransformPoint(rect.WorldPoint(ui::kBottomLeft)));
  const Vec2 high(space.InverseTransformPoint(rect.WorldPoint(ui::kTopRight)));
  // The absolute value keeps the half size positive even if the parent's space swaps the two
  // corners.
  return {(low + high) / 2.f, glm::abs(high - low) / 2.f};
}

// With a half width of 100 and a radius of 20 the centre may lie up to 80 from the middle, so 85
// is outside. A rectangle smaller than the bubble makes `room` negative, and then no position
// counts as inside.
bool FloatingRewardBubble::IsInBounds(const ui::RectTransform& rect, float radiusToKeep) const {
  const auto [middle, half] = MiddleAndHalf(rect);
  const Vec2 room = half - Vec2(radiusToKeep);
  const Vec2 offset = Vec2(transform().localPosition()) - middle;
  return std::abs(offset.x) <= room.x && std::abs(offset.y) <= room.y;
}

Vec2 FloatingRewardBubble::GetRandomPointInBounds(const ui::RectTransform& rect, float radiusToKeep) const {
  const auto [middle, half] = MiddleAndHalf(rect);
  // A rectangle narrower than the bubble keeps it on its middle line.
  const Vec2 room = glm::max(half - Vec2(radiusToKeep), Vec2(0));
  // One draw to a statement: the order of a call's arguments is the compiler's, and it differs between
  // processors, so that one seed would start the bubble elsewhere on each.
  const float x = Random::Range(-0.5f, 0.5f);
  const float y = Random::Range(-0.5f, 0.5f);
  // Doubling turns the draw of -0.5 to 0.5 into the full room on either side: with a room of 80, a
  // draw of 0.25 lands 40 from the middle.
  const Vec2 point = middle + 2.f * room * Vec2(x, y);
  // As an anchored position: the two differ by where the anchors put its zero.
  return point - Vec2(transform().localPosition()) + _rectTransform->anchoredPosition();
}

void FloatingRewardBubble::Update() {
  if (!isMoving) return;
  if (IsInBounds(*bounds, _radius)) {
    // The time limit counts only inside the bounds; a bubble outside keeps its course until it is
    // back in.
    if (Time::time() - movingStartTime >= movingDuration) MoveRandomly();
  } else {
    // Only a bubble that is still heading out turns: one that is on its way back keeps going.
    const Vec2 fromCentre = Vec2(transform().localPosition()) - MiddleAndHalf(*bounds).first;
    if (glm::dot(direction, fromCentre) > 0) Move(-direction);
  }
  // The sine adds the same sway to both axes, up to 0.5 either way, so the path curves although
  // `direction` is constant between turns.
  const Vec2 heading = direction + Vec2(1, 1) * 0.5f * std::sin(3 * Time::time());
  // The step takes nine tenths of the new heading and one tenth of the previous one, which softens
  // a turn over a single frame. From (0, 0) to a heading of (1, 0) it gives (0.9, 0), before speed
  // and frame time are applied.
  const Vec2 step = (lastDirection + 0.9f * (heading - lastDirection)) *
                    Remote<RandomRewardBubbleConfig>().movementSpeed * Time::deltaTime();
  _rectTransform->anchoredPosition(_rectTransform->anchoredPosition() + step);
  lastDirection = heading;
}

void RandomRewardBubbleController::Inject(Contexts& contexts, LevelService& levelService,
                                          ResourceService& resourceService, MarletAdService& adService) {
  _contexts = &contexts;
  _levelService = &levelService;
  _resourceService = &resourceService;
  _adService = &adService;
  // The listener entity is kept so that `OnDestroy` can flag it for removal along with this
  // object.
  _listener = contexts.meta.CreateEntity(*this);
  _listener->AddAnyGameStateListener(*this);
  const bool hasTimer = Remote<RandomRewardBubbleConfig>().hasTimer;
  if (timerFillImage) timerFillImage->gameObject().SetActive(hasTimer);
  if (timerFillBackground) timerFillBackground->gameObject().SetActive(hasTimer);
}

void RandomRewardBubbleController::Initialize(int firstTimeAppearLevel, int appearLevelInterval) {
  FirstTimeAppearLevel = firstTimeAppearLevel;
  AppearLevelInterval = appearLevelInterval;
}

void RandomRewardBubbleController::Start() {
  if (IsOn()) {
    const auto& config = Remote<RandomRewardBubbleConfig>();
    Initialize(config.FirstTimeAppearLevel, config.AppearLevelInterval);
    floatingRewardBubble->Popped.Add(this, &RandomRewardBubbleController::OnBubblePopped);
  }
  Hide();
}

void RandomRewardBubbleController::OnEnable() {
  BusSystem::OnCoinMovedToPosition().AddWhileEnabled(this, &RandomRewardBubbleController::OnCoinMoved);
}

void RandomRewardBubbleController::OnDestroy() {
  if (_listener) _listener->flagDestroy(true);
}

void RandomRewardBubbleController::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  // The feature switch is read again at each state change, and any state other than the main menu
  // takes the bubble away.
  if (current != GameState::MainMenu || !IsOn()) return Hide();
  if (isActiveAndEnabled()) StartRoutine(ShowInMenu());
}

Routine RandomRewardBubbleController::ShowInMenu() {
  co_await RealSeconds(0.5f);
  // Play may have begun during the wait; the bubble is for the menu only.
  if (!StateIs(_contexts->meta, GameState::MainMenu)) co_return Hide();
  // Each flag is spent by the showing it suppresses. If both are set, the first alone is cleared
  // here, and the second suppresses the next visit.
  if (std::exchange(isHiddenByTournament, false) || std::exchange(_isSkippingNext, false)) co_return Hide();
  // The tournament's screens stand over the menu, and a bubble would drift across them.
  if (const auto tournament = FindObjectOfType<DailyTournamentManager>();
      tournament && tournament->isUIActive)
    co_return Hide();
  TryShow(_levelService->GetTotalCompletedLevels(false));
}

void RandomRewardBubbleController::TryShow(int level) {
  // `CanShow` runs first and may store that the bubble is active, even when no video turns out to
  // be available.
  if (!CanShow(level) || !IsRewardedVideoAvailable()) return Hide();
  floatingRewardBubble->Show(GetValue());
  if (Remote<RandomRewardBubbleConfig>().hasTimer) {
    // A countdown from an earlier showing would otherwise hide the new bubble too soon.
    _countdown.Cancel();
    _countdown = StartRoutine(CountDown());
  }
}

// The first appearance needs only `FirstTimeAppearLevel`, and from then on the distance to the
// last pop decides. With an interval of 2 and a pop at level 5, level 6 is refused and level 7
// passes. A bubble that was shown but not popped does not move the stored level, so it may return
// at the next visit.
bool RandomRewardBubbleController::CanShow(int level) {
  if (Prefs::GetInt(kIsActiveKey) == 1) {
    // Levels count from 0, whatever a damaged store holds.
    const int lastAppearLevel = std::max(Prefs::GetInt(kLastAppearLevelKey), 0);
    return SaturatedDifference(level, lastAppearLevel) >= AppearLevelInterval;
  }
  if (level < FirstTimeAppearLevel) return false;
  Prefs::SetInt(kIsActiveKey, 1);
  Save();
  return true;
}

int RandomRewardBubbleController::GetValue() const {
  const auto& config = Remote<RandomRewardBubbleConfig>();
  const auto& upgrades = Remote<MetaUpgradesConfig>();
  if (!upgrades.isEnabled || !config.scaleWithZoneAndIncomeMultiplier) return config.Amount;
  const MetaContext& meta = _contexts->meta;
  const float stage = meta.hasCurrentStage() ? static_cast<float>(meta.currentStage().value) : 0;
  const float income = meta.hasIncomeUpgradeLevel() ? static_cast<float>(meta.incomeUpgradeLevel().value) : 0;
  // An amount of 50, with 0.5 per stage at stage 1 and 0.25 per income level at level 2, gives 1.5
  // * 50 * 1.5 = 112.5, rounded up to 113.
  const float value = (1 + upgrades.zoneIncomeIncrementalIncrease * stage) *
                      static_cast<float>(config.Amount) *
                      (1 + upgrades.incomeUpgradePerLevelIncomeIncrease * income);
  // The upper limit lies below the largest `int`, since converting a larger float would be
  // undefined.
  return static_cast<int>(std::clamp(std::ceil(value), 0.f, 2e9f));
}

bool RandomRewardBubbleController::IsRewardedVideoAvailable() const {
  return _adService->IsRewardedAvailable();
}

void RandomRewardBubbleController::Hide() {
  _countdown.Cancel();
  floatingRewardBubble->Hide();
}

void RandomRewardBubbleController::Save() { Prefs::Save(); }

// Runs on real time, so a changed time scale does not stretch the offer. At 4 of 10 seconds the
// image is 0.6 full; a duration of 0 hides the bubble without a wait.
Routine RandomRewardBubbleController::CountDown() {
  const float seconds = Remote<RandomRewardBubbleConfig>().timerSeconds;
  const double start = Time::realtimeSinceStartup();
  timerFillImage->fillAmount = 1;
  for (double elapsed = 0; elapsed < seconds; elapsed = Time::realtimeSinceStartup() - start) {
    timerFillImage->fillAmount = 1 - static_cast<float>(elapsed / seconds);
    co_await NextFixedStep();
  }
  // Hides the bubble directly, because the controller's own `Hide` would cancel this routine while
  // it runs.
  if (floatingRewardBubble->gameObject().activeSelf()) floatingRewardBubble->Hide();
}

// Storing the level at the pop, not at the showing, starts the interval from the last bubble that
// was used.
void RandomRewardBubbleController::OnBubblePopped() {
  Prefs::SetInt(kLastAppearLevelKey, _levelService->GetTotalCompletedLevels(false));
  Save();
  isCoinCountingEnbaled = true;
}

void RandomRewardBubbleController::OnCoinMoved() {
  // Every pop pays exactly once, on the first coin of its own burst.
  if (!std::exchange(isCoinCountingEnbaled, false)) return;
  // The amount is fixed before the wait, so a change of stage or upgrade during it does not alter
  // the payment.
  StartRoutine(Credit(GetValue()));
}

Routine RandomRewardBubbleController::Credit(int amount) {
  co_await RealSeconds(0.5f);
  // Read before `Add`, so the counter can run from the old balance to the new: 100 with a payment
  // of 50 counts from 100 to 150.
  const int balance = _resourceService->GetAmount(ResourceType::Coin);
  if (const Ref<GameObject> counter = FindWithTag(Tags::kCoinInMainMenu)) {
    if (const auto animated = counter->GetComponent<AnimatedCounter>()) {
      animated->SetImmediate(balance);
      animated->Set(SaturatedSum(balance, amount), 1);
    }
  }
  _resourceService->Add(ResourceType::Coin, amount);
  _contexts->meta.flagSaveRequest(true);
}

}  // namespace toepoke::Trevant::RandomRewardBubble
