/*
 * Counts what the player does, unlocks achievement tiers when a counter reaches their targets, and
 * shows and pays them. Bus events and game results reach AchievementManager, whose Count() stores
 * the new number, marks the tiers reached and announces them on the bus, where the notification
 * and the room button listen. An AchivementTypeView row shows one tier of its type at a time; a
 * claim pays it, has the manager reset the counter and moves on to the next tier. Manager and rows
 * work on the same tiers from the database, and their flags must be loaded from the store before
 * they mean anything.
 */
#include "progression/achievement_counters/achievement_counters.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/extension_methods.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/progression.h"
#include "framework/windows/window.h"
#include "gameplay/modes/interlude_managers.h"
#include "model/contexts.h"
#include "progression/coin_flows/coin_flow.h"
#include "ui/paging/scroll_rect_swipe.h"

namespace toepoke {
namespace {

// Stored counters are found by these texts, so changing one would cut players off from the count
// they already have.
constexpr char kFirstLogin[] = "First Login";
constexpr char kGoalCount[] = "Goal Count";
constexpr char kPerfectGoalCount[] = "Perfect Goal Count";
constexpr char kTackleCount[] = "Tackle Count";
constexpr char kTournamentWinCount[] = "Tournament Win Count";
constexpr char kZoneCount[] = "Zone Count";

}  // namespace

bool AchievementTaskConfig::GetBoolValue(const std::string& key) {
  return ExtensionMethods::GetBoolValue(key);
}

void AchievementTaskConfig::SetBoolValue(const std::string& key, bool value) {
  ExtensionMethods::SetBoolValue(key, value);
}

// The single equals sign is meant: the stored flag refreshes isCompleted and is then returned.
bool AchievementTaskConfig::GetIsUnlocked() { return isCompleted = GetBoolValue(achivementName); }

void AchievementTaskConfig::SaveIsUnlocked(bool isUnlocked) {
  isCompleted = isUnlocked;
  SetBoolValue(achivementName, isUnlocked);
}

// Each flag has its own key, so two tiers that shared a name would also share its state.
void AchievementTaskConfig::Load() {
  GetIsUnlocked();
  isRewardTaken = GetBoolValue(achivementRewardName);
  isNotificationShown = GetBoolValue(achivementNotificationName);
}

// Keeps the order of the database, which is the order in which a row climbs its tiers. Rows store
// only an index into this list, so reordering the database changes which tier a stored index
// means.
std::vector<TaskConfig> AchievementsTaskConfigDatabase::TiersOf(AchivementType type) const {
  std::vector<TaskConfig> tiers;
  for (const TaskConfig& task : achivementsTaskConfigs) {
    if (task->achivementType == type) tiers.push_back(task);
  }
  return tiers;
}

void AchievementManager::Inject(Contexts& contexts, AchievementsTaskConfigDatabase& database) {
  _contexts = &contexts;
  _database = &database;
}

void AchievementManager::Initialize() {
  // The counters are read before the subscriptions below, because an event counted first would
  // start from an unloaded number and store that over the real one.
  firstLogin = GetIntValue(kFirstLogin);
  goalCount = GetIntValue(kGoalCount);
  perfectGoalCount = GetIntValue(kPerfectGoalCount);
  tackleCount = GetIntValue(kTackleCount);
  tournamentWinCount = GetIntValue(kTournamentWinCount);
  zoneCount = GetIntValue(kZoneCount);
  for (const TaskConfig& task : _database->achivementsTaskConfigs) task->Load();
  _contexts->meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
  BusSystem::OnEnemyDown().Add(this, &AchievementManager::CountTackles);
  BusSystem::OnAplicationStarted().Add(this, &AchievementManager::CountApplicationStarted);
  BusSystem::OnTournamentFinished().Add(this, &AchievementManager::CountTournamentWins);
  BusSystem::OnZoneCompleted().Add(this, &AchievementManager::CountZones);
}

void AchievementManager::Dispose() {
  BusSystem::OnEnemyDown().Remove(this);
  BusSystem::OnAplicationStarted().Remove(this);
  BusSystem::OnTournamentFinished().Remove(this);
  BusSystem::OnZoneCompleted().Remove(this);
}

void AchievementManager::OnAnyGameResult(MetaEntity&, GameResult value) {
  if (value != GameResult::Scored && value != GameResult::ScoredPerfectly) return;
  // Goals on a bonus level or during an interlude add to neither goal counter.
  if (GameManager::Instance().isBonusLevel || ActiveInterlude()) return;
  CountGoals(value);
}

// A perfect goal counts twice over: three goals, one of them perfect, add 3 to goalCount and 1 to
// perfectGoalCount.
void AchievementManager::CountGoals(GameResult result) {
  Count(goalCount, kGoalCount, AchivementActionType::Goal);
  if (result == GameResult::ScoredPerfectly) {
    Count(perfectGoalCount, kPerfectGoalCount, AchivementActionType::ScorePerfectGoal);
  }
}

void AchievementManager::CountTackles(AIInjector&) {
  Count(tackleCount, kTackleCount, AchivementActionType::Tackle);
}

void AchievementManager::CountApplicationStarted() {
  Count(firstLogin, kFirstLogin, AchivementActionType::Login);
}

void AchievementManager::CountTournamentWins() {
  Count(tournamentWinCount, kTournamentWinCount, AchivementActionType::WinTournament);
}

void AchievementManager::CountZones() { Count(zoneCount, kZoneCount, AchivementActionType::ReachZone); }

void AchievementManager::Count(int& counter, const char* key, AchivementActionType action) {
  // Saturates, so a counter at the top of its range stays there instead of overflowing.
  counter = SaturatedSum(counter, 1);
  SetIntValue(key, counter);
  for (const TaskConfig& task : _database->achivementsTaskConfigs) {
    // A target of 10 is passed over at 9 and unlocked at 10. The stored flag is asked last, so it
    // is read only for tiers within reach, and it keeps a tier from being announced again on later
    // counts.
    if (task->achivementActionType != action || task->targetActionCount > counter || task->GetIsUnlocked())
      continue;
    // Saved before the announcement, so that listeners receive a tier already marked as completed.
    task->SaveIsUnlocked(true);
    BusSystem::CallAchivementUnlocked(*task);
  }
  // Requested even when no tier was unlocked, because the counter itself has changed.
  _contexts->meta.flagSaveRequest(true);
}

bool AchievementManager::IsAnyAchievementRewardReady() const {
  return std::ranges::any_of(_database->achivementsTaskConfigs,
                             [](const TaskConfig& task) { return task->IsClaimable(); });
}

int AchievementManager::GetActionValue(AchivementType type) const {
  switch (type) {
    case AchivementType::FirstLogin: return firstLogin;
    case AchivementType::ScoreGoals: return goalCount;
    case AchivementType::ScorePerfectGoals: return perfectGoalCount;
    case AchivementType::Tackles: return tackleCount;
    case AchivementType::TournamentWins: return tournamentWinCount;
    case AchivementType::CompletedZones: return zoneCount;
    // The page kinds, such as EpicAchivement, share this enum but have no counter.
    default: return 0;
  }
}

void AchievementManager::ResetActionCounter(AchivementType type) {
  // A claim comes here after it has marked its reward taken, so this saves both.
  _contexts->meta.flagSaveRequest(true);
  // Both copies must go to zero: with only the member cleared, the next Initialize() would bring
  // the old count back.
  const auto reset = [](int& counter, const char* key) {
    counter = 0;
    SetIntValue(key, 0);
  };
  switch (type) {
    case AchivementType::ScoreGoals: return reset(goalCount, kGoalCount);
    case AchivementType::ScorePerfectGoals: return reset(perfectGoalCount, kPerfectGoalCount);
    case AchivementType::Tackles: return reset(tackleCount, kTackleCount);
    case AchivementType::TournamentWins: return reset(tournamentWinCount, kTournamentWinCount);
    case AchivementType::CompletedZones: return reset(zoneCount, kZoneCount);
    // FirstLogin ends here too, so its counter is kept, but the save requested above still covers
    // its claim.
    default: return;
  }
}

int AchievementManager::GetIntValue(const std::string& key) { return ExtensionMethods::GetIntValue(key); }

void AchievementManager::SetIntValue(const std::string& key, int value) {
  ExtensionMethods::SetIntValue(key, value);
}

void AchievementManagerInstaller::InstallBindings(di::Container& container) const {
  container.Bind<AchievementManager>().NonLazy();
}

void AchivementTypeView::Inject(AchievementManager& manager, AchievementsTaskConfigDatabase& database) {
  _manager = &manager;
  _database = &database;
}

void AchivementTypeView::Start() {
  claimButton->gameObject().SetActive(false);
  completedImage->SetActive(false);
  // The row's name doubles as the key of its tier index. It shares the integer store with the
  // counters, so it must differ from their keys.
  currentAchivementIndex = AchievementManager::GetIntValue(achivementTypeName);
  claimButton->onClick.Add(this, &AchivementTypeView::ClaimReward);
  StartRoutine(LoadTiers());
}

Routine AchivementTypeView::LoadTiers() {
  co_await EndOfFrame();
  items = _database->TiersOf(achivementType);
  for (const TaskConfig& task : items) task->Load();
  // A type without tiers hides its row and leaves before subscribing, so Refresh() is not called
  // for it.
  if (items.empty()) {
    gameObject().SetActive(false);
    co_return;
  }
  // A list that the designers shortened since the index was stored leaves the row on its last tier.
  currentAchivementIndex = std::clamp(currentAchivementIndex, 0, static_cast<int>(items.size()) - 1);
  currentAchievement = items[currentAchivementIndex];
  rewardText->text(std::to_string(currentAchievement->resourceAmount));
  claimButtonText->text("CLAIM");
  GetComponentInParent<GUI::Window>()->Opened().Add(this, &AchivementTypeView::Refresh);
  // An opening before the subscription went unheard, so the row is also filled once directly.
  Refresh();
}

void AchivementTypeView::SetSlider(float value) {
  const float target = currentAchievement->targetActionCount;
  // 7 of 20 fills 0.35 of the bar, and 25 of 20 is held at 1. A target of zero or less counts as
  // full, which also avoids dividing by zero.
  const float fill = target <= 0 ? 1 : std::clamp(value / target, 0.f, 1.f);
  TweenField(*slider, slider->fillAmount, fill, 0.25f).RealTime();
}

void AchivementTypeView::Refresh() {
  if (!currentAchievement) return;
  const AchievementTaskConfig& task = *currentAchievement;
  if (background && !bgSprites.empty()) {
    // Tiers beyond the last background reuse it: with 3 sprites, tier index 5 takes sprite 2. The
    // check for an empty list matters, since size() - 1 would wrap around on zero.
    background->sprite = ui::Icon(bgSprites[std::min<size_t>(currentAchivementIndex, bgSprites.size() - 1)]);
  }
  image->sprite = ui::Icon(task.unLockedSprite);
  rewardAmount = task.resourceAmount;
  rewardText->text(std::to_string(rewardAmount));
  descriptionText->text(task.taskComplitionText);
  if (task.isCompleted) {
    if (task.isRewardTaken) {
      completedImage->SetActive(true);
      rewardText->gameObject().SetActive(false);
    } else {
      StartRoutine(ShowClaimLater());
    }
    // A completed tier shows its target and not the counter, which may have run past it or been
    // reset by a claim: at 13 goals a tier of 10 still reads 10/10.
    SetSlider(task.targetActionCount);
    stateText->text(fmt::format("{}/{}", task.targetActionCount, task.targetActionCount));
  } else {
    // The button may still be showing from the tier before, when a claim has just moved the row
    // on.
    claimButton->gameObject().SetActive(false);
    const int value = _manager->GetActionValue(achivementType);
    SetSlider(value);
    stateText->text(fmt::format("{}/{}", value, task.targetActionCount));
  }
}

Routine AchivementTypeView::ShowClaimLater() {
  co_await RealSeconds(1);
  // Checked again after the wait, because within that second the tier may have been claimed and
  // the row may have moved to one that is not completed.
  if (currentAchievement && currentAchievement->IsClaimable()) claimButton->gameObject().SetActive(true);
}

void AchivementTypeView::ClaimReward() {
  // Only a completed tier that is still unpaid: a quick tap after reopening must not take the next one.
  if (!currentAchievement || !currentAchievement->IsClaimable()) return;
  const TaskConfig claimed = currentAchievement;
  coinFlowManager->StartFlow(claimed->resourceAmount);
  claimButton->gameObject().SetActive(false);
  stateGroup->SetActive(false);
  // Marked in memory as well as in the store, as the tap check above and the manager's search for
  // ready rewards work on the tier object.
  claimed->isRewardTaken = true;
  AchievementTaskConfig::SetBoolValue(claimed->achivementRewardName, true);
  // The next tier is counted from zero: with targets of 10 and 20, claiming the first at 10 leaves
  // 20 more to score. A tier that was already unlocked stays so, since only the counter is reset.
  _manager->ResetActionCounter(claimed->achivementType);
  // With 3 tiers, index 1 moves to 2 and is stored, while index 2 stays, which leaves the row on
  // its last tier.
  if (currentAchivementIndex + 1 < std::ssize(items)) {
    AchievementManager::SetIntValue(achivementTypeName, ++currentAchivementIndex);
    currentAchievement = items[currentAchivementIndex];
    rewardGroup->SetActive(true);
    stateGroup->SetActive(true);
    Refresh();
  }
  BusSystem::CallAchievementRewardClaimed(*currentAchievement);
  // The last tier decides, because a row climbs its tiers in order.
  if (items.back()->isCompleted && items.back()->isRewardTaken) {
    rewardGroup->SetActive(false);
    stateGroup->SetActive(false);
    completedImage->SetActive(true);
  }
}

void AchivementNotificationView::Inject(Contexts& contexts) {
  contexts.meta.CreateEntity(*this)->AddAnyGameStateListener(*this);
}

void AchivementNotificationView::OnEnable() {
  BusSystem::OnAchivementUnlocked().AddWhileEnabled(this, [this](const AchievementTaskConfig& task) {
    // A copy of the tier, and a later unlock replaces it. Flags changed on the tier afterwards do
    // not show here, which is why Announce() asks the store.
    _task = std::make_shared<AchievementTaskConfig>(task);
    image->sprite = ui::Icon(task.unLockedSprite);
    text->text(task.taskComplitionText);
  });
}

void AchivementNotificationView::Start() {
  container->gameObject().SetActive(true);
  // The place from which Announce() slides the panel in and to which it returns.
  LocalMoveXTo(*container, Remote<AchivementConfig>().notificationStartMoveValue, 0.1f);
}

void AchivementNotificationView::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  if (current != GameState::MainMenu) return;
  // Without this, an announcement still waiting from an earlier visit to the menu would run beside
  // the new one, and both would move the same panel.
  _announcement.Cancel();
  _announcement = StartRoutine(Announce());
}

Routine AchivementNotificationView::Announce() {
  // Waits for as long as nothing has been unlocked, so a first unlock that arrives while the menu
  // is open is announced as well.
  co_await Until([this] { return static_cast<bool>(_task); });
  // The tier is kept after it has been shown, so without this check it would slide in again at
  // each return to the menu.
  if (AchievementTaskConfig::GetBoolValue(_task->achivementNotificationName)) co_return;
  const auto& config = Remote<AchivementConfig>();
  co_await LocalMoveXTo(*container, config.notificationEndMoveValue, config.animationDuration)
      .Ease(Ease::OutBack);
  co_await RealSeconds(config.animationCloseDelay);
  co_await LocalMoveXTo(*container, config.notificationStartMoveValue, config.animationDuration)
      .Ease(Ease::InBack);
  // Marked only once the panel is back, so an announcement cancelled halfway is shown again on the
  // next visit.
  AchievementTaskConfig::SetBoolValue(_task->achivementNotificationName, true);
}

void AchivementRoomButton::OnEnable() {
  BusSystem::OnAchivementUnlocked().AddWhileEnabled(this, [this] { notificationBubble->SetActive(true); });
}

void AchivementRoomButton::Start() {
  buttonContainer->SetActive(true);
  button->interactable = true;
  notificationBubble->SetActive(false);
  // A tap clears the bubble whether or not a reward is still waiting.
  button->onClick.Add(this, [this] { notificationBubble->SetActive(false); });
}

void AchivementConfettiView::EnableConfetti(bool isEnabled) {
  if (!confetti) return;
  confetti->SetActive(isEnabled);
  // Switching it on is enough, as the routine hides it again after a second.
  if (isEnabled) StartRoutine(HideLater());
}

Routine AchivementConfettiView::HideLater() {
  co_await RealSeconds(1);
  confetti->SetActive(false);
}

void SelectAchivementPage::Awake() {
  if (scrollRectSwipe && scrollRectSwipe->content) {
    Transform& pages = scrollRectSwipe->content->transform();
    for (int i = 0; i < pages.childCount(); ++i) {
      GameObject& page = pages.GetChild(i).gameObject();
      const auto view = page.GetComponent<AchivementPageView>();
      // Stores the child's place with inactive children counted: if the second of three is
      // inactive, the entries are 0 and 2. Whether a page is active is looked at only here, so one
      // switched on later is not found.
      if (view && page.activeSelf()) _pages.emplace_back(view->achivementType, i);
    }
  }
  GetComponentInParent<GUI::Window>()->Opened().Add(this, &SelectAchivementPage::OnOpened);
}

void SelectAchivementPage::OnOpened() {
  if (!scrollRectSwipe) return;
  ui::RectTransform& content = *scrollRectSwipe->content;
  // Moves the content to a quarter of its height below zero: a height of 2000 ends at -500.
  TweenProperty(
      content.transform(), [&content] { return content.anchoredPosition().y; },
      [&content](float y) { content.SetAnchoredY(y); }, -0.25f * content.size().y, 0.1f);
  // The order is the preference: the epic page is chosen only if there is no normal one, and the
  // heroic page only if both are absent. With none of them the current page stays.
  for (const AchivementType type :
       {AchivementType::NormalAchivement, AchivementType::EpicAchivement, AchivementType::HeroicAchivement}) {
    const auto page = std::ranges::find(_pages, type, &std::pair<AchivementType, int>::first);
    if (page == _pages.end()) continue;
    scrollRectSwipe->CurrentPage(page->second);
    return;
  }
}

}  // namespace toepoke
