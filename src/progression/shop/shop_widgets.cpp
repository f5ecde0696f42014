/*
 * Connects the shop window's pages, footers, previews and indicators to the wallet and the skin
 * service. Much of the work hangs on the window's opening: footers refresh, the starting page is
 * chosen by what the wallet can pay for, and previews take the current skin. Page changes from the
 * scroll view then decide which buy buttons are active. `SelectShopPage` maps skin types to page
 * indexes in `Awake`, and both its opening choice and the purchase indicator depend on that map.
 */
#include "progression/shop/shop_widgets.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/ui/scene_views.h"
#include "engine/ui/text.h"
#include "framework/pools/object_pool.h"
#include "framework/remote_config/menus.h"
#include "framework/windows/window.h"
#include "model/contexts.h"
#include "model/layers.h"
#include "progression/achievements/achievements.h"
#include "progression/resources/resource_service.h"
#include "progression/shop/skin_shop.h"
#include "progression/skins/skin_service.h"
#include "progression/skins/skin_views.h"
#include "ui/paging/page_views.h"
#include "ui/paging/scroll_rect_swipe.h"

namespace toepoke {
namespace {

// Without a window among the parents nothing is subscribed, and the action does not run.
void OnEveryOpening(const Behaviour& owner, Behaviour* subscriber, std::function<void()> action) {
  if (const Ref<GUI::Window> window = owner.GetComponentInParent<GUI::Window>()) {
    window->Opened().Add(subscriber, [action = std::move(action)] { action(); });
  }
}

/// A defender's skin: the object of its first renderer, and its root.
void ShowFirstPartOnUiLayer(GameObject& preview) {
  // Inactive children are included, so a part that is switched off can also be the first renderer.
  const auto renderers = preview.GetComponentsInChildren<Renderer>(Inactive::Include);
  if (!renderers.empty()) renderers.front()->gameObject().layer(Layers::kUI);
  preview.layer(Layers::kUI);
}

/// Takes the pivot's first child back to the pool and puts a copy of `recipe` there in its place.
Ref<GameObject> ReplacePreview(IObjectPoolService& pool, GameObject& pivot, const Template& recipe) {
  Transform& holder = pivot.transform();
  // The old copy goes back before the recipe is tested, so an empty recipe leaves the pivot
  // without a preview and returns an empty reference.
  if (holder.childCount() > 0) pool.Destroy(holder.GetChild(0).gameObject());
  if (!recipe) return {};
  const Ref<GameObject> preview = pool.Create(recipe);
  preview->transform().SetParent(holder, false);
  // The pose is reset because a pooled copy may still carry the one from its last use.
  preview->transform().localPosition(Vec3(0)).localRotation(kNoRotation).localScale(1);
  return preview;
}

}  // namespace

void AchievementSectionFooter::Awake() {
  if (linkedPageView)
    linkedPageView->OnElementSelected.Add(this, &AchievementSectionFooter::OnElementSelected);
}

// Selections of other skin types leave the footer unchanged. The tokens are updated before the
// achievement is looked up, so they follow the skin even when no achievement rewards it.
void AchievementSectionFooter::OnElementSelected(const Skin& skin) {
  if (!skin || skin->type != SkinType::Achievement) return;
  if (tokensView) {
    tokensView->SetSkin(SkinTarget::Ball, skin);
    tokensView->TryRefresh();
  }
  const std::shared_ptr<Achievement> achievement = _achievements->GetAchivementByReward(skin);
  if (!achievement) return;
  if (description) description->text(achievement->GetDescription());
  if (icon && !achievement->image.empty()) icon->sprite = ui::Icon(achievement->image);
}

void ChestSectionFooter::Inject(ResourceService& resources) {
  _resources = &resources;
  OnEveryOpening(*this, this, [this] { Refresh(); });
}

// The two objects exclude each other: 2 keys show `noKeys`, and 3 show the chest room button.
void ChestSectionFooter::Refresh() {
  if (!_resources) return;
  const int keys = _resources->GetAmount(ResourceType::Key);
  if (noKeys) noKeys->SetActive(keys < kKeysForChestRoom);
  if (chestRoomButton) chestRoomButton->SetActive(keys >= kKeysForChestRoom);
}

void ShopFooter::OnClick() {
  // The page cache and the subscriptions are made on the first call alone; a repeat would add each
  // page and handler twice.
  if (std::exchange(isOpened, true)) return;
  const Transform& content = scrollRect->content->transform();
  for (int i = 0; i < content.childCount(); ++i) {
    // A child without a page view is stored as an empty entry, which keeps cache positions equal
    // to child positions.
    pageCache.push_back(content.GetChild(i).gameObject().GetComponent<ShopPageView>());
  }
  scrollRect->OnPageChanged.Add(this, &ShopFooter::PageChanged);
  OnEveryOpening(*this, this, [this] { PageChanged(scrollRect->CurrentPage()); });
  // The subscription above serves later openings, so the page on display now needs a call of its
  // own.
  PageChanged(scrollRect->CurrentPage());
}

void ShopFooter::PageChanged(int pageIdx) {
  // The clamp below needs at least one page, since its upper bound would be -1 for an empty cache.
  if (pageCache.empty()) return;
  // The scroll view reports the page that was asked for, which may lie beyond either end.
  const Ref<ShopPageView> page = pageCache[std::clamp(pageIdx, 0, static_cast<int>(pageCache.size()) - 1)];
  // A button is active only on the page of its own skin type, and only while that page has locked
  // skins left. An empty page entry switches all of them off.
  for (const SkinButton& button : buttons) {
    const bool applies = page && button.skinType == page->skinType &&
                         _skinService->LockedSkinCount(page->skinTarget, page->skinType) > 0;
    if (button.button) button.button->SetActive(applies);
  }
}

void SelectShopPage::Inject(ResourceService& resources, SkinService& skinService) {
  _resources = &resources;
  _skinService = &skinService;
}

void SelectShopPage::Awake() {
  // The content must be set before the fallback below reads its children.
  if (skinShopS4) container->content = skinShopS4->GetComponent<ui::RectTransform>();
  // A filled `pages` list settles the indexes by position, and a type listed twice keeps its last
  // position.
  for (int index = 0; index < std::ssize(pages); ++index) pageIndxes[pages[index]] = index;
  if (pages.empty()) {
    const Transform& content = container->content->transform();
    int index = 0;
    for (int i = 0; i < content.childCount(); ++i) {
      const GameObject& child = content.GetChild(i).gameObject();
      // Inactive children take no index, but an active child without a page view still does:
      // active Common, an inactive child, then active Epic gives 0 and 1.
      if (!child.activeSelf()) continue;
      if (const auto page = child.GetComponent<ShopPageView>()) pageIndxes[page->skinType] = index;
      ++index;
    }
  }
  OnEveryOpening(*this, this, [this] { OnWindowOpened(); });
}

ResourceType SelectShopPage::Currency() const {
  return skinTarget == SkinTarget::Ball ? ResourceType::Coin : ResourceType::Gem;
}

void SelectShopPage::OnWindowOpened() {
  // Returns false for a type without a page, so that the search goes on to the next candidate.
  const auto open = [this](SkinType type) {
    const auto found = pageIndxes.find(type);
    if (found == pageIndxes.end()) return false;
    container->CurrentPage(found->second);
    return true;
  };
  // Enough keys put the chest page before any purchase. Otherwise the first type in the list that
  // is both affordable and has a page wins; if none qualifies, the scroll view stays where it is.
  if (_resources->GetAmount(ResourceType::Key) >= kKeysForChestRoom && open(SkinType::Chest)) return;
  for (const SkinType type : {SkinType::Common, SkinType::Epic, SkinType::NewSkinS4, SkinType::NewSkinS5}) {
    if (_resources->HasAmount(Currency(), _skinService->GetSkinCost(skinTarget, type)) && open(type)) return;
  }
}

// Only types found in `pageIndxes` count, so the answer is false until `Awake` has filled the map.
bool SelectShopPage::IsAnyCoinPurchaseAvailable() const {
  return std::ranges::any_of(
      std::array{SkinType::Common, SkinType::Epic, SkinType::NewSkinS4}, [&](SkinType type) {
        return pageIndxes.contains(type) &&
               _resources->HasAmount(ResourceType::Coin, _skinService->GetSkinCost(skinTarget, type));
      });
}

void TempBallShopInitializer::Awake() {
  GetComponent<GUI::Window>()->Opened().Add(this, [this] {
    if (selectShopPage) selectShopPage->OnClick();
    if (shopFooter) shopFooter->OnClick();
    if (scrollRectSwipe) scrollRectSwipe->OnClick();
    if (pageDotsIndicator) pageDotsIndicator->OnClick();
    // The page chosen above may have been turned to before the dots were there to follow it.
    if (pageDotsIndicator && scrollRectSwipe) pageDotsIndicator->SetPage(scrollRectSwipe->CurrentPage());
  });
}

void ShopStagesSwitch::Awake() {
  GUI::Window& window = *GetComponent<GUI::Window>();
  window.Opened().Add(this, [this] { Enable(true); });
  window.Closed().Add(this, [this] { Enable(false); });
  // The events report only changes, so the state the window is in now has to be applied once by
  // hand.
  Enable(window.IsActive());
}

void ShopStagesSwitch::Enable(bool enabled) {
  // Looked up each time: pages built on the first opening bring stages of their own.
  for (const auto& view : GetComponentsInChildren<ui::ModelView>(Inactive::Include)) view->enabled(enabled);
}

void CustomizationButtonIndicator::Start() {
  gameObject().SetActive(false);
  _contexts->meta.CreateEntity(this)->AddAnyStoredResourcesListener(this);
  // Sets the first state without waiting for a wallet change, which might not come for a long
  // time.
  Show();
}

void CustomizationButtonIndicator::Show() {
  gameObject().SetActive(selectShopPage->IsAnyCoinPurchaseAvailable());
}

void CustomizationButtonIndicator::OnAnyStoredResources(MetaEntity&, const ResourceAmounts&) {
  // With `indicatorsFix` off, a wallet change leaves the indicator as it was.
  if (Remote<MainMenuV2Config>().indicatorsFix) Show();
}

void CurrentSkinPreview::Inject(IObjectPoolService& pool, SkinService& skinService, Contexts& contexts) {
  _pool = &pool;
  _skinService = &skinService;
  const Ref<MetaEntity> listener = contexts.meta.CreateEntity(this);
  // A preview listens to changes of its own target alone, either the ball's skin or the
  // defender's.
  if (skinTarget == SkinTarget::Ball) {
    listener->AddAnyCurrentSkinListener(this);
  } else {
    listener->AddAnyCurrentDefenderSkinListener(this);
  }
  pivot->SetActive(false);
  if (const Ref<GUI::Window> window = GetComponentInParent<GUI::Window>()) {
    window->Opened().Add(this, [this] {
      // The skin is put in place before the pivot is shown, so the previous one does not appear
      // first.
      SetSkin(_skinService->GetCurrent(skinTarget));
      pivot->SetActive(true);
    });
    window->Closed().Add(this, [this] { pivot->SetActive(false); });
  }
}

void CurrentSkinPreview::SetSkin(const Skin& skin) {
  if (!skin) return;
  // A dedicated preview is preferred, and the skin's playing graphics stand in when there is none.
  // A null skin has already returned above and keeps the former preview.
  const Template& recipe = skin->previewGraphics ? skin->previewGraphics : skin->graphics();
  if (const Ref<GameObject> preview = ReplacePreview(*_pool, *pivot, recipe))
    MovePreviewToLayer(*preview, Layers::kUI);
}

void CurrentDefenderSkinPreview::Inject(IObjectPoolService& pool, SkinService& skinService,
                                        Contexts& contexts) {
  _pool = &pool;
  _skinService = &skinService;
  contexts.meta.CreateEntity(this)->AddAnyCurrentDefenderSkinListener(this);
  if (const Ref<GUI::Window> window = GetComponentInParent<GUI::Window>()) {
    window->Opened().Add(this, [this] {
      SetSkin(_skinService->GetCurrent(SkinTarget::Defender));
      pivot->SetActive(true);
    });
    window->Closed().Add(this, [this] { pivot->SetActive(false); });
  }
}

void CurrentDefenderSkinPreview::SetSkin(const Skin& skin) {
  if (!skin) return;
  // A skin with nothing to wear on the skeleton is shown whole, from its own preview.
  const bool rigged = static_cast<bool>(skin->graphics());
  const Template& recipe = rigged ? skin->graphics() : skin->previewGraphics;
  Transform& holder = pivot->transform();
  // The old figure is destroyed at once rather than at the end of the frame, so the new one does
  // not wake beside it.
  if (_shown) DestroyImmediate(_shown);
  if (!recipe) return;
  // Made in place rather than taken from the pool: a kit dresses the figure that it wakes under.
  _shown = Instantiate(recipe, holder);
  _shown->transform().localPosition(Vec3(0)).localRotation(kNoRotation).localScale(1);
  ShowFirstPartOnUiLayer(*_shown);
  // A skin shown from its own preview keeps its own bones; only worn graphics are bound to the
  // shared skeleton.
  if (!rigged || !skinHierarchy) return;
  for (const auto& part : _shown->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
    part->rootBone = skinHierarchy->rootBone;
    // Vertex weights refer to bones by index, so the bones and their bind poses must come from the
    // same source and in the same order.
    part->bones = skinHierarchy->bones;
    part->bindPoses = skinHierarchy->bindPoses;
    part->localBounds = skinHierarchy->localBounds;
  }
}

void SkinPageAdder::Awake() { Instantiate(skinRemakeSkinPage, transform()); }

}  // namespace toepoke
