#include "engine/behaviour_tree/behaviour_tree.h"
#include "engine/behaviour_tree/stock_tasks.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace toepoke::bt {
namespace {

/// Which running task a composite's conditions abort when their answer changes: one of its own children, one
/// of the siblings that follow it, or either.
enum class AbortType { None, Self, LowerPriority, Both };

/// Runs its children in turn for as long as they answer `kGoOn`.
template <Status kGoOn>
class InTurn : public Node {
 public:
  bool HasChangedItsMind(bool) override {
    if (_abort != AbortType::LowerPriority && _abort != AbortType::Both) return false;
    for (size_t i = 0; i <= _current && i < _children.size(); ++i) {
      if (_children[i]->HasChangedItsMind(true)) return true;
    }
    return false;
  }

 private:
  void Read(Settings& settings) override {
    settings.Read("abort", _abort);
    _children = settings.Children();
  }

  void OnStart() override { _current = 0; }

  Status OnUpdate() override {
    const bool watchesItself = _abort == AbortType::Self || _abort == AbortType::Both;
    for (size_t i = 0; i < _current; ++i) {
      if (!_children[i]->HasChangedItsMind(watchesItself)) continue;
      _children[_current]->Abort();
      _current = i;
    }
    for (; _current < _children.size(); ++_current) {
      if (const Status status = _children[_current]->Tick(); status != kGoOn) return status;
    }
    return kGoOn;
  }

  void OnEnd() override {
    if (_current < _children.size()) _children[_current]->Abort();
  }

  AbortType _abort = AbortType::None;
  std::vector<Node*> _children;
  size_t _current = 0;
};

/// Runs its children side by side, and answers as the first of them to end.
class Race : public Node {
  void Read(Settings& settings) override { _children = settings.Children(); }

  Status OnUpdate() override {
    for (Node* child : _children) {
      if (const Status status = child->Tick(); status != Status::Running) return status;
    }
    return Status::Running;
  }

  void OnEnd() override {
    for (Node* child : _children) child->Abort();
  }

  std::vector<Node*> _children;
};

/// Answers otherwise for its child's success and failure. `Running` starts the child again a frame later.
template <Status kOnSuccess, Status kOnFailure>
class Decorator : public Node {
 public:
  bool HasChangedItsMind(bool watched) override {
    return kOnSuccess != kOnFailure && _child->HasChangedItsMind(watched);
  }

 private:
  void Read(Settings& settings) override { _child = settings.Child(); }

  Status OnUpdate() override {
    const Status status = _child->Tick();
    return status == Status::Success ? kOnSuccess : status == Status::Failure ? kOnFailure : status;
  }

  void OnEnd() override { _child->Abort(); }

  Node* _child = nullptr;
};

class Idle : public Node {
  Status OnUpdate() override { return Status::Running; }
};

class WaitTask : public Node {
  void Read(Settings& settings) override {
    settings.Read("seconds", _seconds);
    settings.Read("randomExtra", _randomExtra);
  }

  void OnStart() override {
    _until = Time::time() + _seconds.value();
    if (_randomExtra > 0) _until += Random::Range(0.f, _randomExtra);
  }

  Status OnUpdate() override { return Time::time() >= _until ? Status::Success : Status::Running; }

  Shared<float> _seconds;
  float _randomExtra = 0;
  float _until = 0;
};

}  // namespace

void AddFlowTasks(TaskCatalogue& tasks) {
  using enum Status;
  tasks.Add<InTurn<Success>>("Sequence");
  tasks.Add<InTurn<Failure>>("Selector");
  tasks.Add<Race>("Race");
  tasks.Add<Decorator<Failure, Success>>("Inverter");
  tasks.Add<Decorator<Success, Success>>("ReturnSuccess");
  tasks.Add<Decorator<Success, Running>>("UntilSuccess");
  tasks.Add<Decorator<Running, Success>>("UntilFailure");
  tasks.Add<Decorator<Running, Running>>("Repeater");
  tasks.Add<Idle>("Idle");
  tasks.Add<WaitTask>("Wait");
}

}  // namespace toepoke::bt
