/*
 * Keeps the surface's size and insets in one module, from which the getters derive the rest.
 */
#include "engine/platform/screen.h"

#include "engine/core/engine.h"

namespace toepoke {
namespace {

constexpr float kInchesTall = 6;

struct Surface {
  int width = 540;
  int height = 960;
  ScreenInsets safeInsets;
};

}  // namespace

int Screen::width() { return Module<Surface>().width; }
int Screen::height() { return Module<Surface>().height; }
Vec2 Screen::size() { return {width(), height()}; }
float Screen::dpi() { return size().y / kInchesTall; }
ScreenInsets Screen::safeInsets() { return Module<Surface>().safeInsets; }

void Screen::Resize(int width, int height, ScreenInsets safeInsets) {
  // A window of 0 x 0 is kept as 1 x 1, so the aspect never divides by zero.
  Module<Surface>() = {std::max(width, 1), std::max(height, 1), safeInsets};
}

}  // namespace toepoke
