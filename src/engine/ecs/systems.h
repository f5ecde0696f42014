#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ecs/context.h"

namespace toepoke::ecs {

/// A rule of the game. It overrides the hooks that it needs.
class System : public Object {
 public:
  virtual void Initialize() {}
  /// Once per step of the list that it is in.
  virtual void Execute() {}
  /// After every system of that list has executed.
  virtual void Cleanup() {}
  virtual void TearDown() {}

  /// An inactive reactive system forgets what it has collected and collects nothing more.
  virtual void ActivateReactiveSystems() {}
  virtual void DeactivateReactiveSystems() {}
};

/// Systems that run as one, in the order in which they were added.
class Feature : public System {
 public:
  template <class S, class... Args>
  S& Add(Args&&... args) {
    return static_cast<S&>(Adopt(std::unique_ptr<System>(new S(std::forward<Args>(args)...))));
  }
  System& Adopt(std::unique_ptr<System> system);

  void Initialize() override { RunAll(&System::Initialize); }
  void Execute() override { RunAll(&System::Execute); }
  void Cleanup() override { RunAll(&System::Cleanup); }
  void TearDown() override { RunAll(&System::TearDown); }
  void ActivateReactiveSystems() override { RunAll(&System::ActivateReactiveSystems); }
  void DeactivateReactiveSystems() override { RunAll(&System::DeactivateReactiveSystems); }

 private:
  void RunAll(void (System::*hook)());

  std::vector<std::unique_ptr<System>> _systems;
};

/// Gathers the entities that changed, each once and in first-seen order, and keeps them from being reused.
class Collector final : private GroupObserver {
 public:
  explicit Collector(ContextBase& context) : _context(&context) {}
  ~Collector();
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;

  void Watch(const Query& query, GroupEvent event);
  bool empty() const { return _gathered.empty(); }
  void isActive(bool value);

  /// Starts a new collection and returns the old one, which stays safe to use until `ReleaseTaken`.
  const std::vector<Entity*>& Take();
  void ReleaseTaken() { Release(_taken); }

 private:
  void OnGroupEvent(Entity& entity, GroupEvent event) override;
  void Release(std::vector<Entity*>& entities);

  Ref<ContextBase> _context;
  std::vector<GroupBase*> _groups;
  std::vector<Entity*> _gathered;
  std::vector<Entity*> _taken;
  bool _isActive = true;
};

/// Runs only in the steps in which its triggers have gathered an entity that passes its filter.
template <class E>
class ReactiveSystem : public System {
 public:
  /// Never empty, and in first-seen order.
  using Entities = std::vector<E*>;

  ReactiveSystem(Context<E>& context, const Trigger<E>& trigger) : ReactiveSystem(context, {trigger}) {}
  ReactiveSystem(Context<E>& context, std::initializer_list<Trigger<E>> triggers) : _collector(context) {
    for (const Trigger<E>& trigger : triggers) {
      _collector.Watch(trigger.query, trigger.event);
      _triggers.push_back(trigger);
    }
  }

  void Execute() final {
    if (_collector.empty()) return;
    struct Releaser {
      Collector& collector;
      ~Releaser() { collector.ReleaseTaken(); }
    } releaser{_collector};
    _passed.clear();
    for (Entity* entity : _collector.Take()) {
      if (Filter(static_cast<E&>(*entity))) _passed.push_back(static_cast<E*>(entity));
    }
    if (!_passed.empty()) Execute(_passed);
  }
  void ActivateReactiveSystems() final { _collector.isActive(true); }
  void DeactivateReactiveSystems() final { _collector.isActive(false); }

 protected:
  /// Asked when the system runs, by when the entity may have changed again or been destroyed. Unless it is
  /// overridden, an entity passes when what triggered still holds.
  virtual bool Filter(const E& entity) {
    for (const Trigger<E>& trigger : _triggers) {
      if (trigger.event == GroupEvent::AddedOrRemoved) return true;
      if (entity.Matches(trigger.query) == (trigger.event == GroupEvent::Added)) return true;
    }
    return false;
  }
  virtual void Execute(const Entities& entities) = 0;

 private:
  Collector _collector;
  std::vector<Trigger<E>> _triggers;
  Entities _passed;
};

/// Destroys every member of a group in the cleanup pass.
template <class E>
class CleanupGroupSystem : public System {
 public:
  explicit CleanupGroupSystem(Group<E>& group) : _group(group) {}

  void Cleanup() override {
    if (_group.empty()) return;
    for (E* entity : _group) entity->Destroy();
  }

 private:
  Group<E>& _group;
};

/// Destroys the entities whose owner is gone in the cleanup pass.
class DestroyOrphansSystem : public System {
 public:
  explicit DestroyOrphansSystem(ContextBase& context) : _context(context) {}

  void Cleanup() override { _context.DestroyOrphans(); }

 private:
  ContextBase& _context;
};

}  // namespace toepoke::ecs
