/*
 * Runs an ImGui context of its own for each object: SDL events and a pointer position feed its
 * input, the caller makes widgets in an open frame, and the finished triangles go out through the
 * engine's GL wrappers. ImGui's current context is global, so the steps that handle input, frames
 * and drawing select their own first. A frame is begun, filled with widgets, and then closed
 * either by `EndFrame` or by `FinishFrame` with `DrawLastFrame` after it.
 */
#include "engine/platform/debug_gui.h"

#include <SDL.h>
#include <imgui.h>

#include "engine/core/time.h"
#include "engine/platform/assets.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace toepoke {
namespace {

// ImGui looks a key up in `KeyMap` to find its place in `KeysDown`. Both use SDL scancodes here,
// so `Handle` can store any key without translating it.
constexpr std::pair<ImGuiKey, SDL_Scancode> kKeys[] = {
    {ImGuiKey_Tab, SDL_SCANCODE_TAB},        {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
    {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT}, {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
    {ImGuiKey_UpArrow, SDL_SCANCODE_UP},     {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
    {ImGuiKey_Home, SDL_SCANCODE_HOME},      {ImGuiKey_End, SDL_SCANCODE_END},
    {ImGuiKey_Delete, SDL_SCANCODE_DELETE},  {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
};

}  // namespace

DebugGui::DebugGui(float fontPixels) {
  // Put back at the end, so that making this object during another context's frame does not send
  // that frame's widgets here.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  _context = ImGui::CreateContext();
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  // Without a file name ImGui neither reads nor writes its window settings on disk.
  io.IniFilename = nullptr;
  for (const auto& [key, code] : kKeys) io.KeyMap[key] = code;

  if (fontPixels > 0) {
    static const std::string font = ReadAsset("fonts/LeagueSpartan-Bold.otf");
    ImFontConfig config;
    // The bytes belong to the static string, which later objects use too, so the atlas must not
    // free them.
    config.FontDataOwnedByAtlas = false;
    io.Fonts->AddFontFromMemoryTTF(const_cast<char*>(font.data()), static_cast<int>(font.size()), fontPixels,
                                   &config);
  }
  // `NewFrame` needs a built atlas. With no font added, this puts in the built-in one.
  io.Fonts->Build();
  if (previous) ImGui::SetCurrentContext(previous);
}

DebugGui::~DebugGui() { ImGui::DestroyContext(_context); }

void DebugGui::Handle(const SDL_Event& event) {
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_TEXTINPUT: io.AddInputCharactersUTF8(event.text.text); break;
    case SDL_KEYDOWN: io.KeysDown[event.key.keysym.scancode] = true; break;
    case SDL_KEYUP: _releasedKeys.push_back(event.key.keysym.scancode); break;
    case SDL_MOUSEWHEEL: io.MouseWheel += static_cast<float>(event.wheel.y); break;
    default: break;
  }
}

void DebugGui::BeginFrame() {
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  // Whole steps, never below 1: a screen 1080 high gives 1, and one 1920 high gives 2.
  io.FontGlobalScale = std::max(1.f, std::round(Screen::size().y / 960));
  int x = 0, y = 0;
  io.MouseDown[0] = SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK;
  io.MousePos = ImVec2(x, y);
  StartFrame();
}

void DebugGui::BeginFrame(Vec2 pointer, bool isDown) {
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  io.MouseDown[0] = isDown;
  io.MousePos = ImVec2(pointer.x, pointer.y);
  StartFrame();
}

void DebugGui::StartFrame() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {Screen::size().x, Screen::size().y};
  // ImGui insists on a time step above zero, which two frames at the same clock reading would not
  // give.
  io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
  ImGui::NewFrame();
}

void DebugGui::EndFrame() {
  FinishFrame();
  DrawLastFrame();
}

void DebugGui::FinishFrame() {
  ImGui::SetCurrentContext(_context);
  ImGui::Render();
  for (const int key : std::exchange(_releasedKeys, {})) ImGui::GetIO().KeysDown[key] = false;
}

void DebugGui::DrawLastFrame() {
  ImGui::SetCurrentContext(_context);
  // The data stays valid from `Render` until the next `NewFrame`, which is what lets one frame be
  // drawn repeatedly. Before the first frame there is none.
  if (ImDrawData* data = ImGui::GetDrawData(); data && data->Valid) Draw(*data);
}

void DebugGui::Draw(const ImDrawData& data) {
  // The font's texture waits for the first picture, so that a run with nothing drawn needs no GL.
  if (!_font) {
    _font = std::make_unique<Texture>([] {
      unsigned char* pixels = nullptr;
      Image font;
      ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &font.width, &font.height);
      // The pixels belong to the atlas, so the image takes a copy.
      font.rgba.assign(pixels, pixels + 4 * font.width * font.height);
      return font;
    });
  }
  gl::RenderState{.blend = gl::Blend::Alpha}.Apply();
  _program.Use();
  _program.Set("uScreenSize", Screen::size());
  _font->Bind();
  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    const std::vector<ImDrawVert> vertices(list->VtxBuffer.begin(), list->VtxBuffer.end());
    const std::vector<uint32_t> indices(list->IdxBuffer.begin(), list->IdxBuffer.end());
    _buffer.Upload(vertices, indices,
                   {{2, offsetof(ImDrawVert, pos)},
                    {2, offsetof(ImDrawVert, uv)},
                    {4, offsetof(ImDrawVert, col), true}});
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const glm::ivec4 clip(command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w);
      // ImGui measures from the top and GL from the bottom: on a screen 960 high, a clip from 100
      // to 300 starts at 960 - 300 = 660 and is 200 high.
      gl::Scissor(clip.x, Screen::height() - clip.w, clip.z - clip.x, clip.w - clip.y);
      _buffer.Draw(command.IdxOffset, command.ElemCount);
    }
  }
  // A scissor left on would cut whatever is drawn next.
  gl::NoScissor();
}

}  // namespace toepoke
