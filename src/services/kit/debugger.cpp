/*
 * Opens an in-game debug panel for those allowed to see it and builds its pages from widget
 * templates. The bubble button and the console command both go through Debugger::TryOpen, which
 * opens the canvas or shows a refusal popup. Both of these register themselves in the shared
 * module state in Awake, and until then TryOpen has nothing to show. The canvas keeps one built
 * page at a time: a CustomDebugger fills a debugger::Screen with rows, and the canvas refreshes
 * the live ones from its Update. The remaining behaviours are small badges, a spinner and a
 * safe-area fitter.
 */
#include "services/kit/debugger.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/platform/console.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ad_network/qiv_sdk.h"
#include "services/kit/ads/ads_manager.h"
#include "services/kit/audio_ads.h"
#include "services/kit/extensions.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_log.h"
#include "services/kit/marlet_pennon.h"
#include "services/kit/marlet_settings.h"
#include "services/kit/rewarded_interstitial.h"

namespace toepoke {
namespace {

struct DebuggerState {
  Ref<DebuggerCanvas> canvas;
  Ref<DebuggerRefusalPopup> popup;
  AppUpdateStatus status = AppUpdateStatus::UNKNOWN;
  bool isAuthorized = false;
};

DebuggerState& State() { return Module<DebuggerState>(); }

// Settled at compile time by NDEBUG. Where it is true, TryOpen lets everyone in.
bool IsDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

/// The store's answer about this version. No store is reachable from here, so the game is not found in one.
AppUpdateStatus QueryStoreUpdateStatus() { return AppUpdateStatus::UNKNOWN; }

std::string StateName(AdLoadingState state) { return std::string(EnumName(state)); }

}  // namespace

void DebugWidget::Refresh() {
  if (valueFunction && value) value->text(valueFunction());
  // Set without notifying, because RefreshAll comes through here repeatedly and would otherwise
  // run the toggle's callback as if the user had pressed it.
  if (toggleRefresh && toggle) toggle->SetIsOnWithoutNotify(toggleRefresh());
}

namespace debugger {

Screen::Screen(std::string title, int orderIndex, Ref<GameObject> parent, const DebuggerTemplates& templates)
    : _title(std::move(title)), _orderIndex(orderIndex), _parent(parent), _templates(templates) {
  mainSubScreen = parent;
}

DebugWidget& Screen::Add(const Template& recipe, const std::string& label) {
  // Rows go into the open foldout's body, or straight onto the page when none is open. The
  // template must carry a DebugWidget, since the result is used unchecked.
  const Ref<GameObject> under = _currentFoldout ? _currentFoldout : _parent;
  DebugWidget& widget = *Instantiate(recipe, under->transform())->GetComponent<DebugWidget>();
  if (widget.label) widget.label->text(label);
  // Named after its label, so that a tester's script can reach it.
  std::string name = label;
  // "Enable Test Ads" becomes "EnableTestAds". Two rows with the same label get the same name.
  std::erase(name, ' ');
  if (widget.button) widget.button->gameObject().name(name);
  if (widget.toggle) widget.toggle->gameObject().name(name);
  _widgets.push_back(&widget);
  return widget;
}

void Screen::Label(const std::string& text) { Add(_templates.label, text); }

void Screen::Label(const std::string& text, const std::string& value) {
  DebugWidget& widget = Add(_templates.label, text);
  if (widget.value) widget.value->text(value);
}

// Unlike the overloads with fixed text, this one keeps the function and asks it again on each
// RefreshAll. The Refresh here fills the row before the first of those.
void Screen::Label(const std::string& text, std::function<std::string()> value, bool warning) {
  DebugWidget& widget = Add(_templates.label, text);
  widget.valueFunction = std::move(value);
  if (warning && widget.value) widget.value->color = Rgb(0xf53f57);
  widget.Refresh();
  _refreshables.push_back(&widget);
}

void Screen::CopyToClipboard(const std::string& label, std::function<std::string()> value,
                             std::function<std::optional<std::string>()> textToCopy, bool warning) {
  DebugWidget& widget = Add(_templates.copyToClipboard, label);
  widget.valueFunction = value;
  if (warning && widget.value) widget.value->color = Rgb(0xf53f57);
  widget.Refresh();
  _refreshables.push_back(&widget);
  if (widget.button) {
    widget.button->onClick.Add(&widget, [value, textToCopy] {
      // Read at the moment of the click. Without textToCopy the displayed value is copied; if
      // textToCopy returns nothing, the clipboard is left alone.
      const std::optional<std::string> text = textToCopy ? textToCopy() : std::optional(value());
      if (text) StringExtension::CopyToClipboard(*text);
    });
  }
}

void Screen::Button(const std::string& label, std::function<void()> action) {
  DebugWidget& widget = Add(_templates.button, label);
  if (widget.button) widget.button->onClick.Add(&widget, std::move(action));
}

void Screen::Toggle(const std::string& label, bool initialValue, std::function<void(bool)> callback,
                    std::function<bool()> refresh) {
  DebugWidget& widget = Add(_templates.toggle, label);
  if (!widget.toggle) return;
  // The starting value is set silently and before the listener is added, so building the page does
  // not trigger the callback.
  widget.toggle->SetIsOnWithoutNotify(initialValue);
  widget.toggle->onValueChanged.Add(&widget, std::move(callback));
  if (refresh) {
    widget.toggleRefresh = std::move(refresh);
    _refreshables.push_back(&widget);
  }
}

void Screen::OpenFoldout(const std::string& title, bool opened) {
  // Closed first, so that the new header lands on the page itself and not inside the previous
  // foldout.
  CloseFoldout();
  DebugWidget& widget = Add(_templates.foldout, title);
  if (widget.body) widget.body->SetActive(opened);
  if (widget.button && widget.body) {
    const Ref<GameObject> body = widget.body;
    widget.button->onClick.Add(&widget, [body] { body->SetActive(!body->activeSelf()); });
  }
  _currentFoldout = widget.body;
}

void Screen::CloseFoldout() { _currentFoldout = {}; }

void Screen::RowLabel(const std::string& name, const std::vector<std::string>& values) {
  DebugWidget& widget = Add(_templates.rowLabel, name);
  if (widget.value) widget.value->text(fmt::format("{}", fmt::join(values, "   ")));
}

void Screen::RefreshAll() {
  for (const Ref<DebugWidget>& widget : _refreshables) {
    if (widget) widget->Refresh();
  }
}

}  // namespace debugger

bool QivDebuggerScreen::IsSdkInitialized() { return QivSdk::IsSdkInitialized(); }

std::optional<std::string> QivDebuggerScreen::GetExtraParameters() { return QivSdk::LogSdkDebugInfo(); }

void QivDebuggerScreen::SetupScreen(debugger::Screen& screen) {
  _isTestAdsEnabled = QivPreferences::IsTestAdsEnabled();
  _isDebugModeEnabled = QivPreferences::IsDebugModeEnabled();
  screen.Label("Status");
  screen.Label("QIV Initialized", IsSdkInitialized() ? "Yes" : "No");
  screen.Label("Debug Settings");
  // A change goes to three places: the member, the saved preference that the next SetupScreen
  // reads, and the running SDK.
  screen.Toggle("Enable Test Ads", _isTestAdsEnabled, [this](bool value) {
    _isTestAdsEnabled = value;
    QivPreferences::IsTestAdsEnabled(value);
    QivSdk::SetTestAdsEnabled(value);
  });
  screen.Toggle("Enable Debug Mode", _isDebugModeEnabled, [this](bool value) {
    _isDebugModeEnabled = value;
    QivPreferences::IsDebugModeEnabled(value);
    QivSdk::SetDebugModeEnabled(value);
  });
  screen.Button("Copy Debug Info", [] {
    if (const std::optional<std::string> text = GetExtraParameters()) StringExtension::CopyToClipboard(*text);
  });
}

void AdsDebuggerScreen::SetupScreen(debugger::Screen& screen) {
  screen.OpenFoldout("Formats");
  screen.Label("Interstitial", [] { return StateName(AdsManager::Interstitial().State); });
  screen.Label("Rewarded video", [] { return StateName(AdsManager::RewardedVideo().State); });
  screen.Label("Banner", [] { return StateName(AdsManager::Banner().State); });
  screen.CloseFoldout();
  screen.OpenFoldout("Audio ads");
  AudioAdsManager& audio = AudioAdsManager::Instance();
  screen.Label("State", [&audio] { return std::string(EnumName(audio.GetState())); });
  screen.Label("Timer", [&audio] {
    // Without an audio ad configuration this reads "-1 / -1 s".
    const auto [elapsed, total] = audio.GetTimer();
    return fmt::format("{} / {} s", elapsed, total);
  });
  screen.Button("Show or hide audio ad", [&audio] { audio.ShowOrHideAudioAd(); });
  screen.Button("Reset grace period", [] { AudioAdsGracePeriod::ForceReset(); });
  screen.CloseFoldout();
  screen.OpenFoldout("Rewarded interstitial");
  screen.Button("Try the reward popup", [] {
    if (const Ref<RewardedInterstitialManager> manager = RewardedInterstitialManager::Instance()) {
      manager->TryToShow();
    }
  });
  screen.CloseFoldout();
  screen.CopyToClipboard("Kit version", [] { return MarletConfig::Version(); });
}

void DebuggerCanvas::Awake() {
  State().canvas = this;
  _screens.push_back(std::make_unique<QivDebuggerScreen>());
  _screens.push_back(std::make_unique<AdsDebuggerScreen>());
  // Must be done before the tabs are built, as each tab remembers its page by index. The sort is
  // not stable, so pages with equal order indices may come out in either order.
  std::ranges::sort(_screens, {}, [](const auto& screen) { return screen->GetOrderIndex(); });
  if (closeButton) closeButton->onClick.Add(this, [this] { Close(); });
  // Stays hidden until the first Close, so the shortcut appears to those who have already had the
  // panel open.
  if (accessButton) accessButton->SetActive(false);
  // Authorization arrives with the remote configuration. Until that has finished loading,
  // isAuthorized keeps its default of false.
  MarletPennon::SubscribeOnInitFinishedEvent(this, [](const MarletPennonInitCallbackResult&) {
    State().isAuthorized = MarletPennon::GetItemOrDefault<MarletDebuggerConfig>().isAuthorized;
  });
  Console::Register(this, "OpenMQDebugger", "Opens the kit's debugger, for those who may",
                    [] { Debugger::TryOpen(); });
  gameObject().SetActive(false);
}

void DebuggerCanvas::Open() {
  gameObject().SetActive(true);
  if (accessButton) accessButton->SetActive(false);
  // The tabs are made on the first opening and kept, so later openings do not add a second set.
  if (!_built && tabs && tabTemplate) {
    _built = true;
    for (size_t i = 0; i < _screens.size(); ++i) {
      const Ref<GameObject> tab = Instantiate(tabTemplate, tabs->transform());
      const Ref<DebugWidget> widget = tab->GetComponent<DebugWidget>();
      if (widget->label) widget->label->text(_screens[i]->GetTitle());
      if (widget->button) {
        widget->button->gameObject().name(fmt::format("DebugTab{}", i));
        widget->button->onClick.Add(this, [this, i] { ShowScreen(i); });
      }
    }
  }
  ShowScreen(_shown);
}

void DebuggerCanvas::Close() {
  gameObject().SetActive(false);
  if (accessButton) accessButton->SetActive(true);
}

void DebuggerCanvas::ShowScreen(size_t index) {
  if (index >= _screens.size()) return;
  // A page is rebuilt when none exists yet, when another is chosen, or when the page asks for it.
  // Otherwise, reopening the panel on the same page keeps its widgets, with foldouts as they were
  // left.
  const bool rebuild = !_current || index != _shown || _screens[index]->ReSetupScreenOnShown();
  _shown = index;
  if (!rebuild || !content) return;
  content->transform().DestroyChildren();
  CustomDebugger& page = *_screens[index];
  _current = std::make_unique<debugger::Screen>(page.GetTitle(), page.GetOrderIndex(), content, templates);
  page.SetupScreen(*_current);
  if (title) title->text(page.GetTitle());
}

void DebuggerCanvas::Update() {
  // Runs on every Update, so the functions given to live rows should stay cheap and free of side
  // effects.
  if (_current) _current->RefreshAll();
}

void DebuggerRefusalPopup::Awake() {
  State().popup = this;
  if (closeButton) closeButton->onClick.Add(this, [this] { gameObject().SetActive(false); });
  gameObject().SetActive(false);
}

void DebuggerRefusalPopup::Show(const std::string& text) {
  if (message) message->text(text);
  gameObject().SetActive(true);
}

void Debugger::TryOpen() {
  const auto settings = MarletSettings::Get();
  const bool authorized = State().isAuthorized;
  const bool isTestApplication = !settings->DebuggerTestApplicationId.empty() &&
                                 settings->DebuggerTestApplicationId == MarletConfig::ApplicationId();
  const bool isSandbox = false;  // a store's test installation; this build is never one
  // One of these conditions is enough. A project with UseRemoteConfig off opens the panel to
  // everyone; with it on, a release build needs the remote authorization or the matching test
  // application id.
  if (isTestApplication || !settings->UseRemoteConfig || IsDebugBuild() || authorized || isSandbox) {
    if (State().canvas) State().canvas->Open();
    return;
  }
  OnStatus(QueryStoreUpdateStatus());
}

void Debugger::OnStatus(AppUpdateStatus status) {
  DebuggerState& state = State();
  state.status = status;
  if (status == AppUpdateStatus::TEST_MODE) {
    if (state.canvas) state.canvas->Open();
    return;
  }
  // Being offline is tested first, so a player without a connection is not told that the game is
  // missing from the store. Online, UNKNOWN gives kNotInStore and the remaining statuses give
  // kVersionTooLow.
  const char* message = !Device::info().isOnline             ? kNoInternet
                        : status == AppUpdateStatus::UNKNOWN ? kNotInStore
                                                             : kVersionTooLow;
  if (state.popup) state.popup->Show(message);
}

AppUpdateStatus Debugger::status() { return State().status; }

void BubbleButton::GroupVisibility(bool show) {
  if (!canvasGroup) return;
  canvasGroup->interactable = show;
  canvasGroup->alpha = show ? 1 : 0;
}

void BubbleButton::Resize() {
  const Vec3 scale = transform().localScale();
  // Shrinks by a fixed step per call, whatever the frame time, then snaps to 1. From 1.5 it goes
  // 1.3, 1.1, 0.9 and then 1.
  transform().localScale(scale.x > 1 ? scale - Vec3(0.2f, 0.2f, 0) : Vec3(1));
}

void BubbleButton::KeepInsideScreen() {
  ui::RectTransform& rect = ui::RectOf(gameObject());
  const Ref<Transform> parentTransform = transform().parent();
  if (!parentTransform) return;
  const ui::Rect bounds = ui::RectOf(parentTransform->gameObject()).rect();
  const Vec2 half = rect.size() / 2.f;
  Vec3 at = transform().localPosition();
  // The button's centre must stay half its size away from the parent's edges, with one unit of
  // tolerance before it counts as outside. For a parent from 0 to 100 and a width of 20, the
  // limits are 10 and 90: a centre at 9.5 is left alone, while one at 8 is moved to 10.
  _isXRestrict = at.x < bounds.min.x + half.x - 1 || at.x > bounds.max.x - half.x + 1;
  _isYRestrict = at.y < bounds.min.y + half.y - 1 || at.y > bounds.max.y - half.y + 1;
  if (_isXRestrict) at.x = Clamp(at.x, bounds.min.x + half.x, bounds.max.x - half.x);
  if (_isYRestrict) at.y = Clamp(at.y, bounds.min.y + half.y, bounds.max.y - half.y);
  transform().localPosition(at);
}

void BubbleButton::EndOfDragBehavior() { StartRoutine(EndDrag()); }

Routine BubbleButton::EndDrag() {
  // Unscaled time lets the animation finish even while the game's time scale is zero.
  for (float elapsed = 0; elapsed < DurationLerp; elapsed += Time::unscaledDeltaTime()) {
    Resize();
    co_await NextFrame();
  }
  // The loop stops on time and not on size, so the scale may still be off here.
  transform().localScale(Vec3(1));
  KeepInsideScreen();
  // Cleared last, so a click that arrives while the button settles does not open the debugger.
  _isDragged = false;
}

void BubbleButton::OnPointerClick(ui::PointerEvent&) {
  if (!_isDragged && _isUsable) Debugger::TryOpen();
}

void BubbleButton::OnBeginDrag(ui::PointerEvent&) {
  _isDragged = true;
  transform().localScale(Vec3(MAXSize, MAXSize, 1));
}

void BubbleButton::OnDrag(ui::PointerEvent& event) {
  // localPosition is relative to the parent, so the pointer is converted into the parent's space
  // and not the button's own.
  const Vec2 local = ui::RectOf(transform().parent()->gameObject()).ScreenToLocal(event.position);
  transform().localPosition(Vec3(local, 0));
  KeepInsideScreen();
}

void BubbleButton::OnEndDrag(ui::PointerEvent&) { EndOfDragBehavior(); }

void DebugIssueNumberBadge::Awake() {
  if (badge) badge->SetActive(false);
  MarletLog::logReceived().Add(this, [this](LogLevel level, const std::string&) {
    if (level < LogLevel::Warning) return;
    ++_counter;
    // The text and the badge are touched on the main thread, as a log message may come from
    // another one. The badge may be gone by the time this runs, hence the check on self.
    MainThreadExecutor::Execute([self = Ref<DebugIssueNumberBadge>(this)] {
      if (!self) return;
      if (self->text) self->text->text(fmt::format("{0}", self->_counter));
      if (self->badge) self->badge->SetActive(true);
    });
  });
}

void DebugRewardedVideoBadge::Update() {
  if (!image) return;
  const AdLoadingState state =
      MarletPennon::IsRewardedVideoAvailable() ? AdLoadingState::Loaded : AdsManager::RewardedVideo().State;
  // Indexed by the numeric value of AdLoadingState, so the colours must follow the enum's order
  // and a new state needs an entry here.
  static const Color kColours[] = {Rgb(0x8e99c2), Rgb(0x58c8ff), Rgb(0xffad1a),
                                   Rgb(0x43cb2c), Rgb(0xf53f57), Rgb(0x616b9c)};
  image->color = kColours[static_cast<int>(state)];
}

void DebugSpinner::Update() { transform().Rotate({0, 0, -speed * Time::deltaTime()}); }

void SafeAreaRectTransform::Start() {
  ui::RectTransform& rect = ui::RectOf(gameObject());
  const Vec2 size = Screen::size();
  const ScreenInsets insets = Screen::safeInsets();
  const float top = ignoreNotch ? 0 : insets.top;
  // Anchors are fractions of the parent, which therefore has to cover the whole screen. On a 1000
  // by 2000 screen with insets of 100 at the top and 50 at the bottom, they run from (0, 0.025) to
  // (1, 0.95). The zero offsets then put the edges exactly on the anchors. This is done once, in
  // Start, so later changes of screen size are not followed.
  rect.anchorMin({insets.left / size.x, insets.bottom / size.y});
  rect.anchorMax({1 - insets.right / size.x, 1 - top / size.y});
  rect.offsetMin(Vec2(0)).offsetMax(Vec2(0));
}

}  // namespace toepoke
