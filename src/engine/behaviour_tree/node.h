#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/behaviour_tree/variables.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/scene/game_object.h"

namespace toepoke::bt {

class BehaviourTree;
class Settings;

enum class Status { Success, Failure, Running };

/// A task of a behaviour tree. Like a component, it receives services through a method `Inject`.
class Node : public Object {
 public:
  /// Starts it unless it is running, updates it, and ends it unless it goes on running.
  Status Tick();
  /// Ends it if it is running.
  void Abort();
  /// Whether a condition that it last ran would now answer otherwise, as far as anybody watches it: `watched`
  /// says that the composite above does.
  virtual bool HasChangedItsMind(bool /*watched*/) { return false; }

 protected:
  BehaviourTree& tree() const { return *_tree; }
  GameObject& gameObject() const;
  Transform& transform() const { return gameObject().transform(); }

  /// Takes its fields from the tree's file.
  virtual void Read(Settings&) {}
  /// Once, before the tree first runs.
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual Status OnUpdate() { return Status::Success; }
  /// After every start, also when it is aborted.
  virtual void OnEnd() {}

 private:
  friend class BehaviourTree;
  BehaviourTree* _tree = nullptr;
  bool _running = false;
};

/// A question, which the composites above it can ask again to abort what followed from the answer.
class Condition : public Node {
 public:
  bool HasChangedItsMind(bool watched) final { return watched && Holds() != _held; }

 protected:
  virtual bool Holds() = 0;

 private:
  Status OnUpdate() final {
    _held = Holds();
    return _held ? Status::Success : Status::Failure;
  }

  bool _held = false;
};

/// One task's entry in a tree's file. A field left out keeps its value; one that nothing reads is an error.
class Settings {
 public:
  Settings(BehaviourTree& tree, Variables& variables, Json declared, Json entry)
      : _tree(tree), _variables(variables), _declared(std::move(declared)), _entry(std::move(entry)) {}

  /// For a field with a structure of its own.
  Json operator[](std::string_view key);

  template <class T>
  void Read(std::string_view key, T& field) {
    if (const Json value = (*this)[key]; !value.IsNull()) field = Parse<T>(value);
  }
  /// "$Name" shares the tree's variable of that name.
  template <class T>
  void Read(std::string_view key, Shared<T>& field) {
    const Json value = (*this)[key];
    if (value.IsNull()) return;
    const std::string name = VariableNamedBy(value);
    if (name.empty()) return field.value(Parse<T>(value));
    const bool isNew = !_variables.Has(name);
    try {
      field = _variables.Get<T>(name);
    } catch (const std::logic_error& error) {
      value.Fail(error.what());
    }
    if (isNew && _declared.Has(name)) field.value(Parse<T>(_declared[name]));
  }

  /// Builds the tasks listed under "children", or the one under "child".
  std::vector<Node*> Children();
  Node* Child();

  void RejectUnreadFields() const { _entry.AllowOnly(_read); }

  template <class T>
  static T Parse(const Json& value) {
    if constexpr (std::is_convertible_v<T, Ref<GameObject>> ||
                  std::is_same_v<T, std::vector<Ref<GameObject>>>) {
      value.Fail("objects can only come from a variable that code sets");
    } else {
      return FromJson<T>(value);
    }
  }

 private:
  /// Empty for a constant.
  std::string VariableNamedBy(const Json& value) const;

  BehaviourTree& _tree;
  Variables& _variables;
  Json _declared;
  Json _entry;
  std::vector<std::string_view> _read;
};

}  // namespace toepoke::bt
