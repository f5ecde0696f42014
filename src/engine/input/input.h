#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace toepoke {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame, in pixels from the bottom left of the screen.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  /// Since the last frame. A finger may also have moved in the frame in which it lifts.
  Vec2 delta{0};

  bool isDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// Escape is also a phone's back key. The arrows are for desktops, the page keys for developers at a desk.
enum class Key { None, Escape, PageUp, PageDown, LeftArrow, RightArrow };

/// What the player is doing in this frame. The mouse is one finger. A finger is seen to begin in one frame
/// and to end in a later one, however brief the tap.
class Input {
 public:
  /// In the order in which the fingers came down.
  static const std::vector<Touch>& touches();

  /// The first finger came down, or lifted.
  static bool PointerDown();
  static bool PointerUp();
  /// Where the first finger is, or last was.
  static Vec2 pointerPosition();

  /// The mouse wheel's turn in this frame, in notches: x to the right, y away from the player.
  static Vec2 scrollDelta();
  /// Where the mouse stood when the wheel last turned.
  static Vec2 scrollPosition();

  /// While it is off, a finger that comes down beside another is never seen.
  static void multiTouchEnabled(bool enabled);

  static bool KeyDown(Key key);

  /// "Horizontal" or "Vertical", -1 to 1: the arrow keys on a desktop. Any other name reads 0.
  static float GetAxis(std::string_view name);
  /// Whether a gyroscope reports, and its rotation rate in radians a second about each axis.
  static bool gyroEnabled();
  static Vec3 gyroRotationRate();
  /// From the frame in which it went down until it is let go.
  static bool KeyHeld(Key key);
};

/// For a screen that covers the game: it takes every finger off, and while it lives the pointer and the keys
/// read as idle. `Input::touches` goes on, since the UI gives those to whatever is on top.
class InputBlock {
 public:
  InputBlock();
  InputBlock(const InputBlock&) = delete;
  ~InputBlock();
};

/// Where the window, or a program that stands in for the player, reports input. `Input` shows it from the
/// next frame on.
class InputFeed {
 public:
  static void Press(Vec2 position, int fingerId = 0);
  static void Move(Vec2 position, int fingerId = 0);
  static void Release(int fingerId = 0);
  /// The wheel turned by `notches` with the mouse at `position`; turns within one frame add up.
  static void Scroll(Vec2 position, Vec2 notches);
  /// Takes every finger off without a tap or a flick, and forgets any key pressed.
  static void CancelAll();

  static void PressKey(Key key);
  /// Held until set again.
  static void SetAxis(std::string_view name, float value);
  static void SetGyro(bool enabled, Vec3 rotationRate = Vec3(0));
  static void ReleaseKey(Key key);
};

}  // namespace toepoke
