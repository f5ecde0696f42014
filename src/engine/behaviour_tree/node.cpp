/*
 * Runs a task through start, update and end, and reads its entry in the tree's file. The running
 * flag pairs each start with one end, whether the task finishes or is aborted.
 */
#include "engine/behaviour_tree/node.h"

#include "engine/behaviour_tree/behaviour_tree.h"

namespace toepoke::bt {

GameObject& Node::gameObject() const { return _tree->gameObject(); }

Status Node::Tick() {
  // Any task may switch the tree off or destroy its object, and nothing more may run after that.
  if (!_tree->isActiveAndEnabled()) return Status::Running;
  if (!_running) {
    _running = true;
    OnStart();
  }
  // OnStart may have switched the tree off. The task stays marked as running, so a later Abort
  // still ends it.
  if (!_tree->isActiveAndEnabled()) return Status::Running;
  const Status status = OnUpdate();
  if (status != Status::Running) Abort();
  return status;
}

void Node::Abort() {
  // The flag is cleared first, so an Abort from within OnEnd does nothing.
  if (std::exchange(_running, false)) OnEnd();
}

Json Settings::operator[](std::string_view key) {
  // Only a view is kept, so the key's text must outlive these settings.
  _read.push_back(key);
  return _entry[key];
}

std::vector<Node*> Settings::Children() {
  std::vector<Node*> children;
  for (const Json& entry : (*this)["children"].Items()) children.push_back(&_tree.Build(entry, _declared));
  if (children.empty()) _entry.Fail("needs children");
  return children;
}

Node* Settings::Child() { return &_tree.Build((*this)["child"], _declared); }

std::string Settings::VariableNamedBy(const Json& value) const {
  if (!value.IsString() || !value.As<std::string>().starts_with('$')) return {};
  std::string name = value.As<std::string>().substr(1);
  for (const auto& member : _declared.Members()) {
    if (member.first == name) return name;
  }
  value.Fail("the tree declares no variable " + name);
}

}  // namespace toepoke::bt
