#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour_tree/node.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace toepoke::bt {

/// The kinds of task that a tree's file may name. A new catalogue holds the stock tasks.
class TaskCatalogue {
 public:
  using Factory = std::unique_ptr<Node> (*)(di::Container&);

  TaskCatalogue();

  template <class T>
  void Add(std::string name) {
    _factories[std::move(name)] = [](di::Container& container) -> std::unique_ptr<Node> {
      auto node = std::make_unique<T>();
      di::InjectInto(*node, container);
      return node;
    };
  }
  /// Null for an unknown name.
  Factory Find(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> _factories;
};

/// Runs a tree from a file (see docs/behaviour_trees.md) on its object, once a frame while it is enabled. The
/// file is read when it first runs. A tree that ends starts again on the next frame, as does one that is
/// enabled anew. A bad file or a task that throws is logged and disables it.
class BehaviourTree : public Component {
 public:
  /// `tasks` must outlive it. `group` is a free label, for code that switches between an object's trees.
  BehaviourTree(std::string assetPath, const TaskCatalogue& tasks, int group = 0);
  ~BehaviourTree() override;

  int group() const { return _group; }

  /// Holds over the file's default.
  template <class T>
  void SetVariable(const std::string& name, T value) {
    _variables.Get<T>(name).value(std::move(value));
  }

  /// Where tasks subscribe.
  Event<>& OnEvent(const std::string& name) { return _events[name]; }
  void SendEvent(const std::string& name) { OnEvent(name).Invoke(); }

 private:
  friend class Settings;

  void OnEnable() override;
  void OnDisable() override;
  void Tick();
  void Load();
  Node& Build(const Json& entry, const Json& declared);

  std::string _assetPath;
  const TaskCatalogue& _tasks;
  int _group;
  Variables _variables;
  std::map<std::string, Event<>> _events;
  std::vector<std::unique_ptr<Node>> _nodes;
  Node* _root = nullptr;
  int _includeDepth = 0;
  bool _ticking = false;
};

}  // namespace toepoke::bt
