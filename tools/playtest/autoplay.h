#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "playtest/bot/thumb.h"

namespace toepoke {

namespace bot {
class Dribbler;
}

/// A player who sees the scene and acts only through the finger. It never skips a level. When it can get no
/// further it throws a `PlaytestError` that says where and why.
class Autoplay {
 public:
  explicit Autoplay(Playtest& game);
  /// One whose shots stray as a person's do.
  Autoplay(Playtest& game, bot::AimError error, int seed);
  ~Autoplay();

  /// Until the first level of a zone so many further on has been loaded.
  void PlayZones(int count);
  /// Presses through to the pitch and plays until the level is decided. True for a goal.
  bool PlayLevel();
  /// A frame of play or one tap, for callers with their own idea of when to stop.
  void Step();

 private:
  void PlayBall();
  void EndTry();
  void PressOn();
  [[noreturn]] void GiveUp(const std::string& why) const;

  Playtest& _game;
  RandomSource _random;
  bot::Thumb _thumb;
  /// Empty between tries.
  std::unique_ptr<bot::Dribbler> _dribbler;
  /// By scene: where each try since its last goal was lost.
  std::map<std::string, std::vector<Vec3>> _mishaps;
  std::string _scene;
  int _tries = 0;
  int _setPieces = 0;
  bool _hasScored = false;
  /// On the playtest's clock: when the try began, or when the last one ended.
  double _since = 0;
  double _nextGlance = 0;
  bool _isPitchCovered = true;
};

}  // namespace toepoke
