/*
 * Sizes and places the pages of a shop, builds the dots that show which page is current, and fills
 * the footer with ways to pay. The layout takes its width from the root canvas, and the dots
 * follow the pager through its page event.
 */
#include "ui/paging/page_views.h"

#include "engine/ui/canvas.h"

namespace toepoke {

void HorizontalPageLayot::OnEnable() {
  LayOutNow();
  StartRoutine(LayOut());
}

Routine HorizontalPageLayot::LayOut() {
  co_await NextFrame();
  LayOutNow();
}

void HorizontalPageLayot::LateUpdate() {
  // A width of 0 means that nothing has been laid out yet, which is left to OnEnable.
  if (_width == 0 || CanvasWidth() == _width) return;
  LayOutNow();
  // Pages that change width leave the content between two of them: page 2 stood at -2000 with a
  // width of 1000, but belongs at -2400 with 1200.
  if (const Ref<ScrollRectSwipe> pager = GetComponentInParent<ScrollRectSwipe>()) pager->StandOnPage();
}

float HorizontalPageLayot::CanvasWidth() const {
  return GetComponentInParent<ui::Canvas>()->rootCanvas().rectTransform().size().x;
}

void HorizontalPageLayot::LayOutNow() {
  const float width = _width = CanvasWidth();
  const float height = rectTransform().size().y;
  const int pages = static_cast<int>(GetComponentsInChildren<IShopPageView>().size());
  // Only as many children are placed as there are page views below, so pages must come before any
  // other children.
  for (int i = 0; i < std::min(pages, transform().childCount()); ++i) {
    ui::RectOf(transform().GetChild(i).gameObject()).size({width, height}).anchoredPosition({width * i, 0});
  }
  rectTransform().size({width * pages, height});
}

void PageDotsIndicator::OnClick() {
  // Building twice would double the dots and the subscription.
  if (std::exchange(_isOpened, true)) return;
  const int pages = scrollRectSwipe->PageCount();
  while (transform().childCount() > 1) DestroyImmediate(transform().GetChild(1).gameObject());
  // The first child survives the clearing above as the model for the other dots.
  GameObject& model = transform().GetChild(0).gameObject();
  if (pages < 2) return Destroy(model);

  for (int i = 1; i < pages; ++i) Clone(model, transform());
  for (const Transform* dot : transform().children()) {
    _dots.push_back(dot->GetChild(1).gameObject().GetComponent<ui::Image>());
  }
  SetPage(0);
  scrollRectSwipe->OnPageChanged.Add(this, &PageDotsIndicator::SetPage);
}

void PageDotsIndicator::SetPage(int pageIdx) {
  for (int i = 0; i < std::ssize(_dots); ++i) {
    const float alpha = i == pageIdx ? 1 : 0;
    // A fade still under way is stopped before its alpha is compared, so a dot caught halfway
    // fades on from there.
    KillTweens(*_dots[i]);
    if (_dots[i]->color.a != alpha) _dots[i]->FadeTo(alpha, 0.3f);
  }
}

void Footer::SetupFooter(bool coinPurchase, int purchasePrice, bool rvPurchase) {
  coinButton->SetActive(coinPurchase);
  rvButton->SetActive(rvPurchase);
  priceLabel->text(std::to_string(purchasePrice));
}

}  // namespace toepoke
