/*
 * Fills the shop's pages with skins, shows each slot's state and runs the paid draws. When a
 * window opens, each page hands its skins to its slots and sets their states. A purchase button
 * takes the payment and asks the page on screen to draw; the page picks the skin at once, and the
 * animator, if there is one, only plays the flicker that leads to it. When the draw ends, the
 * button credits the skin first and the page refreshes its slots afterwards, so they show the new
 * ownership.
 */
#include "progression/shop/skin_shop.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/remote_config/features.h"
#include "framework/sound/sound_player.h"
#include "framework/windows/window.h"
#include "gameplay/flow/game_state_service.h"
#include "model/contexts.h"
#include "model/layers.h"
#include "progression/achievements/achievements.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "progression/skins/skin_views.h"
#include "services/ads/marlet_ad_service.h"
#include "ui/counters/counters.h"
#include "ui/haptics/haptic_feedback_service.h"
#include "ui/paging/scroll_rect_swipe.h"

namespace toepoke {
namespace {

using State = ShopItemView::State;

// An unassigned reference is skipped, so a slot or button can leave out the views it has no use
// for.
void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Only stores the skin. The label and image change at the next `TryRefresh` or `Refresh`.
void ItemTokensView::SetSkin(SkinTarget target, const Skin& skin) {
  _skinTarget = target;
  _skin = skin;
}

bool ItemTokensView::IsActive() const {
  return _skin && _skin->type == skinType && !_skinService->IsUnlocked(_skinTarget, _skin);
}

// Sets its own visibility from `IsActive()`, whatever the caller set before. `Refresh` is virtual
// and runs last, so the achievement view can still hide itself here.
void ItemTokensView::TryRefresh() {
  gameObject().SetActive(IsActive());
  Refresh();
}

void ItemTokensView::Refresh() {
  if (!_skin) return;
  const int tokens = _skinService->GetUnlockTokens(_skinTarget, _skin);
  // At least 1, which keeps the division below defined for a skin without a token count. 2 tokens
  // of 5 give "2/5" and a fill of 0.4.
  const int needed = std::max(_skin->unlockTokens, 1);
  if (label) label->text(fmt::format("{0}/{1}", tokens, needed));
  if (progressImage) progressImage->fillAmount = static_cast<float>(tokens) / static_cast<float>(needed);
}

void AchievementTokensView::Inject(SkinService& skinService, AchievementService& achievements) {
  ItemTokensView::Inject(skinService);
  _achievements = &achievements;
}

// Looks the achievement up once per skin and keeps it for `Refresh`. A null skin clears it, and
// the view hides at once.
void AchievementTokensView::SetSkin(SkinTarget target, const Skin& skin) {
  ItemTokensView::SetSkin(target, skin);
  _achievement = skin ? _achievements->GetAchivementByReward(skin) : nullptr;
  if (!_achievement) gameObject().SetActive(false);
}

void AchievementTokensView::Refresh() {
  if (!_achievement) {
    gameObject().SetActive(false);
    return;
  }
  const int progress = _achievements->GetProgress(*_achievement);
  const int goal = std::max(_achievement->goal, 1);
  if (label) label->text(fmt::format("{0}/{1}", progress, goal));
  // Progress can pass the goal: 7 of 5 still reads "7/5" on the label, while the fill stops at 1.
  if (progressImage) progressImage->fillAmount = std::clamp(static_cast<float>(progress) / goal, 0.f, 1.f);
}

void UnlockSkinForRVButton::Inject(SkinService& skinService, MarletAdService& ads, ResourceService&) {
  _skinService = &skinService;
  _ads = &ads;
  GetComponent<ui::Button>()->onClick.Add(this, &UnlockSkinForRVButton::OnClick);
}

void UnlockSkinForRVButton::SetSkin(SkinTarget target, const Skin& skin) {
  _target = target;
  _skin = skin;
}

// The skin is read when the result arrives, not when the button is tapped. Without success, or
// without a skin, nothing is unlocked.
void UnlockSkinForRVButton::OnClick() {
  _ads->ShowRewardedOrUseSkipit(this, "shopUnlockSkin", [this](bool success) {
    if (success && _skin) _skinService->UnlockSkin(_target, _skin, true);
  });
}

void ShopItemView::Inject(SkinService& skinService, IHapticFeedbackService& haptics, GameStateService& states,
                          Contexts& contexts) {
  _skinService = &skinService;
  _haptics = &haptics;
  _states = &states;
  // The services are stored even for a disabled slot, but it subscribes to nothing, and `SetState`
  // ignores it as well.
  if (!enable) return;
  const Ref<MetaEntity> listener = contexts.meta.CreateEntity(this);
  // Both listener callbacks end in `OnWornSkinChanged`, which compares the worn skin with this
  // slot's. Subscribing to one target only keeps a change of defender skin from taking the Active
  // look off a worn ball.
  if (skinTarget == SkinTarget::Ball) {
    listener->AddAnyCurrentSkinListener(this);
  } else {
    listener->AddAnyCurrentDefenderSkinListener(this);
  }
  listener->AddAnyMainMenuV2StateListener(this);
  _page = GetComponentInParent<ShopPageView>();
  _window = GetComponentInParent<GUI::Window>();
  if (_window) _window->Closed().Add(this, [this] { EnablePreview_NewSkinFeature(false); });
  _button = GetComponent<ui::Button>();
  if (_button) _button->onClick.Add(this, &ShopItemView::Click);
  if (_page) _page->OnElementSelected.Add(this, &ShopItemView::OnElementSelected);
}

void ShopItemView::OnElementSelected(const Skin& value) {
  if (_skin && selected) selected->SetActive(value == _skin);
}

void ShopItemView::skin(const Skin& value) {
  // The page passes the same skin again at each refresh. Leaving early keeps the existing preview
  // and its materials instead of building them anew.
  if (value == _skin) return;
  _skin = value;
  if (tokens) tokens->SetSkin(skinTarget, value);
  if (!value) return;
  const Template& recipe = value->previewGraphics ? value->previewGraphics : value->graphics();
  if (!recipe || !previewPivot) return;
  Destroy(skinPreview);
  skinPreview = Instantiate(recipe, previewPivot);
  skinPreview->transform().localPosition(Vec3(0)).localEulerAngles(Vec3(0));
  skinRenderer.clear();
  // Inactive parts are included, since a part switched on later must follow the locked look too.
  for (const Ref<MeshRenderer>& renderer :
       skinPreview->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    skinRenderer.push_back(renderer);
  }
  _templateMaterials.clear();
  // Index i here belongs to index i in `skinRenderer`, and `ChangeMaterial` relies on that. The
  // materials must be read before the locked one is first applied, or there would be nothing to
  // restore.
  for (const Ref<Renderer>& renderer : skinRenderer) _templateMaterials.push_back(renderer->sharedMaterial);
  defaultMaterial = _templateMaterials.empty() ? nullptr : _templateMaterials.front();
  // Starts hidden; the state set next decides through `EnablePreview` whether it shows.
  skinPreview->SetActive(false);
  if (unlockSkinForRVButton) unlockSkinForRVButton->SetSkin(skinTarget, value);
  MovePreviewToLayer(*skinPreview, uiLayer);
}

// Reads `myState` as the state being left, so callers must assign the new state only after asking.
bool ShopItemView::IsUnlocking(State state) const {
  return (state == State::Active || state == State::Unlocked) &&
         (myState == State::Locked || myState == State::Lottery);
}

// The first switch is provisional: `TryRefresh` has the last word and hides the tokens of a locked
// skin whose type doesn't match the view's.
void ShopItemView::ShowTokens(State state) {
  if (!tokens) return;
  tokens->gameObject().SetActive(state == State::Locked || state == State::Lottery);
  tokens->TryRefresh();
}

void ShopItemView::SetState(State state) {
  if (!enable) return;
  SetActive(unlocked, state == State::Unlocked);
  for (const Ref<GameObject>& view : lockedViews) SetActive(view, state == State::Locked);
  SetActive(lottery, state == State::Lottery);
  SetActive(active, state == State::Active);
  if (unlockSkinForRVButton) {
    // Testing `_skin` before its type lets an empty slot pass through here. A locked Common skin
    // is offered if the remote config allows it; a locked Epic one is not.
    const bool offered = state == State::Locked && _skin && _skin->type != SkinType::Chest &&
                         _skin->type != SkinType::Epic && FeatureManager::Config().UnlockSkinsForRV;
    unlockSkinForRVButton->gameObject().SetActive(offered);
  }
  EnablePreview(true);
  ShowTokens(state);
  // The animator sets this state at each step of its flicker, so every highlight gives its own
  // tick and sound.
  if (state == State::Lottery) {
    _haptics->Haptic(HapticFeedbcakType::Selection);
    if (sound) sound->Play();
  }
  if (IsUnlocking(state)) {
    if (unlockedParticle) unlockedParticle->Play();
    if (sound) sound->PlayAlternative();
  }
  myState = state;
}

void ShopItemView::Select() {
  if (_page) _page->OnElementSelected.Invoke(_skin);
}

// Tapping a locked skin only moves the selection; an owned one is put on as well.
void ShopItemView::Click() {
  if (!_skin) return;
  Select();
  if (_skinService->IsUnlocked(skinTarget, _skin)) _skinService->ChangeSkin(skinTarget, _skin);
}

// The game state alone decides, not the argument: the preview stays hidden during a dribble, at
// game over and in the chest selection.
void ShopItemView::EnablePreview(bool) {
  const GameState state = _states->gameState();
  EnablePreview_NewSkinFeature(state != GameState::Dribble && state != GameState::GameOver &&
                               state != GameState::ChestSelection);
}

void ShopItemView::EnablePreview_NewSkinFeature(bool enabled) { SetActive(skinPreview, enabled); }

void ShopItemView::OnWornSkinChanged(const Skin& worn) {
  // While the window is closed, changes are passed over; the page's refresh on opening brings the
  // slot up to date.
  if (!_window || !_window->IsActive() || !_skin) return;
  if (worn == _skin) {
    SetState(State::Active);
  } else {
    SetState(_skinService->IsUnlocked(skinTarget, _skin) ? State::Unlocked : State::Locked);
  }
}

// Only hides. Coming back to the shop's panel doesn't show the preview by itself; the next state
// set on the slot does.
void ShopItemView::OnAnyMainMenuV2State(MetaEntity&, MainMenuV2State value) {
  if (value != shopState) EnablePreview_NewSkinFeature(false);
}

void ShopItemView::ChangeMaterial(bool isLocked) {
  // Without a locked material the model keeps its present look. Restoring needs no such check, as
  // the template's materials were saved with the preview.
  if (isLocked && !lockedMaterial) return;
  for (size_t i = 0; i < skinRenderer.size(); ++i) {
    if (skinRenderer[i]) skinRenderer[i]->material(isLocked ? lockedMaterial : _templateMaterials[i]);
  }
}

void ShopItemView::SetModelState(State state) {
  if (!enable) return;
  EnablePreview(true);
  // Lottery changes no material, so a locked model flickers in its locked look. A step from Locked
  // straight to Active matches neither line here and gets its own materials back through
  // `IsUnlocking` below.
  if (state == State::Unlocked) ChangeMaterial(false);
  if (state == State::Locked) ChangeMaterial(true);
  SetActive(lottery, state == State::Lottery);
  SetActive(active, state == State::Active);
  ShowTokens(state);
  if (state == State::Lottery) _haptics->Haptic(HapticFeedbcakType::Selection);
  if (IsUnlocking(state)) {
    if (unlockedParticle) unlockedParticle->Play();
    ChangeMaterial(false);
  }
  myState = state;
}

void ShopItemView3D::SetState(State state) {
  Log::Error("set state in 3D View");
  SetModelState(state);
}

// Uses one material for all parts, so no index has to match. If the chosen material is missing,
// the model stays as it is.
void AchievementShopItemView::ChangeMaterial(bool isLocked) {
  const std::shared_ptr<Material>& material = isLocked ? lockedMaterial : defaultMaterial;
  if (!material) return;
  for (const Ref<Renderer>& renderer : skinRenderer) {
    if (renderer) renderer->material(material);
  }
}

// Needs at least one candidate, which `DrawSkin` ensures. The lists are the animator's own copies,
// so they hold still while the routine runs. Everything is reset before the routine starts; a
// leftover `lastHighlited` would send a slot of the previous draw back to Locked.
void UnlockRandomSkinAnimator::AnimateDraw(std::vector<Ref<ShopItemView>> items, std::vector<Skin> candidates,
                                           Skin drawn, Callback done) {
  shopItems = std::move(items);
  lockedSkins = std::move(candidates);
  skinToUnlock = std::move(drawn);
  callback = std::move(done);
  lastHighlited = nullptr;
  timePassed = 0;
  frameTime = startEndTime.x;
  SetPanelButtons(false);
  isAnimating = true;
  StartRoutine(Animate());
}

Routine UnlockRandomSkinAnimator::Animate() {
  const bool several = lockedSkins.size() > 1;
  while (true) {
    // Picking again until the skin differs makes each step visible. This can only end with two or
    // more candidates, hence `several`.
    Skin pick = Random::Pick(lockedSkins);
    while (several && pick == lastHighlited) pick = Random::Pick(lockedSkins);
    SetSkinState(pick, State::Lottery);
    if (lastHighlited && lastHighlited != pick) SetSkinState(lastHighlited, State::Locked);
    lastHighlited = pick;
    co_await Seconds(frameTime);
    timePassed += frameTime;
    // The wait grows with the time passed, so the flicker slows down. With the defaults, after 1
    // of 2 seconds it is 0.08 + 0.22 * 0.5 = 0.19 seconds.
    frameTime = startEndTime.x + (startEndTime.y - startEndTime.x) * std::clamp(timePassed / time, 0.f, 1.f);
    // A single candidate is highlighted once and goes straight on to the final blink.
    if (!several || timePassed >= time) break;
  }
  finalTimePassed = 0;
  // Puts out the last highlight, so that only the drawn skin blinks from here on.
  SetSkinState(lastHighlited, State::Locked);
  // Blinks at least once, however short the time. The defaults give 1 / 0.25 = 4 blinks, each half
  // locked and half lit.
  do {
    SetSkinState(skinToUnlock, State::Locked);
    co_await Seconds(finalBlinkTimeBetween / 2);
    SetSkinState(skinToUnlock, State::Lottery);
    co_await Seconds(finalBlinkTimeBetween / 2);
    finalTimePassed += finalBlinkTimeBetween;
  } while (finalTimePassed < finalBlinkTime);
  ForceFinish();
}

// Ends the draw both from the routine and from outside. Cutting it short still reports the drawn
// skin, so what was paid for isn't lost, and the page's refresh clears any highlight left behind.
void UnlockRandomSkinAnimator::ForceFinish() {
  StopAllRoutines();
  isAnimating = false;
  // Must come before the callback: the paying button refreshes itself in there and may disable
  // itself again when the wallet can't cover another draw.
  SetPanelButtons(true);
  // The callback is emptied before it is called, so a second finish reports nothing.
  if (const Callback done = std::exchange(callback, nullptr)) done(skinToUnlock);
}

bool UnlockRandomSkinAnimator::TryForceFinish() {
  if (!isAnimating) return false;
  ForceFinish();
  return true;
}

// A candidate without a slot on the page matches nothing here, and its turn passes without a
// highlight.
void UnlockRandomSkinAnimator::SetSkinState(const Skin& skin, State state) const {
  for (const Ref<ShopItemView>& item : shopItems) {
    if (item && item->skin() == skin) item->SetState(state);
  }
}

void UnlockRandomSkinAnimator::SetPanelButtons(bool interactable) const {
  for (const Ref<ui::Button>& button : panelButtons) {
    if (button) button->interactable = interactable;
  }
}

void ShopPageView::Awake() {
  const auto collect = [this](const ShopPageView& page) {
    for (const Ref<ShopItemView>& item : page.GetComponentsInChildren<ShopItemView>(Inactive::Include)) {
      // Disabled slots never enter the list, so skins close up over them: the first skin goes to
      // the first enabled slot. The next page's slots follow this page's own.
      if (item->enable) _items.push_back(item);
    }
  };
  collect(*this);
  if (nextShopPage) collect(*nextShopPage);
  randomSkinAnimator = GetComponent<UnlockRandomSkinAnimator>();
  if (const Ref<ScrollRectSwipe> scroll = GetComponentInParent<ScrollRectSwipe>()) {
    scroll->OnPageChanged.Add(this, &ShopPageView::OnPageChanged);
  }
  if (const Ref<GUI::Window> window = GetComponentInParent<GUI::Window>()) {
    window->Opened().Add(this, &ShopPageView::Refresh);
  }
}

// A page with fewer than two slots, or with no skin in its first one, announces nothing.
void ShopPageView::OnPageChanged(int) {
  // Whichever page came to rest, every page names its first skin.
  if (_items.size() > 1 && _items.front()->skin()) OnElementSelected.Invoke(_items.front()->skin());
}

// `slot` advances only for skins of the page's type: from Common, Epic, Common, a Common page
// fills slots 0 and 1 with the first and the third. Skins beyond the last slot are dropped, and
// slots beyond the last skin are left as they were.
void ShopPageView::Refresh() {
  size_t slot = 0;
  for (const Skin& skin : _skinService->GetStruct(skinTarget).skins) {
    if (slot == _items.size()) break;
    if (skin->type != skinType) continue;
    // The skin goes in before the state, because the slot's state reads it for its tokens and its
    // video button.
    _items[slot]->skin(skin);
    SetState(static_cast<int>(slot), skin);
    ++slot;
  }
}

void ShopPageView::SetState(int index, const Skin& skin) {
  // Worn is tested before owned, so the worn skin shows as Active and not merely as Unlocked.
  if (_skinService->IsCurrent(skinTarget, skin)) {
    _items[index]->SetState(State::Active);
  } else {
    _items[index]->SetState(_skinService->IsUnlocked(skinTarget, skin) ? State::Unlocked : State::Locked);
  }
}

void ShopPageView::DrawSkin(std::function<void(const Skin&)> callback) {
  const std::vector<Skin> candidates = _skinService->GetNotOwnedSkinsWithType(skinTarget, skinType);
  if (candidates.empty()) return;
  // The result is settled here, before any animation; the flicker has no influence on it.
  Skin drawn = Random::Pick(candidates);
  // The callback credits the skin, and only then does the refresh read who owns what. The other
  // way round, a newly unlocked skin would still look locked.
  auto finish = [this, callback = std::move(callback)](const Skin& skin) {
    if (callback) callback(skin);
    Refresh();
  };
  if (randomSkinAnimator) {
    randomSkinAnimator->AnimateDraw(_items, candidates, std::move(drawn), std::move(finish));
  } else {
    // Without an animator the draw is reported before `DrawSkin` returns.
    finish(drawn);
  }
}

void ShopPurchaseButton::Awake() {
  _button = GetComponentInChildren<ui::Button>(Inactive::Include);
  if (_button) _button->onClick.Add(this, [this] { Click(); });
  if (const Ref<GUI::Window> window = GetComponentInParent<GUI::Window>()) {
    // `Refresh` can switch this very object off, after which `OnEnable` can't run until something
    // switches it on again. Opening the window and changing the page are further occasions to ask.
    window->Opened().Add(this, [this] { Refresh(); });
  }
  if (container) container->OnPageChanged.Add(this, [this] { Refresh(); });
}

// `CurrentPageGO` is asked only once there are pages; until then callers get an empty reference
// and must check it.
Ref<ShopPageView> ShopPurchaseButton::Page() const {
  if (!container || container->PageCount() == 0 || container->content->transform().childCount() == 0) {
    return {};
  }
  return container->CurrentPageGO().GetComponent<ShopPageView>();
}

SkinType ShopPurchaseButton::GetSkinType() const {
  const Ref<ShopPageView> page = Page();
  return page ? page->skinType : SkinType::Common;
}

// The page is checked first, because `GetSkinType` falls back to Common without one and would
// count the wrong skins.
bool ShopPurchaseButton::IsAnySkinToBuy() const {
  return Page() && _skinService->LockedSkinCount(target, GetSkinType()) > 0;
}

bool ShopPurchaseButton::IsDrawing() const {
  const Ref<ShopPageView> page = Page();
  return page && page->SkinAnimator() && page->SkinAnimator()->IsAnimating();
}

// The page is looked up when the payment is through, which for a video can be well after the tap.
// A failed payment starts no draw.
void ShopPurchaseButton::PurchaseMade(bool success) {
  const Ref<ShopPageView> page = Page();
  if (!success || !page) return;
  if (purchaseSound) purchaseSound->Play();
  _drawnType = page->skinType;
  page->DrawSkin([this](const Skin& skin) { SkinDrawn(skin); });
}

void ShopPurchaseButton::SkinDrawn(const Skin& skin) {
  // The token is added before the refresh, which counts the locked skins again and hides the
  // button after the last one.
  _skinService->AddUnlockToken(target, skin, IsRV());
  Refresh();
}

void ResourceShopButton::Inject(SkinService& skinService, ResourceService& resources) {
  _skinService = &skinService;
  _resources = &resources;
}

void ResourceShopButton::Click() {
  // Both checks stand before the purchase, so the wallet isn't charged while a draw runs or when
  // the page has nothing left to draw.
  if (IsDrawing() || !IsAnySkinToBuy()) return;
  PurchaseMade(_resources->TryPurchase(resourceType, _skinService->GetSkinCost(target, GetSkinType())));
}

void ResourceShopButton::Refresh() {
  // `OnEnable` can call this before the services are injected or the pages exist.
  if (!_skinService || !Page()) return;
  const int cost = _skinService->GetSkinCost(target, GetSkinType());
  const bool affordable = _resources->HasAmount(resourceType, cost);
  if (_button) _button->interactable = affordable;
  // The two views only swap as a pair; with either missing, the button just turns
  // non-interactable.
  if (active && shortOf) {
    active->SetActive(affordable);
    shortOf->SetActive(!affordable);
  }
  // Being short of coins leaves the object visible with its price; only a page without locked
  // skins hides it.
  gameObject().SetActive(IsAnySkinToBuy());
  for (const Ref<ui::Text>& label : {priceLabel, shortOfPriceLabel}) {
    if (label) label->text(std::to_string(cost));
  }
}

void RVShopButton::Inject(SkinService& skinService, MarletAdService& ads) {
  _skinService = &skinService;
  _ads = &ads;
}

void RVShopButton::Click() {
  // Once every skin of the page is owned, a video would pay for nothing.
  if (IsDrawing() || !IsAnySkinToBuy()) return;
  _ads->ShowRewardedOrUseSkipit(this, placement, [this](bool success) { PurchaseMade(success); });
}

void RVShopButton::SkinDrawn(const Skin& skin) {
  // The wait belongs to the type that was drawn, whichever page the shop has moved on to since.
  _skinService->SetRVDelay(target, skin->type);
  // Comes after the delay is set, because the base refreshes the button, which must already find
  // the new wait to show the countdown.
  ShopPurchaseButton::SkinDrawn(skin);
}

void RVShopButton::Refresh() {
  if (!_skinService || !Page()) return;
  gameObject().SetActive(IsAnySkinToBuy());
  const DateTime ready = _skinService->GetRVDelay(target, GetSkinType());
  // A time in the past, or exactly now, means no wait. With `ready` at 12:05 the countdown shows
  // at 12:00, and a refresh at 12:05 brings the button back.
  const bool waiting = ready > DateTime::Now();
  SetActive(countdown, waiting);
  SetActive(active, !waiting);
  // The label is given `Refresh` as its callback, so the same comparison also swaps the countdown
  // for the button.
  if (waiting && countdownLabel) countdownLabel->SetTime(ready, [this] { Refresh(); });
}

}  // namespace toepoke
