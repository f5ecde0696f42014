#pragma once

// The system's sound and display libraries print their own complaints, many lines each. The game says what
// matters in one line, or carries on without a word.

namespace toepoke {

/// For the rest of the run. To be called on the main thread, before a sound device is opened.
void SilenceSoundLibraries();

/// While one lives, nothing reaches stderr, and a refusal by the X server no longer ends the process. It
/// belongs around the making of a GL context, whose failure is then the caller's to report.
class QuietDisplay {
 public:
  QuietDisplay();
  QuietDisplay(const QuietDisplay&) = delete;
  ~QuietDisplay();

 private:
  using ErrorHandler = int (*)(void* display, void* error);

  int _stderr;
  ErrorHandler _previous;
};

}  // namespace toepoke
