/*
 * Keeps the kit's shared state in engine modules and hands it out through static functions.
 * Callbacks from other threads travel through ActionQueue: Execute files them under the mutex and
 * Update runs them on the main thread. The queue takes the thread that constructs it for the main
 * one, so an executor has to wake before other threads call in.
 */
#include "services/kit/marlet_core.h"

#include <atomic>
#include <bit>
#include <mutex>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "services/kit/marlet_log.h"
#include "services/kit/privacy/privacy_manager.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kLog{MarletLog::Module::COMMON, "MarletPennonCore"};

struct KitModules {
  PrivacyManager privacy;
  CrashReportCore crashReport;
  Ref<Behaviour> behaviour;
};

struct ActionQueue {
  const std::thread::id mainThreadID = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<std::function<void()>> actions;
  // Lets Update skip the lock in frames with nothing queued. Both changes to it are made while the
  // mutex is held, so it stays in step with the list.
  std::atomic<bool> isEmpty = true;
};

struct GuidSource {
  RandomSource random{Engine::Current().settings().seed ^ std::bit_cast<uint64_t>(Time::unixSeconds())};
};

}  // namespace

void CrashReportCore::LogException(const std::exception& exception) const {
  if (!_isStarted) return;
  Json data = Json::Object();
  for (const auto& [key, value] : _customData) data.Set(key, value);
  Log::Info("crash report: {} {}", exception.what(), data.Dump());
}

void MarletPennonCore::Initialize(Behaviour& behaviour) { Module<KitModules>().behaviour = behaviour; }

Ref<Behaviour> MarletPennonCore::behaviour() { return Module<KitModules>().behaviour; }

Task<> MarletPennonCore::StartRoutine(Routine routine) {
  return behaviour()->StartRoutine(std::move(routine));
}

PrivacyCore& MarletPennonCore::GetPrivacy(bool logWarning) {
  if (logWarning && !behaviour()) kLog.Warning("The privacy module is used before the kit has started");
  return Module<KitModules>().privacy;
}

CrashReportCore& MarletPennonCore::GetCrashReport() { return Module<KitModules>().crashReport; }

void MainThreadExecutor::Execute(std::function<void()> action) {
  ActionQueue& queue = Module<ActionQueue>();
  // Runs ahead of anything still queued, and without the lock.
  if (std::this_thread::get_id() == queue.mainThreadID) return action();
  const std::lock_guard lock(queue.mutex);
  queue.actions.push_back(std::move(action));
  queue.isEmpty = false;
}

void MainThreadExecutor::Awake() {
  Module<ActionQueue>();  // a module has to be made on the main thread
}

void MainThreadExecutor::Update() {
  ActionQueue& queue = Module<ActionQueue>();
  if (queue.isEmpty) return;
  std::vector<std::function<void()>> actions;
  {
    const std::lock_guard lock(queue.mutex);
    // Swapped out so that the actions run unlocked: one of them may wait for a thread that is
    // calling Execute, and later arrivals go to the next Update.
    actions.swap(queue.actions);
    queue.isEmpty = true;
  }
  for (const auto& action : actions) Guarded(this, action);
}

std::string NewGuid() {
  std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    // The dashes, the 4 and the a are kept, as they mark a version 4 identifier.
    if (digit == 'x') digit = "0123456789abcdef"[Module<GuidSource>().random.Range(0, 16)];
  }
  return guid;
}

}  // namespace toepoke
