#include "engine/core/task.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace toepoke {
namespace detail {
namespace {

/// Lets a wait of a whole number of frames end on that frame, whatever the rounding.
constexpr double kDeadlineSlack = 1e-5;

bool CountsPasses(WaitKind kind) { return kind == WaitKind::EndOfFrame || kind == WaitKind::FixedStep; }

}  // namespace

Job::~Job() {
  if (_error && !_errorCollected) Log::Exception(_error, _owner.value_or(Owner()));
}

void Job::Own(Owner owner) { _owner = owner; }

void Job::Schedule() { Module<Scheduler>().Add(shared_from_this()); }

void Job::Start() {
  Schedule();
  Resume();
}

void Job::StartUnder(Job& parent) {
  _parent = parent.shared_from_this();
  _owner = parent._owner;
  Start();
}

bool Job::IsStopped() const {
  if (_stopped || (_owner && !_owner->alive())) return true;
  const std::shared_ptr<Job> parent = _parent.lock();
  return parent && parent->IsStopped();
}

void Job::Park(const Wait& wait) {
  _wait = wait;
  _parkedAt = CountsPasses(wait._kind) ? Module<Scheduler>().pass() : Time::frameCount();
  if (wait._kind == WaitKind::Seconds) _wait._seconds += PreciseTime() - kDeadlineSlack;
  if (wait._kind == WaitKind::RealSeconds) _wait._seconds += Time::realtimeSinceStartup() - kDeadlineSlack;
}

bool Job::IsDue(WaitKind phase) {
  const WaitKind kind = _wait._kind;
  if (kind == WaitKind::None || IsStopped()) return false;
  if (CountsPasses(kind)) return kind == phase && _parkedAt < Module<Scheduler>().pass();
  if (phase != WaitKind::Frame || _parkedAt == static_cast<uint64_t>(Time::frameCount())) return false;
  if (kind == WaitKind::Seconds) return !(PreciseTime() < _wait._seconds);
  if (kind == WaitKind::RealSeconds) return !(Time::realtimeSinceStartup() < _wait._seconds);
  bool met = true;
  if (kind == WaitKind::Condition && !Guarded(_owner.value_or(Owner()), [&] { met = _wait._condition(); })) {
    Stop();
  }
  return met;
}

void Job::Resume() {
  if (!_frame || IsStopped()) return;
  _wait = {};
  _frame.resume();
}

void Job::ResumeWhenDone(Job& waiter) {
  WhenDone([waiter = waiter.shared_from_this()] { waiter->Resume(); });
}

void Job::WhenDone(std::function<void()> continuation) {
  // A promise is known to the scheduler only once somebody waits, who must hear if it is dropped.
  if (!_frame && _continuations.empty()) Schedule();
  _continuations.push_back(std::move(continuation));
}

void Job::Return() {
  const std::shared_ptr<Job> self = shared_from_this();
  std::exchange(_frame, {}).destroy();
  Finish(_error);
}

void Job::Abandon() {
  _stopped = true;
  _wait = {};
  if (_frame) std::exchange(_frame, {}).destroy();
  Finish(std::make_exception_ptr(TaskCancelled()));
}

void Job::Finish(std::exception_ptr error) {
  if (_status != Status::Pending) return;
  const std::shared_ptr<Job> self = shared_from_this();
  _status = Status::Succeeded;
  try {
    if (error) std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    _status = Status::Cancelled;
    error = nullptr;
  } catch (...) {
    _status = Status::Failed;
  }
  _error = std::move(error);
  for (const auto& continuation : std::exchange(_continuations, {})) continuation();
}

Job::Status Job::status() const {
  return _status == Status::Pending && IsStopped() ? Status::Cancelled : _status;
}

std::exception_ptr Job::CollectError() {
  _errorCollected = _errorCollected || _error;
  return _error;
}

void Job::Rethrow() {
  if (status() == Status::Cancelled) throw TaskCancelled();
  if (_error) std::rethrow_exception(CollectError());
}

void Scheduler::ResumeDue(WaitKind phase) {
  ++_pass;
  for (size_t i = 0, count = _jobs.size(); i < count; ++i) {
    Job& job = *_jobs[i];
    if (job.IsDue(phase)) job.Resume();
  }
}

void Scheduler::Sweep() {
  for (size_t i = 0; i < _jobs.size(); ++i) {
    Job& job = *_jobs[i];
    if (job._status == Job::Status::Pending && job.IsStopped()) job.Abandon();
  }
  // Freeing a job can run code that starts another, so the list is put in order first.
  for (std::shared_ptr<Job>& job : _jobs) {
    if (job->_status != Job::Status::Pending) _finished.push_back(std::move(job));
  }
  std::erase(_jobs, nullptr);
  _finished.clear();
}

void Scheduler::AbandonAll() {
  while (!_jobs.empty()) {
    for (const std::shared_ptr<Job>& job : _jobs) job->Stop();
    Sweep();
  }
}

}  // namespace detail

Routine::Routine(std::coroutine_handle<promise_type> frame) : _unstarted(frame), _job(frame.promise().job) {}

Routine::Routine(Routine&& other) noexcept
    : _unstarted(std::exchange(other._unstarted, {})), _job(std::move(other._job)) {}

Routine::~Routine() {
  if (_unstarted) _unstarted.destroy();
}

Task<> Routine::Start(Owner owner) && {
  _job->Attach(std::exchange(_unstarted, {}));
  _job->Own(owner);
  // A routine is seldom awaited and its task is often kept, so its error is reported at once.
  _job->WhenDone([job = _job.get(), owner] {
    if (const std::exception_ptr error = job->CollectError()) Log::Exception(error, owner);
  });
  _job->Start();
  return Task<>(_job);
}

bool Routine::RunFor(detail::Job& waiter) {
  _job->Attach(std::exchange(_unstarted, {}));
  _job->StartUnder(waiter);
  if (waiter.IsStopped()) return true;
  if (_job->status() != detail::Job::Status::Pending) return false;
  _job->ResumeWhenDone(waiter);
  return true;
}

Wait NextFrame() { return Wait(detail::WaitKind::Frame); }
Wait EndOfFrame() { return Wait(detail::WaitKind::EndOfFrame); }
Wait NextFixedStep() { return Wait(detail::WaitKind::FixedStep); }
Wait Seconds(double seconds) { return Wait(detail::WaitKind::Seconds, seconds); }
Wait RealSeconds(double seconds) { return Wait(detail::WaitKind::RealSeconds, seconds); }

Task<> After(Owner owner, Wait wait, std::function<void()> callback) {
  co_await wait;
  Guarded(owner, callback);
}

}  // namespace toepoke
