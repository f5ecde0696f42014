/*
 * Gives behaviour trees a distance test, a walk and an animator trigger. Read fills a task's
 * fields from its settings, and the other overrides use them when the tree runs the task.
 * WithinDistance and Seek both keep a Place and ask it again at each test or update, so they
 * follow a moving object or a changed variable.
 */
#include <optional>

#include "engine/animation/animator.h"
#include "engine/behaviour_tree/behaviour_tree.h"
#include "engine/behaviour_tree/stock_tasks.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace toepoke::bt {
namespace {

/// A place given as an object under "target" or as a point under "position".
class Place {
 public:
  void Read(Settings& settings) {
    // Decided by the setting, not by the object: a target that is missing later gives no place
    // rather than falling back to the position.
    _isObject = !settings["target"].IsNull();
    settings.Read("target", _target);
    settings.Read("position", _position);
  }

  /// Nothing when the object is missing.
  std::optional<Vec3> Find() const {
    if (!_isObject) return _position.value();
    if (!_target.value()) return std::nullopt;
    return _target.value()->transform().position();
  }

 private:
  bool _isObject = false;
  Shared<Ref<GameObject>> _target;
  Shared<Vec3> _position{Vec3(0)};
};

class WithinDistance : public Condition {
  void Read(Settings& settings) override {
    _place.Read(settings);
    settings.Read("distance", _distance);
  }

  bool Holds() override {
    const std::optional<Vec3> place = _place.Find();
    // Measures height too, unlike Seek. No place, or one at exactly the distance, does not hold.
    return place && Distance(*place, transform().position()) < _distance.value();
  }

  Place _place;
  Shared<float> _distance;
};

/// Walks the object's agent to a place, which may move. Fails when there is no place or no way to walk.
class Seek : public Node {
  void Read(Settings& settings) override {
    _place.Read(settings);
    settings.Read("speed", _speed);
    settings.Read("angularSpeed", _angularSpeed);
    settings.Read("arriveDistance", _arriveDistance);
  }

  void OnAwake() override { _agent = gameObject().GetComponent<NavMeshAgent>(); }

  Status OnUpdate() override {
    const std::optional<Vec3> place = _place.Find();
    if (!place) return Status::Failure;
    // Height is left out, so a place 3 above and 0.1 aside is reached with the default 0.2. Tested
    // before the agent, so an object already there succeeds without one.
    if (Length(WithY(*place - transform().position(), 0)) <= _arriveDistance.value()) return Status::Success;
    if (!_agent || _speed.value() <= 0) return Status::Failure;
    _agent->speed = _speed.value();
    _agent->angularSpeed = _angularSpeed.value();
    _agent->isStopped = false;
    return _agent->SetDestination(*place) ? Status::Running : Status::Failure;
  }

  // Drops the path, or the agent could walk on after the task is over.
  void OnEnd() override {
    if (_agent) _agent->ResetPath();
  }

  Place _place;
  Shared<float> _speed{1};
  Shared<float> _angularSpeed;
  Shared<float> _arriveDistance{0.2f};
  Ref<NavMeshAgent> _agent;
};

class SetTrigger : public Node {
  void Read(Settings& settings) override { _name = settings["name"].As<std::string>(); }
  void OnStart() override { gameObject().GetComponent<Animator>()->SetTrigger(_name); }

  std::string _name;
};

}  // namespace

void AddSceneTasks(TaskCatalogue& tasks) {
  tasks.Add<WithinDistance>("WithinDistance");
  tasks.Add<Seek>("Seek");
  tasks.Add<SetTrigger>("SetTrigger");
}

}  // namespace toepoke::bt
