/*
 * Drives the menu's shelves, mission rows and magnet button. Shelf views listen to their parent
 * window, building a model on opening and dropping it on closing. A mission row loads its tiers in
 * `Start`, redraws the current one in `Update`, and moves on a tier after a claim. The magnet
 * button follows the game state, which reaches it through an entity it creates on waking.
 */
#include "ui/menu/bottom_menu_views.h"

#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/windows/window.h"
#include "gameplay/boosters/magnet.h"
#include "model/contexts.h"
#include "model/layers.h"
#include "progression/coin_flows/coin_flow.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {
namespace {

/// An inactive copy on the interface's layer, or nothing without a template.
Ref<GameObject> SpawnModel(const Template& model, Transform& pivot,
                           std::shared_ptr<Material> material = nullptr) {
  if (!model) return {};
  Ref<GameObject> copy = Instantiate(model, pivot);
  // Set on the root too, which may carry no renderer of its own.
  copy->layer(Layers::kUI);
  // Inactive children are included, or parts switched on later would still be on the template's
  // layer.
  for (const auto& renderer : copy->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    renderer->gameObject().layer(Layers::kUI);
    if (material) renderer->material(material);
  }
  return copy->SetActive(false);
}

void SetActive(const Ref<GameObject>& object, bool isActive) {
  if (object) object->SetActive(isActive);
}

/// Hides a model at once and lets it go.
void Let(Ref<GameObject>& model) {
  SetActive(model, false);
  if (model) Destroy(model);
  // Cleared so that a second call finds nothing to destroy.
  model = {};
}

}  // namespace

// On waking, so that a shelf built as its page opens hears that opening.
void ChampionView::Awake() {
  _window = GetComponentInParent<GUI::Window>();
  _window->Opened().Add(this, &ChampionView::RefreshView);
  _window->Closed().Add(this, &ChampionView::DisableView);
  Initialise();
}

void ChampionView::Initialise() {
  // The label shows one more than the stored value: 4 gives "Zone 5". Widening before the addition
  // keeps the largest `int` from overflowing.
  _description->text(fmt::format("Zone {}", std::int64_t{_config->UnlockAfterZone} + 1));
}

// The model is made when the shelf opens and goes when it closes: the shelves hold some twenty footballers
// and cups, which would otherwise take memory from the launch on.
void ChampionView::RefreshView() {
  // A refresh while a model is shown would otherwise leave the old one beside the new.
  DisableView();
  _shown =
      SpawnModel(_config->GetIsUnlocked() ? _config->normalGraphics : _config->lockedGraphic, *_spawnPivot);
  if (!_shown) return;
  // Placed while still inactive, so it is not seen at the template's position first.
  _shown->transform()
      .localPosition({_config->offset.x, _config->offset.y, 0})
      .localEulerAngles(_config->uiRotation)
      .localScale(_config->uiScale);
  _shown->SetActive(true);
}

void ChampionView::DisableView() { Let(_shown); }

// On waking, so that a shelf built as its page opens hears that opening.
void TrophyView::Awake() {
  _window = GetComponentInParent<GUI::Window>();
  _window->Opened().Add(this, &TrophyView::RefreshView);
  _window->Closed().Add(this, &TrophyView::DisableView);
  Initialise();
}

void TrophyView::Initialise() {
  // Comes before the label, since the zone is read here once and not again on opening.
  _trophyRoomManager->ApplyRemoteZones();
  _description->text(fmt::format("Zone {}", std::int64_t{_config->unlockAfterZone} + 1));
}

void TrophyView::RefreshView() {
  DisableView();
  // Asked once per refresh, so model and material agree; a cup won while the shelf is open changes
  // at the next refresh.
  const bool isUnlocked = _trophyRoomManager->IsTrophyUnlocked(*_config);
  _shown = SpawnModel(isUnlocked ? _config->TrophyAchievedModel : _config->TrophyLockedModel, *_spawnPivot,
                      isUnlocked ? _config->V2UnlockedMaterial : _config->V2LockedMaterial);
  SetActive(_shown, true);
}

void TrophyView::DisableView() { Let(_shown); }

void MissionItemView::Inject(AchievementsTaskConfigDatabase& database, AchievementManager& manager) {
  _achievementsTaskConfigDatabase = &database;
  _achievementManager = &manager;
}

void MissionItemView::Start() {
  _claimButton->onClick.Add(this, &MissionItemView::ClaimReward);
  currentAchivementIndex = AchievementManager::GetIntValue(achivementTypeName);
  _items = _achievementsTaskConfigDatabase->TiersOf(achivementType);
  for (const TaskConfig& task : _items) task->Load();
  // A stored tier that is not one of the row's shows nothing, rather than another row's tier.
  const bool isKnown = currentAchivementIndex >= 0 && currentAchivementIndex < std::ssize(_items);
  // With three tiers, 0 to 2 are valid; a stored 3 or -1 leaves the row empty.
  _currentAchievement = isKnown ? _items[currentAchivementIndex] : nullptr;
}

void MissionItemView::Update() {
  if (!_currentAchievement) {
    _claimStateContainer->SetActive(false);
    _inProgressStateContainer->SetActive(false);
    return;
  }
  const AchievementTaskConfig& task = *_currentAchievement;
  _missionIcon->sprite = ui::Icon(task.unLockedSprite);
  _claimStateContainer->SetActive(task.isCompleted);
  _inProgressStateContainer->SetActive(!task.isCompleted);
  _descriptionClaim->text(task.taskComplitionText);
  _descriptionInProgress->text(task.taskComplitionText);
  _rewardAmountClaim->text(std::to_string(task.resourceAmount));
  _rewardAmountInProgress->text(std::to_string(task.resourceAmount));
  // A count of 7 for a target of 5 fills the bar, while the text still reads 7/5. The cast below
  // avoids integer division, which would keep the bar at 0 until the target is reached.
  const int value = _achievementManager->GetActionValue(achivementType);
  // A target of 0 is reached from the start.
  _progressBar->fillAmount = task.targetActionCount <= 0
                                 ? 1
                                 : std::clamp(static_cast<float>(value) / task.targetActionCount, 0.f, 1.f);
  _progressDescription->text(fmt::format("{}/{}", value, task.targetActionCount));
  _claimButton->interactable = !task.isRewardTaken;
}

void MissionItemView::ClaimReward() {
  if (!_currentAchievement || !_currentAchievement->IsClaimable()) return;
  const TaskConfig claimed = _currentAchievement;
  // Marked as taken, in the tier and under its stored name, before the coins start. The counter is
  // reset before the next tier is picked, as the tiers of a row share it.
  claimed->isRewardTaken = true;
  AchievementTaskConfig::SetBoolValue(claimed->achivementRewardName, true);
  _coinFlowManager->StartFlow(claimed->resourceAmount);
  _achievementManager->ResetActionCounter(achivementType);
  BusSystem::CallAchievementRewardClaimed(*claimed);
  SelectNext();
}

void MissionItemView::SelectNext() {
  // The last tier stays: with three tiers and index 2, 3 >= 3 returns, and the taken reward keeps
  // the button disabled.
  if (currentAchivementIndex + 1 >= std::ssize(_items)) return;
  // Incremented before it is passed, so what is stored is the new tier, which `Start` reads back.
  AchievementManager::SetIntValue(achivementTypeName, ++currentAchivementIndex);
  _currentAchievement = _items[currentAchivementIndex];
}

void MagnetButton::Inject(MarletAdService& adService, Contexts& contexts) {
  _adService = &adService;
  _context = &contexts;
}

void MagnetButton::Awake() {
  _listenerEntity = _context->meta.CreateEntity(*this);
  _listenerEntity->AddAnyGameStateListener(*this);
  GetComponent<ui::Button>()->onClick.Add(this, &MagnetButton::Click);
}

void MagnetButton::Click() {
  // The callback captures nothing and looks the magnet up on completion, so it depends neither on
  // this button nor on the magnet present at the click.
  _adService->ShowRewardedOrUseSkipit(*this, placement, [](bool isDone) {
    if (!isDone) return;
    if (const Ref<Magnet> magnet = GameManager::Instance().magnet) magnet->EnableMagnet();
  });
}

void MagnetButton::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  // Other states leave the button as it was.
  if (current == GameState::MainMenu) gameObject().SetActive(GameManager::Instance().isBonusLevel);
}

void MagnetButton::OnDestroy() {
  // The entity is empty when the object goes without having woken.
  if (_listenerEntity) _listenerEntity->flagDestroy(true);
}

}  // namespace toepoke
