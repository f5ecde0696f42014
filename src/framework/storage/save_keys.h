#pragma once

/// The storage keys of the player's progress. Saves hold these texts, so none may change. A key that ends in
/// a point or an underscore is a prefix.
namespace toepoke::SaveKeys {

inline constexpr char stage[] = "vq.stage";                    // the current zone
inline constexpr char level[] = "vq.level";                    // within the zone
inline constexpr char hapticFeedback[] = "vq.hapticFeedback";  // true when haptics are off
inline constexpr char resource[] = "vq.currency";              // + "." + resource type
inline constexpr char currentSkin[] = "vq.currentSkin";
inline constexpr char currentDefenderSkin[] = "vq.currentDefenderSkin";
inline constexpr char unlockedSkin[] = "vq.unlockedSkin.";                                 // + skin name
inline constexpr char unlockedDefenderSkin[] = "vq.unlockedDefenderSkin.";                 // + skin name
inline constexpr char skinUnlockTokens[] = "vq.skinTokens.";                               // + skin name
inline constexpr char defenderSkinUnlockTokens[] = "vq.defenderSkinTokens.";               // + skin name
inline constexpr char skinRVDelay[] = "vq.skin.rvDelay.";                                  // + skin type
inline constexpr char defenderSkinRVDelay[] = "vq.defenderSkin.rvDelay.";                  // + skin type
inline constexpr char skinPriceMultiplier[] = "vq.skin.priceMultiplier.";                  // + skin type
inline constexpr char defenderSkinPriceMultiplier[] = "vq.defenderSkin.priceMultiplier.";  // + skin type
inline constexpr char collectibleID[] = "vq.collectible.ID.";
inline constexpr char achivementCompleted[] = "vq.achivement.completed.";
inline constexpr char achivementTokens[] = "vq.achivement.tokens.";
inline constexpr char soundOption[] = "vq.soundEnabled";
inline constexpr char sessionCount[] = "vq.sessionCount";
inline constexpr char featureUnlocked[] = "vq.featureUnlocked_";
inline constexpr char leagueExperience[] = "vq.leagueExperience";
inline constexpr char lastClaimedLeagueRewardId[] = "vq.lastClaimedLeagueRewardId";
inline constexpr char lastSeenLeagueExpAmount[] = "vq.lastSeenLeagueExpAmount";
inline constexpr char dioramaProgression[] = "vq.diorama.progression";  // JSON
inline constexpr char winsInARow[] = "vq.winsInARow";
inline constexpr char freeSkipitGiven[] = "vq.freeSkipitGiven";
inline constexpr char lastTriggerTimeKey[] = "vq.ShowDunmoreCrossPromoEvent.LastTriggerTime";
inline constexpr char lastTriggerSessionKey[] = "vq.ShowDunmoreCrossPromoEvent.LastTriggerSession";
inline constexpr char ballUpgradeLevel[] = "vq.ballUpgradeLevel";
inline constexpr char incomeUpgradeLevel[] = "vq.incomeUpgradeLevel";
inline constexpr char firstMainMenuSkipped[] = "vq.firstMainMenuSkipped";
inline constexpr char freeFirstStrengthUsed[] = "vq.freeFirstStrengthUsed";

}  // namespace toepoke::SaveKeys
