/*
 * Builds the shop's pages, sections, items and payment buttons from their data and templates, and
 * refreshes them when the data changes. CreateVisualShop makes the pages and then the dots and
 * page buttons; later, UpdateShopView passes the new state down from page to section to item.
 * Views and data are matched by position, so their order has to agree. Clicks go the other way, as
 * requests to ShopManager, whose saving and loading call UpdateShopView again. The view also runs
 * a random draw among the unbought items of the current page and shows a skin's model on a stage.
 */
#include "services/shop_package/shop_view.h"

#include <algorithm>
#include <cctype>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "framework/windows/window.h"
#include "services/currencies/currencies.h"

namespace toepoke {
namespace {

constexpr float kSelectedButtonHeight = 128;
constexpr float kPageButtonHeight = 96;
// Twenty steps of 0.1 seconds make the 2 seconds of kDrawTime; Draw stops at whichever limit comes
// first, so a longer draw needs both raised.
constexpr int kDrawSteps = 20;
constexpr double kDrawStep = 0.1;
constexpr float kDrawTime = 2;

std::string Lower(std::string text) {
  // As with any tolower call, the character has to arrive as unsigned char, because negative
  // values are undefined.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

/// The picture and colour at `index` of the item's lists, where they have one. Returns whether it showed
/// anything.
bool ShowPicture(ui::Image* image, const ShopItemData& item, size_t index) {
  if (!image) return false;
  bool shown = false;
  if (index < item.images.size() && !item.images[index].empty()) {
    image->sprite = ui::Icon(item.images[index]);
    shown = true;
  }
  // A colour alone is enough to show the image, which then keeps whatever sprite it already had.
  if (index < item.imagesColor.size()) {
    image->color = item.imagesColor[index];
    shown = true;
  }
  // With neither a picture nor a colour the object is hidden, so a template's placeholder doesn't
  // stay on screen.
  image->gameObject().SetActive(shown);
  return shown;
}

}  // namespace

Ref<Page> PageData::AddPage(Transform& parent) {
  const Ref<Page> page = Instantiate(pageTemplate, parent)->GetComponent<Page>();
  // shared_from_this needs this data to be owned by a shared_ptr and throws otherwise. A template
  // without a Page on its root gives null, which callers must check.
  if (page) page->Initialize(shared_from_this());
  return page;
}

Ref<Section> SectionData::AddSection(Transform& parent) {
  const Ref<Section> section = Instantiate(sectionTemplate, parent)->GetComponent<Section>();
  // The parent goes along because a picker for the whole section is placed beside the section, not
  // inside it.
  if (section) section->Initialize(shared_from_this(), parent);
  return section;
}

void PaymentPicker::Display(const Payment& payment) {
  gameObject().name(EnumName(payment.paymentType));
  DisplayPayment(payment);
  // Runs again at each refresh, so a locked button follows the balance. Without the lock flag the
  // button is left alone, and an unaffordable payment is turned down only after the click.
  if (payment.lockedOnNotPurchasable && buttonPicker) buttonPicker->interactable = payment.IsAvailable();
}

void PaymentPicker::DisplayPayment(const Payment& payment) {
  if (paymentValue) paymentValue->text(payment.DisplayText());
  // A free price or a requirement has no icon. The type isn't looked at when the cost is zero, so
  // a video payment costing 0 loses its icon, while one costing 1 keeps it beside the text "FREE".
  if (payment.cost == 0 || payment.paymentType == PaymentType::Advanced) return RemoveIconAndCenterCost();
  if (!paymentIcon) return;
  paymentIcon->gameObject().SetActive(true);
  if (payment.paymentType == PaymentType::RV) {
    paymentIcon->sprite = ui::Icon(Lower(RVIcon));
    paymentIcon->color = kWhite;
  } else if (payment.currency) {
    paymentIcon->sprite = ui::Icon(payment.currency->icon);
    paymentIcon->color = payment.currency->iconColor;
  }
}

// The icon is shrunk to nothing as well as hidden, and the text moves to its anchor, where it no
// longer leaves room for an icon.
void PaymentPicker::RemoveIconAndCenterCost() {
  if (paymentIcon) {
    paymentIcon->gameObject().SetActive(false);
    paymentIcon->rectTransform().size(Vec2(0)).anchoredPosition(Vec2(0));
  }
  if (paymentValue) paymentValue->rectTransform().anchoredPosition(Vec2(0));
}

// The item must not be null. The pickers come before the update, because InitPaymentPickers sets
// the data that UpdatePaymentPickers relies on.
void ShopItem::Initialize(const std::shared_ptr<ShopItemData>& item) {
  OnInitializeShopItem(*item);
  InitPaymentPickers(item);
  UpdateShopItem(item);
}

void ShopItem::InitPaymentPickers(const std::shared_ptr<ShopItemData>& item) {
  data = item;
  // Runs from the back so that erasing an entry doesn't shift those still to be visited. The
  // signed index lets an empty list start at -1 and skip the loop.
  for (auto i = std::ssize(paymentPickers) - 1; i >= 0; --i) {
    const Ref<PaymentPicker> picker = paymentPickers[i];
    if (!picker) {
      paymentPickers.erase(paymentPickers.begin() + i);
      continue;
    }
    // A template may carry a picker for each payment type; those the item has no payment for are
    // destroyed. With two payments of one type, the first is used.
    const auto payment = std::ranges::find(item->payments, picker->paymentType, &Payment::paymentType);
    if (payment == item->payments.end()) {
      Destroy(picker->gameObject());
      paymentPickers.erase(paymentPickers.begin() + i);
      continue;
    }
    picker->Display(*payment);
    // Captures the type, not the payment: the list may have changed by the time of the click,
    // which would leave an iterator or reference dangling. Looking it up again also charges the
    // current price.
    picker->buttonPicker->onClick.Add(this, [this, type = payment->paymentType] {
      const auto paid = std::ranges::find(data->payments, type, &Payment::paymentType);
      const Ref<ShopManager> manager = ShopManager::Instance();
      if (manager && paid != data->payments.end()) manager->RequestPurchase(data, *paid);
    });
  }
}

void ShopItem::UpdateShopItem(const std::shared_ptr<ShopItemData>& item) {
  // A null item hides the view, as does one that is bought and set to hide on purchase. The rest
  // of a hidden view isn't refreshed until it is shown again.
  gameObject().SetActive(item && item->ShowItem());
  if (!item || !item->ShowItem()) return;
  id = item->id;
  // Only a unique item counts as sold out; a repeatable one never gets this cover.
  if (soldOutBackground) soldOutBackground->SetActive(item->HasBeenPurchasedAndIsUnique());
  UpdatePaymentPickers();
  // Comes last, since a bundle may hide itself again here when it has nothing to show.
  OnDisplayShopItem(*item);
}

void ShopItem::UpdatePaymentPickers() {
  if (!data) return;
  for (const Ref<PaymentPicker>& picker : paymentPickers) {
    // The pickers are dereferenced without a check because InitPaymentPickers has already erased
    // the null ones.
    const auto payment = std::ranges::find(data->payments, picker->paymentType, &Payment::paymentType);
    if (payment != data->payments.end()) picker->Display(*payment);
  }
}

void ShopItem::RemoveAllPaymentPickers() {
  for (const Ref<PaymentPicker>& picker : paymentPickers) {
    if (picker) Destroy(picker->gameObject());
  }
  // Emptying the list keeps later refreshes from touching the pickers just destroyed.
  paymentPickers.clear();
  if (paymentArea) paymentArea->SetActive(false);
}

// The position in the item's lists decides the place: 0 is the right icon, 1 the left icon and 2
// the background. The |= operator evaluates its right side each time, so all three images are set
// or hidden even after one has been shown.
void ShopItemBundle::OnDisplayShopItem(ShopItemData& item) {
  bool shown = ShowPicture(rewardIconRight.get(), item, 0);
  shown |= ShowPicture(rewardIconLeft.get(), item, 1);
  shown |= ShowPicture(background.get(), item, 2);
  if (rewardText && !item.texts.empty()) {
    rewardText->text(item.texts[0]);
    shown = true;
  }
  // An item with no picture, colour or text hides the whole bundle.
  gameObject().SetActive(shown);
}

void ShopItemBundle::ResetHighlight() {
  if (highlight) highlight->SetActive(false);
}

void ShopItemBundle::Highlight() {
  if (highlight) highlight->SetActive(true);
}

void Section::Initialize(const std::shared_ptr<SectionData>& sectionData, Transform& parent) {
  if (background) background->color = sectionData->backgroundColor;
  for (const ShopContainerData& container : sectionData->containers) {
    if (container.containerType == ContainerType::Item && container.shopItemData) {
      const Ref<ShopItem> item =
          Instantiate(container.shopItemData->shopItemTemplate, transform())->GetComponent<ShopItem>();
      if (!item) continue;
      item->Initialize(container.shopItemData);
      shopItems.push_back(item);
    } else if (container.containerType == ContainerType::Separator) {
      const ShopSeparatorData& separator = container.shopSeparator;
      GameObject& line = gameObject().AddChild("Separator");
      ui::RectOf(line).size({0, static_cast<float>(separator.height)});
      if (background) {
        if (!separator.image.empty()) background->sprite = ui::Icon(separator.image);
        background->color = separator.color;
      }
    }
  }
  if (!sectionData->useGlobalPayment) return;
  // The items have already built their own pickers, so these are removed to leave one payment for
  // the whole section.
  for (const Ref<ShopItem>& item : shopItems) item->RemoveAllPaymentPickers();
  if (!sectionData->globalPaymentPickerTemplate) {
    Log::Info("The section pays as a whole but has no template for its payment picker");
    return;
  }
  const Ref<GameObject> made = Instantiate(sectionData->globalPaymentPickerTemplate, parent);
  globalPaymentPicker = made->GetComponentInChildren<PaymentPicker>();
  if (!globalPaymentPicker) return;
  globalPaymentPicker->Display(sectionData->globalPayment);
  // The handler outlives this call, so it can't use the reference parameter. A weak pointer lets
  // the click find the data if it still exists without keeping it alive.
  const std::weak_ptr<SectionData> owner = sectionData;
  globalPaymentPicker->buttonPicker->onClick.Add(this, [owner] {
    const std::shared_ptr<SectionData> section = owner.lock();
    const Ref<ShopManager> manager = ShopManager::Instance();
    // The items are gathered at the click, so they match the section as it is then; those already
    // bought are sorted out by the listener of the request.
    if (section && manager) manager->RequestPurchase(section->GetShopItemDatas(), section->globalPayment);
  });
}

void Section::UpdateSection(const SectionData& sectionData) {
  const auto items = sectionData.GetShopItemDatas();
  for (size_t i = 0; i < shopItems.size(); ++i) {
    // Separators take up no position in either list. A view beyond the end of the items gets null
    // and hides itself: with three views and two items, the third disappears.
    if (shopItems[i]) shopItems[i]->UpdateShopItem(i < items.size() ? items[i] : nullptr);
  }
  if (!sectionData.useGlobalPayment || !globalPaymentPicker) return;
  // The shared picker is needed only while some item is both visible and unbought.
  // GetShopItemDatas leaves out null entries, so the items can be dereferenced here.
  const bool forSale = std::ranges::any_of(
      items, [](const auto& item) { return item->ShowItem() && !item->hasBeenPurchased(); });
  globalPaymentPicker->gameObject().SetActive(forSale);
  if (const Ref<Transform> holder = globalPaymentPicker->transform().parent()) {
    holder->gameObject().SetActive(forSale);
  }
  globalPaymentPicker->Display(sectionData.globalPayment);
}

void Section::Start() {
  const Vec2 size = ui::RectOf(gameObject()).size();
  Log::Info("This section size is {}x{}", size.x, size.y);
}

void Page::Initialize(const std::shared_ptr<PageData>& data) {
  // The view later reads the footer prices, the button template and the colour from this data, so
  // it has to be set before InitView runs.
  pageData = data;
  if (background) background->color = data->backgroundColor;
}

void Page::UpdatePage(const PageData& data) {
  // Stops at the shorter list, so extra data without a view is ignored and extra views stay as
  // they are.
  for (size_t i = 0; i < sections.size() && i < data.sections.size(); ++i) {
    if (sections[i] && data.sections[i]) sections[i]->UpdateSection(*data.sections[i]);
  }
}

void Page::Start() {
  ui::RectTransform& rect = ui::RectOf(gameObject());
  const Ref<ui::Canvas> canvas = GetComponentInParent<ui::Canvas>();
  // Makes the page as wide as the root canvas and keeps its height: a 500 by 1600 page on a canvas
  // 1080 wide becomes 1080 by 1600.
  if (canvas) rect.size({canvas->rootCanvas().rectTransform().size().x, rect.size().y});
}

void DynamicGridLayoutGroup::LateUpdate() {
  if (!gridLayoutGroup || !rectTransform) return;
  const Vec2 size = rectTransform->size();
  const ui::Insets& padding = gridLayoutGroup->padding;
  // A count of zero is treated as one, which avoids dividing by zero below.
  const float columns = static_cast<float>(std::max(column, 1u));
  const float lines = static_cast<float>(std::max(line, 1u));
  // Each cell gets an equal share of what spacing and padding leave over. A width of 1000 with 2
  // columns, spacing 20 and padding 10 on each side gives (1000 - (20 + 20)) / 2 = 480.
  const Vec2 cell{
      (size.x - (gridLayoutGroup->spacing.x * (columns - 1) + padding.left + padding.right)) / columns,
      (size.y - (gridLayoutGroup->spacing.y * (lines - 1) + padding.top + padding.bottom)) / lines};
  // This runs every frame, so an unchanged grid must return here; otherwise the layout would be
  // marked dirty each time.
  if (cell == gridLayoutGroup->cellSize && gridLayoutGroup->columns == static_cast<int>(columns)) return;
  gridLayoutGroup->columns = static_cast<int>(columns);
  gridLayoutGroup->cellSize = cell;
  ui::MarkLayoutDirty();
}

void ShopView::CreateVisualShop(const std::shared_ptr<ShopData>& shopData) {
  if (!scrollRect || !shopData) return;
  _shopData = shopData;
  for (const auto& pageData : shopData->pages) {
    // An empty entry gets no view, so from there on the views are numbered lower than the data;
    // UpdateShopView allows for that.
    if (!pageData) continue;
    if (const Ref<Page> page = pageData->AddPage(scrollRect->content->transform())) {
      page->_scrollRect = scrollRect;
      pages.push_back(page);
    }
  }
  // The scroll view counted its pages when it woke, before these were made.
  scrollRect->OnClick();
  InitView(*shopData);
}

void ShopView::InitView(const ShopData& shopData) {
  if (pageDotsZone) pageDotsZone->SetActive(enablePageDots);
  if (pageButtonZone) pageButtonZone->SetActive(enablePageButton);
  if (background) background->color = shopData.backgroundColor;
  // The dots, the page buttons and the page listener are set up only beyond this point.
  if (pages.size() <= 1 || !pageDotsZone) {
    // Held still: a single page has nowhere to go.
    if (pages.size() <= 1) scrollRect->horizontal = false;
    return;
  }
  scrollRect->OnPageChanged.Add(this, &ShopView::OnPageChanged);
  outlineSprite = ui::Outline(ui::kFullyRound, 6);
  circleSprite = ui::Rounded();
  for (int i = 0; i < std::ssize(pages); ++i) {
    GameObject& dot = pageDotsZone->AddChild("dot " + std::to_string(i));
    ui::RectOf(dot).size(Vec2(34));
    // The first dot starts out filled and the first button tall, because the shop opens on page 0.
    pageDotsImage.push_back(dot.AddComponent<ui::Image>(i == 0 ? circleSprite : outlineSprite));

    const Ref<GameObject> button = Instantiate(pages[i]->pageData->pageButtonTemplate,
                                               pageButtonZone ? pageButtonZone->transform() : transform());
    ui::RectTransform& rect = ui::RectOf(*button);
    rect.size({rect.size().x, i == 0 ? kSelectedButtonHeight : kPageButtonHeight});
    const Ref<ui::Image> image = button->GetComponent<ui::Image>();
    if (image) image->color = pages[i]->pageData->backgroundColor;
    // Added even when null, so that an image's index stays equal to its page's index;
    // SetPageButtons skips the gaps.
    pageButtonImages.push_back(image);
    if (const Ref<ui::Button> tap = button->GetComponent<ui::Button>()) {
      // The tap only asks the scroll view to move; dots, buttons and footer follow when
      // OnPageChanged is called. The index is captured by value because the loop variable is gone
      // by then.
      tap->onClick.Add(this, [this, i] { scrollRect->CurrentPage(i); });
    }
  }
  // Brings the footer, dots and buttons into their first state without waiting for a page change.
  OnPageChanged(0);
}

void ShopView::OnPageChanged(int pageIndex) {
  // Has to come before the clamp, whose upper bound would be -1 with no pages, and clamp is
  // undefined when the bounds cross. With three pages, a reported 3 becomes 2 and -1 becomes 0.
  if (pages.empty()) return;
  // The scroll view reports the page that was asked for, also one past either end.
  currentPageIndex = std::clamp(pageIndex, 0, static_cast<int>(pages.size()) - 1);
  const PageData& page = *pages[currentPageIndex]->pageData;
  if (footer) footer->SetupFooter(page.coinPurchasble, page.coinPrice, page.rvPurchasble);
  for (int i = 0; i < std::ssize(pageDotsImage); ++i) {
    if (pageDotsImage[i]) pageDotsImage[i]->sprite = i == currentPageIndex ? circleSprite : outlineSprite;
  }
  SetPageButtons(currentPageIndex);
}

void ShopView::SetPageButtons(int pageIndex) {
  for (int i = 0; i < std::ssize(pageButtonImages); ++i) {
    if (!pageButtonImages[i]) continue;
    ui::RectTransform& rect = pageButtonImages[i]->rectTransform();
    rect.size({rect.size().x, i == pageIndex ? kSelectedButtonHeight : kPageButtonHeight});
  }
}

void ShopView::UpdateShopView(const std::shared_ptr<ShopData>& shopData) {
  if (!shopData) return;
  // Two counters are needed: i walks the data and p the views, and p stands still at an empty data
  // page. For the data A, empty, C, page C at i = 2 is matched with the view at p = 1.
  for (size_t i = 0, p = 0; i < shopData->pages.size() && p < pages.size(); ++i) {
    if (!shopData->pages[i]) continue;
    if (pages[p]) pages[p]->UpdatePage(*shopData->pages[i]);
    ++p;
  }
}

// Returns only items that have data, so callers may dereference it. An index out of range gives an
// empty list.
std::vector<Ref<ShopItem>> ShopView::ItemsOfPage(int index) const {
  std::vector<Ref<ShopItem>> items;
  if (index < 0 || index >= std::ssize(pages) || !pages[index]) return items;
  for (const Ref<Section>& section : pages[index]->sections) {
    if (!section) continue;
    for (const Ref<ShopItem>& item : section->shopItems) {
      if (item && item->data) items.push_back(item);
    }
  }
  return items;
}

void ShopView::BuyWithCoinsClicked() {
  // A second click during a draw is ignored, so two draws can't overlap.
  if (_isDrawing || pages.empty() || !pages[currentPageIndex]->pageData->coinPurchasble) return;
  std::vector<Ref<ShopItem>> candidates;
  for (const Ref<ShopItem>& item : ItemsOfPage(currentPageIndex)) {
    if (!item->data->hasBeenPurchased()) candidates.push_back(item);
  }
  if (candidates.empty()) return;
  // With a single candidate there is nothing to draw, so it is bought at once without the
  // animation.
  if (candidates.size() == 1) {
    if (const Ref<ShopManager> manager = ShopManager::Instance()) manager->PurchaseItem(*candidates[0]->data);
    return;
  }
  StartRoutine(Draw(std::move(candidates)));
}

// The candidates are taken by value because the routine is suspended between steps, when a
// caller's list would be gone. The caller has to pass at least one, since an item is picked
// without a check.
Routine ShopView::Draw(std::vector<Ref<ShopItem>> candidates) {
  // Set before the first wait and cleared after the purchase, so the guard in BuyWithCoinsClicked
  // covers the whole draw.
  _isDrawing = true;
  ResetAllHighlights();
  if (inputBlocker) inputBlocker->SetActive(true);
  float timer = 0;
  for (int step = 0; step < kDrawSteps && timer < kDrawTime; ++step) {
    for (const Ref<ShopItem>& item : candidates) item->ResetHighlight();
    // Each step picks afresh, so the same item may light up twice in a row.
    const Ref<ShopItem>& lit = Random::Pick(candidates);
    lit->Highlight();
    co_await Seconds(kDrawStep);
    timer += static_cast<float>(kDrawStep);
  }
  ResetAllHighlights();
  // The winner is a separate pick, so the item lit last in the animation needn't be the one
  // bought.
  const Ref<ShopItem> chosen = Random::Pick(candidates);
  chosen->Highlight();
  // Keeps the winner lit for a moment before the purchase refreshes the view.
  co_await Seconds(0.2);
  if (const Ref<ShopManager> manager = ShopManager::Instance()) manager->PurchaseItem(*chosen->data);
  if (inputBlocker) inputBlocker->SetActive(false);
  _isDrawing = false;
}

void ShopView::HighlightCurrentSkin(const Skin& skin) {
  for (int i = 0; i < std::ssize(pages); ++i) {
    for (const Ref<ShopItem>& item : ItemsOfPage(i)) {
      // An empty skin matches nothing, so passing one clears every highlight. Items on other pages
      // are checked too, not just those on the current one.
      if (skin && item->data->skin == skin) {
        item->Highlight();
        SetDisplay(skin);
      } else {
        item->ResetHighlight();
      }
    }
  }
}

void ShopView::ResetAllHighlights() {
  for (int i = 0; i < std::ssize(pages); ++i) {
    for (const Ref<ShopItem>& item : ItemsOfPage(i)) item->ResetHighlight();
  }
}

void ShopView::ShowPopupNoRVAvailable(bool show) {
  if (!popupNoRVAvailable) return;
  if (show) {
    popupNoRVAvailable->Open();
  } else {
    popupNoRVAvailable->Close();
  }
}

void ShopView::SetDisplay(const Skin& skin) {
  // The order of this list ties each stage to a page index: common to 0, rare to 1, epic to 2. On
  // a fourth page all the stages are hidden and no model is made.
  const Ref<Transform> stages[] = {commonParent, rareParent, epicParent};
  Ref<Transform> shown;
  for (int i = 0; i < 3; ++i) {
    if (!stages[i]) continue;
    stages[i]->gameObject().SetActive(i == currentPageIndex);
    if (i == currentPageIndex) shown = stages[i];
  }
  // The old models are removed before the skin is checked, so an empty skin leaves the stage bare.
  // The loop below ends only because DestroyImmediate takes each child away at once.
  if (!shown) return;
  while (shown->childCount() > 0) DestroyImmediate(shown->GetChild(0).gameObject());
  if (!skin) return;
  // A preview model, where the skin has one, takes precedence over its normal graphics.
  const Template& recipe = skin->previewGraphics ? skin->previewGraphics : skin->graphics();
  if (!recipe) return;
  const Ref<GameObject> model = Instantiate(recipe, shown);
  // Clears any offset, turn or scale from the template, so the stage alone decides where and how
  // large the model stands.
  model->transform().localPosition(Vec3(0)).localRotation(kNoRotation).localScale(1);
  // The whole model takes the stage's layer, so anything that filters by layer treats the two
  // alike.
  model->SetLayerRecursive(shown->gameObject().layer());
}

}  // namespace toepoke
