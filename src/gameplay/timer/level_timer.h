#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/boot/injectable_feature.h"
#include "model/contexts.h"

namespace toepoke {

namespace ui {
class Text;
}

class LevelTimeLimit;

/// The time limit of the level in play: the level's own while it has one, else the remote one while that is
/// on.
class LevelClock {
 public:
  bool IsOn() const;
  /// In seconds; the remote one while the clock is off.
  float timeLimit() const;

  /// When a level with a limit of its own comes or goes.
  Event<> changed;

 private:
  friend class LevelTimeLimit;
  /// A level that has begun before its limit came gets the whole of it.
  void Change(Ref<LevelTimeLimit> level, MetaContext& meta);

  Ref<LevelTimeLimit> _level;
};

/// A level's own time limit, which times that level whatever the remote one says. No time, or less, means
/// that the level keeps the remote one.
class LevelTimeLimit : public Behaviour {
 public:
  float seconds = 30;

  void Inject(LevelClock& clock, Contexts& contexts) {
    _clock = &clock;
    _contexts = &contexts;
  }

 private:
  void OnEnable() override;
  void OnDisable() override;

  LevelClock* _clock = nullptr;  // services outlive every scene
  Contexts* _contexts = nullptr;
};

/// Counts the level's time down during play, and ends the level when it runs out.
class LevelTimerSystem : public InjectableFeature {
 public:
  explicit LevelTimerSystem(Contexts& contexts);
};

/// Shows the time left in the label of its object, and beats red through the last ten seconds.
class LevelTimerView : public Behaviour {
 public:
  /// 75 gives "01:15".
  static std::string FormatMinutesAndSeconds(float timeLeft);

  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  void Awake() override;
  void Update() override;

  Contexts* _contexts = nullptr;
  Ref<ui::Text> _label;
  Tween _punchAnimation;
  bool _isInDangerZone = false;
  float _lastUpdatedSecondsLeft = 0;
};

/// Writes the offer of more time into the label of its object.
class LevelTimerGameoverQuestionText : public Behaviour {
  void Awake() override;
};

}  // namespace toepoke
