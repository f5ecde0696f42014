/*
 * Runs each trial in a forked child and judges it by its exit status and its log. The child sends
 * its output to the log, starts a watchdog on processor time, plays and exits; the parent polls
 * until it has ended, and Judge turns a bad status into a test failure. Inside the child, a signal
 * handler counts processor seconds while the game's frames set the count back to zero.
 */
#include "reliability/trials.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>

#include "engine/platform/system_clock.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

/// What a second of the game may cost. Under the sanitizers it is some hundredths.
constexpr int kMostProcessorSeconds = 20;
// In the unit of ru_maxrss on Linux: 2 << 20 KiB is 2 GiB. That figure is a peak and does not fall
// when memory is freed.
constexpr long kMostKibibytes = 2 << 20;
constexpr double kPollSeconds = 0.005;
constexpr size_t kLogBytesShown = 5000;
constexpr std::string_view kVerdict = "The game hangs, or takes memory without end\n";

volatile std::sig_atomic_t secondsWithoutProgress = 0;
int mostProcessorSeconds = kMostProcessorSeconds;

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void OnProcessorSecond(int) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  secondsWithoutProgress = secondsWithoutProgress + 1;
  if (secondsWithoutProgress <= mostProcessorSeconds && usage.ru_maxrss <= kMostKibibytes) return;
  // A bare write, because the signal may have interrupted code that holds the lock of a buffered
  // stream.
  std::ignore = write(STDERR_FILENO, kVerdict.data(), kVerdict.size());
  std::abort();
}

void StartWatchdog() {
  // Under an emulator the same frames cost some times more.
  mostProcessorSeconds = kMostProcessorSeconds * std::max(std::atoi(Setting("EMULATOR_SLOWDOWN").c_str()), 1);
  std::signal(SIGPROF, OnProcessorSecond);
  // The first field is the interval; were it zero, the timer would fire only once. A fork does not
  // inherit such timers, so the child has to start its own.
  const itimerval everySecond{{1, 0}, {1, 0}};
  setitimer(ITIMER_PROF, &everySecond, nullptr);
}

int FailuresSoFar() {
  return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

bool Passes(const Trial& trial, const std::string& folder) {
  // The fork copies the results of the running test, so failures from before it must not count
  // against this trial.
  const int failuresBefore = FailuresSoFar();
  LogWatch log;
  Guarded({}, [&] { trial.play(folder); });
  std::vector<std::string> errors = log.TakeErrors();
  if (trial.allowedError)
    std::erase_if(errors, [&](const std::string& error) { return error.starts_with(trial.allowedError); });
  if (!errors.empty()) fmt::print(stderr, "The first of {} errors: {}\n", errors.size(), errors.front());
  return errors.empty() && FailuresSoFar() == failuresBefore;
}

}  // namespace

// Any value that is not empty counts, even 0.
bool IsSoak() { return !Setting("SOAK").empty(); }

TrialProcess::TrialProcess(const Trial& trial) : _name(trial.name) {
  // Output still in the buffers would be copied into the child and could be printed twice.
  std::fflush(nullptr);
  _id = fork();
  if (_id < 0) throw std::runtime_error("Cannot start a process");
  // The parent leaves here. The child never returns from this constructor.
  if (_id > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const std::string data = _folder.path() + "/data";
  if (!CreateFolder(data) || !std::freopen(LogPath().c_str(), "w", stdout)) std::abort();
  dup2(STDOUT_FILENO, STDERR_FILENO);
  StartWatchdog();
  // Exiting does not unwind the stack, so the child leaves `_folder` alone and the parent can
  // still read the log in it.
  std::exit(Passes(trial, data) ? EXIT_SUCCESS : EXIT_FAILURE);  // the leak check runs at exit
}

bool TrialProcess::HasEnded() {
  // Zero marks a child that has been reaped; its number may be given to another process, so it
  // must not be waited for or killed again.
  if (_id > 0 && waitpid(_id, &_status, WNOHANG) == _id) _id = 0;
  return _id == 0;
}

void TrialProcess::Kill() {
  if (_id == 0) return;
  kill(_id, SIGKILL);
  waitpid(std::exchange(_id, 0), &_status, 0);
  // A trial that crashed just before the signal keeps its own status, and Judge still reports it.
  _wasKilled = WIFSIGNALED(_status) && WTERMSIG(_status) == SIGKILL;
}

void TrialProcess::Judge() const {
  if (_wasKilled || _status == 0) return;
  const std::string log = ReadFile(LogPath()).value_or("");
  const size_t lastBytes = log.size() - std::min(log.size(), kLogBytesShown);
  // npos is the largest size_t, so the minimum is the earliest report found, or npos if there is
  // none.
  const size_t report = std::min({log.find("runtime error:"), log.find("Sanitizer:"), log.find(kVerdict)});
  const size_t start = report == log.npos ? lastBytes : log.rfind('\n', report) + 1;
  ADD_FAILURE() << "Trial failed: " << _name << '\n'
                << log.substr(start, kLogBytesShown)
                << (WIFSIGNALED(_status) ? strsignal(WTERMSIG(_status)) : "");
}

void RunTrials(const std::vector<Trial>& trials) {
  ASSERT_FALSE(trials.empty());
  const size_t jobs = std::max(std::atoi(Setting("SOAK_JOBS").c_str()), 1);
  std::list<TrialProcess> running;
  const auto waitUntilAtMost = [&running](size_t count) {
    while (running.size() > count) {
      SystemClock::Sleep(kPollSeconds);
      // Judged before it is removed, since its folder and log go with it.
      running.remove_if([](TrialProcess& process) { return process.HasEnded() && (process.Judge(), true); });
    }
  };

  int started = 0;
  for (const Trial& trial : trials) {
    if (trial.name.find(Setting("SOAK_ONLY")) == trial.name.npos) continue;
    waitUntilAtMost(jobs - 1);
    running.emplace_back(trial);
    ++started;
  }
  waitUntilAtMost(0);
  fmt::print("Trials run: {}\n", started);
}

void RunTrial(const Trial& trial) {
  TrialProcess process(trial);
  while (!process.HasEnded()) SystemClock::Sleep(kPollSeconds);
  process.Judge();
}

std::vector<Trial> Sample(const std::vector<Trial>& trials, size_t count) {
  if (IsSoak() || trials.size() <= count) return trials;
  std::vector<Trial> sample;
  // Multiplying first spreads the picks: 4 out of 10 trials are numbers 0, 2, 5 and 7.
  for (size_t i = 0; i < count; ++i) sample.push_back(trials[i * trials.size() / count]);
  return sample;
}

void WatchForHangs() {
  OnPhase(Phase::Cleanup).Add(Engine::Current(), [] {
    if (Time::frameCount() % 60 == 0) secondsWithoutProgress = 0;
  });
}

}  // namespace toepoke
