#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "gameplay/restorable.h"

namespace toepoke {

class GameObjectEntity;
namespace bt {
class BehaviourTree;
}

enum class AIType { FieldDefender, Goalie };

/// Fills the variables of the trees on its object from the level and the remote configuration, and stands for
/// the opponent on the bus.
class AIInjector : public Behaviour, public IRestorable {
 public:
  AIType aiType = AIType::FieldDefender;

  void Init();
  static constexpr auto kInjectionMethod = &AIInjector::Init;

  /// Clears the flags that a fall or a tackle left on his entity. `Stunned` is the trees' to clear.
  void RestorePosition() override;

 private:
  void Awake() override;

  Ref<GameObjectEntity> _goEntity;
};

/// Runs either the trees of `getUpGroup` or all the others.
class BehaviourSwitcher : public Component {
 public:
  int getUpGroup = 1;

 protected:
  void Switch(bool getUpAfterTackle) const;
};

class DefenderBehaviourSwitcher : public BehaviourSwitcher {
 public:
  void Init();
  static constexpr auto kInjectionMethod = &DefenderBehaviourSwitcher::Init;
};

class GoalieBehaviourSwitcher : public BehaviourSwitcher {
 public:
  void Init();
  static constexpr auto kInjectionMethod = &GoalieBehaviourSwitcher::Init;
};

/// Its children are a patrol path. It gives them to its trees as "Waypoints", and the first as "PathStart".
class Waypoints : public Component {
 public:
  std::vector<Ref<bt::BehaviourTree>> targets;

 private:
  void Awake() override;
};

}  // namespace toepoke
