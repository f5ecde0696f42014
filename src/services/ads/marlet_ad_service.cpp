/*
 * Serves the game's banners, interstitials and rewarded videos through `MarletPennon`. On
 * injection it sets the interstitial limits, shows the banner and starts listening to the game
 * state, which from then on decides whether the banner is up. A rewarded request may be paid with
 * a skip item instead of a video, and its callback is told whether the reward is earned.
 */
#include "services/ads/marlet_ad_service.h"

#include "engine/di/container.h"
#include "framework/remote_config/ads.h"
#include "framework/remote_config/progression.h"
#include "model/context_systems.h"
#include "progression/resources/resource_service.h"
#include "services/ads/cross_promo.h"
#include "services/analytics/analytics_manager.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

/// Takes no action: the game-over buttons ask for their interstitials themselves.
class ShowGameOverInterstitialSystem : public MetaReactiveSystem {
 public:
  explicit ShowGameOverInterstitialSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::GameState) {}

 private:
  bool Filter(const MetaEntity& entity) override {
    // Checked first, since the state is read just below.
    if (!entity.hasGameState()) return false;
    const GameState state = entity.gameState().current;
    return state == GameState::GameOver || state == GameState::PenaltyGameOver ||
           state == GameState::FreekickGameOver;
  }
  void Execute(const Entities&) override {}
};

}  // namespace

void MarletAdService::Inject(AdFrequencyConfig& adFrequencyConfig, IAnalyticsManager& analyticsManager,
                             ResourceService& resourceService, Contexts& contexts) {
  _analyticsManager = &analyticsManager;
  _resourceService = &resourceService;
  contexts.meta.CreateEntity(*this)->AddAnyGameStateListener(*this);

  const auto [beforeFirst, between, games] = adFrequencyConfig;
  // All three must be positive to be passed on; a single zero leaves the kit's conditions
  // untouched.
  if (beforeFirst > 0 && between > 0 && games > 0) {
    MarletPennon::SetInterstitialAdsDisplayConditions(beforeFirst, between, games);
  }
  ShowBanner();
}

void MarletAdService::ShowInterstitial(const std::string& context, bool ignoreConditions) {
  MarletPennon::ShowInterstitial({}, {}, ignoreConditions, context);
}

bool MarletAdService::IsRewardedAvailable() const { return MarletPennon::IsRewardedVideoAvailable(); }

// With a skip item, the callback gets true before this returns, no video is shown and no video
// event is sent. Otherwise it comes when the video ends.
void MarletAdService::ShowRewardedOrUseSkipit(Owner owner, const std::string& placement,
                                              std::function<void(bool)> callback) {
  if (Remote<SkipItsConfig>().isEnabled && _resourceService->HasAnyAmount(ResourceType::SkipIt)) {
    _resourceService->Substract({ResourceType::SkipIt, 1});
    return callback(true);
  }

  _analyticsManager->SendRVStartedEvent(placement);
  const auto onComplete = [this, owner, placement, callback = std::move(callback)](bool completed) {
    // The owner may be gone by the time the video ends. The callback is then skipped, but the
    // analytics event is still sent.
    if (owner.alive()) Guarded(owner, [&] { callback(completed); });
    WatchRewaredAnalytics(completed, placement);
  };
  MarletPennon::ShowRewardedVideo(this, onComplete, placement);
}

void MarletAdService::WatchRewaredAnalytics(bool completed, const std::string& placement) {
  if (completed) {
    _analyticsManager->SendRVWatchedEvent(placement);
  } else {
    _analyticsManager->SendRVSkippedEvent(placement);
  }
}

void MarletAdService::ShowBanner() { MarletPennon::ShowBanner(); }

void MarletAdService::HideBanner() { MarletPennon::HideBanner(); }

// The switch is read at each change of state. Any state but the main menu brings the banner back.
void MarletAdService::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  if (current == GameState::MainMenu && Remote<DisableAdBannerInMainMenuConfig>().isEnabled) {
    HideBanner();
  } else {
    ShowBanner();
  }
}

void AdsSettingsInstaller::InstallBindings(di::Container& container) const {
  // Both services work by listening from their `Inject`, so they are built at once rather than
  // when first asked for.
  container.Bind<MarletAdService>().NonLazy();
  container.Bind<MarletCrossPromoAdService>().NonLazy();
}

AdsSystem::AdsSystem(Contexts& contexts) { Add<ShowGameOverInterstitialSystem>(contexts); }

}  // namespace toepoke
