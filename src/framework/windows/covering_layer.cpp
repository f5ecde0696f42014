#include "framework/windows/covering_layer.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "framework/windows/window.h"

namespace toepoke {

/// Decides once a frame, after everything that may open or close a layer has run, which layers are seen.
class CoveringLayers : public Object {
 public:
  CoveringLayers() { OnPhase(Phase::Layout).Add(this, &CoveringLayers::Arrange); }

  void Add(CoveringLayer& layer) { _layers.emplace_back(&layer); }
  /// What a window opened in this frame is stamped with: it goes above what merely came up in the frame.
  uint64_t OpenedNow() const { return 2 * _frame + 1; }

 private:
  bool IsSwitch(const ui::Canvas& canvas) const {
    return std::any_of(_layers.begin(), _layers.end(), [&](const Ref<CoveringLayer>& layer) {
      return layer && layer->_switch.get() == &canvas;
    });
  }

  /// Whether the layer would be drawn, the switches of layers aside, while its dim is there. The dim's own
  /// fading does not count: a layer is up from the moment that it shows anything.
  bool IsShowing(const CoveringLayer& layer) const {
    if (!layer.gameObject().activeInHierarchy()) return false;
    for (Ref<Transform> node = layer.transform().parent(); node; node = node->parent()) {
      const Ref<ui::RectTransform> rect = node->gameObject().GetComponent<ui::RectTransform>();
      if (!rect) continue;
      const ui::RectTransform::Parts& parts = rect->parts();
      if (parts.group && parts.group->enabled() && parts.group->alpha <= 0) return false;
      if (parts.canvas && !parts.canvas->enabled() && !IsSwitch(*parts.canvas)) return false;
    }
    return true;
  }

  static Transform& LayerOf(const CoveringLayer& layer) { return *layer.transform().parent(); }

  /// The sibling indices from the root down, which sort as the painter draws.
  static std::vector<int> DrawPath(const Transform& transform) {
    std::vector<int> path;
    for (const Transform* node = &transform; node; node = node->parent().get())
      path.push_back(node->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
  }

  /// Later up, or up together and drawn later.
  static bool IsAbove(const CoveringLayer& a, const CoveringLayer& b) {
    if (a._standing != b._standing) return a._standing > b._standing;
    return DrawPath(LayerOf(a)) > DrawPath(LayerOf(b));
  }

  void Arrange() {
    std::erase_if(_layers, [](const Ref<CoveringLayer>& layer) { return !layer || !layer->_switch; });
    std::vector<CoveringLayer*> showing;
    for (const Ref<CoveringLayer>& layer : _layers) {
      const bool isShowing = IsShowing(*layer);
      if (isShowing && !layer->_wasShowing) layer->_raised = std::max(layer->_raised, 2 * _frame);
      layer->_wasShowing = isShowing;
      if (isShowing) showing.push_back(layer.get());
    }
    ++_frame;
    // A layer stands as high as the latest of the layers that are part of it: a popup that a screen opens
    // over itself brings the whole screen up.
    for (CoveringLayer* layer : showing) layer->_standing = layer->_raised;
    for (CoveringLayer* inner : showing) {
      for (CoveringLayer* outer : showing) {
        if (inner != outer && LayerOf(*inner).IsChildOf(LayerOf(*outer)))
          outer->_standing = std::max(outer->_standing, inner->_raised);
      }
    }
    for (const Ref<CoveringLayer>& layer : _layers) {
      const auto covers = [&](const CoveringLayer* other) {
        return other != layer.get() && &other->_switch->rootCanvas() == &layer->_switch->rootCanvas() &&
               !LayerOf(*other).IsChildOf(LayerOf(*layer)) && !LayerOf(*layer).IsChildOf(LayerOf(*other)) &&
               IsAbove(*other, *layer);
      };
      const bool isCovered = layer->_wasShowing && std::any_of(showing.begin(), showing.end(), covers);
      layer->_switch->enabled(!isCovered);
    }
  }

  std::vector<Ref<CoveringLayer>> _layers;
  uint64_t _frame = 1;
};

bool CoveringLayer::isCovered() const { return _switch && !_switch->enabled(); }

void CoveringLayer::Raise() { _raised = Module<CoveringLayers>().OpenedNow(); }

void CoveringLayer::Awake() {
  const Ref<Transform> parent = transform().parent();
  // A whole canvas has nothing to stand in front of.
  if (!parent || parent->gameObject().GetComponent<ui::Canvas>()) return;
  GameObject& layer = parent->gameObject();
  _switch = layer.AddComponent<ui::Canvas>();
  if (const Ref<GUI::Window> window = layer.GetComponent<GUI::Window>()) {
    window->Opened().Add(this, &CoveringLayer::Raise);
  }
  Module<CoveringLayers>().Add(*this);
}

void CoveringLayer::OnDestroy() {
  if (_switch) _switch->enabled(true);
}

bool IsCovered(const GameObject& object) {
  for (Ref<Transform> node = object.transform(); node; node = node->parent()) {
    for (Transform* child : node->children()) {
      const Ref<CoveringLayer> layer = child->gameObject().GetComponent<CoveringLayer>();
      if (layer && layer->isCovered()) return true;
    }
  }
  return false;
}

}  // namespace toepoke
