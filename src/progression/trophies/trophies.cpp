/*
 * Decides which cups are won and runs the windows that show them, along with the coin reward for a
 * finished zone. `TrophyRoomManager` takes the zone of each cup from the database, lets the remote
 * list override it, and compares it with the current stage. The win window asks it for the cup
 * just earned, and the room's items also ask whether their cup is unlocked. Stages and zones count
 * from 0 in the code and from 1 in the texts. Most of it depends on the remote switches for the
 * trophy room and the zone reward.
 */
#include "progression/trophies/trophies.h"

#include <charconv>

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/progression.h"
#include "framework/sound/sound_player.h"
#include "framework/windows/window.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/levels/levels_database.h"
#include "model/contexts.h"
#include "model/layers.h"
#include "ui/paging/scroll_rect_swipe.h"

namespace toepoke {
namespace {

bool IsOn() { return static_cast<bool>(FeatureManager::Config().TrophyRoom); }

// Text of blanks alone gives an empty view. For " 12 " the first other character is at 1 and the
// last at 2, so two characters are kept.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// A copy of the model under `parent`, on the interface's layer so that the menu's cameras see it.
Ref<GameObject> PlaceModel(const Template& model, Transform& parent, Vec3 at = Vec3(0)) {
  if (!model) return {};
  Ref<GameObject> copy = Instantiate(model, parent);
  copy->transform().localPosition(at).localEulerAngles(Vec3(0));
  copy->layer(Layers::kUI);
  // Objects are moved one by one, since setting the root's layer leaves its children alone.
  // Children without a renderer keep their layer.
  for (const auto& renderer : copy->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    renderer->gameObject().layer(Layers::kUI);
  }
  return copy;
}

// The result is still empty when the cup has neither model, so callers have to check it.
const Template& ShownModel(const TrophyConfig& trophy) {
  return trophy.previewGraphics ? trophy.previewGraphics : trophy.normalGraphics;
}

}  // namespace

// Cuts entries off the front until place `id` is reached. For "0, 1, 3" and 2, two entries are
// removed and " 3" is trimmed and read as 3. A negative `id` never enters the loop.
std::optional<int> ZoneInList(std::string_view list, int id) {
  for (int i = 0; id >= 0; ++i) {
    const size_t comma = list.find(',');
    if (i == id) {
      // For the last entry `comma` is `npos`, and `substr` then takes all that is left.
      const std::string_view entry = Trim(list.substr(0, comma));
      int zone = 0;
      const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), zone);
      // The number must fill the whole entry: "3a", an empty entry and a value too large for `int`
      // all give nothing.
      if (entry.empty() || error != std::errc() || end != entry.data() + entry.size()) return std::nullopt;
      return zone;
    }
    if (comma == std::string_view::npos) return std::nullopt;
    list.remove_prefix(comma + 1);
  }
  return std::nullopt;
}

void TrophyRoomManager::Inject(TrophyDatabase& database, Contexts& contexts) {
  _database = &database;
  _contexts = &contexts;
  // Applied at injection, so that the zones are already overridden when the first question about a
  // cup comes.
  ApplyRemoteZones();
}

void TrophyRoomManager::ApplyRemoteZones() const {
  if (!IsOn()) return;
  const std::string& list = Remote<TrophyRoomConfig>().activateAfterZones;
  for (const Trophy& trophy : _database->trophies) {
    // Writes into the database's own configs, so everyone who holds the cup sees the new zone. A
    // cup whose place in the list is absent or unreadable keeps the zone it had.
    if (const auto zone = ZoneInList(list, trophy->id)) trophy->unlockAfterZone = *zone;
  }
}

Trophy TrophyRoomManager::GetThisStageEarnedTrophy() const {
  const MetaContext& meta = _contexts->meta;
  if (!IsOn() || !meta.hasCurrentStage() || !meta.hasCurrentLevel() || !meta.currentStage().levelSet)
    return {};
  // Levels count from 0, so in a set of 10 only level 9 ends the zone.
  if (meta.currentLevel().value != meta.currentStage().levelSet->LevelCount() - 1) return {};
  const int stage = meta.currentStage().value;
  for (const Trophy& trophy : _database->trophies) {
    // If two cups share a zone, the earlier one in the database is returned.
    if (trophy->unlockAfterZone == stage) return trophy;
  }
  return {};
}

bool TrophyRoomManager::IsTrophyUnlocked(const TrophyConfig& trophy) const {
  const MetaContext& meta = _contexts->meta;
  if (!meta.hasCurrentStage()) return false;
  const int stage = meta.currentStage().value;
  // A cup is won once the stage has moved past its zone, or already in that zone during a bonus
  // level. A cup of zone 2 is unlocked at stage 3, but at stage 2 only with a bonus level.
  return trophy.unlockAfterZone < stage || (meta.hasBonusLevel() && stage >= trophy.unlockAfterZone);
}

void TrophyWinWindow::Init(Contexts& contexts, TrophyRoomManager& trophyRoomManager) {
  _contexts = &contexts;
  _trophyRoomManager = &trophyRoomManager;
}

void TrophyWinWindow::OnEnable() {
  // Leaves before `_isShown` is set, so a tournament neither shows a cup nor reports a closed
  // window.
  if (ModeIs(_contexts->meta, GameMode::Tournament)) return;
  const Trophy trophy = _trophyRoomManager->GetThisStageEarnedTrophy();
  // Must be set before the check below. `CloseWindow` ignores a window that isn't marked as shown,
  // and then a zone without a cup would never report its close.
  _isShown = true;
  if (!trophy || _contexts->meta.hasBonusLevel()) return CloseWindow();
  // Removes the cup of an earlier showing, or the two would stand in the same place.
  Destroy(_model);
  _model = PlaceModel(ShownModel(*trophy), *cupPivot, trophy->offset);
  // Widened before adding 1, so that the largest `int` can't overflow. Zone 4 is shown as "Zone
  // 5".
  if (zoneText) zoneText->text(fmt::format("Zone {}", std::int64_t{trophy->unlockAfterZone} + 1));
  if (starParticle) {
    starParticle->gameObject().SetActive(true);
    starParticle->Play();
  }
  if (gameOverSuccesUI) gameOverSuccesUI->SetActive(false);
  container->SetActive(true);
  // The cup grows from nothing to `cupEndScale`, going slightly past it before it settles.
  if (_model) ScaleTo(_model->transform(), cupEndScale, 1).From(0).Ease(Ease::OutBack);
}

void TrophyWinWindow::CloseWindow() {
  // Tests and clears the flag in one step, so a second call, even one made from within the close,
  // returns here. Each showing reports its close once.
  if (!std::exchange(_isShown, false)) return;
  container->SetActive(false);
  if (gameOverSuccesUI) gameOverSuccesUI->SetActive(true);
  if (starParticle) starParticle->gameObject().SetActive(false);
  gameObject().SetActive(false);
  BusSystem::CallWindowClose();
}

void TrophyItemView::Inject(TrophyRoomManager& trophyRoomManager) { _trophyRoomManager = &trophyRoomManager; }

void TrophyItemView::Awake() {
  // The view has to stand somewhere under a `GUI::Window`, as the result is used without a check.
  GUI::Window& window = *GetComponentInParent<GUI::Window>();
  window.Opened().Add(this, &TrophyItemView::OnWindowOpened);
  window.Closed().Add(this, &TrophyItemView::OnWindowClosed);
  SetUp();
}

void TrophyItemView::SetUp() {
  // Leaves `_model` empty, which `OnWindowOpened` takes as a sign that there is no cup to show.
  if (!trophyConfig || !ShownModel(*trophyConfig)) return;
  _model = PlaceModel(ShownModel(*trophyConfig), *previewPivot);
  _model->SetActive(false);
  _lockedModel = PlaceModel(trophyConfig->lockedGraphic, *lockedPivot);
  zoneText->text(fmt::format("Zone {}", std::int64_t{trophyConfig->unlockAfterZone} + 1));
}

void TrophyItemView::OnWindowOpened() {
  if (!_model) return;
  // The remote list may have moved the cup to another zone since the room was built.
  zoneText->text(fmt::format("Zone {}", std::int64_t{trophyConfig->unlockAfterZone} + 1));
  // Compares pointers, so `trophyConfig` must be the database's own object; a copy with equal
  // values would not celebrate.
  if (_trophyRoomManager->GetThisStageEarnedTrophy() == trophyConfig) {
    unlockedParticle->Play();
    if (sound) sound->PlayAlternative();
  } else {
    unlockedParticle->Stop();
  }
  const bool isUnlocked = _trophyRoomManager->IsTrophyUnlocked(*trophyConfig);
  unlocked->SetActive(isUnlocked);
  _model->SetActive(isUnlocked);
  locked->SetActive(!isUnlocked);
  if (_lockedModel) _lockedModel->SetActive(!isUnlocked);
  zoneText->gameObject().SetActive(true);
}

void TrophyItemView::OnWindowClosed() {
  if (_model) _model->SetActive(false);
  unlocked->SetActive(false);
  locked->SetActive(false);
  zoneText->gameObject().SetActive(false);
  unlockedParticle->Stop();
}

void SelectTrophyPage::Awake() {
  shelf->SetActive(false);
  if (scrollRectSwipe && scrollRectSwipe->content) {
    Transform& pages = scrollRectSwipe->content->transform();
    for (int i = 0; i < pages.childCount(); ++i) {
      GameObject& page = pages.GetChild(i).gameObject();
      const auto view = page.GetComponent<TrophyPageView>();
      // `i` counts skipped children too, because the scroll view is given the child's index. With
      // a hidden page at 1, the next one is still stored as 2. `activeSelf` looks at the page's
      // own switch, whatever the state of its parents.
      if (view && page.activeSelf()) _pages.emplace_back(view->trophyTarget, i);
    }
  }
  GUI::Window& window = *GetComponentInParent<GUI::Window>();
  window.Opened().Add(this, &SelectTrophyPage::OnOpened);
  window.Closed().Add(this, [this] { shelf->SetActive(false); });
}

void SelectTrophyPage::OnOpened() {
  shelf->SetActive(true);
  // The order of this list is the order of preference: without a zone page the room opens on the
  // tournament one. If no page was found, the scroll view is not touched.
  for (const TrophyTarget target :
       {TrophyTarget::Zone, TrophyTarget::Tournament, TrophyTarget::SingularMission}) {
    const auto page = std::ranges::find(_pages, target, &std::pair<TrophyTarget, int>::first);
    if (page == _pages.end()) continue;
    scrollRectSwipe->CurrentPage(page->second);
    return;
  }
}

void TrophyRoomButton::DisableNotification() { notificationBubble->SetActive(false); }

void TrophyRoomButton::OnEnable() {
  BusSystem::OnTrophyWin().AddWhileEnabled(this, [this] { notificationBubble->SetActive(true); });
}

void TrophyRoomButton::Start() {
  buttonContainer->SetActive(IsOn());
  trophyRoomButton->interactable = IsOn();
  notificationBubble->SetActive(false);
  trophyRoomButton->onClick.Add(this, &TrophyRoomButton::DisableNotification);
}

void ZoneRewardView::Awake() {
  // The remote amount replaces the field's value, and `Collect` later pays that same number.
  rewardAmount = Remote<ZoneRewardConfig>().rewardAmount;
  coinAmountText->text(fmt::format("+{}", rewardAmount));
  StartRoutine(Register());
}

Routine ZoneRewardView::Register() {
  // Registered before the object is switched off, so `GameManager` can still reach the window
  // while it is inactive.
  GameManager::Instance().zoneRewardWindow = this;
  gameObject().SetActive(false);
  co_return;
}

void ZoneRewardView::ActivateWindow() {
  // With the switch off the window stays closed and the normal game-over screen stays as it is.
  if (!FeatureManager::Config().ZoneReward) return;
  Kestwin::Window::ActivateWindow();
  if (normalLevelGameOverUI) normalLevelGameOverUI->SetActive(false);
}

void ZoneRewardView::OnEnable() {
  if (!FeatureManager::Config().ZoneReward) return;
  Invoke(0.3f, [this] {
    if (confetti) confetti->Play();
  });
}

// Reports the coins over the bus and brings back the screen that `ActivateWindow` hid. With the
// switch off nothing is paid, but the window still closes.
void ZoneRewardView::Collect() {
  if (FeatureManager::Config().ZoneReward) {
    BusSystem::CallOnZoneRewardCollected(rewardAmount);
    if (normalLevelGameOverUI) normalLevelGameOverUI->SetActive(true);
  }
  CloseWindow();
}

}  // namespace toepoke
