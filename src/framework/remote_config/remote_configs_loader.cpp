/*
 * Copies the kit's remote items into the shared `Remote` objects and then tells the subscribers.
 * `Initialize()` only registers with the kit; the filling happens in its callback, which sets the
 * flag and raises the event last, so a subscriber finds the objects filled. Along the way each
 * class is entered in a list that developer tools use to edit the same objects.
 */
#include "framework/remote_config/remote_configs_loader.h"

#include "framework/remote_config/ads.h"
#include "framework/remote_config/competition.h"
#include "framework/remote_config/controls.h"
#include "framework/remote_config/levels.h"
#include "framework/remote_config/menus.h"
#include "framework/remote_config/modes.h"
#include "framework/remote_config/opponents.h"
#include "framework/remote_config/progression.h"
#include "services/ads/cross_promo.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

// A type of its own gives the list its own `Module` object.
struct Classes {
  std::vector<RemoteConfigClass> list;
};

template <typename Config>
void FillOne() {
  // Assigns into the existing object instead of replacing it, so references and the pointer kept
  // in the list stay valid.
  Remote<Config>() = MarletPennon::GetItemOrDefault<Config>();
  std::vector<RemoteConfigClass>& classes = Module<Classes>().list;
  std::string name = TypeName(typeid(Config));
  // Filling a class again refreshes its values but adds no second entry.
  if (std::ranges::none_of(classes, [&](const RemoteConfigClass& known) { return known.name == name; })) {
    // The lambda captures nothing and looks the object up on each call, so the fields are those of
    // the shared object, not of a copy.
    classes.push_back({std::move(name), &Remote<Config>(), [] { return FieldsOf(Remote<Config>()); }});
  }
}

template <typename... Configs>
void Fill() {
  (FillOne<Configs>(), ...);
}

// A new config class has to be added to one of these calls, or this loader neither fills nor lists
// it. The order here is the order of `RemoteConfigClasses()`.
void FillAll() {
  Fill<SwipeConfig, AirInputConfig, TutorialConfig, NoInputMovementHintConfig>();
  Fill<OverrideLevelsDatabaseConfig, LevelBoundsConfig, FailureOnGroundConfig, GoalConfig, HoleConfig,
       ObstaclesConfig, LevelTimerConfig, LevelStarsConfig, ScoreConfig, CameraConfig, GoalSequenceConfig,
       GoalStreakConfig>();
  Fill<PenaltyConfig, FreekickConfig, ReinforcedBallConfig, RotatingWeaponConfig, MagnetConfig>();
  Fill<FieldDefenderConfig, GoalieConfig, InterceptionConfig, BossDefenderConfig, EnemyCosmeticConfig,
       FakePVPConfig, KillingEnemiesJuiceConfig, CoinsForKillingEnemiesConfig>();
  Fill<GeneralConfig, CollectibleConfig, RandomRewardBubbleConfig, SkinPickupConfig, UnlockSkinsForRVConfig,
       PiggyBankConfig, ZoneRewardConfig, ZoneMissionsConfig, TrophyRoomConfig, AchivementConfig,
       DioramaRemoteConfig, MetaUpgradesConfig, SkipItsConfig, FreeSkipitConfig>();
  Fill<DailyTournamentConfig, GlobalLeaderboardConfig, LeaguesConfig>();
  Fill<MainMenuV2Config, MainMenuV3Config, SkipFirstMainMenuConfig, UnlockableFeaturesProgressConfig,
       GameOverConfig, BonusLevelGameOverConfig, InactivityScreenConfig>();
  Fill<FSPlacementsConfig, RVButtonsConfig, SkipRVCooldown, AdIconConfig, DisableAdBannerInMainMenuConfig,
       NativeSquareConfig, GadsmeConfig, GoogleImmersiveAdsConfig, DunmoreCrossPromoConfig>();
  // Items of the kit that are read later, once their scenes load.
  Fill<PlaneModeConfig, GoogleChromePromotionConfig>();
}

}  // namespace

const std::vector<RemoteConfigClass>& RemoteConfigClasses() { return Module<Classes>().list; }

void RemoteConfigsLoader::SubscribeOnInitFinishedEvent(Owner owner, std::function<void()> onInitFinished) {
  if (!onInitFinished) return;
  // The event has already been raised by now, so a late subscriber is called directly, before this
  // method returns, and is not stored.
  if (_isInitialized) {
    onInitFinished();
  } else {
    _onInitFinishedEvent.Add(owner, std::move(onInitFinished));
  }
}

void RemoteConfigsLoader::Initialize() {
  MarletPennon::SubscribeOnInitFinishedEvent(this, [this](const auto&) { OnMarletPennonInitFinished(); });
}

void RemoteConfigsLoader::OnMarletPennonInitFinished() {
  FillAll();
  // Comes after `FillAll()`, when each class named there has already asked the kit for its item.
  Module<MarletTune>().WarnAboutUnknownItems();
  // Set before the event is raised, so that a callback which subscribes another one has it called
  // at once.
  _isInitialized = true;
  _onInitFinishedEvent.Invoke();
}

}  // namespace toepoke
