#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace toepoke {

/// Developer panels, drawn with Dear ImGui over the finished frame, in the window and in captured pictures,
/// and worked by the same fingers as the game. A panel draws while its owner lives, until it is hidden; it
/// makes its windows with `Begin` and `ImGui::End`. A touch that begins on a panel's window does not reach
/// the game.
class DebugPanels {
 public:
  static void Show(Owner owner, std::function<void()> draw);
  static void Hide(Owner owner);
  static bool IsShown(Owner owner);

  /// A window at a place and size given in fractions of the screen from the top left. Call `End` after it,
  /// whatever it returns.
  static bool Begin(const char* title, Vec2 position, Vec2 size, bool* open = nullptr);
  static void End();
  /// Whether a panel's window lay over this pixel, counted from the bottom left, in the last frame.
  static bool Covers(Vec2 pixel);
};

/// The widgets of a panel, between `DebugPanels::Begin` and `End`. Those that edit report a change by true.
namespace gui {

void Text(std::string_view text);
/// In a muted colour.
void Note(std::string_view text);
void Heading(std::string_view text);
/// `enabled` false draws it dimmed, and it takes no touch.
bool Button(const char* label, bool enabled = true);
/// As wide as the window.
bool WideButton(const char* label);
bool Checkbox(const char* label, bool& value);
/// Edits `text`; true when it was changed this frame.
bool InputText(const char* label, std::string& text);
bool SliderFloat(const char* label, float& value, float min, float max);
/// The index of the chosen item, or -1 when nothing was chosen this frame.
int Combo(const char* label, int current, const std::vector<std::string>& items);
void SameLine(float fromStart = 0);
void Separator();
/// A titled section that opens and closes; `EndSection` only after a true.
bool Section(const char* title, bool openAtFirst = true);
void EndSection();
/// A scrolled area of the rest of the window's height, less `reserve` lines.
void BeginScroll(const char* id, float reserveLines = 0);
void EndScroll();
void PushId(int id);
void PushId(std::string_view id);
void PopId();
/// Shows `text` by the pointer while the last widget is touched or hovered.
void Tip(std::string_view text);
/// For a label and its editor on one line: the label's column is this share of the window.
void LabelColumn(std::string_view label, float share = 0.45f);
void FillWidth();
/// Scales the type of the window being drawn.
void FontScale(float scale);
/// A framed area with its own background, as tall as what it holds.
void BeginGroup(const char* id, Color background);
void EndGroup();
/// Text in a framed box at a place in pixels from the top left, over the windows.
void Callout(std::string_view text, Vec2 topLeft, Vec2 size, Color background);
/// A button in its own colour.
bool ColoredButton(const char* label, Color color);

/// A square of `size` pixels about a point counted from the bottom left, over every window.
void MarkPoint(Vec2 pixel, float size, Color color);

}  // namespace gui

}  // namespace toepoke
