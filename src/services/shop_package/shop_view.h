#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/picture.h"
#include "framework/common/scene_singletons.h"
#include "services/shop_package/shop_package.h"
#include "ui/paging/page_views.h"

// What the shop package shows: pages of sections of items, each with a picker per way to pay, turned by
// buttons and dots, with a footer and a stage for the highlighted skin.
namespace toepoke {

namespace GUI {
class Window;
}
namespace ui {
class Button;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace ui

/// One way to pay for an item or for a whole section. Its button asks the manager for the purchase.
class PaymentPicker : public Behaviour {
 public:
  PaymentType paymentType = PaymentType::Currency;
  Ref<ui::Text> paymentValue;
  Ref<ui::Image> paymentIcon;
  Ref<ui::Button> buttonPicker;
  /// The name of the video icon among the icons, in any case.
  std::string RVIcon = "Play";

  virtual ~PaymentPicker() = default;
  /// Names the picker after its type, shows the payment, and locks the button while it cannot be paid if
  /// the payment asks for that.
  virtual void Display(const Payment& payment);
  virtual void DisplayPayment(const Payment& payment);
  /// For a payment with nothing to show beside its words.
  virtual void RemoveIconAndCenterCost();
};

/// An item as the shop shows it. Its pickers come with its template; those that the item's payments do not
/// use go.
class ShopItem : public Behaviour {
 public:
  std::string id;
  Ref<GameObject> soldOutBackground;
  Ref<GameObject> paymentArea;
  std::vector<Ref<PaymentPicker>> paymentPickers;
  std::shared_ptr<ShopItemData> data;

  virtual ~ShopItem() = default;
  virtual void OnInitializeShopItem(ShopItemData& item) = 0;
  virtual void OnDisplayShopItem(ShopItemData& item) = 0;
  virtual void Initialize(const std::shared_ptr<ShopItemData>& item);
  /// Hidden without data, or once bought if it hides then.
  virtual void UpdateShopItem(const std::shared_ptr<ShopItemData>& item);
  virtual void RemoveAllPaymentPickers();
  virtual void DispalyShopItem() {}
  virtual void InitPaymentPickers(const std::shared_ptr<ShopItemData>& item);
  virtual void UpdatePaymentPickers();
  virtual void ResetHighlight() {}
  virtual void Highlight() {}
};

/// An item of up to two reward icons, a background and a caption, from the data's pictures and texts.
class ShopItemBundle : public ShopItem {
 public:
  Ref<ui::Image> background;
  Ref<ui::Image> rewardIconLeft;
  Ref<ui::Image> rewardIconRight;
  Ref<ui::Text> rewardText;
  /// Shown while the item is highlighted; optional.
  Ref<GameObject> highlight;

  void OnInitializeShopItem(ShopItemData&) override {}
  void OnDisplayShopItem(ShopItemData& item) override;
  void ResetHighlight() override;
  void Highlight() override;
};

/// Items and separators, with one picker for the whole section if its data asks for it.
class Section : public Behaviour {
 public:
  std::vector<Ref<ShopItem>> shopItems;
  Ref<ui::Image> background;
  Ref<PaymentPicker> globalPaymentPicker;

  /// Builds the containers under the section, and the global picker under `parent`.
  void Initialize(const std::shared_ptr<SectionData>& sectionData, Transform& parent);
  /// Item by item, in order; the global picker only while something of the section can still be bought.
  void UpdateSection(const SectionData& sectionData);

 private:
  void Start() override;
};

/// One page of the scroll view. It builds no sections of its own: whoever uses it adds them.
class Page : public Behaviour, public IShopPageView {
 public:
  Ref<ScrollRectSwipe> _scrollRect;
  std::vector<Ref<Section>> sections;
  Ref<ui::Image> background;
  Vec2 defaultSectionSize{0};
  std::shared_ptr<PageData> pageData;

  void Initialize(const std::shared_ptr<PageData>& data);
  /// Section by section, in order.
  void UpdatePage(const PageData& data);
  void RefreshItems() {}

 private:
  void Start() override;
};

/// Keeps a grid's cells sharing its rectangle in `line` rows of `column` cells, every frame.
class DynamicGridLayoutGroup : public Behaviour {
 public:
  unsigned line = 1;
  unsigned column = 1;
  Ref<ui::GridLayoutGroup> gridLayoutGroup;
  Ref<ui::RectTransform> rectTransform;

 private:
  void LateUpdate() override;
};

/// The whole shop on screen. It is always shown: it neither fades in nor out.
class ShopView : public View<ShopView> {
 public:
  Ref<ui::Image> background;
  Ref<ScrollRectSwipe> scrollRect;
  bool enablePageDots = true;
  Ref<GameObject> pageDotsZone;
  bool enablePageButton = true;
  Ref<GameObject> pageButtonZone;
  /// Stops every touch while a draw runs.
  Ref<GameObject> inputBlocker;
  std::vector<Ref<ui::Image>> pageButtonImages;
  std::vector<Ref<ui::Image>> pageDotsImage;
  ui::Picture outlineSprite;
  ui::Picture circleSprite;
  std::vector<Ref<Page>> pages;
  Ref<Footer> footer;
  /// Where the highlighted skin stands on the first, second and third page.
  Ref<Transform> commonParent;
  Ref<Transform> rareParent;
  Ref<Transform> epicParent;
  int currentPageIndex = 0;
  Ref<GUI::Window> popupNoRVAvailable;

  void CreateVisualShop(const std::shared_ptr<ShopData>& shopData);
  void UpdateShopView(const std::shared_ptr<ShopData>& shopData);
  /// Draws one of the page's items that are not bought and buys it, flickering between them first. It
  /// costs nothing itself.
  void BuyWithCoinsClicked();
  void BuyWithRvClicked() {}
  /// Highlights the items of that skin and puts it on the page's stage; the others lose their highlight.
  void HighlightCurrentSkin(const Skin& skin);
  void ResetAllHighlights();
  void ShowPopupNoRVAvailable(bool show);
  void SetDisplay(const Skin& skin);
  /// The items of the page at that index, or none.
  std::vector<Ref<ShopItem>> ItemsOfPage(int index) const;
  bool IsDrawing() const { return _isDrawing; }

  void Show() {}
  void Hide() {}

 protected:
  void Init() override {}

 private:
  void InitView(const ShopData& shopData);
  void OnPageChanged(int pageIndex);
  void SetPageButtons(int pageIndex);
  Routine Draw(std::vector<Ref<ShopItem>> candidates);

  std::shared_ptr<ShopData> _shopData;
  bool _isDrawing = false;
};

}  // namespace toepoke
