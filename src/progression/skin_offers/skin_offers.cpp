/*
 * Gives ball skins in return for rewarded videos, along two paths. In a level, a pickup draws a
 * locked skin when it starts; at the ball's touch it passes that skin to the popup and stops the
 * clock. The popup asks for the video, grants a skin or coins, and restarts the clock when it
 * closes. After a level, a window shuffles the skins not yet owned and hands up to two of them to
 * its views, each running its own video and unlock. Both paths leave ownership to SkinService, and
 * the pickup finds the popup through GameManager.
 */
#include "progression/skin_offers/skin_offers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/ads.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/progression.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/levels/level_service.h"
#include "model/contexts.h"
#include "model/layers.h"
#include "progression/coin_flows/coin_flow.h"
#include "progression/skins/skin_service.h"
#include "progression/skins/skin_views.h"
#include "services/ads/marlet_ad_service.h"
#include "services/analytics/analytics_manager.h"
#include "services/kit/analytics/analytics_backends.h"

namespace toepoke {
namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Goes down through the children, because a part left on its old layer would be missed by the
// preview camera.
void MoveToLayer(GameObject& object, int layer) {
  object.layer(layer);
  for (Transform* child : object.transform().children()) MoveToLayer(child->gameObject(), layer);
}

/// The menus' layer, on which their preview cameras look.
constexpr int kPreviewLayer = 5;

}  // namespace

void SkinPopupWindow::Inject(MarletAdService& ads, ResourceService&, SkinService& skinService,
                             Contexts& contexts) {
  _ads = &ads;
  _skinService = &skinService;
  _contexts = &contexts;
  contexts.meta.CreateEntity(*this)->AddAnyLevelLoadingListener(*this);
  // The list may come from another copy of the skins: worn and owned skins are compared by identity.
  for (Skin& skin : skinsToBeUnlocked) {
    if (const Skin same = skinService.GetSkinByName(SkinTarget::Ball, skin->name)) skin = same;
  }
}

void SkinPopupWindow::Awake() {
  GameManager::Instance().skinPopupWindow = this;
  gameObject().SetActive(false);
}

void SkinPopupWindow::OnEnable() {
  // The pickup stops time, so the wait is in real seconds.
  SetActive(continueButton, false);
  After(this, RealSeconds(Remote<SkipRVCooldown>().cooldown), [this] { SetActive(continueButton, true); });
}

void SkinPopupWindow::OnAnyLevelLoading(MetaEntity&, const Task<>&) {
  // The check matters because closing also sets the time scale to 1, which a popup that is not
  // open must leave alone.
  if (gameObject().activeSelf()) CloseWindow(false);
}

void SkinPopupWindow::SetLockedSkins() {
  _lockedSkins.clear();
  for (const Skin& skin : skinsToBeUnlocked) {
    if (!_skinService->IsUnlocked(SkinTarget::Ball, skin)) _lockedSkins.push_back(skin);
  }
}

Skin SkinPopupWindow::GetRandomUnlockableSkin() {
  SetLockedSkins();
  return _lockedSkins.empty() ? nullptr : Random::Pick(_lockedSkins);
}

// Resets the views first, since an earlier win may have left the header and the unlocked ball
// showing. The skin may be empty, when the pickup found nothing left to offer; the present is
// shown then.
void SkinPopupWindow::ActivateWindow(const Skin& skin, const std::string& adPlacement) {
  SetActive(animatedCoins, false);
  SetActive(header, false);
  _skinConfig = skin;
  _adPlacement = adPlacement;
  gameObject().SetActive(true);
  SetActive(ballToBeUnlocked, true);
  SetActive(ballUnlocked, false);
  const bool showSkin = Remote<SkinPickupConfig>().showSkinInsteadOfPresent && skin;
  SetActive(presentToUnlock, !showSkin);
  if (showSkin && skin->graphics() && ballToBeUnlockedRoot) {
    DestroyPreview();
    _preview = Instantiate(skin->graphics(), ballToBeUnlockedRoot);
    MoveToLayer(*_preview, kPreviewLayer);
  }
}

void SkinPopupWindow::DestroyPreview() {
  if (_preview) Destroy(_preview);
  _preview = nullptr;
}

void SkinPopupWindow::CloseWindow(bool watchAdd) {
  if (watchAdd) {
    // Nothing here closes the popup or restarts the clock; the video's result arrives in
    // PurchaseMade.
    _ads->ShowRewardedOrUseSkipit(this, _adPlacement, [this](bool success) { PurchaseMade(success); });
  } else {
    SetActive(coinCountText ? Ref<GameObject>(coinCountText->gameObject()) : Ref<GameObject>(), false);
    SetActive(coinImage, false);
    gameObject().SetActive(false);
    // Undoes the stop made in SkinPickupTrigger::OnTriggerEnter; without it the level would stay
    // frozen after the popup has gone.
    Time::timeScale(1);
  }
  DestroyPreview();
}

// Grants the reward once the video has succeeded; a failed one returns before anything is given.
// Ownership is read again here, so if no listed skin is locked by now, coins take the skin's
// place.
void SkinPopupWindow::PurchaseMade(bool success) {
  if (!success) return;
  SetLockedSkins();
  if (_lockedSkins.empty()) {
    const int reward = Remote<SkinPickupConfig>().rewardAmountIfAllSkinsUnlocked;
    if (unlockedBallRoot) unlockedBallRoot->gameObject().SetActive(false);
    SetActive(coinImage, true);
    if (coinCountText) {
      coinCountText->gameObject().SetActive(true);
      coinCountText->text(std::to_string(reward));
    }
    // The flow stands outside the popup and flies in real time, so that continue neither hides its coins nor
    // waits for a clock that stands still.
    if (coinFlowManager) coinFlowManager->StartFlow(reward);
  } else {
    SetActive(header, true);
    // A skin that was shown must be the skin that is given. Behind a present no skin was seen, so
    // a fresh draw from the locked ones replaces the pickup's choice.
    const bool keepOffered = Remote<SkinPickupConfig>().showSkinInsteadOfPresent && _skinConfig;
    if (!keepOffered) _skinConfig = Random::Pick(_lockedSkins);
    _skinService->UnlockSkin(SkinTarget::Ball, _skinConfig, true);
    _skinService->ChangeSkin(SkinTarget::Ball, _skinConfig);
    const MetaContext& meta = _contexts->meta;
    GameProgressAnalytics::NewDesignEvent("skin_pickup_rv_watched_skin:" + _skinConfig->name);
    if (meta.hasCurrentLevel()) {
      GameProgressAnalytics::NewDesignEvent("skin_pickup_rv_watched_level:" + meta.currentLevel().sceneName);
      GameProgressAnalytics::NewDesignEvent(
          fmt::format("skin_pickup_rv_watched_level_id:{0}", meta.currentLevel().value));
    }
    if (unlockedBallRoot) {
      unlockedBallRoot->gameObject().SetActive(true);
      if (unlockedBallRoot->childCount() > 0) Destroy(unlockedBallRoot->GetChild(0).gameObject());
      if (_skinConfig->graphics()) {
        MoveToLayer(*Instantiate(_skinConfig->graphics(), unlockedBallRoot), kPreviewLayer);
      }
    }
  }
  SetActive(ballToBeUnlocked, false);
  SetActive(ballUnlocked, true);
  if (confetti) confetti->Play();
}

void SkinPickupTrigger::Inject(SkinService&, GameStateService& states, LevelService& levels,
                               Contexts& contexts) {
  _states = &states;
  _levels = &levels;
  _contexts = &contexts;
}

// Decides whether this level has a pickup, then draws its skin. The draw happens once, so that the
// model in the level and the skin in the popup agree.
void SkinPickupTrigger::Start() {
  const SkinPickupConfig& config = Remote<SkinPickupConfig>();
  const MetaContext& meta = _contexts->meta;
  // The configured levels count one higher than the stored value: a value of 4 matches an entry of
  // 5.
  const bool onThisLevel = meta.hasCurrentLevel() &&
                           std::ranges::count(config.activateOnZoneLevels, meta.currentLevel().value + 1) > 0;
  if (!FeatureManager::Config().SkinPickup || !onThisLevel ||
      _levels->GetTotalCompletedLevels(false) < config.skinPickupActivationLevel) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  // Not awaited, so the setup goes on while the event waits for analytics. Coming after the
  // checks, it leaves out pickups that were switched off.
  SendShownEvent();
  const Ref<SkinPopupWindow> popup = GameManager::Instance().skinPopupWindow;
  _skinConfig = popup ? popup->GetRandomUnlockableSkin() : nullptr;
  if (config.showSkinInsteadOfPresent && _skinConfig && _skinConfig->graphics() && root) {
    // Hidden before the skin is added, since the loop would hide the new model too if it ran
    // afterwards.
    for (Transform* child : root->children()) child->gameObject().SetActive(false);
    Instantiate(_skinConfig->graphics(), root);
  }
  if (config.usePositionV2) {
    if (const auto marker = FindObjectOfType<SkinPickupPositionV2>()) {
      transform().position(marker->transform().position());
    }
  }
}

Task<> SkinPickupTrigger::SendShownEvent() {
  while (!GameProgressAnalytics::IsInitializeCalled()) co_await RealSeconds(0.1);
  if (_contexts->meta.hasCurrentLevel()) {
    GameProgressAnalytics::NewDesignEvent("skin_pickup_rv_shown_level:" +
                                          _contexts->meta.currentLevel().sceneName);
  }
}

void SkinPickupTrigger::OnTriggerEnter(Collider& other) {
  // Defenders and their ragdolls pass through the present; only the ball opens it.
  const Ref<GameEntity> ball = _contexts->game.ballEntity();
  Rigidbody* body = other.attachedRigidbody();
  // The bodies are compared by address, so any collider attached to the ball's rigid body counts,
  // and one without a body is turned away.
  if (!ball || !ball->hasRigidBody() || !body || &*ball->rigidBody().value != body) return;
  // Stopping time under a level load would keep its cover up for good.
  if (_states->gameState() != GameState::Dribble || _contexts->meta.hasLevelLoading()) return;
  const Ref<SkinPopupWindow> popup = GameManager::Instance().skinPopupWindow;
  // Leaving before the clock stops matters: the popup's closing is what starts it again, so
  // without a popup play would stay frozen.
  if (!popup) return;
  popup->ActivateWindow(_skinConfig, "SkinPickup");
  body->velocity(Vec3(0));
  Time::timeScale(0);
  Destroy(gameObject());
}

void GameOverSkinOfferSkinView::Inject(SkinService& skinService, MarletAdService& ads,
                                       IAnalyticsManager& analytics) {
  _skinService = &skinService;
  _ads = &ads;
  _analytics = &analytics;
}

void GameOverSkinOfferSkinView::Awake() { rvButton->onClick.Add(this, &GameOverSkinOfferSkinView::OnClick); }

// Needs a skin that is not empty, for it is dereferenced. The last step brings back the button
// that an earlier purchase in this view hid.
void GameOverSkinOfferSkinView::DisplaySkinOffer(const Skin& lockedSkin) {
  _skinConfig = lockedSkin;
  InitializeSkinView(*lockedSkin);
  SetSkinOfferState(false);
}

void GameOverSkinOfferSkinView::InitializeSkinView(const SkinConfig& skin) {
  if (skinTransform) {
    for (Transform* child : std::vector(skinTransform->children())) Destroy(child->gameObject());
    const Template& recipe = skin.previewGraphics ? skin.previewGraphics : skin.graphics();
    if (recipe) {
      const Ref<GameObject> preview = Instantiate(recipe, skinTransform);
      preview->transform().localPosition(Vec3(0)).localRotation(kNoRotation);
      MovePreviewToLayer(*preview, Layers::kUI);
      preview->SetActive(true);
    }
  }
  // The price belongs to the type, not to this skin: a base of 100 and a multiplier of 2 show 200.
  // OnClick does not charge it.
  if (currentPrice)
    currentPrice->text(std::to_string(_skinService->GetSkinCost(SkinTarget::Ball, skin.type)));
}

void GameOverSkinOfferSkinView::OnClick() {
  // One click, one video, for the skin shown now: the handler is bound once and reads the skin when called.
  const Skin offered = _skinConfig;
  if (!offered) return;
  // The skin is captured by value, so a new offer displayed during the video cannot change what is
  // unlocked.
  _ads->ShowRewardedOrUseSkipit(this, "game_over_skin_offer", [this, offered](bool success) {
    if (!success) return;
    _skinService->UnlockSkin(SkinTarget::Ball, offered, true);
    _analytics->SendRVStartedEvent(fmt::format("{0}_{1}", "game_over_skin_offer", offered->name));
    SetSkinOfferState(true);
  });
}

void GameOverSkinOfferSkinView::SetSkinOfferState(bool bought) {
  SetActive(boughtBackground, bought);
  SetActive(notBoughtBackground, !bought);
  rvButton->gameObject().SetActive(!bought);
}

void GameOverSkinOfferWindow::ChangeState(bool show) {
  gameObject().SetActive(show);
  if (!show) return;
  // Both types share one pool: 3 of the first and 2 of the second make 5 candidates. The views
  // take entries 0 and 1 after the shuffle, so they never show the same entry.
  std::vector<Skin> candidates = _skinService->GetNotOwnedSkinsWithType(SkinTarget::Ball, SkinType::Common);
  std::ranges::copy(_skinService->GetNotOwnedSkinsWithType(SkinTarget::Ball, SkinType::NewSkinS4),
                    std::back_inserter(candidates));
  if (candidates.empty()) {
    Log::Error("not enough locked skins");
    return;
  }
  Random::Shuffle(candidates);
  leftSkinOffer->DisplaySkinOffer(candidates[0]);
  // With a single candidate the right view would keep a stale skin under a live button.
  rightSkinOffer->gameObject().SetActive(candidates.size() > 1);
  if (candidates.size() > 1) rightSkinOffer->DisplaySkinOffer(candidates[1]);
}

}  // namespace toepoke
