#include "support/engine_process_memory.h"

#include <fstream>
#include <string>

namespace toepoke {

double AnonymousMebibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "RssAnon:") {
      double kibibytes = 0;
      status >> kibibytes;
      return kibibytes / 1024;
    }
  }
  return -1;
}

}  // namespace toepoke
