/*
 * Reads the process's own memory figures from Linux's /proc, where each label is followed by its
 * number in kibibytes, so 2048 comes back as 2.
 */
#include "support/engine_process_memory.h"

#include <fstream>
#include <string>

namespace toepoke {

namespace {

double StatusMebibytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == field) {
      double kibibytes = 0;
      status >> kibibytes;
      return kibibytes / 1024;
    }
  }
  return -1;
}

}  // namespace

double AnonymousMebibytes() { return StatusMebibytes("RssAnon:"); }
double ResidentPeakMebibytes() { return StatusMebibytes("VmHWM:"); }
double ResidentMebibytes() { return StatusMebibytes("VmRSS:"); }

bool RestartResidentPeak() {
  // Writing 5 resets the peak; the flush makes a refused write show in the result.
  std::ofstream refs("/proc/self/clear_refs");
  return static_cast<bool>(refs << "5" << std::flush);
}

}  // namespace toepoke
