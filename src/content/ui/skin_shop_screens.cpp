/*
 * Builds the ball shop and the defender shop as two main menu panels through one set of builders,
 * with a ShopLook record carrying what differs between them. AddShop makes the window, its header,
 * the page selector and the opener at once, and leaves the pages, dots and footer to AddPages,
 * which runs on the window's first opening. The two stages meet in SelectShopPage and
 * TempBallShopInitializer: both exist from the start, and AddPages fills in their links to the
 * pager and footer. The selectors go back to the caller, which can hand them to the badges on the
 * tabs.
 */
#include "content/ui/skin_shop_screens.h"

#include <map>

#include "content/opponents/footballer_figure.h"
#include "content/skins/skins.h"
#include "content/sound/game_sounds.h"
#include "content/ui/celebration.h"
#include "content/ui/chest_room.h"
#include "content/ui/game_over_screen.h"
#include "content/ui/navigation.h"
#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/layout.h"
#include "engine/ui/scene_views.h"
#include "progression/shop/shop_widgets.h"
#include "progression/shop/skin_shop.h"
#include "ui/counters/counters.h"
#include "ui/effects/looping_motion.h"
#include "ui/game_over/ways_on.h"
#include "ui/menu/menu_layout.h"
#include "ui/menu/menu_panels.h"
#include "ui/paging/page_views.h"
#include "ui/windows/scene_behaviours.h"

namespace toepoke {
namespace {

using namespace theme;
using enum SkinType;

// Four slots of 236 with three gaps of 16 make a grid 992 wide, which fits a canvas of 1080. Check
// a wider slot or a fifth column against that.
constexpr int kColumns = 4;
const Vec2 kSlot{236, 262};
// Used twice: AddShop docks the header at this height, and AddPages keeps the same room free above
// the pager. A number changed in one place alone would make the two overlap or drift apart.
constexpr float kHeaderHeight = 280;
constexpr float kFooterHeight = 200;
constexpr float kDotsHeight = 56;

/// What one shop sells, and how its pages are called.
struct ShopLook {
  // Starts the names of the shop's panel, slots, buttons and footers, as in "BallShopPanel" and
  // "DefenderShopPanel", which keeps the objects of the two shops apart.
  std::string name;
  SkinTarget target;
  ResourceType currency;
  MainMenuV2State state;
  std::string title;
  // In display order: the strip, the selector and the footers are each filled by walking this list
  // from front to back.
  std::vector<std::pair<SkinType, std::string>> pages;
};

// This is the shop with a chest page and a trophy page, so the Chest and Achievement branches
// further down serve balls and not defenders.
ShopLook BallShop() {
  return {"BallShop",
          SkinTarget::Ball,
          ResourceType::Coin,
          MainMenuV2State::Skins,
          "SHOP_BALLS",
          {{Common, "SHOP_PAGE_CLASSICS"},
           {Chest, "SHOP_PAGE_CHEST"},
           {Epic, "SHOP_PAGE_EPIC"},
           {Achievement, "SHOP_PAGE_TROPHY"},
           {NewSkinS4, "SHOP_PAGE_ANIMALS"},
           {NewSkinS5, "SHOP_PAGE_FACES"}}};
}

ShopLook DefenderShop() {
  return {"DefenderShop",    SkinTarget::Defender,
          ResourceType::Gem, MainMenuV2State::DefenderSkins,
          "SHOP_DEFENDERS",  {{Common, "SHOP_PAGE_KITS"}, {Epic, "SHOP_PAGE_COSTUMES"}}};
}

// The result decides how many slots AddPage builds, so a new entry in the skin list gets its slot
// without a change here.
int CountOf(const SkinStruct& skins, SkinType type) {
  return static_cast<int>(std::ranges::count(skins.skins, type, &SkinConfig::type));
}

/// A footballer in the plain kit, for defender skins to dress. Returns the object of his skin.
Ref<GameObject> AddMannequin(GameObject& root) {
  auto& figure = FootballerFigure::AddTo(root, {DefenderKit(), SquadMember(0)});
  figure.animator->realTime = true;
  // The skin's object and not the figure's root, because AddShop looks for the SkinnedMeshRenderer
  // on the very object returned here.
  return figure.skin->gameObject();
}

/// A camera on a model stage, framed for a ball or for a whole footballer.
Ref<Transform> AddStage(Widget holder, SkinTarget target, float spin) {
  auto& picture = AddBox(holder, "Preview").Add<ui::ModelView>();
  const bool ball = target == SkinTarget::Ball;
  // The camera stands 2.1 away from a ball but 9.5 away from a footballer, who has to fit in from
  // head to foot.
  GameObject& stage = ball ? picture.CreateStage({0, 0.35f, -2.1f}, {0, 0, 0}, 28)
                           : picture.CreateStage({0, 0.7f, -9.5f}, {0, 0.1f, 0}, 24);
  GameObject& pivot = stage.AddChild("Pivot");
  // Footballers face +z, so they turn round to the camera; balls turn on the spot.
  pivot.transform().localEulerAngles({0, ball ? 0.f : 160.f, 0});
  // `spin` counts for balls alone. A footballer keeps his 160 degrees, 20 short of facing the
  // camera squarely, which shows him slightly from the side.
  if (ball) pivot.AddComponent<Rotate>().amount = {0, spin, 0};
  return pivot.transform();
}

// Builds one slot and wires its parts into the item view. No skin is named here: `index` goes into
// the object's name and nowhere else, and the view is told only the shop's target and menu state.
void AddSlot(Widget grid, const ShopLook& look, SkinType type, int index, Ref<ui::Button>& sample) {
  const ButtonWidget slot =
      AddBareButton(grid, look.name + std::string(EnumName(type)) + std::to_string(index), kSlot);
  const Widget body = slot.Part("Body");
  const bool trophy = type == Achievement;
  // Both branches yield a reference to the common base, ShopItemView, so the wiring below serves
  // either kind, while the component on a trophy's slot is still the trophy one.
  auto& view = trophy ? slot.Add<AchievementShopItemView>() : slot.Add<ShopItemView>();
  view.skinTarget = look.target;
  view.shopState = look.state;
  view.sound = slot.object().AddChild("Jingle").AddComponent<SoundPlayer>();
  view.sound->sounds = {ClipOf(Sfx::Click)};
  view.sound->alternativeSounds = {ClipOf(Sfx::Unlock)};

  if (trophy) {
    // A trophy's slot shows only the model's own states: a plate under it, and the count below while it is
    // not yet won.
    AddPanel(body, "Plate", kSlate, 36);
  } else {
    // The plates for the different states fill the same place, one over another. All are built now
    // and handed to the view, instead of one plate that changes its colour.
    view.unlocked = AddPanel(body, "Owned", kBlue, 36);
    view.lockedViews = {AddPanel(body, "Locked", kSlate, 36)};
  }
  view.lottery = AddPanel(body, "Lottery", kGold, 36);
  const Widget worn = AddPanel(body, "Worn", kGreen, 36);
  view.active = worn;
  // The negative inset makes this image reach 10 units past the body on every side.
  view.selected =
      AddImage(body, "Selected", ui::Rounded(44), WithAlpha(kWhite, 0.85f)).Fill(ui::Insets::All(-10));
  // Moved behind the plates added before it, so that only the 10 units that stick out are seen, as
  // a rim. Left in its place it would cover them.
  view.selected->transform().SetAsFirstSibling();
  view.selected->SetActive(false);

  // Added after the plates and before the veil, since later siblings are drawn on top: the model
  // stands on its plate, and the veil dims the model.
  view.previewPivot = AddStage(AddBox(body, "Stage").Fill({8, 24, 8, 8}), look.target, 40);
  if (!trophy) {
    // The locked look: a veil over the model and a padlock in the corner.
    const Widget veil =
        AddImage(body, "Veil", ui::Rounded(30), WithAlpha(kSlate.lip, 0.45f)).Fill({8, 24, 8, 8});
    const Widget padlock = AddIcon(body, "lock", 64).At(ui::kTopRight, {-6, -8});
    // The veil and the padlock join the locked plate in the same list, so the three parts of the
    // locked look are handled together.
    view.lockedViews.push_back(veil);
    view.lockedViews.push_back(padlock);
  }
  // A child of the worn plate, so it comes and goes with that plate and needs no link in the view.
  AddIcon(worn.Part("Face"), "tick", 56).At(ui::kTopRight, {-8, -10});

  const LayoutWidget tokens = AddPill(body, "Tokens").At(ui::kBottom, {0, 30});
  // Chosen like the item view above: one base reference for both kinds, so the label is set once
  // for either.
  auto& tokensView = trophy ? tokens.Add<AchievementTokensView>() : tokens.Add<ItemTokensView>();
  if (trophy) {
    tokensView.skinType = Achievement;
    AddIcon(tokens, "lock", 44);
  }
  tokensView.label = AddText(tokens, "Count", "0/3", kCaption);
  // Hidden until the view has a count to show; the "0/3" is only a first text.
  tokens.object().SetActive(false);
  view.tokens = tokensView;

  // A trophy's slot shows its state by the model alone, so it has no video to offer.
  if (type != Chest && type != Epic && !trophy) {
    const ButtonWidget video =
        AddButton(body, slot.object().name() + "Unlock", {.tone = kGold, .size = {150, 92}, .video = true});
    video.At(ui::kBottom, {0, -14});
    // Set for the types that have a video button. Chest, epic and trophy slots get no such link.
    view.unlockSkinForRVButton = video.Add<UnlockSkinForRVButton>();
    video.object().SetActive(false);
  }
  view.unlockedParticle = ui::AddParticles(body, "Sparkles", Sparkles(), ui::Icon("sparkle"));
  if (!sample) sample = slot;
}

Widget AddPage(Widget strip, const ShopLook& look, SkinType type, const std::string& title,
               std::vector<Ref<ui::Button>>& slots) {
  const Widget page = AddBox(strip, std::string(EnumName(type)) + "Page").At(ui::kLeft);
  auto& view = page.Add<ShopPageView>();
  view.skinType = type;
  view.skinTarget = look.target;
  auto& animator = page.Add<UnlockRandomSkinAnimator>();
  animator.time = 1.6f;
  animator.startEndTime = {0.07f, 0.22f};
  animator.finalBlinkTime = 0.9f;
  animator.finalBlinkTimeBetween = 0.3f;

  const LayoutWidget column = AddColumn(page, "Column", kSmallGap).At(ui::kTop, {0, -kSmallGap});
  AddRibbon(column, "Name", title, type == Epic ? kPurple : type == Chest ? kGold : kBlue);
  const Widget grid = AddBox(column, "Grid");
  auto& layout = grid.Add<ui::GridLayoutGroup>();
  layout.columns = kColumns;
  layout.cellSize = kSlot;
  layout.spacing = Vec2(kSmallGap);
  const int count = CountOf(look.target == SkinTarget::Ball ? BallSkins() : DefenderSkins(), type);
  // Rounds up, so a last row that is only part full still counts: 9 skins give (9 + 3) / 4 = 3
  // rows, and 8 give 11 / 4 = 2.
  const int rows = (count + kColumns - 1) / kColumns;
  // The size follows from the rows and columns, with one gap fewer than there are cells: 3 rows
  // are 3 * 262 + 2 * 16 = 818 high. It has to agree with the cell size and spacing given to the
  // layout above.
  grid.Size({kColumns * kSlot.x + (kColumns - 1) * kSmallGap, rows * kSlot.y + (rows - 1) * kSmallGap});
  Ref<ui::Button> sample;
  for (int i = 0; i < count; ++i) AddSlot(grid, look, type, i, sample);
  for (const Transform* slot : grid.object().transform().children()) {
    // Every page appends to the same list, so after the last page it holds the slots of the whole
    // shop, page by page.
    slots.push_back(slot->gameObject().GetComponent<ui::Button>());
  }
  return page;
}

/// What earns the trophy skin last shown or tapped, and how far the player has come, on a bar.
Widget AddTrophyFooter(Widget footer, const ShopLook& look, Ref<ShopPageView> page) {
  const LayoutWidget card = AddPill(footer, look.name + "TrophyFooter");
  auto& view = card.Add<AchievementSectionFooter>();
  // The link must point at a finished page, so the pages are built before the footers.
  view.linkedPageView = page;
  const Widget badge = AddPanel(card, "Badge", kGold, ui::kFullyRound).Size(Vec2(136));
  view.icon = AddIcon(badge.Part("Face"), "trophy", 96);
  const LayoutWidget goal = AddColumn(card, "Goal", 10);
  goal->alignment = ui::kLeft;
  view.description = AddText(goal, "Description", "", kBody);
  view.description->maxWidth(720);
  const Bar bar = AddBar(goal, "Progress", {720, 50}, kGold);
  // The same kind of view as in a trophy's slot, but with a progress image as well, so that it
  // drives the bar along with the count.
  auto& tokens = bar.root.Add<AchievementTokensView>();
  tokens.skinType = Achievement;
  tokens.label = AddText(bar.root, "Count", "", kCaption);
  tokens.progressImage = bar.fill;
  // The bar starts hidden, and the view reaches it through the tokens link set next.
  bar.root.object().SetActive(false);
  view.tokensView = tokens;
  return card;
}

/// A coin or gem button and a video button, for the pages of one type.
Widget AddBuyButtons(Widget footer, const ShopLook& look, SkinType type, Ref<ScrollRectSwipe> pager,
                     Ref<SoundPlayer> purchaseSound) {
  const std::string prefix = look.name + std::string(EnumName(type));
  // A little high, clear of the active tab, which stands above the navigation bar.
  const LayoutWidget pair = AddRow(footer, prefix + "Buy", kGap).At(ui::kCenter, {0, 14});

  const Widget paid = AddBox(pair, prefix + "Pay").Size({420, 170});
  const std::string currencyIcon = look.currency == ResourceType::Coin ? "coin" : "gem";
  const ButtonWidget pay =
      AddButton(paid, prefix + "Draw", {.icon = currencyIcon, .tone = kGreen, .size = {420, 170}});
  // The view sits on the box around the button and the "short of" panel, which take turns in the
  // same place. Hiding either one leaves the view's own object active.
  auto& payView = paid.Add<ResourceShopButton>();
  payView.target = look.target;
  payView.resourceType = look.currency;
  payView.container = pager;
  payView.purchaseSound = purchaseSound;
  payView.priceLabel = AddText(pay.Part("Content"), "Price", "", Outlined(72));
  const ShortOfPrice shortOf = AddShortOfPrice(paid, currencyIcon, 84, Outlined(72), 40);
  payView.shortOfPriceLabel = shortOf.amount;
  payView.active = pay;
  payView.shortOf = shortOf.panel;

  const Widget video = AddBox(pair, prefix + "Video").Size({300, 170});
  // Arranged like the paid side: the view is on the outer box, and the watch button and the
  // countdown share the space inside it.
  auto& videoView = video.Add<RVShopButton>();
  videoView.target = look.target;
  videoView.container = pager;
  // Each shop reports its videos under a placement of its own.
  videoView.placement = look.target == SkinTarget::Ball ? "ball_shop_skin" : "defender_shop_skin";
  videoView.purchaseSound = purchaseSound;
  const ButtonWidget watch = AddButton(
      video, prefix + "Watch", {.label = "SHOP_FREE", .tone = kGold, .size = {300, 170}, .video = true});
  videoView.active = watch;
  const Widget wait = AddPanel(video, "Wait", kSlate, 40);
  const LayoutWidget row = AddRow(wait.Part("Face"), "Row", kSmallGap);
  AddIcon(row, "clock", 64);
  videoView.countdownLabel = AddText(row, "Countdown", "00:00", Outlined(48)).Add<CountdownLabel>();
  videoView.countdownLabel->format = "mm:ss";
  videoView.countdown = wait;
  wait.object().SetActive(false);
  return pair;
}

/// The pages with their dots and the footer under them, which the opener and the page selector then serve.
void AddPages(Widget content, const ShopLook& look, SelectShopPage& select, TempBallShopInitializer& opener) {
  // The pager keeps 200 + 56 = 256 free at the bottom for the footer and the dots, and 280 at the
  // top for the header.
  const Widget window =
      AddBox(content, "Pager").Fill({.bottom = kFooterHeight + kDotsHeight, .top = kHeaderHeight});
  auto& pager = window.Add<ScrollRectSwipe>();
  pager.vertical = false;
  const Widget strip = AddBox(window, "Pages").At(ui::kLeft);
  strip.rect().Stretch({}).ignoreLayout = true;
  pager.content = strip.With<HorizontalPageLayot>();
  std::vector<Ref<ui::Button>> slots;
  // Lets the trophy footer find its page by type. A type may therefore stand only once in
  // `look.pages`: a second page of that type would replace the first here.
  std::map<SkinType, Ref<ShopPageView>> pages;
  for (const auto& [type, title] : look.pages) {
    pages[type] = AddPage(strip, look, type, title, slots).object().GetComponent<ShopPageView>();
  }

  auto& dotsView = AddPageDots(content, pager);
  // At 208 from the bottom, inside the strip of 56 that the pager leaves free above the footer.
  Widget(dotsView.gameObject()).At(ui::kBottom, {0, kFooterHeight + 8});

  const Widget footer =
      AddBox(content, "Footer").Dock(ui::kBottom, kFooterHeight).With<SlideIn>(Vec2(0, -300));
  auto& footerView = footer.Add<ShopFooter>();
  footerView.scrollRect = pager;
  // One player shared by all the buy buttons of this shop.
  const Ref<SoundPlayer> purchaseSound = AddSound(footer.object().AddChild("Purchase"), Sfx::Coin);
  // Each page type gets one footer, stored with its type so that ShopFooter can match it to the
  // page. Chest and trophy skins are not bought, so their footers replace the buy buttons.
  for (const auto& [type, title] : look.pages) {
    if (type == Chest) {
      const Widget chest = AddBox(footer, look.name + "ChestFooter");
      auto& chestView = chest.Add<ChestSectionFooter>();
      chestView.noKeys = AddParagraph(AddPill(chest, "NoKeys"), "SHOP_CHEST_KEYS", 760, kBody);
      const ButtonWidget room = AddButton(chest, look.name + "ChestRoom",
                                          {.label = "SHOP_CHEST_ROOM", .icon = "chest", .tone = kGold});
      OpenChestRoomOnClick(room);
      chestView.chestRoomButton = room;
      footerView.buttons.push_back({type, chest});
    } else if (type == Achievement) {
      footerView.buttons.push_back({type, AddTrophyFooter(footer, look, pages[type])});
    } else {
      footerView.buttons.push_back({type, AddBuyButtons(footer, look, type, pager, purchaseSound)});
    }
  }
  for (const Transform* page : strip.object().transform().children()) {
    // Done in a loop of its own because `slots` is complete only now. Set inside AddPage, the
    // first page would have had its own slots and none of the later ones.
    page->gameObject().GetComponent<UnlockRandomSkinAnimator>()->panelButtons = slots;
  }

  // These are the links that AddShop left open, set last, when the pager, the footer and the dots
  // all exist.
  select.container = pager;
  opener.shopFooter = footerView;
  opener.scrollRectSwipe = pager;
  opener.pageDotsIndicator = dotsView;
}

// Builds what has to be there before the first visit, registers AddPages for the rest, and files
// the selector under balls or defenders by the shop's target.
void AddShop(Widget panels, const ShopLook& look, SkinShops& shops) {
  const WindowWidget panel = AddWindow(panels, look.name + "Panel");
  panel.Add<MainMenuV2StateWindow>().state = look.state;
  const Widget shop = AddBox(panel, look.name);
  // The negative insets carry the backdrop 400 past the top of the shop and 124 + 400 = 524 past
  // its bottom, so that it also lies behind the banner's strip.
  AddImage(shop, "Backdrop", {}, WithAlpha(kNavy.base, 0.55f))
      .Fill({.bottom = -kBannerHeight - 400, .top = -400});
  const Widget content = AddBox(shop.With<OverrideTopBarHeight>(), "Content").Fill({.top = kTopBarHeight});

  const Widget header = AddBox(content, "Header").Dock(ui::kTop, kHeaderHeight).With<PopIn>(0.05f);
  const Widget worn =
      AddPanel(header, "Worn", kNavy, ui::kFullyRound).Size(Vec2(250)).At(ui::kLeft, {kMargin, 0});
  const Ref<Transform> wornPivot = AddStage(worn.Part("Face"), look.target, 30);
  if (look.target == SkinTarget::Ball) {
    auto& preview = worn.Add<CurrentSkinPreview>();
    preview.pivot = wornPivot->gameObject();
    preview.skinTarget = look.target;
  } else {
    // The mannequin wears the skin on its own skeleton.
    auto& preview = worn.Add<CurrentDefenderSkinPreview>();
    GameObject& figure = wornPivot->gameObject().AddChild("Mannequin", {0, -1.5f, 0});
    preview.pivot = AddMannequin(figure);
    preview.skinHierarchy = preview.pivot->GetComponent<SkinnedMeshRenderer>();
  }
  // Starts at 32 + 250 + 32 = 314, just right of the round preview. With a width of 620 the titles
  // end at 934, inside the canvas.
  const LayoutWidget titles = AddColumn(header, "Titles", 4).At(ui::kLeft, {kMargin + 250 + kGap, 0});
  titles->alignment = ui::kLeft;
  AddLabel(titles, look.title, kTitle)->maxWidth(620);
  AddLabel(titles, "SHOP_HINT", kCaption)->maxWidth(620);

  panel.Add<ShopStagesSwitch>();
  auto& select = panel.Add<SelectShopPage>();
  select.skinTarget = look.target;
  for (const auto& [type, title] : look.pages) select.pages.push_back(type);
  auto& opener = panel.Add<TempBallShopInitializer>();
  opener.selectShopPage = select;
  // Its pages are built when it first opens: many players never open it. The badge on its tab reads the
  // page types from the selector, which knows them without the pages.
  panel->BuildOnFirstOpening(
      [content, look, select = Ref<SelectShopPage>(select), opener = Ref<TempBallShopInitializer>(opener)] {
        // The callback has its own copy of `look`. The ShopLook that AddSkinShops passes is a
        // temporary, gone long before the window opens, so a captured reference would dangle.
        AddPages(content, look, *select, *opener);
      });
  (look.target == SkinTarget::Ball ? shops.balls : shops.defenders) = select;
}

}  // namespace

// Each call sets one of the two members, so both are filled on return.
SkinShops AddSkinShops(Widget panels) {
  SkinShops shops;
  AddShop(panels, BallShop(), shops);
  AddShop(panels, DefenderShop(), shops);
  return shops;
}

// The selector comes from AddSkinShops, so the shops are built before their badges. The badge
// works even while the shop has no pages yet.
void AddShopBadge(Widget tab, Ref<SelectShopPage> shop) {
  const Widget bubble = AddPanel(tab, "Badge", kRed, 28).Size({52, 58}).At(ui::kTopRight, {-40, -6});
  AddText(bubble.Part("Face"), "Mark", "!", kCaption);
  bubble.Add<UIScalingAnimation>(1.2f, 0.5f);
  bubble.Add<CustomizationButtonIndicator>().selectShopPage = shop;
}

// Makes the card without looking at the player's coins. The caller gets it back and hands it to
// the OffersView, which has the say over the offers.
Widget AddShopOffer(GameUi& ui, Widget column, float delay) {
  const LayoutWidget card = AddOfferCard(column, "ShopOffer", "ball", "SHOP_OFFER", "SHOP_OFFER_TEXT", delay);
  // On to the next zone, whose menu opens on the ball shop.
  const ButtonWidget open = AddButton(AddSlot(card, kButton, delay), "OpenShop",
                                      {.label = "SHOP_OFFER_OPEN", .icon = "coins", .tone = kGold});
  // One press carries two actions, going on from the won level and choosing the menu tab, so both
  // must stay on this button.
  AddAction<ContinueButtonView>(open, Wins());
  OpenTabOnClick(ui, open, MainMenuV2State::Skins, true);
  return card;
}

}  // namespace toepoke
