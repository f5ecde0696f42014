#include "engine/platform/app_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/code_pages.h"
#include "engine/platform/console.h"
#include "engine/platform/console_panel.h"
#include "engine/platform/files.h"
#include "engine/platform/quiet_libraries.h"
#include "engine/platform/screen.h"
#include "engine/render/compile_ahead.h"
#include "engine/render/graphics.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded. Once it is unloaded, the leak check reports the tables that its globals held.
extern "C" int dlclose(void*) noexcept { return 0; }

// GCC 12's runtime guesses the bounds of a thread's static TLS block from what precedes it in memory. The
// rasteriser's code generator allocates a small block that fools the guess whenever it lands just past a page
// boundary, and the leak check at exit then scans from a bogus address and crashes. Where it lands depends on
// the rasteriser's thread count, the working folder and the arguments, so it strikes machines at random.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace toepoke {
namespace {

constexpr int kTallestWindow = 960;
constexpr int kPausedWaitMilliseconds = 100;

[[noreturn]] void Fail(std::string_view what) {
  throw DisplayError(fmt::format("{} ({})", what, SDL_GetError()));
}

bool HasVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

/// Left to choose, SDL falls back on an invisible driver, and the game would run unseen.
void ChooseVisibleDriver() {
  if (HasVariable("SDL_VIDEODRIVER")) return;
  std::vector<std::string_view> drivers;
  if (HasVariable("DISPLAY")) drivers.push_back("x11");
  if (HasVariable("WAYLAND_DISPLAY")) drivers.push_back("wayland");
  if (drivers.empty()) throw DisplayError("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, fmt::format("{}", fmt::join(drivers, ",")).c_str());
}

Key KeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    default: return Key::None;
  }
}

Vec2 PositionOf(const SDL_TouchFingerEvent& finger) { return Vec2(finger.x, 1 - finger.y) * Screen::size(); }

/// Never 0, which is the mouse.
int IdOf(const SDL_TouchFingerEvent& finger) { return static_cast<int>(finger.fingerId & 0xffffff) + 1; }

/// A context of the window's that shares the current one's objects, for another thread to draw with.
class SharingContext : public SideContext {
 public:
  /// With `ownSurface` it draws on a small hidden window of its own: an offscreen window's surface may be
  /// current on one thread only. Either way it draws into framebuffers of its own.
  static std::unique_ptr<SideContext> Make(SDL_Window* window, bool ownSurface = false) {
    SDL_Window* surface = window;
    if (ownSurface) surface = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!surface) return nullptr;
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext context = SDL_GL_CreateContext(surface);  // which makes it current here
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window, current);
    auto made = std::make_unique<SharingContext>(surface, context, surface != window);
    if (!context) return nullptr;
    return made;
  }

  SharingContext(SDL_Window* surface, SDL_GLContext context, bool ownsSurface)
      : _surface(surface), _context(context), _ownsSurface(ownsSurface) {}
  ~SharingContext() override {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_ownsSurface) SDL_DestroyWindow(_surface);
  }

  bool MakeCurrent() override { return SDL_GL_MakeCurrent(_surface, _context) == 0; }
  void Release() override {
    SDL_GL_MakeCurrent(_surface, nullptr);
    // The thread is none of SDL's, which frees what it keeps for its own threads only.
    SDL_TLSCleanup();
  }

 private:
  SDL_Window* _surface;
  SDL_GLContext _context;
  bool _ownsSurface;
};

}  // namespace

struct AppWindow::Video {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;

  Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("the display cannot be opened");
  }
  ~Video() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void Open(const std::string& title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const QuietDisplay quiet;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.0 is not available");
    // Making it loaded the driver, whose code generator has run initialisers all over its code.
    ReleaseCodePages();
  }
};

std::string ProgramCacheFolder() {
  const std::string cache = UserCacheFolder();
  return cache.empty() ? "" : cache + "/programs";
}

AppWindow::AppWindow(const std::string& title) {
  ChooseVisibleDriver();
  _video = std::make_unique<Video>();

  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = std::min({kTallestWindow, desktop.h * 9 / 10, desktop.w * 16 / 9});
  _video->Open(title, height * 9 / 16, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(_video->window, 180, 320);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();

  MeasureScreen();
  Module<Graphics>().programCache = ProgramCacheFolder();
  Module<Graphics>().sideContexts = [window = _video->window] { return SharingContext::Make(window); };
  Module<Graphics>().Attach();
  _console = std::make_unique<ConsolePanel>();
}

AppWindow::AppWindow(Offscreen options) : _isOffscreen(true) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  _video = std::make_unique<Video>();
  _video->Open("", Screen::width(), Screen::height(), 0);
  if (options.drawsAhead)
    Module<Graphics>().sideContexts = [window = _video->window] {
      return SharingContext::Make(window, /*ownSurface=*/true);
    };
  Module<Graphics>().Attach();
}

AppWindow::~AppWindow() {
  _console.reset();
  Module<Graphics>().Detach();
  Module<Graphics>().sideContexts = nullptr;
}

void AppWindow::PumpEvents() {
  if (_isPaused) SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void AppWindow::Present() {
  if (_isOffscreen) {
    glFinish();
  } else {
    _console->Draw();
    SDL_GL_SwapWindow(_video->window);
  }
}

void AppWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return Engine::Current().RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND: return Pause(true);
    case SDL_APP_DIDENTERFOREGROUND: return Pause(false);
    case SDL_RENDER_DEVICE_RESET:
      // A phone took the context away while the game was in the background, and SDL has made another.
      _video->context = SDL_GL_GetCurrentContext();
      return Module<Graphics>().Attach();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event);
    default:
      if (!_console || !_console->Takes(event)) HandleInput(event);
  }
}

void AppWindow::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
    case SDL_WINDOWEVENT_MINIMIZED: return Pause(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Pause(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: Pause(false); return Engine::Current().focused.Invoke(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::CancelAll(); return Engine::Current().focused.Invoke(false);
    default: return;
  }
}

void AppWindow::HandleInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        InputFeed::Press(MousePosition(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) InputFeed::Release();
      return;
    case SDL_MOUSEMOTION: return InputFeed::Move(MousePosition(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: {
      const float turn = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      return InputFeed::Scroll(MousePosition(x, y), Vec2(event.wheel.preciseX, event.wheel.preciseY) * turn);
    }
    case SDL_FINGERDOWN: return InputFeed::Press(PositionOf(event.tfinger), IdOf(event.tfinger));
    case SDL_FINGERMOTION: return InputFeed::Move(PositionOf(event.tfinger), IdOf(event.tfinger));
    case SDL_FINGERUP: return InputFeed::Release(IdOf(event.tfinger));
    case SDL_KEYDOWN:
      if (!event.key.repeat) InputFeed::PressKey(KeyOf(event.key.keysym.scancode));
      return FeedArrows();
    case SDL_KEYUP: InputFeed::ReleaseKey(KeyOf(event.key.keysym.scancode)); return FeedArrows();
    default: return;
  }
}

void AppWindow::FeedArrows() {
  const Uint8* held = SDL_GetKeyboardState(nullptr);
  InputFeed::SetAxis("Horizontal", float(held[SDL_SCANCODE_RIGHT]) - float(held[SDL_SCANCODE_LEFT]));
  InputFeed::SetAxis("Vertical", float(held[SDL_SCANCODE_UP]) - float(held[SDL_SCANCODE_DOWN]));
}

void AppWindow::Pause(bool paused) {
  if (std::exchange(_isPaused, paused) == paused) return;
  InputFeed::CancelAll();
  Engine::Current().Pause(paused);
}

void AppWindow::MeasureScreen() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_video->window, &width, &height);
  Screen::Resize(width, height);
}

Vec2 AppWindow::MousePosition(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(_video->window, &width, &height);
  return Vec2(x, height - y) / Vec2(width, height) * Screen::size();
}

}  // namespace toepoke
