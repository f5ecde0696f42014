#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"

union SDL_Event;
struct ImGuiInputTextCallbackData;

namespace toepoke {

class DebugGui;

/// The console's face: the log's last lines over a command line with history and completion. It costs nothing
/// until it is first opened.
class ConsolePanel : public Object {
 public:
  ConsolePanel();
  ~ConsolePanel() override;

  /// True if the event was meant for the console and not for the game.
  bool Takes(const SDL_Event& event);
  /// Over the finished frame.
  void Draw();

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };

  void Toggle();
  void DrawLog();
  void DrawCommandLine();
  void CompleteName(ImGuiInputTextCallbackData& edit);
  void Recall(ImGuiInputTextCallbackData& edit);

  std::unique_ptr<DebugGui> _gui;
  std::deque<Line> _lines;
  std::vector<std::string> _history;
  size_t _recalled = 0;
  char _typed[256] = "";
  bool _hasNewLines = false;
};

}  // namespace toepoke
