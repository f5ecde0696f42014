#pragma once

#include "engine/core/math.h"

namespace toepoke {

/// Pixels along each edge that a notch or a rounded corner may hide.
struct ScreenInsets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool operator==(const ScreenInsets&) const = default;
};

/// The surface that the game is drawn on, in pixels from the bottom left. It is 540 x 960 until a window or
/// a test says otherwise.
class Screen {
 public:
  static int width();
  static int height();
  static Vec2 size();
  /// A window stands for a phone six inches tall, so a gesture means the same at any size.
  static float dpi();
  /// What lies outside the safe area.
  static ScreenInsets safeInsets();

  static void Resize(int width, int height, ScreenInsets safeInsets = {});
};

}  // namespace toepoke
