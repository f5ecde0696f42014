#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace toepoke {

/// Whether `scripts/soak` has asked for the long form of every run.
bool IsSoak();

template <class T>
T ShortOrLong(T inTests, T inSoak) {
  return IsSoak() ? inSoak : inTests;
}

/// One run of the game in a process of its own, so that a crash or a hang is put down to it and ends nothing
/// else. It fails by throwing, by logging an error, by a failed expectation, or by dying.
struct Trial {
  std::string name;
  /// Is given an empty data folder.
  std::function<void(const std::string& folder)> play;
  /// How the one error begins that it may log.
  const char* allowedError = nullptr;
};

/// A trial under way. It is a fork, so this program must hold no engine when it starts, and must never have
/// drawn: the driver's threads would be missing from the copy.
class TrialProcess {
 public:
  explicit TrialProcess(const Trial& trial);
  TrialProcess(const TrialProcess&) = delete;
  ~TrialProcess() { Kill(); }

  bool HasEnded();
  void Kill();
  /// Once it has ended: fails the test, with the end of the trial's log, unless it passed or was killed.
  void Judge() const;

 private:
  std::string LogPath() const { return _folder.path() + "/log"; }

  std::string _name;
  TemporaryFolder _folder;
  pid_t _id = 0;
  int _status = 0;
  bool _wasKilled = false;
};

void RunTrial(const Trial& trial);
/// Runs `SOAK_JOBS` trials at a time, and only those whose names contain `SOAK_ONLY`, if these are set.
void RunTrials(const std::vector<Trial>& trials);

/// All of them in a soak; otherwise that many, evenly spread.
std::vector<Trial> Sample(const std::vector<Trial>& trials, size_t count);

/// Ends the trial as hung if the present engine's frames stop coming. It counts processor time, so a busy
/// machine makes no difference.
void WatchForHangs();

}  // namespace toepoke
