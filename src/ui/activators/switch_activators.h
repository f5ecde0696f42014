/*
 * Turns remote configuration values into conditions for showing an object. The templates take
 * pointers to config members as arguments, and RemoteValue reads the value behind them, so a
 * further flag needs only an alias. The two classes at the end compare in the same way but get
 * their settings from FeatureManager. Nothing here listens for events: the base class checks at
 * start, and later checks happen only when something else asks the controller.
 */
#pragma once

#include "framework/remote_config/ads.h"
#include "framework/remote_config/competition.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/levels.h"
#include "framework/remote_config/menus.h"
#include "framework/remote_config/modes.h"
#include "framework/remote_config/opponents.h"
#include "framework/remote_config/progression.h"
#include "ui/activators/go_activator.h"

// The activators that read only the remote configuration, which is fixed for the run.
namespace toepoke {

// The config type is deduced from the member pointer, so an alias names the member and nothing
// more. This overload takes plain bool fields.
template <class Config>
bool RemoteValue(bool Config::*field) {
  return Remote<Config>().*field;
}
// Chosen when the pointer names a const method without arguments, so an alias looks the same
// whether the config stores the answer or computes it.
template <class Config>
bool RemoteValue(bool (Config::*query)() const) {
  return (Remote<Config>().*query)();
}

/// Agrees when a remote flag equals `activate`.
template <auto kField>
class WhenRemoteFlagIs final : public GOActivator {
 public:
  // With activate off the condition agrees while the flag is off, so two objects with opposite
  // values take turns.
  bool ShouldEnable() const override { return RemoteValue(kField) == activate; }
};

/// Agrees when all these remote flags are set, whatever `activate` is.
template <auto... kFields>
class WhenRemoteFlagsAreSet final : public GOActivator {
 public:
  // Stops at the first flag that is not set; an empty list of flags would agree.
  bool ShouldEnable() const override { return (RemoteValue(kFields) && ...); }
};

using DisableAdBannerInMainMenuABTestActivator =
    WhenRemoteFlagIs<&DisableAdBannerInMainMenuConfig::isEnabled>;
using DisableCoinsOnLevelsABTestActivator = WhenRemoteFlagIs<&MetaUpgradesConfig::disableCoinsOnLevels>;
using DunmoreCrossPromoABTestActivator = WhenRemoteFlagIs<&DunmoreCrossPromoConfig::isEnabled>;
using GoalStreakABTestActivator = WhenRemoteFlagIs<&GoalStreakConfig::isEnabled>;
using GoogleImmersiveAdsHolderABTestActivator = WhenRemoteFlagIs<&GoogleImmersiveAdsConfig::showAdHolder>;
using LevelStarsABTestActivator = WhenRemoteFlagIs<&LevelStarsConfig::isEnabled>;
using MainMenuV3ABTestActivator = WhenRemoteFlagIs<&MainMenuV3Config::isEnabled>;
using MainMenuV3HideOldPlayButtonABTestActivator = WhenRemoteFlagIs<&MainMenuV3Config::hideOldPlayButton>;
using MainMenuV3NewTournamentButtonABTestActivator = WhenRemoteFlagIs<&MainMenuV3Config::newTournamentButton>;
using MainMenuV3TournamentButtonV3ABTestActivator = WhenRemoteFlagIs<&MainMenuV3Config::tournamentButtonV3>;
using ReviveABTestActivator = WhenRemoteFlagIs<&GameOverConfig::reviveInsteadOfSkip>;
using ShowGameplayVSPanelABActivator = WhenRemoteFlagIs<&FakePVPConfig::showGameplayPanel>;
using SkipitsABTestActivator = WhenRemoteFlagIs<&SkipItsConfig::isEnabled>;
using SkipitsMainMenuV2ABTestActivator = WhenRemoteFlagIs<&SkipItsConfig::mainMenuLabelV2>;
using TimedRVOnFailABTestActivator = WhenRemoteFlagIs<&GameOverConfig::timedRVOnFail>;
using TrophiesABTestActivator = WhenRemoteFlagIs<&TrophyRoomConfig::isEnabled>;

using DioramaABTestActivator = WhenRemoteFlagsAreSet<&DioramaRemoteConfig::isEnabled>;
using ShowLeagueExpOnEndscreenABTestActivator =
    WhenRemoteFlagsAreSet<&LeaguesConfig::isEnabled, &LeaguesConfig::showTotalExpOnEndScreen>;
using ShowStreakOnTopBarInGameplayABTestActivator =
    WhenRemoteFlagsAreSet<&KillingEnemiesJuiceConfig::showStreakOnTopBarInGameplay>;

class BonusLevelRVCoinsNotMultiplierABTestActivator final : public GOActivator {
 public:
  bool ShouldEnable() const override {
    // Converted first, so that the setting is compared as on or off whatever its own type.
    return static_cast<bool>(FeatureManager::Config().BonusLevelRVCoinsNotMultiplier) == activate;
  }
};

class GadsmeABTestActivator final : public GOActivator {
 public:
  // The setting answers through a method of its own, and activate inverts the answer as above.
  bool ShouldEnable() const override { return FeatureManager::Config().Gadsme.IsEnabled() == activate; }
};

}  // namespace toepoke
