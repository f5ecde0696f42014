/*
 * Gathers the text keys of the key-value store as constants, so that code which writes an entry
 * and code which reads it name the same one. The quoted text identifies the stored entry, while
 * the C++ name matters only to the source. Renaming a constant therefore leaves saves alone, but
 * changing its text makes a reader miss whatever was saved under the old one. The arrays are
 * static constexpr members, hence implicitly inline, and many files can include them without a
 * separate definition.
 */
#pragma once

#include "engine/scene/behaviour.h"

namespace toepoke {

/// The names under which the managers write straight to the key-value store. It sits in the scene as a
/// catalogue; the daily tournament reads its own keys from it.
class PlayerPrefKeys : public Behaviour {
 public:
  static constexpr char isDailyTournamentEnded[] = "Daily Tournament Ended";
  static constexpr char dailyTournamentLevel[] = "Daily Tournament Level";
  static constexpr char nextDailyTournamentTime[] = "Next Daily Tournament Time";
  // A separate entry from totalScore below: "Player Total Score" and "Total Score" are different
  // keys, and a value written under one is not found under the other.
  static constexpr char playerTotalScore[] = "Player Total Score";
  static constexpr char PlayerCountry[] = "Player Country";
  static constexpr char ballCupValue[] = "Ball Cup Value";
  static constexpr char zoneMissionCurrentAmount[] = "Zone Mission Current Amount";
  // The text has a word that the constant lacks, "Config", so search by the text as well when
  // tracing an entry in a save.
  static constexpr char zoneMissionIndex[] = "Zone Mission Config Index";
  static constexpr char IsZoneMissionRewardDelivered[] = "Is Singular Zone Mission Reward Delivered";
  static constexpr char IsLevelMissionRewardDelivered[] = "Is Singular Level Mission Reward Delivered";
  // The shortest mismatch of all: the constant says playerTag, the text is just "Ball".
  static constexpr char playerTag[] = "Ball";
  static constexpr char streetLevel[] = "Street Level";
  static constexpr char currentNormalLevel[] = "Current Normal Level";
  static constexpr char currentNormalZone[] = "Current Normal Zone";
  static constexpr char isStreetFootballActive[] = "Street Football Active";
  // This key and the next are in camel case without spaces, unlike their neighbours. Keep the
  // spelling, since it is part of the key.
  static constexpr char INSTANTIATED_SECTION_COUNT[] = "instantiatedSectionCount";
  static constexpr char CURRENT_LEVEL[] = "currentLevel";
  static constexpr char IS_SAGA_MAP_ACTIVATED_FIRST_TIME[] = "Is Saga Map Activated First Time";
  static constexpr char FIRST_SAGA_MAP_LEVEL[] = "First Saga Map Level";
  static constexpr char rewardMultiplicator[] = "Reward Multiplicator";
  static constexpr char penaltyHighScore[] = "Penalty High Score";
  static constexpr char tutorial[] = "Tutorial";
  static constexpr char supporters[] = "Supporters";
  static constexpr char currentSupporters[] = "Current Supporters";
  static constexpr char currentExpLevel[] = "Current Exp Level";
  static constexpr char skinConfigID[] = "Skin Config ID";
  static constexpr char isZoneCompleted[] = "Is Zone Completed";
  static constexpr char freekickRewardMultiplicator[] = "Freekick Reward Multiplicator";
  static constexpr char freekickHighScore[] = "Freekick High Score";
  static constexpr char freekickTutorial[] = "Freekick Tutorial";
  static constexpr char currentTicketCount[] = "Current Ticket Count";
  static constexpr char nextTicketTime[] = "Next Ticket Time";
  static constexpr char totalScore[] = "Total Score";
  static constexpr char taskIndex[] = "Task Index";
  static constexpr char goalCount[] = "Goal Count";
  static constexpr char perfectGoalCount[] = "Perfect Goal Count";
  static constexpr char zoneCount[] = "Zone Count";
  static constexpr char tackleCount[] = "Tackle Count";
  static constexpr char tournamentWinCount[] = "Tournament Win Count";
  static constexpr char firstLogin[] = "First Login";
  // Differs from IS_SAGA_MAP_ACTIVATED_FIRST_TIME by the words "Avatar With", which keeps the two
  // flags apart in the store.
  static constexpr char IS_AVATAR_WITH_SAGA_MAP_ACTIVATED_FIRST_TIME[] =
      "Is Avatar With Saga Map Activated First Time";
  static constexpr char isGenderSelected[] = "Is Gender Selected";
  static constexpr char gender[] = "Gender";
  static constexpr char ownedAvatarItems[] = "Owned Avatar Items";
  static constexpr char unlockedAvatarItems[] = "Unlocked Avatar Items";
  static constexpr char equippedHair[] = "Equipped Hair";
  static constexpr char equippedShirt[] = "Equipped Shirt";
  static constexpr char equippedShorts[] = "Equipped Shorts";
  static constexpr char EquippedShoes[] = "Equipped Shoes";
  /// The state of the round under way, written for whoever inspects a save.
  static constexpr char dailyTournamentState[] = "Daily Tournament State";
};

}  // namespace toepoke
