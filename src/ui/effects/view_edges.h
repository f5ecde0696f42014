#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace toepoke {

/// Hides each child of its containers that the top or bottom of this rectangle, the view of a mask through
/// which they scroll, would cut. A fade would dim what stands whole just inside an edge, as the player's last
/// step often does.
class HideCutAtViewEdges : public ui::Element {
 public:
  std::vector<Ref<Transform>> containers;

 private:
  void LateUpdate() override;
};

/// Where the images and the words under an object are drawn, faded or not, in pixels; empty when nothing is.
ui::Rect DrawnBounds(const GameObject& object);

}  // namespace toepoke
