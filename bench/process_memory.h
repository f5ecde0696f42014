#pragma once
// The memory and page faults of this process as the system reports them. Both the bench's rows and the
// library that bench/peer/measure.sh loads into the peer read them here, so it is C as well as C++.

#include <stdio.h>
#include <string.h>

/// One reading, in KiB, but for the count of faults.
typedef struct ProcessMemory {
  /// `VmHWM`: the most that was ever resident.
  double residentPeak;
  /// `RssAnon`: resident pages that no file holds, which releasing the code pages cannot move.
  double anonymous;
  /// `Private_Dirty`: pages that this process alone has written, anonymous or its own copies of a file's.
  double privateDirty;
  /// `Pss`: the resident pages, each one shared with other processes counted as its share of it.
  double proportional;
  /// Faults served without reading a file, since the start.
  double minorFaults;
} ProcessMemory;

/// The number after `name:` in a file of such lines, or 0.
static inline double ProcessField(const char* path, const char* name) {
  FILE* file = fopen(path, "r");
  char line[256];
  const size_t length = strlen(name);
  double value = 0;
  while (file && fgets(line, sizeof line, file)) {
    if (strncmp(line, name, length) == 0 && line[length] == ':') {
      sscanf(line + length + 1, "%lf", &value);
      break;
    }
  }
  if (file) fclose(file);
  return value;
}

/// The tenth field of /proc/self/stat. The second, the program's name in brackets, may hold spaces.
static inline double MinorFaults(void) {
  FILE* file = fopen("/proc/self/stat", "r");
  char text[1024] = "";
  const size_t read = file ? fread(text, 1, sizeof text - 1, file) : 0;
  if (file) fclose(file);
  text[read] = 0;
  const char* afterName = strrchr(text, ')');
  double faults = 0;
  if (afterName) sscanf(afterName + 1, " %*s %*s %*s %*s %*s %*s %*s %lf", &faults);
  return faults;
}

static inline ProcessMemory ReadProcessMemory(void) {
  ProcessMemory memory;
  memory.residentPeak = ProcessField("/proc/self/status", "VmHWM");
  memory.anonymous = ProcessField("/proc/self/status", "RssAnon");
  memory.privateDirty = ProcessField("/proc/self/smaps_rollup", "Private_Dirty");
  memory.proportional = ProcessField("/proc/self/smaps_rollup", "Pss");
  memory.minorFaults = MinorFaults();
  return memory;
}

/// A stretch of play: the largest of readings taken at most once a second (smaps_rollup walks every mapping,
/// a fraction of a millisecond), and the faults a second over it.
typedef struct MemoryWatch {
  ProcessMemory peak;
  double startSeconds, lastSeconds, startFaults, faultsPerSecond;
} MemoryWatch;

static inline void KeepLarger(double* kept, double value) {
  if (value > *kept) *kept = value;
}

static inline void WatchReading(MemoryWatch* watch, double nowSeconds) {
  const ProcessMemory now = ReadProcessMemory();
  KeepLarger(&watch->peak.residentPeak, now.residentPeak);
  KeepLarger(&watch->peak.anonymous, now.anonymous);
  KeepLarger(&watch->peak.privateDirty, now.privateDirty);
  KeepLarger(&watch->peak.proportional, now.proportional);
  watch->peak.minorFaults = now.minorFaults;
  watch->lastSeconds = nowSeconds;
  if (nowSeconds > watch->startSeconds)
    watch->faultsPerSecond = (now.minorFaults - watch->startFaults) / (nowSeconds - watch->startSeconds);
}

static inline MemoryWatch StartMemoryWatch(double nowSeconds) {
  MemoryWatch watch;
  memset(&watch, 0, sizeof watch);
  watch.startSeconds = nowSeconds;
  watch.startFaults = MinorFaults();
  WatchReading(&watch, nowSeconds);
  return watch;
}

/// Call it every frame; it reads when a second has passed since the last reading.
static inline void WatchFrame(MemoryWatch* watch, double nowSeconds) {
  if (nowSeconds - watch->lastSeconds >= 1) WatchReading(watch, nowSeconds);
}
