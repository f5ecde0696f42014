/*
 * Keeps a list of draw functions by owner, runs them once a frame inside a shared ImGui frame, and
 * paints the finished result when the overlay event is raised. While the panels draw,
 * `DebugPanels::Begin` notes each window's rectangle; after the frame these notes replace the old
 * set, from which `Covers` answers. The `gui` functions are thin wrappers that act on whichever
 * window is being drawn, so they belong inside a panel's draw function.
 */
#include "engine/platform/debug_panels.h"

#include <imgui.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/debug_gui.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

namespace toepoke {
namespace {

/// The type of the panels, in pixels on a screen 960 high, large enough to read and to touch.
constexpr float kFontPixels = 30;

struct Rectangle {
  Vec2 min, max;  // from the top left
};

// Building and painting are kept apart: `RunFrame` calls the panels in the draw phase, and the
// overlay handler only repeats their last result, so painting twice does not run a panel's code
// twice.
class Panels : public Object {
 public:
  Panels() {
    OnPhase(Phase::Draw).Add(this, [this] { RunFrame(); });
    Module<Graphics>().onOverlay.Add(this, [this] {
      // `_drawn` is emptied when the last panel goes, which also stops its old picture from being
      // painted again.
      if (_gui && !_drawn.empty()) _gui->DrawLastFrame();
    });
  }

  void Show(Owner owner, std::function<void()> draw) {
    // An owner has one panel at most. Showing another replaces the first and moves it to the end
    // of the drawing order.
    Hide(owner);
    _panels.push_back({owner, std::move(draw)});
  }
  void Hide(Owner owner) {
    std::erase_if(_panels, [&](const Panel& panel) { return panel.owner == owner; });
  }
  bool IsShown(Owner owner) const {
    return std::ranges::any_of(_panels, [&](const Panel& panel) { return panel.owner == owner; });
  }
  void Note(Rectangle window) { _drawing.push_back(window); }
  bool Covers(Vec2 pixel) const {
    // Callers count from the bottom and ImGui from the top: on a screen 960 high, 100 becomes 860.
    const Vec2 fromTop{pixel.x, Screen::size().y - pixel.y};
    return std::ranges::any_of(_drawn, [&](const Rectangle& window) {
      return fromTop.x >= window.min.x && fromTop.y >= window.min.y && fromTop.x <= window.max.x &&
             fromTop.y <= window.max.y;
    });
  }

 private:
  struct Panel {
    Owner owner;
    std::function<void()> draw;
  };

  /// Every frame, drawn or not, so that the panels answer the same fingers either way.
  void RunFrame() {
    // Dead owners go before the test for an empty list, so that the death of the last one clears
    // `_drawn` too.
    std::erase_if(_panels, [](const Panel& panel) { return !panel.owner.alive(); });
    if (_panels.empty()) return _drawn.clear();
    if (!_gui) {
      _gui = std::make_unique<DebugGui>(kFontPixels);
      ImGuiStyle& style = ImGui::GetStyle();
      style.FramePadding = {16, 14};
      style.ItemSpacing = {12, 12};
      style.WindowPadding = {18, 18};
      style.ScrollbarSize = 28;
      style.GrabMinSize = 28;
      style.WindowRounding = style.FrameRounding = 10;
      style.Colors[ImGuiCol_WindowBg].w = 0.96f;
    }
    const std::vector<Touch>& touches = Input::touches();
    const bool isDown = !touches.empty() && touches.front().isDown();
    // The first touch works the panels. Without a touch the pointer's position still counts for
    // hovering, but never as pressed.
    const Vec2 pointer = touches.empty() ? Input::pointerPosition() : touches.front().position;
    _gui->BeginFrame({pointer.x, Screen::size().y - pointer.y}, isDown);
    // The type is sized for a height of 960: 1440 scales it by 1.5, anything from 1920 up by 2,
    // and anything below 720 by 0.75.
    ImGui::GetIO().FontGlobalScale = std::clamp(Screen::size().y / 960, 0.75f, 2.f);
    _drawing.clear();
    // A panel may show or hide others as it draws.
    const std::vector<Panel> panels = _panels;
    // Since this walks a copy, a panel hidden by an earlier one still draws this once, and a newly
    // shown one waits for the next frame. The owner is checked again because an earlier panel may
    // have ended its life.
    for (const Panel& panel : panels) {
      if (panel.owner.alive()) Guarded(panel.owner, panel.draw);
    }
    _gui->FinishFrame();
    // Replaced only when the frame is complete, so that `Covers` never answers from a half-filled
    // list.
    _drawn = _drawing;
  }

  std::vector<Panel> _panels;
  std::unique_ptr<DebugGui> _gui;
  std::vector<Rectangle> _drawing, _drawn;
};

}  // namespace

void DebugPanels::Show(Owner owner, std::function<void()> draw) {
  Module<Panels>().Show(owner, std::move(draw));
}
void DebugPanels::Hide(Owner owner) {
  // With no module there has been no panel to hide.
  if (Panels* panels = FindModule<Panels>()) panels->Hide(owner);
}
bool DebugPanels::IsShown(Owner owner) {
  const Panels* panels = FindModule<Panels>();
  return panels && panels->IsShown(owner);
}

bool DebugPanels::Begin(const char* title, Vec2 position, Vec2 size, bool* open) {
  constexpr int flags = 0;
  const Vec2 screen = Screen::size();
  // Set anew each frame, so that a window follows a change of the screen's size: a width of 0.5 is
  // 540 pixels on a screen 1080 wide.
  ImGui::SetNextWindowPos({position.x * screen.x, position.y * screen.y}, ImGuiCond_Always);
  ImGui::SetNextWindowSize({size.x * screen.x, size.y * screen.y}, ImGuiCond_Always);
  const bool isOpen = ImGui::Begin(
      title, open, flags | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
  // Asked of ImGui because it may adjust the size it was given. The window is noted even when
  // `Begin` returns false.
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 extent = ImGui::GetWindowSize();
  Module<Panels>().Note({{at.x, at.y}, {at.x + extent.x, at.y + extent.y}});
  return isOpen;
}

void DebugPanels::End() { ImGui::End(); }

bool DebugPanels::Covers(Vec2 pixel) {
  const Panels* panels = FindModule<Panels>();
  return panels && panels->Covers(pixel);
}

namespace gui {
namespace {

// ImGui calls this before it writes an edited text back. The string takes the new length and, as
// resizing may move its characters, the new address is handed over; otherwise ImGui would write to
// the old place.
int ResizeText(ImGuiInputTextCallbackData* data) {
  auto& text = *static_cast<std::string*>(data->UserData);
  text.resize(static_cast<size_t>(data->BufTextLen));
  data->Buf = text.data();
  return 0;
}

}  // namespace

void Text(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

void Note(std::string_view text) {
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
  Text(text);
  ImGui::PopStyleColor();
}

void Heading(std::string_view text) {
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 0.85f, 0.3f, 1));
  Text(text);
  ImGui::PopStyleColor();
}

bool Button(const char* label, bool enabled) {
  if (!enabled) ImGui::BeginDisabled();
  const bool pressed = ImGui::Button(label);
  if (!enabled) ImGui::EndDisabled();
  return pressed && enabled;
}

bool WideButton(const char* label) { return ImGui::Button(label, {-1, 0}); }

bool Checkbox(const char* label, bool& value) { return ImGui::Checkbox(label, &value); }

bool InputText(const char* label, std::string& text) {
  if (text.capacity() < 64) text.reserve(64);
  // The size given to ImGui counts the closing zero, for which a string keeps room beyond its
  // capacity: a capacity of 64 is passed as 65.
  return ImGui::InputText(label, text.data(), text.capacity() + 1, ImGuiInputTextFlags_CallbackResize,
                          ResizeText, &text);
}

bool SliderFloat(const char* label, float& value, float min, float max) {
  return ImGui::SliderFloat(label, &value, min, max);
}

int Combo(const char* label, int current, const std::vector<std::string>& items) {
  int chosen = -1;
  // An index outside the list, such as -1 for no choice yet, shows an empty preview.
  const char* preview =
      current >= 0 && current < static_cast<int>(items.size()) ? items[current].c_str() : "";
  if (ImGui::BeginCombo(label, preview)) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      if (ImGui::Selectable(items[i].c_str(), i == current)) chosen = i;
    }
    ImGui::EndCombo();
  }
  return chosen;
}

void SameLine(float fromStart) { ImGui::SameLine(fromStart); }
void Separator() { ImGui::Separator(); }

bool Section(const char* title, bool openAtFirst) {
  // The flag only sets the first state; afterwards ImGui remembers what the user did.
  return ImGui::TreeNodeEx(title, openAtFirst ? ImGuiTreeNodeFlags_DefaultOpen : 0);
}
void EndSection() { ImGui::TreePop(); }

void BeginScroll(const char* id, float reserveLines) {
  // A negative height means that far short of the window's bottom, so 2 leaves room for two rows
  // of widgets, and 0 takes all the rest.
  ImGui::BeginChild(id, {0, -reserveLines * ImGui::GetFrameHeightWithSpacing()});
}
void EndScroll() { ImGui::EndChild(); }

void PushId(int id) { ImGui::PushID(id); }
// Passed as a range, since a view need not end in a zero.
void PushId(std::string_view id) { ImGui::PushID(id.data(), id.data() + id.size()); }
void PopId() { ImGui::PopID(); }

void Tip(std::string_view text) {
  // A finger cannot hover, so a widget held down counts as well.
  if (ImGui::IsItemHovered() || ImGui::IsItemActive()) {
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(Screen::size().x * 0.6f);
    Text(text);
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
  }
}

void LabelColumn(std::string_view label, float share) {
  // Lowers the label to the line of the text inside the framed editor beside it.
  ImGui::AlignTextToFramePadding();
  Text(label);
  ImGui::SameLine(ImGui::GetWindowContentRegionMax().x * share);
}

void FillWidth() { ImGui::SetNextItemWidth(-1); }

void FontScale(float scale) { ImGui::SetWindowFontScale(scale); }

void BeginGroup(const char* id, Color background) {
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(background.r, background.g, background.b, background.a));
  ImGui::BeginChild(id, {0, 0}, true,
                    ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_AlwaysUseWindowPadding);
  // The background is taken when the area begins, so the colour is removed at once and areas
  // nested inside keep their usual one.
  ImGui::PopStyleColor();
}

void EndGroup() { ImGui::EndChild(); }

void Callout(std::string_view text, Vec2 topLeft, Vec2 size, Color background) {
  ImGui::SetNextWindowPos({topLeft.x, topLeft.y});
  ImGui::SetNextWindowSize({size.x, size.y});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(background.r, background.g, background.b, background.a));
  // Opened without `DebugPanels::Begin`, so its rectangle is not noted and `Covers` leaves it out;
  // ImGui passes input through it as well.
  ImGui::Begin(
      "##callout", nullptr,
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing);
  // Zero wraps at the window's right edge.
  ImGui::PushTextWrapPos(0);
  Text(text);
  ImGui::PopTextWrapPos();
  ImGui::End();
  ImGui::PopStyleColor();
}

bool ColoredButton(const char* label, Color color) {
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(color.r, color.g, color.b, color.a));
  const bool pressed = ImGui::Button(label);
  ImGui::PopStyleColor();
  return pressed;
}

void MarkPoint(Vec2 pixel, float size, Color color) {
  // On a screen 960 high, a mark of size 10 about (100, 100) fills the square from (95, 855) to
  // (105, 865), measured from the top left.
  const ImVec2 centre(pixel.x, Screen::size().y - pixel.y);
  ImGui::GetForegroundDrawList()->AddRectFilled(
      {centre.x - size / 2, centre.y - size / 2}, {centre.x + size / 2, centre.y + size / 2},
      ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}));
}

}  // namespace gui

}  // namespace toepoke
