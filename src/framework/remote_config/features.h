#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common/singletons.h"

namespace toepoke {

/// A switch for a whole feature of the game. It asks its predicate every time and remembers nothing.
class Feature {
 public:
  Feature() = default;
  explicit Feature(std::function<bool()> isEnabledFunc) : _isEnabledFunc(std::move(isEnabledFunc)) {}

  /// Passes on any error, also that of a switch that was never set.
  bool IsEnabled() const { return _isEnabledFunc(); }
  /// Takes any error for "off".
  explicit operator bool() const noexcept;

  /// For a developer's override: gives back the predicate that it replaces, so that it can be put back.
  std::function<bool()> ReplacePredicate(std::function<bool()> isEnabledFunc) {
    return std::exchange(_isEnabledFunc, std::move(isEnabledFunc));
  }

 private:
  std::function<bool()> _isEnabledFunc;
};

/// Every switch of the game. Each follows a remote value until a developer tool assigns it another predicate.
class FeatureConfiguration {
 public:
  struct NamedFeature {
    std::string_view name;
    Feature* feature;
  };

  FeatureConfiguration();

  /// In the order of the fields.
  std::vector<NamedFeature> Switches();

  /// Plays the levels database named below, whichever one the remote configuration names.
  bool overrideRemoteConfigLevels = false;
  std::string overrideLevelsDatabaseName;

  Feature RewardBubble;
  Feature NewSkins;
  Feature FinishRVMultiplier;
  Feature SkinPickup;
  Feature Tournament;
  Feature ZoneMissions;
  Feature PiggyBank;
  Feature ZoneReward;
  Feature ReinforcedBall;
  Feature TrophyRoom;
  Feature Obstacles;
  Feature Penalty;
  Feature EnemyCosmetic;
  Feature Freekick;
  Feature Achivement;
  Feature BossDefender;
  Feature Tutorial;
  Feature NoInputMovementHint;
  Feature UseDiorama;
  Feature UnlockSkinsForRV;
  Feature AdditionalCoinsOnLevels;
  Feature Gadsme;
  Feature BonusLevelRVCoinsNotMultiplier;
  Feature NewPickOfferSystem;
  Feature FailureOnGround;
  Feature DoubleRVInGlobalLeaderboard;
  Feature FixedMainMenuSwipeDetection;
  Feature DisabledSwipeInMainMenu;
  Feature Leagues;
  Feature BiggerGoal;
  Feature SmallerHoles;
  Feature Diorama;
  Feature TournamentStepRV;
  Feature TournamentFullRV;
  Feature SkipIt;
  Feature AdIconConfig;
};

/// Keeps the switches for the whole run: `if (FeatureManager::Config().Penalty) ...`.
class FeatureManager : public PersistentManager<FeatureManager> {
 public:
  /// Throws while no manager has woken.
  static FeatureConfiguration& Config();

  std::shared_ptr<FeatureConfiguration> configuration = std::make_shared<FeatureConfiguration>();
};

}  // namespace toepoke
