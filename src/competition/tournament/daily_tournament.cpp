#include "competition/tournament/daily_tournament.h"

#include <algorithm>

#include "competition/tournament/bracket_views.h"
#include "competition/tournament/player_pref_keys.h"
#include "engine/animation/animator.h"
#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/platform/date_time.h"
#include "engine/platform/prefs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/ads.h"
#include "framework/remote_config/competition.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/progression.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/levels/level_service.h"
#include "gameplay/restorable.h"
#include "model/contexts.h"
#include "model/layers.h"
#include "progression/coin_flows/coin_animations.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {
namespace {

constexpr double kPauseBeforeBracket = 0.3;
constexpr double kFinalColumnSeconds = 1;
constexpr double kPageSeconds = 0.5;
constexpr double kNoThanksDelay = 2;
constexpr double kChampionPause = 0.5;
constexpr float kPopupReach = 100;
constexpr float kNodeGrowth = 1.25f;
constexpr float kBetweenPairs = 0.15f;

void Write(const Ref<ui::Text>& text, int amount) {
  if (text) text->text(std::to_string(amount));
}

/// The index from 0 to count − 2, or 0 when only one is left: the last entry is never drawn.
int DrawBelowLast(int count) { return count <= 1 ? 0 : Random::Range(0, count - 1); }

}  // namespace

void DailyTournamentManager::Inject(Contexts& contexts, MarletAdService& adService, LevelService& levels,
                                    GameStateService& gameStateService, IStorageService& storageService,
                                    ResourceService& resourceService, SkinService& skinService) {
  if (std::exchange(_contexts, &contexts)) return;
  _adService = &adService;
  levelService = &levels;
  _gameStateService = &gameStateService;
  _storageService = &storageService;
  _resourceService = &resourceService;
  _skinService = &skinService;
  contexts.meta.CreateEntity(this)->AddAnyGameResultListener(this);
  // The designers name the prizes; the skin service holds the skins themselves.
  for (auto& skin : skinsToBeUnlocked) {
    if (!skin) continue;
    if (auto known = skinService.GetSkinByName(SkinTarget::Ball, skin->name)) {
      skin = known;
    } else {
      Log::Error("The tournament's prize {} is not a ball skin", skin->name);
    }
  }
}

void DailyTournamentManager::Awake() {
  if (!FeatureManager::Config().Tournament) gameObject().SetActive(false);
  for (const Ref<GameObject>& screen :
       {goalUI, UI, tournamentSuccessUI, failUI, freeTicketWithRVUI, cupConfetti})
    SetShown(screen, false);
}

void DailyTournamentManager::OnEnable() {
  BusSystem::OnNewLevelStart().AddWhileEnabled(this, &DailyTournamentManager::HandleLevelStart);
  BusSystem::OnGameStateChange().AddWhileEnabled(this, &DailyTournamentManager::HandleMainMenu);
  BusSystem::OnLevelEndedWithGoal().AddWhileEnabled(this, &DailyTournamentManager::HandleLevelSuccess);
  BusSystem::OnLevelFailed().AddWhileEnabled(this, &DailyTournamentManager::HandleLevelFail);
  BusSystem::OnTournamentCountDownFinished().AddWhileEnabled(
      this, &DailyTournamentManager::HandleTournamentCountDownFinished);
}

bool DailyTournamentManager::IsTournament() const { return ModeIs(_contexts->meta, GameMode::Tournament); }

void DailyTournamentManager::OnAnyGameResult(MetaEntity&, GameResult value) {
  // A player who runs out of time was stuck: that round is lost, as an out would be.
  if (value == GameResult::TimeOut && IsTournament()) HandleLevelFail();
}

void DailyTournamentManager::StartDailyTournament() {
  const auto& config = Remote<DailyTournamentConfig>();
  SetShown(doubleButton ? Ref<GameObject>(doubleButton->gameObject()) : nullptr, false);
  SetShown(noThanks ? Ref<GameObject>(noThanks->gameObject()) : nullptr, false);
  ResetCup();

  const int rewards[] = {config.dailyTournamentQuarterFinalReward, config.dailyTournamentSemiFinalReward,
                         config.dailyTournamentFinalReward};
  for (size_t i = 0; i < bracketPopups.size() && i < std::size(rewards); ++i) {
    if (const auto popup = bracketPopups[i]->GetComponent<TournamentBracketPopUpS4>())
      popup->SetRewardAmount(rewards[i]);
  }
  Write(quarterFinalRewardText1, rewards[0]);
  Write(quarterFinalRewardText2, rewards[0]);
  Write(semiFinalRewardText, rewards[1]);
  Write(finalRewardText, rewards[2]);

  isProgressMadeInThisTurn = false;
  _isRoundDecided = false;
  isUIActive = true;
  objectsToBeDestroyedAtTournamentEnd.clear();
  if (scrollContent && quarterFinalTarget) scrollContent->anchoredPosition({PageX(*quarterFinalTarget), 0});

  Prefs::SetString(PlayerPrefKeys::nextDailyTournamentTime, DateTime::Now().ToIso());
  currentNormalStage = _storageService->GetInt(SaveKeys::stage);
  currentNormalLevel = _storageService->GetInt(SaveKeys::level);
  Prefs::SetInt(PlayerPrefKeys::isDailyTournamentEnded, 0);
  tournamentState = TournamentState::QuarterFinals;
  Prefs::SetInt(PlayerPrefKeys::dailyTournamentState, static_cast<int>(tournamentState));
  currentLevel = 0;
  SetCurrentLevel();

  // A fresh list each time, so that a second tournament shows a new draw.
  opponents.clear();
  std::vector<Opponent> pool = tournamentPlayerDatabase->players;
  for (int i = 0; i < 8 && !pool.empty(); ++i) {
    const int at = DrawBelowLast(static_cast<int>(pool.size()));
    opponents.push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
  for (const auto& column : {finalists, semiFinalists}) {
    for (const Ref<TournamentNodeS4>& node : column) {
      node->SetNodeAsOpponent();
      node->SetNode("?", nullptr);
    }
  }
  for (size_t k = 0; k < quarterFinalists.size() && k < opponents.size(); ++k) {
    quarterFinalists[k]->SetNodeAsOpponent();
    quarterFinalists[k]->SetNode(opponents[k].name, &opponents[k].flagSprite);
  }
  if (!quarterFinalists.empty()) {
    quarterFinalists[0]->SetNodeAsPlayer();
    quarterFinalists[0]->SetNode("You", GetPlayerFlag());
  }

  for (const Ref<GameObject>& screen : {freeTicketWithRVUI, goalUI, UI, tournamentSuccessUI, failUI})
    SetShown(screen, false);
  StartRoutine(Co_ActivateTournamentUI());
  _contexts->meta.ReplaceGameMode(GameMode::Tournament);
  GameManager::Instance().BlockInput(true);
}

const Flag* DailyTournamentManager::GetPlayerFlag() const {
  const std::string country = LowerCase(Prefs::GetString(PlayerPrefKeys::PlayerCountry));
  const std::vector<Flag>& flags = tournamentPlayerDatabase->flagSprites;
  for (const Flag& flag : flags) {
    if (LowerCase(flag.name) == country) return &flag;
  }
  if (flags.empty()) return nullptr;
  return &flags[DrawBelowLast(static_cast<int>(flags.size()))];
}

Routine DailyTournamentManager::Co_ActivateTournamentUI() {
  _contexts->meta.ReplaceLevelLoading(levelService->LoadCustomLevelDatabase(
      tournamentLevelDatabase, 0, Prefs::GetInt(PlayerPrefKeys::dailyTournamentLevel)));
  SetShown(TopBar, false);
  co_await Seconds(kPauseBeforeBracket);

  SetShown(UI, true);
  activeRewardPopup = nullptr;
  oldScrollValue = -1000;
  OnScroll();
  _gameStateService->ChangeGameState(GameState::Tournament);
  if (!mainMenu) {
    mainMenu = FindObject("MainMenuRedesign");
    gameEndWindow = FindObject("GameOverWindow");
  }
  SetShown(mainMenu, false);
  SetShown(gameEndWindow, false);
  Restore();
  StartRoutine(ImmediatePageChange(finalTarget));
}

float DailyTournamentManager::PageX(const Transform& target) const {
  // The columns are children of the content, so this is the content's place that centres the column.
  return -target.localPosition().x;
}

void DailyTournamentManager::ScrollTo(float x, float seconds) {
  if (!scrollContent) return;
  ui::RectTransform& content = *scrollContent;
  KillTweens(content);
  TweenProperty(
      content, [&content] { return content.anchoredPosition().x; },
      [this, &content](float value) {
        content.SetAnchoredX(value);
        OnScroll();
      },
      x, seconds)
      .Ease(Ease::InOutSine)
      .RealTime();
}

Routine DailyTournamentManager::ImmediatePageChange(Ref<Transform> target) {
  if (!scrollContent || !target) co_return;
  scrollContent->SetAnchoredX(PageX(*target));
  OnScroll();
  co_await RealSeconds(kFinalColumnSeconds);
  ScrollTo(PageX(*quarterFinalTarget), scrollTime);
}

Routine DailyTournamentManager::LerpToPage(Ref<Transform> target) {
  co_await RealSeconds(waitSecondsBeforeMovingToNextState);
  SetShown(UI, true);
  if (target) ScrollTo(PageX(*target), kPageSeconds);
}

void DailyTournamentManager::OnScroll() {
  if (!scrollContent) return;
  const float x = scrollContent->anchoredPosition().x;
  if (std::abs(x - oldScrollValue) <= scrollValuetreshold) return;
  oldScrollValue = x;
  for (const Ref<ui::RectTransform>& popup : bracketPopups) {
    const float at = popup->anchoredPosition().x;
    const Ref<TournamentBracketPopUp> view = popup->GetComponent<TournamentBracketPopUp>();
    if (at > -kPopupReach - x && at < kPopupReach - x && view && view != activeRewardPopup) {
      activeRewardPopup = view;
      view->Show();
    }
  }
}

void DailyTournamentManager::HandleLevelStart() {
  SetShown(UI, false);
  _isRoundDecided = false;
  GameManager::Instance().BlockInput(false);
}

void DailyTournamentManager::HandleMainMenu(GameState state) {
  if (state != GameState::MainMenu || !IsTournament()) return;
  if (Prefs::GetInt(PlayerPrefKeys::isDailyTournamentEnded) != 1 && !goalUI->activeSelf()) SetShown(UI, true);
}

void DailyTournamentManager::HandleLevelSuccess(GameResult) {
  if (!IsTournament() || _isRoundDecided) return;
  _isRoundDecided = true;
  isProgressMadeInThisTurn = true;
  for (const Ref<GameObject>& screen : {goalUI, UI, tournamentSuccessUI}) SetShown(screen, false);
  if (FeatureManager::Config().TournamentStepRV || FeatureManager::Config().TournamentFullRV) {
    ShowRVSuccess();
  } else {
    ShowNoRVSuccess();
  }
}

int DailyTournamentManager::RoundReward() const {
  const auto& config = Remote<DailyTournamentConfig>();
  switch (tournamentState) {
    case TournamentState::QuarterFinals: return config.dailyTournamentQuarterFinalReward;
    case TournamentState::SemiFinals: return config.dailyTournamentSemiFinalReward;
    case TournamentState::Finals: return config.dailyTournamentFinalReward;
  }
  return 0;
}

void DailyTournamentManager::PayRound(int amount) {
  animatedCoins->SetAmount(amount);
  animatedCoins->DeliverCoins();
}

void DailyTournamentManager::ShowCaptions() {
  const bool isFinal = tournamentState == TournamentState::Finals;
  SetShown(goalTextObject, !isFinal);
  SetShown(youAreTextObject, isFinal);
  SetShown(championTextObject, isFinal);
}

void DailyTournamentManager::ShowNextOrContinue() {
  const bool isFinal = tournamentState == TournamentState::Finals;
  SetShown(goalUINextButton, !isFinal);
  SetShown(goalUIContinueButton, isFinal);
}

void DailyTournamentManager::ShowRVSuccess() {
  const bool stepOffer = static_cast<bool>(FeatureManager::Config().TournamentStepRV);
  const bool fullOffer = static_cast<bool>(FeatureManager::Config().TournamentFullRV);
  GameObject& doubleObject = doubleButton->gameObject();
  GameObject& noThanksObject = noThanks->gameObject();
  doubleObject.SetActive(false);
  noThanksObject.SetActive(false);
  doubleButton->onClick.Clear();
  noThanks->onClick.Clear();
  const bool offers = stepOffer || (fullOffer && tournamentState == TournamentState::Finals);
  if (!offers) return ShowNoRVSuccess();

  SetShown(goalUINextButton, false);
  SetShown(goalUIContinueButton, false);
  ShowCaptions();
  SetShown(goalUI, true);
  _coinsTobeDelivered = RoundReward();
  PayRound(_coinsTobeDelivered);
  if (fullOffer) {
    const auto& config = Remote<DailyTournamentConfig>();
    _coinsTobeDelivered = SaturatedSum(
        SaturatedSum(config.dailyTournamentQuarterFinalReward, config.dailyTournamentSemiFinalReward),
        config.dailyTournamentFinalReward);
  }
  doubleButton->onClick.Add(this, [this] {
    _adService->ShowRewardedOrUseSkipit(this, doublePlacement, [this](bool success) { DoubleMade(success); });
  });
  noThanks->onClick.Add(this, [this] {
    doubleButton->gameObject().SetActive(false);
    noThanks->gameObject().SetActive(false);
    ShowNextOrContinue();
    if (tournamentState == TournamentState::Finals)
      After(this, RealSeconds(cupMovementDelay), [this] { WinCupActions(); });
  });
  doubleObject.SetActive(true);
  After(this, RealSeconds(kNoThanksDelay), [this] { noThanks->gameObject().SetActive(true); });

  currentLevel = SaturatedSum(currentLevel, 1);
  SetCurrentLevel();
  if (currentLevel >= tournamentLevelDatabase->levelSets.front()->LevelCount() - 1)
    Prefs::SetInt(PlayerPrefKeys::isDailyTournamentEnded, 1);
}

void DailyTournamentManager::DoubleMade(bool success) {
  if (!success) return;
  doubleButton->gameObject().SetActive(false);
  noThanks->gameObject().SetActive(false);
  PayRound(SaturatedProduct(_coinsTobeDelivered, 2));
  ShowNextOrContinue();
  if (tournamentState == TournamentState::Finals)
    After(this, RealSeconds(cupMovementDelay), [this] { WinCupActions(); });
}

void DailyTournamentManager::ShowNoRVSuccess() {
  SetShown(goalUI, true);
  ShowNextOrContinue();
  ShowCaptions();
  PayRound(RoundReward());
  if (tournamentState == TournamentState::Finals)
    After(this, RealSeconds(cupMovementDelay), [this] { WinCupActions(); });
  currentLevel = SaturatedSum(currentLevel, 1);
  SetCurrentLevel();
  if (currentLevel >= tournamentLevelDatabase->levelSets.front()->LevelCount() - 1)
    Prefs::SetInt(PlayerPrefKeys::isDailyTournamentEnded, 1);
}

void DailyTournamentManager::LoadNextTournamentLevel() {
  if (Remote<DailyTournamentConfig>().fsOnSuccess)
    _adService->ShowInterstitial("tournament_goal_next_button");
  const int ended = Prefs::GetInt(PlayerPrefKeys::isDailyTournamentEnded);
  GameManager::Instance().BlockInput(true);
  SetShown(goalUI, false);
  if (ended == 1) {
    StartRoutine(Co_ShowTournamentSuccessUI());
    return;
  }
  if (!std::exchange(isProgressMadeInThisTurn, false)) return;
  tournamentState = static_cast<TournamentState>(static_cast<int>(tournamentState) + 1);
  Prefs::SetInt(PlayerPrefKeys::dailyTournamentState, static_cast<int>(tournamentState));
  Prefs::SetInt(PlayerPrefKeys::isDailyTournamentEnded, 0);
  if (tournamentState == TournamentState::SemiFinals) {
    AdvanceToSemiFinals();
  } else if (tournamentState == TournamentState::Finals) {
    AdvanceToFinals();
  }
}

void DailyTournamentManager::AdvanceToSemiFinals() {
  const Ref<Transform> parent = quarterFinalists.at(0)->transform().parent();
  for (int k = 0; k < 4; ++k) {
    TournamentNodeS4& first = *quarterFinalists.at(2 * k);
    TournamentNodeS4& second = *quarterFinalists.at(2 * k + 1);
    TournamentNodeS4* winner = &first;
    if (first.isPlayer) {
      first.isSuccessful = true;
      semiFinalists.at(k)->isPlayer = true;
    } else {
      first.isSuccessful = second.isSuccessful = false;
      first.SetNodeAsFailed();
      second.SetNodeAsFailed();
      winner = Random::Range(0, 2) == 0 ? &first : &second;
      winner->isSuccessful = true;
      winner->SetNodePassed();
    }
    const Ref<GameObject> clone = Clone(winner->gameObject(), parent);
    clone->GetComponent<TournamentNodeS4>()->CopyFrom(*winner);
    objectsToBeDestroyedAtTournamentEnd.push_back(clone);
    StartRoutine(
        Co_MoveNodeToTarget(clone->transform(), semiFinalists.at(k)->transform(), kBetweenPairs * k));
  }
  StartRoutine(LerpToPage(semiFinalTarget));
}

void DailyTournamentManager::AdvanceToFinals() {
  // A semi-final slot shows the node that flew into it, its last child.
  const auto shown = [](TournamentNodeS4& slot) -> TournamentNodeS4& {
    Transform& own = slot.transform();
    for (int i = own.childCount() - 1; i >= 0; --i) {
      if (const auto node = own.GetChild(i).gameObject().GetComponent<TournamentNodeS4>()) return *node;
    }
    return slot;
  };
  for (int k = 0; k < 2; ++k) {
    TournamentNodeS4& first = *semiFinalists.at(2 * k);
    TournamentNodeS4& second = *semiFinalists.at(2 * k + 1);
    TournamentNodeS4* winner = &first;
    if (first.isPlayer) {
      first.isSuccessful = true;
    } else {
      first.isSuccessful = second.isSuccessful = false;
      first.SetNodeAsFailed();
      second.SetNodeAsFailed();
      shown(first).SetNodeAsFailed();
      shown(second).SetNodeAsFailed();
      winner = Random::Range(0, 2) == 0 ? &first : &second;
      winner->isSuccessful = true;
      winner->SetNodePassed();
      shown(*winner).SetNodePassed();
    }
    TournamentNodeS4& arrived = shown(*winner);
    const Ref<GameObject> flier = Clone(arrived.gameObject(), winner->transform().parent());
    flier->transform().localPosition(winner->transform().localPosition());
    flier->GetComponent<TournamentNodeS4>()->CopyFrom(arrived);
    objectsToBeDestroyedAtTournamentEnd.push_back(flier);
    StartRoutine(Co_MoveNodeToTarget(flier->transform(), finalists.at(k)->transform(), kBetweenPairs * k));
  }
  StartRoutine(LerpToPage(finalTarget));
}

Routine DailyTournamentManager::Co_MoveNodeToTarget(Ref<Transform> t, Ref<Transform> targetPosition,
                                                    float durationDelay) {
  co_await Seconds(std::max(0.f, waitSecondsBeforeMovingToNextState - durationDelay));
  if (!t || !targetPosition) co_return;
  const Vec3 scale = t->localScale();
  Sequence(*t).Append(ScaleTo(*t, scale * kNodeGrowth, 0.5f)).Append(ScaleTo(*t, scale, 0.5f)).RealTime();
  LocalMoveTo(*t, targetPosition->localPosition(), 1).RealTime().OnComplete([t, targetPosition] {
    if (t && targetPosition) t->SetParent(targetPosition);
  });
}

Routine DailyTournamentManager::Co_ShowTournamentSuccessUI() {
  GameManager::Instance().BlockInput(true);
  SetShown(ballToBeUnlocked, true);
  SetShown(ballUnlocked, false);
  SetShown(unlockSkinButton, true);
  co_await RealSeconds(kChampionPause);
}

void DailyTournamentManager::UnlockSkinWithRV() {
  if (unlockedBallRoot && unlockedBallRoot->childCount() > 0)
    Destroy(unlockedBallRoot->GetChild(0).gameObject());
  SetShown(unlockSkinButton, false);
  _adService->ShowRewardedOrUseSkipit(this, placement, [this](bool success) { PurchaseMade(success); });
}

void DailyTournamentManager::SetLockedSkins() {
  lockedSkins.clear();
  for (const auto& skin : skinsToBeUnlocked) {
    if (skin && !_skinService->IsUnlocked(SkinTarget::Ball, skin)) lockedSkins.push_back(skin);
  }
}

void DailyTournamentManager::PurchaseMade(bool success) {
  if (!success) return;
  SetLockedSkins();
  Template model = coinModel;
  if (lockedSkins.empty()) {
    const int amount = Remote<SkinPickupConfig>().rewardAmountIfAllSkinsUnlocked;
    if (coinAmountText) {
      coinAmountText->text(std::to_string(amount));
      coinAmountText->gameObject().SetActive(true);
    }
    _resourceService->Add(ResourceType::Coin, amount);
  } else {
    if (coinAmountText) coinAmountText->gameObject().SetActive(false);
    const auto& skin = lockedSkins.at(DrawBelowLast(static_cast<int>(lockedSkins.size())));
    _skinService->UnlockSkin(SkinTarget::Ball, skin, true);
    _skinService->ChangeSkin(SkinTarget::Ball, skin);
    model = skin->previewGraphics ? skin->previewGraphics : skin->graphics();
  }
  if (unlockedBallRoot) {
    if (unlockedBallRoot->childCount() > 0) Destroy(unlockedBallRoot->GetChild(0).gameObject());
    if (model) {
      if (const Ref<GameObject> shown = Instantiate(model, unlockedBallRoot))
        SetLayerRecursively(*shown, unlockedBallRoot->gameObject().layer());
    }
  }
  SetShown(ballToBeUnlocked, false);
  SetShown(ballUnlocked, true);
}

void DailyTournamentManager::SetLayerRecursively(GameObject& object, int newLayer) {
  object.SetLayerRecursive(newLayer);
}

void DailyTournamentManager::HandleLevelFail() {
  if (!IsTournament() || _isRoundDecided) return;
  _isRoundDecided = true;
  SetShown(failUI, true);
}

void DailyTournamentManager::ContinueWithRVClick() {
  _adService->ShowRewardedOrUseSkipit(this, placement, [this](bool success) { ContinueWithRV(success); });
}

void DailyTournamentManager::ContinueWithRV(bool success) {
  if (!success) {
    SetShown(UI, false);
    SetShown(failUI, false);
    CloseWindow();
    return;
  }
  Prefs::SetInt(PlayerPrefKeys::isDailyTournamentEnded, 0);
  SetShown(UI, true);
  SetShown(failUI, false);
  Restore();
  _contexts->meta.ReplaceGameResult(GameResult::InProgress);
  _gameStateService->ChangeGameState(GameState::MainMenu);
}

void DailyTournamentManager::DailyTournamentFailed() {
  Prefs::SetInt(PlayerPrefKeys::isDailyTournamentEnded, 1);
}

void DailyTournamentManager::HandleTournamentCountDownFinished() {
  Prefs::SetInt(PlayerPrefKeys::isDailyTournamentEnded, 0);
}

void DailyTournamentManager::ShowFreeTicketWithRVUI() {
  GameManager::Instance().BlockInput(true);
  isUIActive = true;
  SetShown(freeTicketWithRVUI, true);
}

void DailyTournamentManager::CloseFreeTicketWithRVUI() {
  isUIActive = false;
  SetShown(freeTicketWithRVUI, false);
  GameManager::Instance().BlockInput(false);
}

void DailyTournamentManager::GetTicketWithRVClick() {
  _adService->ShowRewardedOrUseSkipit(this, placement, [this](bool success) { GetTicketWithRV(success); });
}

void DailyTournamentManager::GetTicketWithRV(bool success) {
  if (success) return StartDailyTournament();
  SetShown(UI, false);
  SetShown(failUI, false);
  // As closing the popup would: a video that did not play leaves the menu as it was.
  CloseFreeTicketWithRVUI();
}

void DailyTournamentManager::ResetNormalGameMode() {
  _contexts->meta.ReplaceGameMode(GameMode::Normal);
  // After a won round the level's result would make this a second load over the one that is under way.
  if (!IsLevelWon(_contexts->meta)) _contexts->input.isStartGameRequest(true);
}

void DailyTournamentManager::HideScreens() {
  for (const Ref<GameObject>& screen : {goalUI, UI, tournamentSuccessUI, failUI}) SetShown(screen, false);
}

void DailyTournamentManager::CloseWindow() {
  if (_contexts->meta.hasLevelLoading()) return;
  levelService->ResetDatabase(currentNormalStage, currentNormalLevel);
  ResetNormalGameMode();
  HideScreens();
  isUIActive = false;
  _isRoundDecided = false;
  ResetCup();
  for (const Ref<GameObject>& clone : std::exchange(objectsToBeDestroyedAtTournamentEnd, {})) Destroy(clone);
  SetShown(TopBar, true);
  SetShown(mainMenu, true);
  SetShown(gameEndWindow, true);
  _gameStateService->ChangeGameState(GameState::MainMenu);
  if (Remote<FSPlacementsConfig>().tournamentCloseWindow)
    _adService->ShowInterstitial("tournament_close_window");
}

void DailyTournamentManager::ResetCup() {
  SetShown(cup, true);
  if (goalUI) {
    Transform& screen = goalUI->transform();
    for (int i = screen.childCount() - 1; i >= 0; --i) {
      if (screen.GetChild(i).gameObject().name() == "Cup(Clone)") Destroy(screen.GetChild(i).gameObject());
    }
  }
  SetShown(cupConfetti, false);
}

void DailyTournamentManager::WinCupActions() {
  if (!cup || !goalUI || !cupTarget) return;
  cupCopy = Clone(*cup, goalUI->transform());
  cupCopy->name("Cup(Clone)");
  cupCopy->transform().position(cup->transform().position());
  cupCopy->transform().rotation(cup->transform().rotation());
  cup->SetActive(false);
  if (const auto animator = cupCopy->GetComponent<Animator>()) animator->enabled(false);
  MoveTo(cupCopy->transform(), cupTarget->position(), cupMovementDuration).RealTime();
  ScaleTo(cupCopy->transform(), cupScaleTarget, cupMovementDuration).RealTime();
  After(this, RealSeconds(cupMovementDuration), [this] { SetShown(cupConfetti, true); });
}

void DailyTournamentManager::Restore() {
  for (const auto& restorable : FindObjectsOfType<IRestorable>()) {
    if (restorable) restorable->RestorePosition();
  }
}

void DailyTournamentManager::SetCurrentLevel() {
  Prefs::SetInt(PlayerPrefKeys::dailyTournamentLevel, currentLevel);
}

}  // namespace toepoke
