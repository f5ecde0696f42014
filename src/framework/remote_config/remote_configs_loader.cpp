#include "framework/remote_config/remote_configs_loader.h"

#include "framework/remote_config/ads.h"
#include "framework/remote_config/competition.h"
#include "framework/remote_config/controls.h"
#include "framework/remote_config/levels.h"
#include "framework/remote_config/menus.h"
#include "framework/remote_config/modes.h"
#include "framework/remote_config/opponents.h"
#include "framework/remote_config/progression.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

template <typename... Configs>
void Fill() {
  ((Remote<Configs>() = MarletPennon::GetItemOrDefault<Configs>()), ...);
}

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
}

}  // namespace

void RemoteConfigsLoader::SubscribeOnInitFinishedEvent(Owner owner, std::function<void()> onInitFinished) {
  if (!onInitFinished) return;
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
  Module<MarletTune>().WarnAboutUnknownItems();
  _isInitialized = true;
  _onInitFinishedEvent.Invoke();
}

}  // namespace toepoke
