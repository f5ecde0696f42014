#pragma once

#include "engine/ui/rect_transform.h"

namespace toepoke::ui {

/// Asks for a layout pass before the next draw. Sizes, texts and the hierarchy do so by themselves; call it
/// after changing a field of a live layout.
void MarkLayoutDirty();
/// Runs the pending pass now, for code that needs the sizes at once.
void UpdateLayout();

/// Sizes or places rectangles in the layout pass, while it is enabled.
class LayoutController : public Element {
 public:
  virtual void Arrange() = 0;

 protected:
  void OnEnable() override;
};

/// Repeats every controller's work until nothing changes size, in the frames in which something did.
class LayoutPass : public Object {
 public:
  LayoutPass();
  void Add(Component& owner, std::function<void()> arrange);
  void MarkDirty() { _dirty = true; }
  void Run();

 private:
  struct Entry {
    Ref<Component> owner;
    std::function<void()> arrange;
  };
  std::vector<Entry> _entries;
  uint32_t _hierarchyVersion = 0;
  Vec2 _screenSize{0};
  bool _dirty = true;
  bool _running = false;
};

enum class Axis { Horizontal, Vertical };

/// Places the active children side by side, left to right or top to bottom, at their own sizes.
class LayoutGroup : public LayoutController {
 public:
  explicit LayoutGroup(Axis axis = Axis::Horizontal) : axis(axis) {}

  Axis axis;
  float spacing = 0;
  Insets padding;
  Vec2 alignment = kCenter;
  /// Takes the size of its contents, in each direction in which it is not stretched.
  bool fitContent = true;
  Vec2 minSize{0};
  /// Gives the children equal shares of its length, and its whole breadth.
  bool shareSpace = false;

  void Arrange() override;
};

/// Places the active children in rows of equal cells, from the top left.
class GridLayoutGroup : public LayoutController {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  Insets padding;
  int columns = 3;
  bool fitContent = true;

  void Arrange() override;
};

/// Scales its rectangle down for as long as it is taller than its parent.
class ShrinkToFit final : public LayoutController {
 public:
  void Arrange() override;
};

/// In a column that shrinks to fit, gives up as much of its height as the column is too tall for its parent,
/// down to `least` of it, and scales what it holds to match: the rest of the column keeps its size.
class GiveWay final : public LayoutController {
 public:
  float least = 0.4f;

  void Arrange() override;
};

/// Stretches over its parent, less what a notch or rounded corner may hide.
class SafeArea final : public LayoutController {
 public:
  void Arrange() override;

 private:
  void Awake() override { Arrange(); }
};

}  // namespace toepoke::ui
