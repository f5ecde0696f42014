#pragma once

// The tasks that every tree has; docs/behaviour_trees.md lists their fields.
namespace toepoke::bt {

class TaskCatalogue;

/// Composites, decorators and waits.
void AddFlowTasks(TaskCatalogue& tasks);
/// Distances, walking and animation.
void AddSceneTasks(TaskCatalogue& tasks);

}  // namespace toepoke::bt
