/*
 * Builds a tree of tasks from JSON and ticks it in the behaviour phase. The first tick loads the
 * file: Build makes a node, whose Read calls Build again for its children. The tree owns the nodes
 * in one flat list, and they point to each other without owning.
 */
#include "engine/behaviour_tree/behaviour_tree.h"

#include "engine/behaviour_tree/stock_tasks.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "engine/scene/scene.h"

namespace toepoke::bt {
namespace {

constexpr int kMaxIncludeDepth = 16;

/// Parses each file once, however many opponents share it.
class TreeFiles {
 public:
  Json Read(const std::string& path) {
    if (!_files.contains(path)) _files.emplace(path, ReadJsonAsset(path));
    return _files.at(path);
  }

 private:
  std::map<std::string, Json> _files;
};

}  // namespace

TaskCatalogue::TaskCatalogue() {
  AddFlowTasks(*this);
  AddSceneTasks(*this);
}

TaskCatalogue::Factory TaskCatalogue::Find(std::string_view name) const {
  const auto found = _factories.find(name);
  return found == _factories.end() ? nullptr : found->second;
}

BehaviourTree::BehaviourTree(std::string assetPath, const TaskCatalogue& tasks, int group)
    : _assetPath(std::move(assetPath)), _tasks(tasks), _group(group) {}

BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::OnEnable() { OnPhase(Phase::Behaviour).Add(this, &BehaviourTree::Tick); }

void BehaviourTree::OnDisable() {
  OnPhase(Phase::Behaviour).Remove(this);
  // During a tick the tasks are still on the call stack, so Tick does the abort once they have
  // returned.
  if (_root && !_ticking) _root->Abort();
}

void BehaviourTree::Tick() {
  if (Time::deltaTime() <= 0) return;
  _ticking = true;
  const bool sound = Guarded(this, [this] {
    if (!_root) Load();
    _root->Tick();
  });
  // Cleared before the tree is disabled below, so that OnDisable may abort the tasks.
  _ticking = false;
  if (!sound) enabled(false);
  // One of its own tasks may have switched it off.
  if (_root && alive() && !isActiveAndEnabled()) _root->Abort();
}

void BehaviourTree::Load() {
  const Json file = Module<TreeFiles>().Read(_assetPath);
  file.AllowOnly({"variables", "root"});
  _nodes.clear();
  _includeDepth = 0;
  Node& root = Build(file["root"], file["variables"]);
  for (const auto& node : _nodes) node->OnAwake();
  // Set last: if loading throws, the root stays null and the next tick that runs loads afresh.
  _root = &root;
}

Node& BehaviourTree::Build(const Json& entry, const Json& declared) {
  if (entry.Has("include")) {
    entry.AllowOnly({"include"});
    // Counts nesting, not the total: includes side by side each give their level back. A throw
    // skips that, hence the reset in Load.
    if (++_includeDepth > kMaxIncludeDepth) entry.Fail("includes itself");
    const Json file = Module<TreeFiles>().Read(entry.Get<std::string>("include"));
    file.AllowOnly({"variables", "root"});
    Node& root = Build(file["root"], file["variables"]);
    --_includeDepth;
    return root;
  }

  Settings settings(*this, _variables, declared, entry);
  const Json kind = settings["task"];
  const TaskCatalogue::Factory create = _tasks.Find(kind.As<std::string>());
  if (!create) kind.Fail("no such task");
  // The reference outlasts growth of the list during Read, since the list holds pointers.
  Node& node = *_nodes.emplace_back(create(gameObject().scene().container()));
  node._tree = this;
  node.Read(settings);
  // Must follow Read, which records the keys it asks for.
  settings.RejectUnreadFields();
  return node;
}

}  // namespace toepoke::bt
