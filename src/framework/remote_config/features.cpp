/*
 * Ties each feature switch of the game to a live read of the remote configuration. One constant
 * table pairs a name, a member pointer and a predicate; the constructor walks it to set the
 * switches and `Switches()` walks it again to list them, so both agree on content and order. A
 * predicate reads its value when asked, not when the table is built, so a configuration made
 * before the remote values arrive follows them once they are filled in. Callers come in through
 * `FeatureManager::Config()`, which needs a manager that has woken.
 */
#include "framework/remote_config/features.h"

#include <stdexcept>

#include "framework/remote_config/ads.h"
#include "framework/remote_config/competition.h"
#include "framework/remote_config/controls.h"
#include "framework/remote_config/levels.h"
#include "framework/remote_config/menus.h"
#include "framework/remote_config/modes.h"
#include "framework/remote_config/opponents.h"
#include "framework/remote_config/progression.h"

namespace toepoke {
namespace {

using All = FeatureConfiguration;

// Deduces the class from the member pointer, so a table row names only the field. The field has to
// be declared in the config class itself: a bool inherited from a base struct would deduce the
// base, not the class whose object is filled.
template <typename Config>
bool RemoteValue(bool Config::*field) {
  return Remote<Config>().*field;
}

// Makes the field part of the type, which leaves a plain function without captures whose address
// fits the constant table.
template <auto field>
bool IsSet() {
  return RemoteValue(field);
}

// Either config alone is enough: false in `SwipeConfig` and true in `LeaguesConfig` gives true.
// `IsSet` reads a single field, hence a function of its own.
bool IsSwipeDisabledInMainMenu() {
  return Remote<SwipeConfig>().disabledInMainMenu || Remote<LeaguesConfig>().swipeDisabledInMainMenu;
}

struct Definition {
  std::string_view name;
  // A member pointer, not an address, so that the one table serves every `FeatureConfiguration`
  // object.
  Feature All::*field;
  bool (*isEnabled)();
};

// Keep the rows in the order of the fields, which `Switches()` promises. A `Feature` field without
// a row would keep an empty predicate: it would convert to false, throw from `IsEnabled()` and be
// absent from the list.
constexpr Definition kDefinitions[] = {
    {"RewardBubble", &All::RewardBubble, IsSet<&RandomRewardBubbleConfig::isEnabled>},
    {"NewSkins", &All::NewSkins, IsSet<&GeneralConfig::isNewSkinsEnabled>},
    {"FinishRVMultiplier", &All::FinishRVMultiplier, IsSet<&GeneralConfig::isFinishRVMultiplierEnabled>},
    {"SkinPickup", &All::SkinPickup, IsSet<&SkinPickupConfig::isEnabled>},
    {"Tournament", &All::Tournament, IsSet<&DailyTournamentConfig::isEnabled>},
    {"ZoneMissions", &All::ZoneMissions, IsSet<&ZoneMissionsConfig::isEnabled>},
    {"PiggyBank", &All::PiggyBank, IsSet<&PiggyBankConfig::isEnabled>},
    {"ZoneReward", &All::ZoneReward, IsSet<&ZoneRewardConfig::isEnabled>},
    {"ReinforcedBall", &All::ReinforcedBall, IsSet<&ReinforcedBallConfig::isEnabled>},
    {"TrophyRoom", &All::TrophyRoom, IsSet<&TrophyRoomConfig::isEnabled>},
    {"Obstacles", &All::Obstacles, IsSet<&ObstaclesConfig::isEnabled>},
    {"Penalty", &All::Penalty, IsSet<&PenaltyConfig::isEnabled>},
    {"EnemyCosmetic", &All::EnemyCosmetic, IsSet<&EnemyCosmeticConfig::isEnabled>},
    {"Freekick", &All::Freekick, IsSet<&FreekickConfig::isEnabled>},
    {"Achivement", &All::Achivement, IsSet<&AchivementConfig::isEnabled>},
    {"BossDefender", &All::BossDefender, IsSet<&BossDefenderConfig::isEnabled>},
    {"Tutorial", &All::Tutorial, IsSet<&TutorialConfig::isEnabled>},
    {"NoInputMovementHint", &All::NoInputMovementHint, IsSet<&NoInputMovementHintConfig::isEnabled>},
    {"UseDiorama", &All::UseDiorama, IsSet<&MainMenuV2Config::useDiorama>},
    {"UnlockSkinsForRV", &All::UnlockSkinsForRV, IsSet<&UnlockSkinsForRVConfig::isEnabled>},
    {"AdditionalCoinsOnLevels", &All::AdditionalCoinsOnLevels,
     IsSet<&CollectibleConfig::additionalCoinsOnLevelsEnabled>},
    {"Gadsme", &All::Gadsme, IsSet<&GadsmeConfig::isEnabled>},
    {"BonusLevelRVCoinsNotMultiplier", &All::BonusLevelRVCoinsNotMultiplier,
     IsSet<&GameOverConfig::bonusLevelRVCoinsNotMultiplier>},
    {"NewPickOfferSystem", &All::NewPickOfferSystem, IsSet<&CollectibleConfig::newPickOfferSystem>},
    {"FailureOnGround", &All::FailureOnGround, IsSet<&FailureOnGroundConfig::isEnabled>},
    {"DoubleRVInGlobalLeaderboard", &All::DoubleRVInGlobalLeaderboard,
     IsSet<&GlobalLeaderboardConfig::showDoubleRVButton>},
    {"FixedMainMenuSwipeDetection", &All::FixedMainMenuSwipeDetection, IsSet<&SwipeConfig::fixedInMainMenu>},
    {"DisabledSwipeInMainMenu", &All::DisabledSwipeInMainMenu, IsSwipeDisabledInMainMenu},
    {"Leagues", &All::Leagues, IsSet<&LeaguesConfig::isEnabled>},
    {"BiggerGoal", &All::BiggerGoal, IsSet<&GoalConfig::isEnabled>},
    {"SmallerHoles", &All::SmallerHoles, IsSet<&HoleConfig::isEnabled>},
    {"Diorama", &All::Diorama, IsSet<&DioramaRemoteConfig::isEnabled>},
    {"TournamentStepRV", &All::TournamentStepRV, IsSet<&DailyTournamentConfig::doubleStepRV>},
    {"TournamentFullRV", &All::TournamentFullRV, IsSet<&DailyTournamentConfig::doubleFullRV>},
    {"SkipIt", &All::SkipIt, IsSet<&SkipItsConfig::isEnabled>},
    {"AdIconConfig", &All::AdIconConfig, IsSet<&AdIconConfig::isEnabled>},
};

}  // namespace

Feature::operator bool() const noexcept {
  // The operator is noexcept, so an error that got past this point would end the program. An empty
  // predicate throws `std::bad_function_call` and so reads as off.
  try {
    return IsEnabled();
  } catch (...) {
    return false;
  }
}

FeatureConfiguration::FeatureConfiguration() {
  for (const Definition& definition : kDefinitions) this->*definition.field = Feature(definition.isEnabled);
}

std::vector<FeatureConfiguration::NamedFeature> FeatureConfiguration::Switches() {
  std::vector<NamedFeature> switches;
  for (const Definition& definition : kDefinitions) {
    // The pointer leads into this very object: replacing a predicate through it changes the live
    // switch, and it must not outlive the configuration.
    switches.push_back({definition.name, &(this->*definition.field)});
  }
  return switches;
}

FeatureConfiguration& FeatureManager::Config() {
  // This is thrown before any switch is converted to bool, so the catch in `Feature` does not turn
  // it into "off".
  if (!HasInstance()) throw std::logic_error("A feature switch was asked before any FeatureManager woke");
  return *Instance()->configuration;
}

}  // namespace toepoke
