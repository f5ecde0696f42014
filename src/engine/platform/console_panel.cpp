/*
 * Shows the developer console over the upper part of the screen, with the log above a command
 * line. Log lines arrive through a sink and wait in a bounded list until the next `Draw`. Events
 * are offered to `Takes`, which opens and closes the panel and, while it is open, keeps them all
 * from going further. An entered line goes to `Console::Run`, and what that logs comes back
 * through the sink.
 */
#include "engine/platform/console_panel.h"

#include <SDL.h>
#include <fmt/format.h>
#include <imgui.h>

#include "engine/input/input.h"
#include "engine/platform/console.h"
#include "engine/platform/debug_gui.h"
#include "engine/platform/screen.h"

namespace toepoke {
namespace {

constexpr size_t kLinesKept = 300;
constexpr float kShareOfScreen = 0.5f;

ImVec4 ColorOf(LogLevel level) {
  if (level == LogLevel::Error) return {1, 0.45f, 0.4f, 1};
  if (level == LogLevel::Warning) return {1, 0.85f, 0.35f, 1};
  return {0.9f, 0.93f, 1, 1};
}

// Edits through the callback's own functions, which keep ImGui's cursor and text length in step
// with the buffer.
void ReplaceText(ImGuiInputTextCallbackData& edit, const std::string& text) {
  edit.DeleteChars(0, edit.BufTextLen);
  edit.InsertChars(0, text.c_str());
}

}  // namespace

ConsolePanel::ConsolePanel() {
  Log::AddSink(this, [this](LogLevel level, std::string_view text) {
    _lines.push_back({level, std::string(text)});
    if (_lines.size() > kLinesKept) _lines.pop_front();
    _hasNewLines = true;
  });
}

ConsolePanel::~ConsolePanel() = default;

bool ConsolePanel::Takes(const SDL_Event& event) {
  // Repeats are left out, or holding the key down would open and close the panel over and over.
  if (event.type == SDL_KEYDOWN && !event.key.repeat) {
    const SDL_Keysym key = event.key.keysym;
    // The symbol follows the keyboard layout and the scancode the place of the key, so either one
    // will do.
    const bool isConsoleKey = key.sym == SDLK_BACKQUOTE || key.scancode == SDL_SCANCODE_GRAVE;
    if (isConsoleKey || (key.sym == SDLK_ESCAPE && Console::isOpen())) {
      Toggle();
      return true;
    }
  }
  if (!Console::isOpen() || !_gui) return false;
  // The key press that opens the panel also sends its character as text, which would land in the
  // command line.
  if (event.type != SDL_TEXTINPUT || event.text.text[0] != '`') _gui->Handle(event);
  return true;
}

void ConsolePanel::Draw() {
  if (!Console::isOpen() || !_gui) return;
  _gui->BeginFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({Screen::size().x, Screen::size().y * kShareOfScreen});
  ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  DrawLog();
  DrawCommandLine();
  ImGui::End();
  _gui->EndFrame();
}

void ConsolePanel::Toggle() {
  Console::isOpen(!Console::isOpen());
  if (!Console::isOpen()) return SDL_StopTextInput();
  if (!_gui) _gui = std::make_unique<DebugGui>();
  // While the panel is open the game does not see a held key come up, so its input is cancelled
  // first.
  InputFeed::CancelAll();
  SDL_StartTextInput();
}

void ConsolePanel::DrawLog() {
  // A negative height leaves that much room below the log, here one row for the command line.
  ImGui::BeginChild("Log", {0, -ImGui::GetFrameHeightWithSpacing()});
  ImGui::PushTextWrapPos();
  for (const Line& line : _lines) ImGui::TextColored(ColorOf(line.level), "%s", line.text.c_str());
  ImGui::PopTextWrapPos();
  // Scrolls once for new lines, after they are laid out; otherwise the player may scroll back
  // undisturbed.
  if (std::exchange(_hasNewLines, false)) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
}

void ConsolePanel::DrawCommandLine() {
  const auto onKey = [](ImGuiInputTextCallbackData* edit) {
    auto& panel = *static_cast<ConsolePanel*>(edit->UserData);
    edit->EventFlag == ImGuiInputTextFlags_CallbackCompletion ? panel.CompleteName(*edit)
                                                              : panel.Recall(*edit);
    return 0;
  };
  constexpr auto kFlags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCompletion |
                          ImGuiInputTextFlags_CallbackHistory;
  // Takes the keyboard back after Enter, but not while another item, such as a scrollbar, is in
  // use.
  if (!ImGui::IsAnyItemActive()) ImGui::SetKeyboardFocusHere();
  ImGui::SetNextItemWidth(-1);
  if (!ImGui::InputTextWithHint("##Command", "help", _typed, sizeof _typed, kFlags, onKey, this)) return;

  const std::string line = _typed;
  _typed[0] = '\0';
  if (line.empty()) return;
  _history.push_back(line);
  // One past the newest line stands for an empty command line, where the next Up finds the line
  // just entered.
  _recalled = _history.size();
  Log::Info("> {}", line);
  Console::Run(line);
}

void ConsolePanel::CompleteName(ImGuiInputTextCallbackData& edit) {
  const std::vector<std::string> names = Console::Complete(edit.Buf);
  // The whole text is the prefix, so only a command's name is completed, not its arguments.
  // Several matches are listed and the text stays.
  if (names.size() == 1) ReplaceText(edit, names[0] + " ");
  if (names.size() > 1) Log::Info("{}", fmt::join(names, "  "));
}

void ConsolePanel::Recall(ImGuiInputTextCallbackData& edit) {
  // With two lines kept, `_recalled` starts at 2: Up gives 1, then 0 and stays there; Down leads
  // back to 2, which clears the text.
  if (edit.EventKey == ImGuiKey_UpArrow && _recalled > 0) --_recalled;
  if (edit.EventKey == ImGuiKey_DownArrow && _recalled < _history.size()) ++_recalled;
  ReplaceText(edit, _recalled < _history.size() ? _history[_recalled] : "");
}

}  // namespace toepoke
