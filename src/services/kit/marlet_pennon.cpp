/*
 * Starts the kit and forwards the game's calls to its analytics, ads and privacy modules. Start-up
 * is a chain: Awake prepares ad mediation and analytics, StartModules follows at once or when the
 * remote configuration calls back, and the privacy module then reports consent to OnConsentGiven,
 * which initialises analytics and ads and answers the subscribers. The StartUp module records how
 * far this has come and is shared by the static functions and the behaviour.
 */
#include "services/kit/marlet_pennon.h"

#include "engine/platform/console.h"
#include "services/kit/ads/ads_manager.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/analytics/analytics_session.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/audio_ads.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_log.h"
#include "services/kit/marlet_settings.h"
#include "services/kit/marlet_tune_manager.h"
#include "services/kit/privacy/privacy_manager.h"
#include "services/kit/privacy/privacy_utils.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kLog{MarletLog::Module::COMMON, "MarletPennon"};

// Kept in a module and not in the behaviour, so that the game can subscribe before the kit wakes
// and a second kit object can tell that a first one has started.
struct StartUp {
  bool startCalled = false;
  bool initFinished = false;
  Event<const MarletPennonInitCallbackResult&> initFinishedEvent;
  MarletPennonInitCallbackResult initCallbackResult;
};

template <class... Args>
std::function<void(Args...)> WhileAlive(Owner owner, std::function<void(Args...)> callback) {
  // An empty callback stays empty instead of becoming a wrapper that does nothing, so the receiver
  // can still test whether it was given one.
  if (!callback) return {};
  return [owner, callback = std::move(callback)](Args... args) {
    if (owner.alive()) Guarded(owner, [&] { callback(args...); });
  };
}

template <class T, class... Args>
std::function<void(Args...)> WhileAlive(T* owner, void (T::*method)(Args...)) {
  // The bound pointer is raw. The wrapper asks the owner whether it is alive before each call, so
  // the method is not run on a destroyed object.
  return WhileAlive(owner, std::function<void(Args...)>(std::bind_front(method, owner)));
}

void ReportLoadingTime(const std::string& step, LoadingTimer& timer) {
  timer.Stop();
  AnalyticsManager::Instance().OnLoadingTimeEvent.Invoke(step, timer.duration());
}

}  // namespace

void MarletPennon::SubscribeOnInitFinishedEvent(Owner owner, InitCallback onInitFinished) {
  if (!onInitFinished) return;
  StartUp& startUp = Module<StartUp>();
  // Once start-up is over the event has been raised and cleared, and would not reach a late
  // caller, who is answered from the stored result.
  if (startUp.initFinished) {
    onInitFinished(startUp.initCallbackResult);
  } else {
    startUp.initFinishedEvent.Add(owner, std::move(onInitFinished));
  }
}

void MarletPennon::UnSubscribeOnInitFinishedEvent(Owner owner) {
  Module<StartUp>().initFinishedEvent.Remove(owner);
}

void MarletPennon::OnGameStarted(const GameStartedParameters& parameters) {
  // An early call is reported but not refused: the level still goes to the crash report and the
  // event to analytics.
  if (!MarletPennonBehaviour::initFinished()) {
    kLog.Error(
        "OnGameStarted is called too early. Please subscribe to MarletPennon.SubscribeOnInitFinishedEvent "
        "and wait until the Marlet Pennon is initialized.");
  }
  MarletPennonCore::GetCrashReport().OnLevelStarted(parameters.level);
  AnalyticsManager::TrackGameStarted(parameters);
}

void MarletPennon::OnGameFinished(const GameFinishedParameters& parameters) {
  MarletPennonCore::GetCrashReport().OnLevelFinished(parameters.level);
  AnalyticsManager::TrackGameFinished(parameters);
  AdsManager::Instance().IncrementGamesPlayed();
}

void MarletPennon::OnGameFinished(bool levelComplete, float score, const Json& eventProperties,
                                  const Json& eventContextProperties) {
  // The explicit std::string() selects the overload that takes a level number, with the level left
  // empty.
  OnGameFinished(levelComplete, score, std::string(), eventProperties, eventContextProperties);
}

void MarletPennon::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                                  const Json& eventProperties, const Json& eventContextProperties) {
  GameFinishedParameters parameters;
  parameters.status = levelComplete;
  parameters.score = score;
  parameters.level = levelNumber;
  parameters.eventProperties = eventProperties;
  parameters.eventContextProperties = eventContextProperties;
  OnGameFinished(parameters);
}

void MarletPennon::OnGamePauseButtonClicked(bool pauseStatus) {
  AnalyticsManager::Instance().OnTrackEvent.Invoke("game_pause_button",
                                                   Json::Object().Set("paused", pauseStatus));
}

void MarletPennon::OnItemTransaction(const ItemTransactionParameters& parameters) {
  AnalyticsManager::Instance().OnTrackItemTransactionEvent.Invoke(parameters);
}

void MarletPennon::TrackCustomEvent(const std::string& eventName, const Json& eventProperties,
                                    const std::string& type,
                                    const std::vector<AnalyticsProvider>& analyticsProviders,
                                    const Json& eventContextProperties) {
  AnalyticsManager::TrackCustomEvent(eventName, eventProperties, type, analyticsProviders,
                                     eventContextProperties);
}

void MarletPennon::LogException(const std::exception& exception) {
  MarletPennonCore::GetCrashReport().LogException(exception);
}

bool MarletPennon::AnalyticsConsentGiven() { return MarletPennonCore::GetPrivacy().HasAnalyticsConsent(); }

void MarletPennon::ShowGDPRSettings(Owner owner, std::function<void()> onSettingsClosed) {
  MarletPennonCore::GetPrivacy(/*logWarning=*/true)
      .OpenPrivacySettings(WhileAlive(owner, std::move(onSettingsClosed)));
}

void MarletPennon::ShowBanner(Owner owner, std::function<void(float)> onBannerDisplayed) {
  AdsManager::Banner().Show(WhileAlive(owner, std::move(onBannerDisplayed)));
}

void MarletPennon::HideBanner() { AdsManager::Banner().Hide(); }

bool MarletPennon::IsBannerAvailable() { return AdsManager::Banner().IsAvailable(); }

void MarletPennon::SetInterstitialAdsDisplayConditions(
    int delayInSecondsBeforeFirstInterstitialAd, int delayInSecondsBetweenInterstitialAds,
    int maxGamesBetweenInterstitialAds, int delayInSecondsBetweenRewardedVideoAndInterstitial,
    int delayInSecondsBeforeSessionFirstInterstitial, float delayInSecondsBetweenAppOpenAdAndInterstitial,
    int cumulativeDelayInSecondsBeforeFirstInterstitialAd) {
  AdsManager::Instance().SetInterstitialAdsDisplayConditions(
      {delayInSecondsBeforeFirstInterstitialAd, delayInSecondsBeforeSessionFirstInterstitial,
       delayInSecondsBetweenInterstitialAds, maxGamesBetweenInterstitialAds,
       delayInSecondsBetweenRewardedVideoAndInterstitial, delayInSecondsBetweenAppOpenAdAndInterstitial,
       cumulativeDelayInSecondsBeforeFirstInterstitialAd});
}

void MarletPennon::ShowInterstitial(Owner owner, AdCallback onComplete, bool ignoreConditions,
                                    const std::string& interstitialType) {
  AdsManager::Interstitial().Show(WhileAlive(owner, std::move(onComplete)), ignoreConditions,
                                  interstitialType);
}

void MarletPennon::ShowRewardedVideo(Owner owner, AdCallback onComplete, const std::string& rewardedType) {
  AdsManager::RewardedVideo().Show(WhileAlive(owner, std::move(onComplete)), rewardedType);
}

bool MarletPennon::IsRewardedVideoAvailable(bool showLogs) {
  return AdsManager::RewardedVideo().IsAvailable(showLogs);
}

void MarletPennon::SubscribeOnRewardedVideoLoaded(Owner owner, AdCallback onRewardedVideoLoadComplete,
                                                  bool showLogs) {
  // The callback is copied and not moved, because the next line calls it with the present state.
  AdsManager::RewardedVideo().OnRewardedVideoAvailabilityChangeEvent.Add(owner, onRewardedVideoLoadComplete);
  onRewardedVideoLoadComplete(IsRewardedVideoAvailable(showLogs));
}

void MarletPennon::UnSubscribeOnRewardedVideoLoaded(Owner owner) {
  AdsManager::RewardedVideo().OnRewardedVideoAvailabilityChangeEvent.Remove(owner);
}

void MarletPennon::OnRewardedVideoButtonShown(const std::string& rewardedType) {
  AdsManager::RewardedVideo().OnButtonShown(rewardedType);
}

bool MarletPennonBehaviour::initFinished() { return Module<StartUp>().initFinished; }

void MarletPennonBehaviour::Awake() {
  // Checked before startCalled is set, so a misplaced object fails without using up the one start.
  if (transform().parent()) throw std::logic_error("The kit's object must be at the root of its scene");
  const auto settings = MarletSettings::Get();
  // The exchange returns the earlier value: false for the first kit object, true for a later one,
  // such as a copy that comes with a reloaded scene. The later one removes itself before it can
  // replace the first as the kit's behaviour.
  if (std::exchange(Module<StartUp>().startCalled, true)) {
    enabled(false);
    return Destroy(gameObject());
  }

  DontDestroyOnLoad(gameObject());
  MarletPennonCore::Initialize(*this);
  // Added before the ads, the remote configuration and the other modules are set going, since
  // other threads may use Execute only after an executor has woken.
  gameObject().GetOrAddComponent<MainThreadExecutor>();
  AdsManager::Instance().SelectMediation(*settings, gameObject());
  Console::Register(this, "KitDebugLog", "Switches the kit's debug lines on or off",
                    [](bool on) { MarletLog::SetLogLevel(on ? LogLevel::Debug : LogLevel::Warning); });

  MarletTuneManager& remoteConfig = Module<MarletTuneManager>();
  if (settings->UseRemoteConfig) remoteConfig.LoadStored(settings->RemoteConfigUrl);

  AnalyticsManager& analytics = AnalyticsManager::Instance();
  // OnConsentGiven stops this timer, so the "kit" step covers the remote configuration and the
  // privacy step as well as the work done here.
  analytics.LoadingTimes.kitStartUp.emplace();
  analytics.Start();
  AnalyticsSessionManager::Instance().Start();
  AnalyticsManager::TrackApplicationLaunch();
  ReportLoadingTime("engine", analytics.LoadingTimes.engineStartUp);

  // Without remote configuration the modules start within this call. Otherwise start-up rests
  // until Initialize calls back, and goes no further if this object has been destroyed by then.
  if (!settings->UseRemoteConfig) return StartModules();
  remoteConfig.Initialize(WhileAlive(this, &MarletPennonBehaviour::StartModules));
}

void MarletPennonBehaviour::OnApplicationPause(bool paused) {
  AnalyticsManager::Instance().LoadingTimes.Pause(paused);
  AdsManager::Instance().OnApplicationPause(paused);
  AudioAdsManager::Instance().OnApplicationPause(paused);
}

void MarletPennonBehaviour::OnApplicationFocus(bool focused) {
  AdsManager::Instance().OnApplicationFocus(focused);
}

void MarletPennonBehaviour::StartModules() {
  MarletPennonCore::GetCrashReport().Initialize();
  kLog.Debug("Initializing MarletPennon v{} on {}", MarletConfig::Version(), name());

  AnalyticsManager& analytics = AnalyticsManager::Instance();
  PrivacyCore& privacy = MarletPennonCore::GetPrivacy();
  // The reference may be captured because it names an object held by a module, not a local of this
  // function.
  analytics.OnGameFinishedEvent.Add(privacy, [&privacy] { privacy.OnGameFinished(); });
  analytics.LoadingTimes.privacy.emplace();

  PrivacyManagerParameters parameters = PrivacyManagerParameters::For(
      MarletSettings::Get(), GetComponentInChildren<IPrivacyUIManager>(Inactive::Include));
  parameters.vendorId = AnalyticsUserIdHelper::GetUserId;
  parameters.gamingId = AnalyticsUserIdHelper::GetGamingId;
  // Passed as a function so that the privacy module reads the flag when it asks, and not as it
  // stands during start-up.
  parameters.hasGameStarted = [&analytics] { return analytics.HasGameStarted; };
  parameters.onConsentGiven = WhileAlive(this, &MarletPennonBehaviour::OnConsentGiven);
  parameters.onConsentUpdated = WhileAlive(this, &MarletPennonBehaviour::OnConsentUpdated);
  parameters.onPrivacyScreenShown = [&analytics] { analytics.LoadingTimes.privacyScreen.emplace(); };
  parameters.onDataDeleted = AnalyticsUserIdHelper::Forget;
  // Comes last: OnConsentGiven dereferences the privacy timer, which has to exist however soon the
  // consent arrives.
  privacy.Initialize(std::move(parameters));
}

void MarletPennonBehaviour::OnConsentGiven(const PrivacyConsent& consent) {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  LoadingTimerManager& timers = analytics.LoadingTimes;
  // This timer is made by onPrivacyScreenShown, so a start in which no privacy screen appeared
  // reports no such step.
  if (timers.privacyScreen) ReportLoadingTime("privacy_screen", *timers.privacyScreen);
  timers.privacy->Stop();
  analytics.Initialize();
  AdsManager::Instance().Initialize(consent.adsConsent, consent.isCcpaApplicable);
  AudioAdsManager::Instance().Initialize(gameObject());
  // Reported before the subscribers are called, so that their own work is not counted as the kit's
  // loading time.
  ReportLoadingTime("kit", *timers.kitStartUp);

  StartUp& startUp = Module<StartUp>();
  // Stored in the module and not just passed on, as later subscribers are given the same result.
  // An empty country code is replaced by what GetLocale returns.
  startUp.initCallbackResult = {
      consent.adsConsent, consent.analyticsConsent, consent.isEmbargoCountry,
      consent.isAnalyticsEnforcementEnabled,
      consent.countryCode.empty() ? PrivacyUtils::GetLocale() : consent.countryCode};
  // Set before the event is raised: a subscriber that subscribes again from its callback is then
  // answered at once, instead of being added to a list that is about to be cleared.
  startUp.initFinished = true;
  startUp.initFinishedEvent.Invoke(startUp.initCallbackResult);
  // Each subscriber is promised a single call, so the list is dropped along with whatever its
  // callbacks hold.
  startUp.initFinishedEvent.Clear();
}

// Hands a changed consent to the running ads and analytics without initialising them again or
// calling the init subscribers.
void MarletPennonBehaviour::OnConsentUpdated(const PrivacyConsent& consent) {
  AdsManager::Instance().UpdateConsent(consent.adsConsent, consent.isCcpaApplicable);
  AnalyticsManager::Instance().OnConsentChangeEvent.Invoke(consent.adsConsent, consent.analyticsConsent);
}

}  // namespace toepoke
