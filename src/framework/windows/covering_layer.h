#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"

namespace toepoke {

namespace ui {
class Canvas;
}

/// On what darkens the whole screen behind a popup or a full screen; its parent is the layer. Of the layers
/// of one canvas that show at once, only the one that came up last is drawn and touched: a window opened in a
/// frame before those that only appeared in it, and among equals the one drawn last. Those beneath are
/// hidden, not closed: what they hold runs on, and they come back as it goes. A layer inside another is part
/// of it, and brings it up when it comes up.
class CoveringLayer final : public Behaviour {
 public:
  /// Whether one that came up later hides it now.
  bool isCovered() const;
  /// Puts it on top, as a window that has just opened. Opening the window of the layer does this.
  void Raise();

 private:
  friend class CoveringLayers;
  void Awake() override;
  void OnDestroy() override;

  Ref<ui::Canvas> _switch;  // on the layer, and off while it is covered
  uint64_t _raised = 0;
  uint64_t _standing = 0;  // as high as the latest layer that is a part of it, while they show
  bool _wasShowing = false;
};

/// Whether a covering layer at or above it is hidden by another.
bool IsCovered(const GameObject& object);

}  // namespace toepoke
