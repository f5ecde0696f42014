#pragma once

#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "ui/paging/scroll_rect_swipe.h"

// What goes around and inside a paged view.
namespace toepoke {

/// Marks a behaviour whose object is one page of a shop.
class IShopPageView {
 public:
  virtual ~IShopPageView() = default;
};

/// Lays its children side by side, each as wide as the canvas, when it is enabled and again a frame later,
/// and again when the canvas changes width, after which the pager above stands on its page. Pages built as
/// their window opens are so in place before it shows.
class HorizontalPageLayot : public ui::Element {
  void OnEnable() override;
  void LateUpdate() override;
  Routine LayOut();
  float CanvasWidth() const;
  void LayOutNow();

  float _width = 0;  // of the canvas when last laid out
};

/// A dot for each page, copied from its first child, which a template must have built. The second child of a
/// dot is its light.
class PageDotsIndicator : public Behaviour {
 public:
  Ref<ScrollRectSwipe> scrollRectSwipe;

  /// The first call builds the dots; a single page gets none.
  void OnClick();
  void SetPage(int pageIdx);

 private:
  std::vector<Ref<ui::Image>> _dots;
  bool _isOpened = false;
};

/// The ways to pay under a shop page.
class Footer : public Behaviour {
 public:
  Ref<GameObject> coinButton;
  Ref<GameObject> rvButton;
  Ref<ui::Text> priceLabel;

  void SetupFooter(bool coinPurchase, int purchasePrice, bool rvPurchase);
};

class AdvancedGridLayout : public ui::GridLayoutGroup {};

}  // namespace toepoke
