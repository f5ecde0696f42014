/*
 * Measures after the frame's updates what each item really draws, and hides those that cross the
 * view's top or bottom.
 */
#include "ui/effects/view_edges.h"

#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace toepoke {

ui::Rect DrawnBounds(const GameObject& object) {
  std::optional<ui::Rect> bounds;
  for (const Ref<ui::Graphic>& graphic : object.GetComponentsInChildren<ui::Graphic>()) {
    const Ref<ui::Text> text = graphic.As<ui::Text>();
    // Empty labels and other graphics draw nothing that counts, so their boxes must not widen the
    // bounds.
    if (!graphic.As<ui::Image>() && !(text && !text->text().empty())) continue;
    const ui::Rect box = graphic->rectTransform().screenBounds();
    bounds = bounds ? ui::Rect{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
  }
  return bounds.value_or(ui::Rect{});
}

void HideCutAtViewEdges::LateUpdate() {
  const ui::Rect view = rectTransform().screenBounds();
  for (const Ref<Transform>& container : containers) {
    for (Transform* child : container->children()) {
      GameObject& item = child->gameObject();
      if (!item.activeSelf()) continue;
      Ref<ui::CanvasGroup> group = item.GetComponent<ui::CanvasGroup>();
      if (!group) group = item.AddComponent<ui::CanvasGroup>();
      const ui::Rect drawn = DrawnBounds(item);
      // In a view from 0 to 100, an item from 90 to 110 gives min(90, -10) = -10 and is hidden;
      // one that just touches an edge gives 0 and stays.
      const float inside = std::min(drawn.min.y - view.min.y, view.max.y - drawn.max.y);
      // Alpha leaves the item active; a deactivated one would be skipped above and never shown
      // again.
      group->alpha = inside >= 0 ? 1.f : 0.f;
    }
  }
}

}  // namespace toepoke
