/*
 * Gathers the status, body and goalkeeper tasks into one catalogue, which OpponentTasks() hands
 * out by reference as a Module.
 */
#include "opponents/tasks/opponent_tasks.h"

#include "engine/core/engine.h"
#include "opponents/tasks/opponent_task.h"

namespace toepoke {
namespace {

struct OpponentCatalogue : bt::TaskCatalogue {
  OpponentCatalogue() {
    AddStatusTasks(*this);
    AddBodyTasks(*this);
    AddGoalkeeperTasks(*this);
  }
};

}  // namespace

const bt::TaskCatalogue& OpponentTasks() { return Module<OpponentCatalogue>(); }

}  // namespace toepoke
