#pragma once

#include <string>

#include "engine/core/json.h"
#include "playtest/playtest.h"

namespace toepoke {

/// The undrawn game of one trial, not yet booted.
class TrialGame : public Playtest {
 public:
  /// `remote` becomes its `remote_config.json`. An empty folder is a temporary one.
  explicit TrialGame(const std::string& folder, const Json& remote = {}, uint64_t seed = 1);

  /// Replaces the designers' zones with short ones that hold every kind of opponent, pickup and prop.
  void UseCrowdedLevels();
  /// Lines as `playtest` reads them. Returns what `state` printed.
  std::string Play(const std::string& script);
  /// Meets that many levels with the monkey and the bot. What they do not win soon is won from the console,
  /// so it gets on even when a setting has made the game unplayable.
  void Tour(int levels);
};

/// Every remote class that the game asks for, with its defaults.
Json RemoteDefaults();
/// The same with every switch on.
Json AllSwitchesOn();
/// A copy of remote items with one field changed.
Json With(Json items, const std::string& item, const std::string& field, const Json& value);

}  // namespace toepoke
