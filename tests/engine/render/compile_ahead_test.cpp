#include "engine/render/compile_ahead.h"

#include <chrono>
#include <thread>

#include "engine/platform/app_window.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

class CompileAheadTest : public EngineTest {
 protected:
  CompileAheadTest() { Screen::Resize(90, 160); }

  /// Draws `kinds` on a context of the window's, as a first launch does, and says what went wrong.
  static std::string DrawnAhead(const std::vector<DrawKind>& kinds, int samples) {
    std::unique_ptr<SideContext> context = Module<Graphics>().sideContexts();
    if (!context) return "no side context";
    const CompileAhead ahead(std::move(context), kinds, samples);
    for (int waits = 0; !ahead.done() && waits < 3000; ++waits)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ahead.done() ? ahead.error() : "still drawing after 30 s";
  }
};

// The playtest's window draws ahead as the game's does, although its surface may be current on one thread
// only: the side thread's draws found no context once, and every kind failed.
TEST_F(CompileAheadTest, AnOffscreenWindowDrawsEveryKindAheadOnAThreadOfItsOwn) {
  const AppWindow window(AppWindow::Offscreen{.drawsAhead = true});
  ASSERT_TRUE(Module<Graphics>().sideContexts);
  const auto plain = std::make_shared<Texture>([] { return Image::Paint(4, 4, [](Vec2) { return kWhite; }); },
                                               TextureOptions{.mipmaps = true, .repeat = true});
  const std::vector<DrawKind> kinds = {{.program = DrawKind::Program::Interface, .texture = plain},
                                       {.program = DrawKind::Program::Sprite, .texture = plain},
                                       {.blended = true, .texture = plain},
                                       {.blended = true},
                                       {.depthOnly = true}};
  for (int samples : {0, 4}) EXPECT_EQ(DrawnAhead(kinds, samples), "") << samples << " samples";
}

}  // namespace
}  // namespace toepoke
