// Loaded into another SDL program (LD_PRELOAD) to take the figures that `bench` takes of the game: the time
// from launch to its first frame, then, once it has run SWAP_LOG_SETTLE seconds, the frames a second, the
// 99th percentile frame, the processor time a frame and the peak resident size over SWAP_LOG_FRAMES frames.
// It writes one line of JSON to SWAP_LOG_REPORT and ends the program.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { kMostFrames = 10000 };

static double Now(clockid_t clock) {
  struct timespec now;
  clock_gettime(clock, &now);
  return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static double Setting(const char* name, double fallback) {
  const char* value = getenv(name);
  return value ? atof(value) : fallback;
}

static double PeakMebibytes(void) {
  FILE* status = fopen("/proc/self/status", "r");
  char line[256];
  double kibibytes = 0;
  while (status && fgets(line, sizeof line, status)) {
    if (strncmp(line, "VmHWM:", 6) == 0) kibibytes = atof(line + 6);
  }
  if (status) fclose(status);
  return kibibytes / 1024;
}

static int Ascending(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double intervals[kMostFrames];
static int frames = -1;
static double firstFrame = -1, lastSwap, startCpu, startWall;

static void Report(void) {
  qsort(intervals, (size_t)frames, sizeof intervals[0], Ascending);
  const double wall = Now(CLOCK_MONOTONIC) - startWall;
  const double cpu = Now(CLOCK_PROCESS_CPUTIME_ID) - startCpu;
  FILE* out = fopen(getenv("SWAP_LOG_REPORT") ? getenv("SWAP_LOG_REPORT") : "/dev/stdout", "a");
  if (!out) _exit(1);
  fprintf(out,
          "{\"first_frame_s\": %.3f, \"fps\": %.1f, \"frame_p99_ms\": %.1f, \"cpu_ms\": %.1f, "
          "\"peak_MiB\": %.1f}\n",
          firstFrame, frames / wall, 1000 * intervals[(int)(0.99 * (frames - 1))], 1000 * cpu / frames,
          PeakMebibytes());
  fclose(out);
  _exit(0);
}

static void Swapped(void) {
  const double now = Now(CLOCK_MONOTONIC);
  if (firstFrame < 0) {
    firstFrame = Now(CLOCK_REALTIME) - Setting("SWAP_LOG_LAUNCHED_AT", Now(CLOCK_REALTIME));
    startWall = now;
  }
  const int wanted = (int)Setting("SWAP_LOG_FRAMES", 480);
  if (frames < 0) {
    if (now - startWall < Setting("SWAP_LOG_SETTLE", 5)) return;
    frames = 0;
    startWall = now;
    startCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
  } else if (frames < kMostFrames) {
    intervals[frames++] = now - lastSwap;
  }
  lastSwap = now;
  if (frames >= wanted || frames >= kMostFrames) Report();
}

void SDL_GL_SwapWindow(void* window) {
  static void (*swap)(void*);
  if (!swap) swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  swap(window);
  Swapped();
}
