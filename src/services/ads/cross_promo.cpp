/*
 * Runs several independent promotions: a popup for another game, a square native ad and a coin
 * reward tied to Chrome. For the popup, a system decides on entering a game state and creates a
 * request entity, a listener on that entity type opens the window, and the view fades in its
 * content after a delay. The square ad follows the game state and is active only in the main menu.
 * The coin reward waits for a shared event and pays through the resource service.
 */
#include "services/ads/cross_promo.h"

#include <charconv>

#include "engine/core/saturating.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/remote_config/ads.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "framework/windows/window.h"
#include "gameplay/flow/staying_menu.h"
#include "progression/resources/resource_service.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

constexpr float kShowDelay = 0.5f;

class AddCoinsForGoogleChromeSystem : public ecs::System {
 public:
  void Inject(ResourceService& resourceService) { _resourceService = &resourceService; }
  void Initialize() override {
    GoogleChromePromotionManager::OnChromePromoRewardGranted().Add(this, [this] { OnChromeRewardClaim(); });
  }

 private:
  void OnChromeRewardClaim() {
    // Unsubscribes before paying, so a second grant after this one finds no handler and the coins
    // are added once only.
    GoogleChromePromotionManager::OnChromePromoRewardGranted().Remove(this);
    // The kit's -1 means that no amount is configured: it would take a coin away.
    const int amount = MarletPennon::GetItemOrDefault<GoogleChromePromotionConfig>().currencyRewardAmount;
    if (amount > 0) _resourceService->Add(ResourceType::Coin, amount);
  }

  ResourceService* _resourceService = nullptr;
};

}  // namespace

// ShouldShow has to come last in the condition: it uses up the one chance of a popup at start,
// which a menu that is about to give way must not waste.
void ShowDunmoreCrossPromoSystem::OnEnter(GameState) {
  // A menu that gives way to play at once would leave the popup over the pitch; the next one shows it.
  if (!IsStayingMenu(_contexts.meta, *_storageService) || !ShouldShow()) return;
  _contexts.meta.CreateEntity()->isShowDunmoreCrossPromoRequest(true);
  // Date and session are both stored whichever interval led here, so either rule counts from this
  // popup if the config changes later.
  UpdateLastTriggerDate(DateTime::Now());
  UpdateLastTriggerSession(SessionCount());
  _shownThisSession = true;
}

// The popup at start skips the interval and game count rules, but not the enabled flag, the first
// session number or the limit of one popup per session. Otherwise either interval is enough,
// always together with the game count.
bool ShowDunmoreCrossPromoSystem::ShouldShow() {
  const auto& config = Remote<DunmoreCrossPromoConfig>();
  if (!config.isEnabled) return false;
  if (SessionCount() < config.startShowingFromSessionNumber || _shownThisSession) return false;
  if (config.showPopupOnStart && _isStart) {
    _isStart = false;
    return true;
  }
  const bool games = IsValidGameCount(config);
  return (config.useSessionInterval && IsValidSession(config) && games) ||
         (config.useHoursInterval && IsValidDate(config) && games);
}

// With a first session of 3 and an interval of 4, session 3 shows the popup, sessions 4 to 6 do
// not (6 - 3 = 3), and session 7 does. If nothing was ever shown, the last session counts as 0.
bool ShowDunmoreCrossPromoSystem::IsValidSession(const DunmoreCrossPromoConfig& config) const {
  const int session = SessionCount();
  return session == config.startShowingFromSessionNumber ||
         SaturatedDifference(session, GetLastTriggerSession()) >= config.showPopupSessionInterval;
}

// A delay of 0 switches the rule off. With any other delay, a missing games count means no popup.
bool ShowDunmoreCrossPromoSystem::IsValidGameCount(const DunmoreCrossPromoConfig& config) const {
  const MetaContext& meta = _contexts.meta;
  return config.gameCountDelay == 0 ||
         (meta.hasGamesCount() && meta.gamesCount().value >= config.gameCountDelay);
}

// The clamp keeps an extreme configured interval from pushing the date arithmetic out of bounds.
// An interval of 24 hours adds 1440 minutes, so a popup shown at 10:00 is allowed again from 10:00
// the next day. Stored and current times both come from DateTime::Now, so they compare on the same
// clock.
bool ShowDunmoreCrossPromoSystem::IsValidDate(const DunmoreCrossPromoConfig& config) const {
  const double hours = Clamp(static_cast<double>(config.showPopupHoursInterval), -1e6, 1e6);
  return GetLastTriggerTime().AddMinutes(hours * 60) <= DateTime::Now();
}

DateTime ShowDunmoreCrossPromoSystem::GetLastTriggerTime() const {
  const std::string text = _storageService->GetString(SaveKeys::lastTriggerTimeKey, "");
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The whole text must be a number: an empty value or one like "12x" gives 0 ticks. That time
  // lies so far back that an ordinary interval has long passed, so damaged data does not block the
  // popup.
  return {error == std::errc() && end == text.data() + text.size() ? ticks : 0};
}

void ShowDunmoreCrossPromoSystem::UpdateLastTriggerDate(DateTime time) {
  _storageService->SetString(SaveKeys::lastTriggerTimeKey, std::to_string(time.ticks));
}

void ShowDunmoreCrossPromoSystem::UpdateLastTriggerSession(int session) {
  _storageService->SetInt(SaveKeys::lastTriggerSessionKey, session);
}

int ShowDunmoreCrossPromoSystem::GetLastTriggerSession() const {
  return _storageService->GetInt(SaveKeys::lastTriggerSessionKey, 0);
}

int ShowDunmoreCrossPromoSystem::SessionCount() const {
  return _contexts.meta.hasSessionCount() ? _contexts.meta.sessionCount().value : 0;
}

// Looks up the window once and registers for requests, which is how the system above opens a popup
// it holds no reference to.
void ShowOnShowDunmoreCrossPromoRequest::Init(Contexts& contexts) {
  _window = gameObject().GetComponent<GUI::Window>();
  contexts.meta.CreateEntity(*this)->AddAnyShowDunmoreCrossPromoRequestListener(*this);
}

void ShowOnShowDunmoreCrossPromoRequest::OnAnyShowDunmoreCrossPromoRequest(MetaEntity&) {
  if (_window) _window->Open();
}

// Starts hidden and follows the parent window's open and close events from then on.
void DunmoreCrossPromoView::Awake() {
  SetVisible(false);
  if (const Ref<GUI::Window> window = GetComponentInParent<GUI::Window>()) {
    window->Opened().Add(this, [this] { Show(); });
    window->Closed().Add(this, [this] { Hide(); });
  }
}

void DunmoreCrossPromoView::Show() {
  // The delay is counted in real seconds, and the view becomes visible only when it ends.
  After(this, RealSeconds(kShowDelay), [this] { HideNavBar(); });
}

void DunmoreCrossPromoView::Hide() { SetVisible(false); }

void DunmoreCrossPromoView::HideNavBar() { SetVisible(true); }

void DunmoreCrossPromoView::SetVisible(bool visible) {
  _isVisible = visible;
  if (!canvasGroup) return;
  canvasGroup->alpha = visible ? 1 : 0;
  canvasGroup->interactable = visible;
  canvasGroup->blocksRaycasts = visible;  // hidden, it must let touches through to what lies beneath
}

Ref<NativeSquareController> NativeSquareController::Instance() {
  // Inactive objects are included so that the controller is found even while its object is
  // switched off.
  return FindObjectOfType<NativeSquareController>(Inactive::Include);
}

bool NativeSquareController::IsEnabled() const { return Remote<NativeSquareConfig>().IsEnabled; }

void NativeSquareController::Awake() {
  if (_nativeAd) _nativeAd->gameObject().SetActive(false);
}

// Does nothing unless a controller exists, the remote config enables it and it has an ad object,
// so callers need no checks of their own.
void PromoHelper::Show() {
  const Ref<NativeSquareController> square = NativeSquareController::Instance();
  if (square && square->IsEnabled() && square->_nativeAd) square->_nativeAd->gameObject().SetActive(true);
}

void PromoHelper::Hide() {
  const Ref<NativeSquareController> square = NativeSquareController::Instance();
  if (square && square->IsEnabled() && square->_nativeAd) square->_nativeAd->gameObject().SetActive(false);
}

void MarletCrossPromoAdService::Inject(Contexts& contexts) {
  _contexts = &contexts;
  PromoHelper::Show();
  contexts.meta.CreateEntity(*this)->AddAnyGameStateListener(*this);
  PromoHelper::Show();
}

void MarletCrossPromoAdService::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  if (current == GameState::MainMenu) {
    PromoHelper::Show();
  } else {
    PromoHelper::Hide();
  }
}

// Returns a reference because the subscriber and whoever raises the grant must meet at the same
// event, not at copies of it.
Event<>& GoogleChromePromotionManager::OnChromePromoRewardGranted() {
  struct Granted {
    Event<> event;
  };
  return Module<Granted>().event;
}

GoogleChromePromotionSystem::GoogleChromePromotionSystem(Contexts&)
    : InjectableFeature("GoogleChromePromotionSystem") {
  Add<AddCoinsForGoogleChromeSystem>();
}

// Shows the reward only for a positive amount, the same condition under which the coins are paid.
// With the unconfigured -1, both the text and the icon are hidden, so no reward is promised that
// would not come.
void AdditionalCurrencyRewardForChrome::Awake() {
  const int amount = MarletPennon::GetItemOrDefault<GoogleChromePromotionConfig>().currencyRewardAmount;
  if (!currencyAmountText) return;
  currencyAmountText->text(std::to_string(amount));
  currencyAmountText->gameObject().SetActive(amount > 0);
  if (coinsIcon) coinsIcon->SetActive(amount > 0);
}

void AdditionalRewardForChromeActivation::Awake() {
  if (const Ref<ui::Button> button = gameObject().GetComponent<ui::Button>()) {
    button->onClick.Add(this, [this] { GiveReward(); });
  }
}

}  // namespace toepoke
