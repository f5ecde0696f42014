// Loaded into another SDL program (LD_PRELOAD) to take the figures that `bench` takes of the game: the time
// from launch to its first frame, then, once it has run SWAP_LOG_SETTLE seconds, the frames a second, the
// 99th percentile frame, the processor time a frame (in all and on the thread that swaps), the resident peak
// and the memory of the frames counted (bench/process_memory.h) over SWAP_LOG_FRAMES frames. It writes one
// line of JSON to SWAP_LOG_REPORT and ends the program, or, with SWAP_LOG_QUIT_AT, asks it to quit once it has
// run that many seconds from its first frame, so that it saves what it saves on quitting.
// With SWAP_LOG_TILT set it plays as a player of a floor-tilting game would: a click after a second, to begin
// the level, then the mouse going round a circle, once every five seconds.
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include "../process_memory.h"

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

static int Ascending(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double intervals[kMostFrames];
static int frames = -1, reported;
static double firstFrame = -1, firstSwap, lastSwap, startCpu, startThread, startWall;
static MemoryWatch memory;

static void Report(double now) {
  WatchReading(&memory, now - startWall);
  qsort(intervals, (size_t)frames, sizeof intervals[0], Ascending);
  const double wall = now - startWall;
  const double cpu = Now(CLOCK_PROCESS_CPUTIME_ID) - startCpu;
  const double thread = Now(CLOCK_THREAD_CPUTIME_ID) - startThread;
  FILE* out = fopen(getenv("SWAP_LOG_REPORT") ? getenv("SWAP_LOG_REPORT") : "/dev/stdout", "a");
  if (!out) _exit(1);
  fprintf(out,
          "{\"first_frame_s\": %.3f, \"fps\": %.1f, \"frame_p99_ms\": %.1f, \"cpu_ms\": %.1f, "
          "\"main_thread_ms\": %.1f, \"peak_MiB\": %.1f, \"anon_MiB\": %.1f, \"private_dirty_MiB\": %.1f, "
          "\"pss_MiB\": %.1f, \"minor_faults_s\": %.0f}\n",
          firstFrame, frames / wall, 1000 * intervals[(int)(0.99 * (frames - 1))], 1000 * cpu / frames,
          1000 * thread / frames, memory.peak.residentPeak / 1024, memory.peak.anonymous / 1024,
          memory.peak.privateDirty / 1024, memory.peak.proportional / 1024, memory.faultsPerSecond);
  fclose(out);
  if (!getenv("SWAP_LOG_QUIT_AT")) _exit(0);
  reported = 1;
}

static void Push(SDL_Event event) { SDL_PushEvent(&event); }

static void Tilt(double sinceFirstFrame) {
  static int clicked;
  static double lastTilt;
  if (sinceFirstFrame < 1) return;
  if (!clicked) {
    clicked = 1;
    lastTilt = sinceFirstFrame;
    SDL_Event click = {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}};
    Push(click);
    click.button.type = SDL_MOUSEBUTTONUP;
    click.button.state = SDL_RELEASED;
    Push(click);
    return;
  }
  // Each frame's step along the circle, in pixels: 3 at 60 frames a second, whatever the frame rate.
  const double step = 180 * (sinceFirstFrame - lastTilt), angle = 2 * M_PI * 0.2 * sinceFirstFrame;
  const int across = (int)lround(step * cos(angle)), down = (int)lround(step * sin(angle));
  if (across == 0 && down == 0) return;
  lastTilt = sinceFirstFrame;
  Push((SDL_Event){.motion = {.type = SDL_MOUSEMOTION, .xrel = across, .yrel = down}});
}

static void Swapped(void) {
  const double now = Now(CLOCK_MONOTONIC);
  if (firstFrame < 0) {
    firstFrame = Now(CLOCK_REALTIME) - Setting("SWAP_LOG_LAUNCHED_AT", Now(CLOCK_REALTIME));
    firstSwap = lastSwap = now;
  }
  if (getenv("SWAP_LOG_TILT")) Tilt(now - firstSwap);
  if (reported) {
    if (now - firstSwap >= Setting("SWAP_LOG_QUIT_AT", 0)) Push((SDL_Event){.type = SDL_QUIT});
    return;
  }
  if (frames < 0) {
    if (now - firstSwap < Setting("SWAP_LOG_SETTLE", 5)) return;
    frames = 0;
    startWall = now;
    startCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    startThread = Now(CLOCK_THREAD_CPUTIME_ID);
    memory = StartMemoryWatch(0);
  } else if (frames < kMostFrames) {
    intervals[frames++] = now - lastSwap;
    WatchFrame(&memory, now - startWall);
  }
  lastSwap = now;
  if (frames >= (int)Setting("SWAP_LOG_FRAMES", 480) || frames >= kMostFrames) Report(now);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static void (*swap)(SDL_Window*);
  if (!swap) swap = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  swap(window);
  Swapped();
}
