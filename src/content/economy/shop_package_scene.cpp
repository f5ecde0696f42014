/*
 * Builds a scene around the publisher's shop in three stages: the goods as data, the widgets of
 * the ShopView, and the managers that sell. Pages, sections and items carry templates, which make
 * their widgets later. When ShopPackageStage starts, it hangs the sections into the pages, loads
 * the shop and highlights the worn ball. The view, the manager and the stage work on the same
 * goods and on one ticket currency, which must exist before the scene is built. A console command
 * opens the scene, and its close button unloads it.
 */
#include "content/economy/shop_package_scene.h"

#include "content/sound/game_sounds.h"
#include "content/ui/widgets.h"
#include "engine/platform/console.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/scene_views.h"
#include "model/layers.h"
#include "progression/skins/skin_service.h"
#include "progression/skip_tickets/skip_tickets.h"
#include "services/currencies/currencies.h"
#include "services/shop_package/shop_view.h"
#include "ui/effects/looping_motion.h"

namespace toepoke {
namespace {

using namespace theme;

// These heights are stacked: top row, header and tabs from above, footer and dots from below. The
// pager gets what is left, so a change here resizes the pages.
constexpr float kTopRow = 164;
constexpr float kHeaderHeight = 220;
constexpr float kTabsHeight = 128;
constexpr float kFooterHeight = 200;
constexpr float kDotsHeight = 56;
constexpr float kSectionWidth = 1016;
const Vec2 kPicker{136, 132};
/// Its icon stands over its word, so that the word keeps the smallest type and the card holds both pickers.
const Vec2 kVideoPicker{150, 132};
const Vec2 kTab{300, 96};

/// A button that shows one way to pay. The picker sits on an object of its own, which takes the name of the
/// way to pay, so that the button keeps its name.
Ref<PaymentPicker> AddPicker(Widget parent, const std::string& name, PaymentType type, Vec2 size,
                             const Tone& tone) {
  // PaymentPicker goes on the holder and the button inside it, so the rename described above hits
  // the holder and leaves the button's name alone.
  const Widget holder = AddBox(parent, "Picker").Size(size);
  auto& picker = holder.Add<PaymentPicker>();
  picker.paymentType = type;
  picker.RVIcon = "Video";
  const ButtonWidget button = AddButton(holder, name, {.tone = tone, .size = size});
  picker.buttonPicker = button;
  const Widget content = button.Part("Content");
  // A price is short and sits beside its icon; a video's word is longer, so it goes under the icon.
  const bool isVideo = type == PaymentType::RV;
  if (isVideo) {
    // Expects the button's content to have a layout group and uses it without a check. By turning
    // its axis, the icon and the word stand one above the other.
    auto& column = *content.object().GetComponent<ui::LayoutGroup>();
    column.axis = ui::Axis::Vertical;
    column.spacing = 0;
  }
  // Sizes follow the height of the button: at 132, the video icon is 42 and the ticket icon 50.
  // Rounding keeps them whole.
  picker.paymentIcon = AddIcon(content, "ticket", std::round(size.y * (isVideo ? 0.32f : 0.38f)));
  const float letters = isVideo ? kSmallestType : std::round(size.y * 0.32f);
  picker.paymentValue = AddText(content, "Value", "", Outlined(letters));
  picker.paymentValue->maxWidth(size.x - 2 * kSmallGap);
  return picker;
}

/// A card for one skin: its picture on a tinted ground, a badge, its name and its prices.
Template ItemTemplate(const std::string& skin, bool ownPickers) {
  // Skin and flag are captured by value, as the function runs long after this call. The skin also
  // goes into the names of the buttons, which keeps them apart between cards.
  return {
      "ShopPackage" + skin, [skin, ownPickers](GameObject& root) {
        auto& item = root.AddComponent<ShopItemBundle>();
        const Widget cell = Widget(root).Size({300, 400});
        // Reaches 12 beyond the cell on all sides. Its corner radius is larger by the same 12, so
        // the rim is equally wide around the corners.
        const Widget glow = AddImage(cell, "Highlight", ui::Rounded(kRadius + 12), kGold.light)
                                .Fill(ui::Insets::All(-12))
                                .With<UIScalingAnimation>(1.04f, 0.35f);
        item.highlight = glow.Hidden();
        const Widget face = AddPanel(cell, "Card", kPaper, kRadius).Part("Face");
        // The room under the picture. With pickers, the row starts at 14 and is 132 high, so it
        // ends at 146, and the name goes to 212 - 62 = 150, just above it. Without them, the name
        // comes down to 30.
        const float below = ownPickers ? 212 : 92;
        const Widget ground = AddImage(face, "Ground", ui::Rounded(kRadius - 12)).Fill({12, below, 12, 12});
        item.background = ground;
        item.rewardIconRight = AddIcon(ground, "ball", 150);
        item.rewardIconLeft = AddIcon(ground, "star", 64).At(ui::kTopLeft, {12, -12});
        item.rewardText = AddText(face, "Name", "", kInkBody).At(ui::kBottom, {0, below - 62});
        item.rewardText->maxWidth(280);
        // Cards without pickers leave the payment fields unset. They belong to sections that are
        // paid for as a whole, see MakeShop.
        if (ownPickers) {
          // Tickets and video side by side take 136 + 8 + 150 = 294 of the 300 that the card has.
          // The goal's picker is 290 wide and fits just alone, so an item with a goal should have
          // no second way to pay.
          const LayoutWidget pay = AddRow(face, "Pay", 8).At(ui::kBottom, {0, 14});
          item.paymentArea = pay;
          item.paymentPickers = {
              AddPicker(pay, "ShopPackage" + skin + "Tickets", PaymentType::Currency, kPicker, kGreen),
              AddPicker(pay, "ShopPackage" + skin + "Video", PaymentType::RV, kVideoPicker, kGold),
              AddPicker(pay, "ShopPackage" + skin + "Goal", PaymentType::Advanced, {290, kPicker.y}, kSlate)};
        }
        const Widget sold = AddBox(cell, "SoldOut");
        AddImage(sold, "Veil", ui::Rounded(kRadius), WithAlpha(kInk, 0.55f)).Fill();
        const Widget stamp = AddPanel(sold, "Stamp", kRed, ui::kFullyRound).Size({250, 84}).Tilt(10);
        AddLabel(stamp.Part("Face"), "PACKAGE_SOLD_OUT", kCaption)->maxWidth(220);
        // The veil and its stamp are complete but hidden, and are shown as one through this
        // reference.
        item.soldOutBackground = sold.Hidden();
      }};
}

/// A band of items that share the section's width, `columns` to a line.
Template SectionTemplate(float height, unsigned columns) {
  return {"ShopPackageSection", [height, columns](GameObject& root) {
            ui::RectOf(root).size({kSectionWidth, height});
            auto& section = root.AddComponent<Section>();
            section.background = AddImage(root, "Background", ui::Rounded(kRadius)).Fill();
            auto& grid = root.AddComponent<ui::GridLayoutGroup>();
            // Keeps the section at the height it was given; the grid must not resize it to its
            // cards.
            grid.fitContent = false;
            grid.spacing = Vec2(12);
            grid.padding = ui::Insets::All(12);
            // Works on the grid and the rectangle of its own object, so both references are
            // needed. Three columns leave (1016 - 24 - 24) / 3, about 322, for each, which holds a
            // card of 300.
            auto& dynamic = root.AddComponent<DynamicGridLayoutGroup>();
            dynamic.column = columns;
            dynamic.gridLayoutGroup = grid;
            dynamic.rectTransform = ui::RectOf(root);
          }};
}

/// The button that buys one of a section's items at random.
Template AnyOneTemplate() {
  return {"ShopPackageAnyOne", [](GameObject& root) {
            auto& row = root.AddComponent<ui::LayoutGroup>();
            row.spacing = kGap;
            AddLabel(root, "PACKAGE_ANY_ONE", kBody)->maxWidth(560);
            // Offers a currency picker and nothing else, so a section that uses this template
            // needs a global price in a currency.
            AddPicker(root, "ShopPackageAnyOneBuy", PaymentType::Currency, {300, 132}, kGreen);
          }};
}

Template PageTemplate(const std::string& name) {
  return {"ShopPackagePage" + name, [](GameObject& root) {
            Widget(root).At(ui::kLeft);
            auto& page = root.AddComponent<Page>();
            // The same 440 that MakeShop passes for sections whose cards have pickers.
            page.defaultSectionSize = {kSectionWidth, 440};
            const Widget ground =
                AddImage(root, "Background", ui::Rounded(kCardRadius)).Fill({16, kSmallGap, 16, 0});
            page.background = ground;
            AddImage(ground, "Rim", ui::Outline(kCardRadius, kRim), kInk).Fill();
            // ShopPackageStage looks this child up by the name "Sections" and uses it without a
            // check, so the two must be renamed together.
            AddColumn(root, "Sections", kSmallGap).At(ui::kCenter, {0, kSmallGap / 2});
          }};
}

// `name` ends up in the object's name, while `code` is the text key for the label.
Template TabTemplate(const std::string& name, const std::string& code) {
  return {"ShopPackageTab" + name, [code](GameObject& root) {
            ui::RectOf(root).size(kTab);
            root.AddComponent<ui::Image>(ui::Rounded(36));
            // A finger finds the lower tabs too.
            root.AddComponent<ui::Button>().touchMargin = 28;
            AddImage(root, "Rim", ui::Outline(36, kRim), kInk).Fill();
            AddLabel(root, code, kBody)->maxWidth(kTab.x - kGap);
          }};
}

// A cost of 0 is allowed and used by the Classic ball. The payment points to the shared currency
// and holds no amount of its own.
Payment Tickets(const std::shared_ptr<Currency>& tickets, double cost) {
  return {.paymentType = PaymentType::Currency, .cost = cost, .currency = tickets};
}
/// One video; a cost of 0 would show no video icon.
const Payment kVideo{.paymentType = PaymentType::RV, .cost = 1};
// The level travels in the cost field, and the id says what is measured. BuildShopPackageScene
// provides the current level in Shop_DemoScript_LevelManager.
Payment Goal(double level) {
  return {.paymentType = PaymentType::Advanced,
          .paymentId = "Level",
          .cost = level,
          .lockedOnNotPurchasable = true};
}

// The skin's name is also the key by which ShopPackageStage asks the SkinService for the ball, so
// it must match the name used there.
std::shared_ptr<ShopItemData> Item(const std::string& skin, std::vector<Payment> payments, Color tint,
                                   const std::string& badge, bool ownPickers = true) {
  auto item = std::make_shared<ShopItemData>();
  item->name = item->id = skin;
  item->payments = std::move(payments);
  item->texts = {skin};
  item->images = {"ball", badge, ""};
  // Colours go with the pictures by position: ball, badge, ground. An item without a badge keeps
  // the second slot, with zero alpha, so that the tint stays in third place.
  item->imagesColor = {kWhite, badge.empty() ? WithAlpha(kWhite, 0) : kWhite, tint};
  item->shopItemTemplate = ItemTemplate(skin, ownPickers);
  return item;
}

// Needs at least one item, as the number of items becomes the number of columns; a section is thus
// one line of cards.
std::shared_ptr<SectionData> MakeSection(std::vector<std::shared_ptr<ShopItemData>> items, float height) {
  auto section = std::make_shared<SectionData>();
  for (auto& item : items) section->containers.push_back({.shopItemData = std::move(item)});
  section->backgroundColor = WithAlpha(kInk, 0.2f);
  // Has to follow the loop, which fills the containers that are counted here.
  section->sectionTemplate = SectionTemplate(height, static_cast<unsigned>(section->containers.size()));
  return section;
}

// A line is a section of its own, with one container. Its height of 12 is set both in the data and
// in the template, and the two should stay equal.
std::shared_ptr<SectionData> MakeSeparator(Color color) {
  auto section = std::make_shared<SectionData>();
  ShopContainerData line{.containerType = ContainerType::Separator};
  line.shopSeparator.height = 12;
  line.shopSeparator.color = color;
  section->containers = {line};
  section->sectionTemplate = SectionTemplate(12, 1);
  return section;
}

// Just the base colour of the tone is used. `name` and `code` are passed on to the page and its
// tab.
std::shared_ptr<PageData> MakePage(const std::string& name, const std::string& code, const Tone& tone,
                                   std::vector<std::shared_ptr<SectionData>> sections) {
  auto page = std::make_shared<PageData>();
  page->sections = std::move(sections);
  page->pageTemplate = PageTemplate(name);
  page->pageButtonTemplate = TabTemplate(name, code);
  page->backgroundColor = tone.base;
  return page;
}

std::shared_ptr<ShopData> MakeShop(const std::shared_ptr<Currency>& tickets) {
  // These balls have neither prices nor pickers. Their cards need 120 less at the foot, 92 instead
  // of 212, and the band is lower by the same 120: 320 instead of 440.
  auto any =
      MakeSection({Item("Tennis", {}, kJade.light, "", false), Item("Baseball", {}, kSilver.base, "", false),
                   Item("Beach", {}, kGold.light, "", false)},
                  320);
  // One price of 2 tickets stands for the whole section, and the template supplies the single
  // button for it.
  any->useGlobalPayment = true;
  any->globalPayment = Tickets(tickets, 2);
  any->globalPaymentPickerTemplate = AnyOneTemplate();
  auto common = MakePage("Common", "PACKAGE_PAGE_COMMON", kBlue,
                         {MakeSection({Item("Classic", {Tickets(tickets, 0)}, kBlue.light, ""),
                                       Item("Winter", {Tickets(tickets, 2)}, kRed.light, ""),
                                       Item("Basketball", {Tickets(tickets, 3), kVideo}, kBronze.light, "")},
                                      440),
                          MakeSeparator(kBlue.light), any});
  common->coinPurchasble = true;
  common->coinPrice = 250;

  // Sets no coin price, unlike the pages before and after it, so its coin fields keep their
  // defaults.
  auto rare = MakePage("Rare", "PACKAGE_PAGE_RARE", kPurple,
                       {MakeSection({Item("Watermelon", {Goal(2)}, kGreen.light, "star"),
                                     Item("Strawberry", {Goal(4)}, kRed.light, "star"),
                                     Item("EightBall", {kVideo}, kSlate.light, "star")},
                                    440),
                        MakeSeparator(kPurple.light),
                        MakeSection({Item("Bomb", {Tickets(tickets, 4), kVideo}, kSlate.base, "star"),
                                     Item("Golden", {Tickets(tickets, 6)}, kGold.light, "star")},
                                    440)});

  auto epic = MakePage("Epic", "PACKAGE_PAGE_EPIC", kGold,
                       {MakeSection({Item("Lava", {Tickets(tickets, 8)}, kRed.base, "flame"),
                                     Item("Disco", {Tickets(tickets, 8), kVideo}, kPurple.light, "flame"),
                                     Item("Galaxy", {Tickets(tickets, 10)}, kNavy.light, "flame")},
                                    440),
                        MakeSeparator(kGold.light),
                        MakeSection({Item("RingedPlanet", {Tickets(tickets, 12)}, kJade.base, "flame"),
                                     Item("Globe", {Tickets(tickets, 12), kVideo}, kBlue.light, "flame")},
                                    440)});
  epic->coinPurchasble = true;
  epic->coinPrice = 500;

  auto shop = std::make_shared<ShopData>();
  // The pages go from common to epic, in step with the three parents on the stage.
  shop->pages = {common, rare, epic};
  shop->backgroundColor = kNavy.lip;
  return shop;
}

/// Uses the package as a game would: gives each item its ball skin, adds the sections to the pages, and
/// puts the worn ball, or the one just bought, on the stage.
class ShopPackageStage : public Behaviour {
 public:
  // Set by BuildShopPackageScene right after the component is added. Inject goes through it, so it
  // has to be there before injection.
  std::shared_ptr<ShopData> shop;
  Ref<ShopView> view;
  Ref<ShopManager> manager;
  Ref<SoundPlayer> purchaseSound;

  // Writes the skins into the shared goods, so the manager and the view see them too. It must run
  // before Start, which uses the saved pointer. The service is not owned here.
  void Inject(SkinService& skins) {
    _skins = &skins;
    shop->DoOnAllShopItems(
        [&skins](ShopItemData& item) { item.skin = skins.GetSkinByName(SkinTarget::Ball, item.name); });
  }

 private:
  void Start() override {
    // Expects the view to have created its pages by now. With no pages, the loop does nothing and
    // the shop stays without sections.
    for (const Ref<Page>& page : view->pages) {
      Transform& column = page->gameObject().FindChild("Sections")->transform();
      for (const auto& sectionData : page->pageData->sections) {
        // Empty entries are skipped, so a position in the page's sections may differ from the one
        // in its data.
        if (sectionData) page->sections.push_back(sectionData->AddSection(column));
      }
    }
    // Runs after the sections are in place, so that their items exist when the shop is loaded.
    manager->LoadShop();
    view->HighlightCurrentSkin(_skins->GetCurrent(SkinTarget::Ball));
    // Subscribed last: nothing that happens during loading can set off the purchase sound.
    manager->onPurchaseSuccessful.Add(this, [this](ShopItemData& item) {
      view->HighlightCurrentSkin(item.skin);
      purchaseSound->Play();
    });
  }

  SkinService* _skins = nullptr;
};

void BuildShopPackageScene(Scene& scene) {
  GameObject& root = scene.Add("ShopPackage");
  ui::RectOf(root).size(ui::kReferenceSize);
  root.AddComponent<ui::Canvas>().sortingOrder = 20;
  const Widget canvas = root;
  // Looked up while the scene is being built, and the manager is used without a check.
  // AddCurrencyPackage must have run by then, with the same id.
  const std::shared_ptr<Currency> tickets =
      CurrencyManager::Instance()->Find(SkipItCurrencyManager::CURRENCY_ID);
  const std::shared_ptr<ShopData> shop = MakeShop(tickets);

  const Widget shown = AddBox(canvas, "ShopView");
  auto& view = shown.Add<ShopView>();
  view.background = AddDim(shown, kNavy.lip);
  // The backdrop covers the whole screen, while the content keeps to the safe area and stays above
  // the banner.
  const Widget safe = AddBox(shown, "Safe").With<ui::SafeArea>();
  const Widget content = AddBox(safe, "Content").Fill({.bottom = kBannerHeight});

  const Widget top = AddBox(content, "ShopPackageTop").Dock(ui::kTop, kTopRow, ui::Insets::Sides(kMargin, 0));
  const LayoutWidget wallet = AddRow(top, "Wallet", kSmallGap).At(ui::kLeft, {0, -kSmallGap});
  auto& displayer = AddBox(wallet, "Tickets").Size({270, 100}).Add<CurrencyDisplayer>();
  // The template fills the displayer's box exactly, 270 by 100, and lends the icon and the amount
  // of an ordinary counter to CurrencyItem.
  displayer.itemTemplate = {"TicketCounter", [](GameObject& object) {
                              ui::RectOf(object).size({270, 100});
                              auto& item = object.AddComponent<CurrencyItem>();
                              const Counter counter = AddCounter(object, "Counter", "ticket");
                              item.icon = counter.icon;
                              item.amount = counter.amount;
                            }};
  const ButtonWidget more = AddButton(wallet, "ShopPackageAddTickets",
                                      {.label = "PACKAGE_ADD_TICKETS", .tone = kGold, .size = kIconButton});
  // Currency and amount are fixed here, and a press just calls Pick, so 5 is the amount for one
  // press.
  auto& picker = more.Add<Picker>();
  picker.currency = tickets;
  picker.value = 5;
  more->onClick.Add(&picker, &Picker::Pick);
  AddIconButton(top, "ShopPackageClose", "close", kRed)
      .At(ui::kRight, {0, -kSmallGap})
      ->onClick.Add(&view, [] { Scenes::UnloadAsync(kShopPackageScene); });

  const Widget header = AddBox(content, "ShopPackageHeader").Dock(ui::kTop, kHeaderHeight, {.top = kTopRow});
  const Widget frame = AddPanel(header, "Stage", kNavy, ui::kFullyRound).Size(Vec2(kHeaderHeight - 10));
  frame.At(ui::kLeft, {kMargin + 20, 0});
  auto& picture = AddBox(frame.Part("Face"), "Preview").Add<ui::ModelView>();
  GameObject& stage = picture.CreateStage({0, 0.35f, -2.1f}, {0, 0, 0}, 28);
  // One turning pivot for each rarity, in the order common, rare, epic; the assignments below
  // depend on that order.
  Ref<Transform> stages[3];
  for (int i = 0; i < 3; ++i) {
    GameObject& pivot = stage.AddChild(i == 0 ? "Common" : i == 1 ? "Rare" : "Epic");
    pivot.layer(Layers::kUI);
    pivot.AddComponent<Rotate>().amount = {0, 40, 0};
    stages[i] = pivot.transform();
  }
  view.commonParent = stages[0];
  view.rareParent = stages[1];
  view.epicParent = stages[2];
  // Starts to the right of the stage, which begins at kMargin + 20 and is 210 wide. Counting the
  // full header height of 220 leaves 10 more than kGap between them.
  const LayoutWidget titles =
      AddColumn(header, "Titles", 4).At(ui::kLeft, {kMargin + 20 + kHeaderHeight + kGap, 0});
  titles->alignment = ui::kLeft;
  AddLabel(titles, "PACKAGE_SHOP_TITLE", kTitle)->maxWidth(600);
  AddLabel(titles, "PACKAGE_SHOP_HINT", kCaption)->maxWidth(600);

  const LayoutWidget tabs =
      AddRow(content, "Tabs", kSmallGap).At(ui::kTop, {0, -(kTopRow + kHeaderHeight + kSmallGap)});
  // The row is 128 high and a tab 96, so the tabs stand on its lower edge with 32 free above them.
  tabs->alignment = ui::kBottom;
  tabs->minSize = {0, kTabsHeight};
  view.pageButtonZone = tabs;

  // The window begins 512 plus a small gap below the top and ends 256 above the bottom, clear of
  // the tabs and the dots.
  const Widget window = AddBox(content, "Pager")
                            .Fill({.bottom = kFooterHeight + kDotsHeight,
                                   .top = kTopRow + kHeaderHeight + kTabsHeight + kSmallGap});
  auto& pager = window.Add<ScrollRectSwipe>();
  pager.vertical = false;
  // Anchored at its left, so that it grows to the right as the pages are laid side by side.
  const Widget strip = AddBox(window, "Pages").At(ui::kLeft);
  strip.rect().Stretch({}).ignoreLayout = true;
  pager.content = strip.With<HorizontalPageLayot>();
  view.scrollRect = pager;

  const LayoutWidget dots = AddRow(content, "Dots", kSmallGap).At(ui::kBottom, {0, kFooterHeight + 8});
  view.pageDotsZone = dots;

  const Widget footer = AddBox(content, "Footer").Dock(ui::kBottom, kFooterHeight);
  auto& bar = footer.Add<Footer>();
  const LayoutWidget buttons = AddRow(footer, "Buttons", kGap);
  const ButtonWidget draw =
      AddButton(buttons, "ShopPackageDraw", {.label = "PACKAGE_DRAW", .tone = kGreen, .size = {560, 170}});
  AddIcon(draw.Part("Content"), "coin", 90);
  bar.priceLabel = AddText(draw.Part("Content"), "Price", "", Outlined(72));
  draw->onClick.Add(&view, &ShopView::BuyWithCoinsClicked);
  bar.coinButton = draw;
  const ButtonWidget watch = AddButton(
      buttons, "ShopPackageWatch", {.label = "SHOP_FREE", .tone = kGold, .size = {300, 170}, .video = true});
  watch->onClick.Add(&view, &ShopView::BuyWithRvClicked);
  // Hidden at first and reachable for the bar through this reference, whereas the coin button is
  // visible from the start.
  bar.rvButton = watch.Hidden();
  view.footer = bar;

  const ImageWidget blocker = AddImage(shown, "InputBlocker", {}, WithAlpha(kInk, 0)).Fill();
  // Fully transparent, yet it catches taps while it is shown. It is added after the content, so it
  // lies over it, and before the popup, which can still be used.
  blocker->raycastTarget = true;
  view.inputBlocker = blocker.Hidden();

  const Popup noVideo = AddPopup(shown, "ShopPackageNoVideo", "PACKAGE_NO_VIDEO_TITLE", false);
  AddParagraph(noVideo.body, "PACKAGE_NO_VIDEO_TEXT", 720);
  // `view` is a reference to the component, so the handler holds on to that component and not to a
  // variable of this function.
  AddButton(noVideo.body, "ShopPackageNoVideoOk", {.label = "PACKAGE_OK"})->onClick.Add(&view, [&view] {
    view.ShowPopupNoRVAvailable(false);
  });
  view.popupNoRVAvailable = noVideo.window;

  GameObject& managers = scene.Add("ShopPackageManagers");
  managers.AddComponent<Shop_DemoScript>();
  // The stored number counts from 0, so a saved 1 means level 2, the goal of the Watermelon ball.
  // It is read once, when the scene is built.
  managers.AddComponent<Shop_DemoScript_LevelManager>().currentLevel = Prefs::GetInt("vq.stage") + 1;
  managers.AddComponent<ShopAdvancedProduct_Example>();
  auto& manager = managers.AddComponent<ShopManager>();
  // The manager and the stage get the same ShopData. With separate copies, the skins set by the
  // stage would be missing from the items that are sold.
  manager.shop = shop;
  managers.AddComponent<ShopManagerPurchaseHelper>();
  auto& demo = managers.AddComponent<ShopPackageStage>();
  demo.shop = shop;
  demo.view = view;
  demo.manager = manager;
  demo.purchaseSound = AddSound(managers.AddChild("Purchase"), Sfx::Coin);
}

/// The developer's way to the shop.
class ShopPackageCommand : public Behaviour {
  // Registers under this component as owner. The command loads by name, so
  // RegisterShopPackageScene has to have run before it is used.
  void Awake() override {
    Console::Register(this, "ShowShopPackage", "Opens the publisher's shop package, stocked with ball skins",
                      [] { Scenes::LoadAsync(kShopPackageScene); });
  }
};

}  // namespace

void RegisterShopPackageScene() { Scenes::Register(kShopPackageScene, BuildShopPackageScene); }

// Belongs in a scene that is open before the shop is, since the command is what opens it.
void AddShopPackageCommand(Scene& scene) {
  scene.Add("ShopPackageCommand").AddComponent<ShopPackageCommand>();
}

}  // namespace toepoke
