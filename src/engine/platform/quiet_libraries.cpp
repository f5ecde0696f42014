/*
 * Keeps sound and window libraries from printing, by swapping their error handlers and, while a
 * `QuietDisplay` lives, by pointing standard error at `/dev/null` for the whole process. The
 * libraries are looked up by name while the game runs, and one that is not found is passed over.
 */
#include "engine/platform/quiet_libraries.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace toepoke {
namespace {

/// Calls a setter of a library that the game is not linked with, if `loading` finds that library.
template <class Result, class Handler>
Result SetHandler(const char* library, int loading, const char* setter, Handler handler) {
  void* handle = dlopen(library, RTLD_LAZY | loading);
  if (!handle) return {};
  const auto set = reinterpret_cast<Result (*)(Handler)>(dlsym(handle, setter));
  const Result result = set ? set(handler) : Result{};
  // Drops only this reference: X11 stays with whoever loaded it, and `RTLD_NODELETE` keeps ALSA,
  // with the handler set in it, in memory.
  dlclose(handle);
  return result;
}

/// Returns the handler before it.
template <class Handler>
Handler SetXErrorHandler(Handler handler) {
  return SetHandler<Handler>("libX11.so.6", RTLD_NOLOAD, "XSetErrorHandler", handler);
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
// Xlib's own handler prints the error and ends the process; returning from this one lets it go on.
int IgnoreXError(void*, void*) { return 0; }

}  // namespace

void SilenceSoundLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  SetHandler<int>("libasound.so.2", RTLD_NODELETE, "snd_lib_error_set_handler", &IgnoreAlsaError);
}

QuietDisplay::QuietDisplay() : _stderr(dup(STDERR_FILENO)), _previous(SetXErrorHandler(&IgnoreXError)) {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  // Without a saved copy standard error could not be put back, so it is then left alone.
  if (_stderr >= 0) dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietDisplay::~QuietDisplay() {
  SetXErrorHandler(_previous);
  if (_stderr < 0) return;
  dup2(_stderr, STDERR_FILENO);
  close(_stderr);
}

}  // namespace toepoke
