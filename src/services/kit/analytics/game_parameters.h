/*
 * Carries what the game reports at the start and end of a round and for item transactions, as
 * plain values that the caller fills in. The structs check nothing themselves, so consistent
 * values are up to the caller. FIELDS names the members handled as a group; the JSON properties
 * stay outside that list.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/fields.h"

// What the game tells the kit's analytics. Properties are JSON objects; null stands for none.
namespace toepoke {

/// The back ends that a custom event may be limited to.
enum class AnalyticsProvider { MarletAnalytics, GameProgressAnalytics, AppAnalytics, Attribution };

struct GameStartedParameters {
  enum class Progression { Main, Side };
  enum class Mode { Standard, Event };

  std::string level;
  int ordinal = 0;
  int loop = 0;
  std::string levelDefinitionID;
  Progression progression = Progression::Main;
  int levelMoves = 0;
  int additionalMovesGranted = 0;
  // Unset means that the game gave no number, which differs from a stated 0.
  std::optional<float> numberOfObjectives;
  Mode gameMode = Mode::Standard;
  std::string seed;
  Json eventProperties;
  Json eventContextProperties;
  FIELDS(level, ordinal, loop, levelDefinitionID, progression, levelMoves, additionalMovesGranted,
         numberOfObjectives, gameMode, seed);
};

struct GameFinishedParameters {
  enum class EndReason { Other, Won, Lost, Quit };

  int gameDuration = 0;
  std::string level;
  /// Whether the level was completed.
  bool status = false;
  float score = 0;
  std::string levelDefinitionID = "level";
  // Nothing links this to status: a caller that sets status to true and leaves this alone reports
  // a completed level with the reason Other.
  EndReason gameEndReason = EndReason::Other;
  std::optional<int> nbStars;
  std::optional<int> movesUsed;
  std::optional<int> movesLeft;
  std::optional<int> objectivesLeft;
  std::optional<int> levelMoves;
  std::optional<int> additionalMovesGranted;
  std::optional<int> egpMoves;
  std::optional<int> nbInGameBoostersUsed;
  float softCurrencyUsed = 0;
  float hardCurrencyUsed = 0;
  int egpsUsed = 0;
  int egpsRvUsed = 0;
  // Starts as an empty object, whereas the properties of GameStartedParameters are left
  // default-constructed.
  Json eventProperties = Json::Object();
  Json eventContextProperties = Json::Object();
  FIELDS(gameDuration, level, status, score, levelDefinitionID, gameEndReason, nbStars, movesUsed, movesLeft,
         objectivesLeft, levelMoves, additionalMovesGranted, egpMoves, nbInGameBoostersUsed, softCurrencyUsed,
         hardCurrencyUsed, egpsUsed, egpsRvUsed);
};

struct ItemTransactionParameters {
  std::string item;
  /// Negative when spent.
  float amount = 0;
  std::string placement;
  FIELDS(item, amount, placement);
};

}  // namespace toepoke
