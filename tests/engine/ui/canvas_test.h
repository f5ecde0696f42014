/*
 * Gives the interface tests a live canvas with helpers that add controls in canvas units and steer
 * one pointer in window pixels, running a frame after each input so that the engine sees it.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "support/engine_test.h"

namespace toepoke::ui {

/// A live screen canvas at 540 x 960, where a unit is half a pixel.
class CanvasTest : public EngineTest {
 protected:
  template <class T, class... Args>
  static T& Add(GameObject& parent, std::string name, Vec2 position, Vec2 size, Args&&... args) {
    RectTransform& rect = AddRect(parent, std::move(name)).size(size).anchoredPosition(position);
    return rect.gameObject().AddComponent<T>(std::forward<Args>(args)...);
  }

  void Press(Vec2 pixel) {
    InputFeed::Press(pixel);
    RunFrames();
  }
  void DragTo(Vec2 pixel, int frames = 4) {
    // The path starts wherever the pointer is now and ends exactly on the target, because the last
    // step has a share of 1. Steps in between let a drag be seen as motion, not as a jump.
    const Vec2 from = Input::pointerPosition();
    for (int i = 1; i <= frames; ++i) {
      InputFeed::Move(Lerp(from, pixel, static_cast<float>(i) / frames));
      RunFrames();
    }
  }
  void Release() {
    InputFeed::Release();
    RunFrames();
  }
  void Tap(Vec2 pixel) {
    Press(pixel);
    Release();
  }

  const Vec2 kMiddle{270, 480};
  GameObject& root = Spawn("Canvas", [](GameObject& object) { object.AddComponent<Canvas>(); });
};

MATCHER_P(IsAt, expected, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return Distance(Vec2(arg), Vec2(expected)) < 0.05f;
}

}  // namespace toepoke::ui
