#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace toepoke {

/// Hides each child of its containers that the top or bottom of this rectangle, the view of a mask through
/// which they scroll, would cut, fading it out over the last units before the edge.
class FadeAtViewEdges : public ui::Element {
 public:
  std::vector<Ref<Transform>> containers;
  /// Canvas units over which a child fades in from the edge. A longer fade would dim what stands just inside.
  float fadeLength = 6;

 private:
  void LateUpdate() override;
};

/// Where the images and the words under an object are drawn, faded or not, in pixels; empty when nothing is.
ui::Rect DrawnBounds(const GameObject& object);

}  // namespace toepoke
