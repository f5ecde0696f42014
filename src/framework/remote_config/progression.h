#pragma once

#include "framework/remote_config/remote.h"
#include "model/economy.h"

namespace toepoke {

/// Switches that belong to no larger feature.
struct GeneralConfig {
  bool isFinishRVMultiplierEnabled = false;
  bool isNewSkinsEnabled = true;
  FIELDS(isFinishRVMultiplierEnabled, isNewSkinsEnabled);
};

/// Pickups in levels and the offers that follow a level.
struct CollectibleConfig {
  bool persistentCollectibles = true;
  int numStagesForKey = 3;
  int presentValue = 350;
  int minStageForOffers = 1;
  std::vector<OfferType> offerQueue = {OfferType::Present, OfferType::Shop, OfferType::DefenderShop};
  bool additionalCoinsOnLevelsEnabled = false;
  bool newPickOfferSystem = false;
  FIELDS(persistentCollectibles, numStagesForKey, presentValue, minStageForOffers, offerQueue,
         additionalCoinsOnLevelsEnabled, newPickOfferSystem);
};

/// The bubble of coins that drifts across the screen.
struct RandomRewardBubbleConfig {
  bool isEnabled = true;
  int FirstTimeAppearLevel = 3;
  int AppearLevelInterval = 1;
  int Amount = 50;
  float movementSpeed = 65;
  bool scaleWithZoneAndIncomeMultiplier = false;
  bool hasTimer = false;
  float timerSeconds = 5;
  FIELDS(isEnabled, FirstTimeAppearLevel, AppearLevelInterval, Amount, movementSpeed,
         scaleWithZoneAndIncomeMultiplier, hasTimer, timerSeconds);
};

/// A ball skin lying in the level.
struct SkinPickupConfig {
  bool isEnabled = true;
  int skinPickupActivationLevel = 3;
  int rewardAmountIfAllSkinsUnlocked = 500;
  bool showSkinInsteadOfPresent = false;
  bool usePositionV2 = false;
  std::vector<int> activateOnZoneLevels = {1, 2, 3};
  FIELDS(isEnabled, skinPickupActivationLevel, rewardAmountIfAllSkinsUnlocked, showSkinInsteadOfPresent,
         usePositionV2, activateOnZoneLevels);
};

/// Skins offered for a rewarded video.
struct UnlockSkinsForRVConfig {
  bool isEnabled = true;
  FIELDS(isEnabled);
};

/// The cup that fills level by level and then pays out.
struct PiggyBankConfig {
  bool isEnabled = false;
  float ballCupRewardTreshold = 100;
  float ballCupIncreaseValue = 10;
  float sliderAnimationDuration = 2;
  float delayAfterCompletion = 1;
  FIELDS(isEnabled, ballCupRewardTreshold, ballCupIncreaseValue, sliderAnimationDuration,
         delayAfterCompletion);
};

/// Coins for completing a zone.
struct ZoneRewardConfig {
  bool isEnabled = false;
  int rewardAmount = 50;
  FIELDS(isEnabled, rewardAmount);
};

/// Missions to fulfil within a zone.
struct ZoneMissionsConfig {
  bool isEnabled = true;
  FIELDS(isEnabled);
};

/// Trophies for completed zones.
struct TrophyRoomConfig {
  bool isEnabled = true;
  std::string activateAfterZones = "0, 1, 3, 6, 9, 13, 17, 22, 29";
  FIELDS(isEnabled, activateAfterZones);
};

/// Achievements and the banner that announces them.
struct AchivementConfig {
  bool isEnabled = true;
  float notificationEndMoveValue = -140;
  float notificationStartMoveValue = 100;
  float animationDuration = 1;
  float animationCloseDelay = 2;
  FIELDS(isEnabled, notificationEndMoveValue, notificationStartMoveValue, animationDuration,
         animationCloseDelay);
};

/// The diorama that is built up segment by segment.
struct DioramaRemoteConfig {
  bool isEnabled = false;
  bool upgradeRequiresUserInput = false;
  FIELDS(isEnabled, upgradeRequiresUserInput);
};

/// Prices and effects of the ball and income upgrades.
struct MetaUpgradesConfig {
  bool isEnabled = false;
  int baseUpgradeCost = 100;
  float normalUpgradesCostMultiplier = 1.25f;
  float incomeUpgradeCostMultiplier = 1.5f;
  float zoneIncomeIncrementalIncrease = 0.25f;
  int baseRotatingWeaponCount = 1;
  float baseRotatingWeaponSize = 1;
  float baseRotatingWeaponRotationSpeed = 90;
  float incomeUpgradePerLevelIncomeIncrease = 0.1f;
  bool disableCoinsOnLevels = false;
  std::string ballMetaUpgradesConfigVariant = "BallMetaUpgradesConfigV1";
  int normalUpgradeAdditionalCost = 0;
  int startFromZone = 1;
  FIELDS(isEnabled, baseUpgradeCost, normalUpgradesCostMultiplier, incomeUpgradeCostMultiplier,
         zoneIncomeIncrementalIncrease, baseRotatingWeaponCount, baseRotatingWeaponSize,
         baseRotatingWeaponRotationSpeed, incomeUpgradePerLevelIncomeIncrease, disableCoinsOnLevels,
         ballMetaUpgradesConfigVariant, normalUpgradeAdditionalCost, startFromZone);
};

/// Tickets that stand in for a rewarded video.
struct SkipItsConfig {
  bool isEnabled = false;
  bool mainMenuLabelV2 = false;
  FIELDS(isEnabled, mainMenuLabelV2);
};

/// The one free skip ticket.
struct FreeSkipitConfig {
  bool isEnabled = false;
  int giveAfterSeconds = 240;
  FIELDS(isEnabled, giveAfterSeconds);
};

}  // namespace toepoke
