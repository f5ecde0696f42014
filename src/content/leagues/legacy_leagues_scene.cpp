/*
 * Builds two UI scenes in code: the older leagues with their screens, and a small one for a
 * countdown and a dimmer. For the leagues, one table feeds both the data handed to LeaguesManager
 * and the rows and slots on screen, so the table's order ties them together. Each builder creates
 * a widget tree, fills the fields of the component that drives it and returns a reference for the
 * manager. The league screens are built in full first and only then switched off or hidden.
 */
#include "content/leagues/legacy_leagues_scene.h"

#include <fmt/format.h>

#include "competition/leagues/legacy_league_screens.h"
#include "content/pickups/pickup_models.h"
#include "content/ui/celebration.h"
#include "content/ui/widgets.h"
#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scene_views.h"
#include "ui/kits/delays.h"
#include "ui/kits/universal_background.h"
#include "ui/rewards/reward_chest_tweens.h"

namespace toepoke {
namespace {

using namespace theme;

// What sets one league apart from the next. The tone is held by reference, so it has to be a theme
// constant that outlives the table.
struct LeagueLook {
  const char* name;
  const char* badge;
  const Tone& tone;
  int percentage;
  int coins;
};

// Lowest league first. The index becomes the league's id, its row in the tab and its slot in the
// overview, so a change of order moves all three. The badges borrow the icons of each tier's third
// rank: "bronze_3" turns into "league_bronze_3".
const LeagueLook kLeagues[] = {
    {"Rookie", "bronze_3", kBronze, 80, 100}, {"Amateur", "silver_3", kSilver, 50, 200},
    {"Semi-Pro", "gold_3", kGold, 25, 350},   {"Pro", "jade_3", kJade, 10, 500},
    {"Elite", "diamond_3", kBlue, 3, 750},    {"Legend", "champion_3", kPurple, 1, 1000}};

/// Three bursts of sparks behind the chest that slow and fall, each drawing a line behind it.
ParticleSettings Fireworks() {
  // Each loop lets off 78 sparks. The last burst comes at 0.95 s and its sparks live up to 1.4 s,
  // until 2.35 s, so they are still falling when the next loop starts at 1.6 s. Speeds and sizes
  // are in canvas units, unlike those of the chest's effects.
  ParticleSettings settings{.duration = 1.6f,
                            .looping = true,
                            .playOnAwake = true,
                            .unscaledTime = true,
                            .bursts = {{0.15f, 26}, {0.55f, 26}, {0.95f, 26}},
                            .shape = EmitShape::Fan,
                            .radius = 20,
                            .angle = 180,
                            .lifetime = {1, 1.4f},
                            .speed = {600, 900},
                            .size = {20, 30},
                            .gravity = 500,
                            .drag = 2.5f,
                            .sizeOverLife = {{0, 1}, {0.7f, 0.8f}, {1, 0}}};
  settings.trails = {.enabled = true, .lifetime = 0.4f, .points = 8};
  return settings;
}

/// Slow motes that rise from the platform, each with a long soft tail.
ParticleSettings LightSpiral() {
  // At 14 motes a second, each living 1.4 to 2 s, about 24 are in the air at once. The negative
  // gravity lifts them, where the positive value in Fireworks pulls down.
  ParticleSettings settings{.duration = 2,
                            .looping = true,
                            .playOnAwake = true,
                            .unscaledTime = true,
                            .rate = 14,
                            .shape = EmitShape::Fan,
                            .angle = 35,
                            .box = {800, 40, 0},
                            .lifetime = {1.4f, 2},
                            .speed = {200, 380},
                            .size = {20, 32},
                            .spin = {-120, 120},
                            .gravity = -60,
                            .sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 0}},
                            .look = SpriteShape::Sparkle};
  settings.trails = {.enabled = true, .lifetime = 0.6f, .points = 8};
  return settings;
}

/// Rays spinning behind the lid, smoke and a fountain of coins: the chest of a league's reward.
Template LeagueChestTemplate() {
  return Template("LeagueChest", [](GameObject& chest) {
    chest.AddComponent<MeshRenderer>(ChestMesh());
    GameObject& hinge = chest.AddChild("Hinge");
    // The hinge sits on the chest's upper back edge and the lid hangs from it, so turning the
    // hinge swings the lid open about that edge and not about its own middle.
    hinge.transform().localPosition({0, kChestSize.y, kChestSize.z / 2});
    hinge.AddChild("Lid").AddComponent<MeshRenderer>(ChestLidMesh());

    GameObject& rays = chest.AddChild("Rays");
    // Scaled down almost to nothing, so the rays cannot be seen until the opening tween enlarges
    // their container.
    rays.transform().localPosition({0, 0.9f, 1.2f}).localScale(0.001f);
    // Adds one layer of rays and returns its transform, which is what the tween keeps. Two layers
    // let it turn each on its own.
    const auto ray = [&rays](const char* name, Color color) -> Transform& {
      SpriteRenderer& sprite = rays.AddChild(name).AddComponent<SpriteRenderer>();
      sprite.sprite = ui::ToSprite(ui::Icon("rays"), 256);
      sprite.size = Vec2(5.5f);
      sprite.color = color;
      return sprite.transform();
    };
    auto& opening = chest.AddComponent<SagaMapChestOpenningTween>();
    opening.hinge = hinge.transform();
    opening.timeFactor = 0.1f;
    opening.RayContainer = rays.transform();
    opening.Rays1 = ray("Rays1", WithAlpha(kGold.light, 0.8f));
    opening.Rays2 = ray("Rays2", WithAlpha(kWhite, 0.5f));
    // One burst of 24 puffs at the very start. They swell from half to 1.4 times their size while
    // the drag slows them, so the cloud spreads and hangs.
    opening.smokeFX = chest.AddChild("Smoke").AddComponent<ParticleSystem>(
        ParticleSettings{.duration = 0.4f,
                         .bursts = {{0, 24}},
                         .shape = EmitShape::Sphere,
                         .radius = 0.8f,
                         .lifetime = {0.6f, 1.1f},
                         .speed = {1, 3},
                         .size = {0.6f, 1.2f},
                         .colors = {WithAlpha(kWhite, 0.8f)},
                         .drag = 3,
                         .sizeOverLife = {{0, 0.5f}, {1, 1.4f}},
                         .look = SpriteShape::Puff});
    GameObject& coins = chest.AddChild("Coins");
    // At the height of the rim, so that the coins come out of the chest's mouth.
    coins.transform().localPosition({0, kChestSize.y, 0});
    opening.coinFX =
        coins.AddComponent<ParticleSystem>(ParticleSettings{.duration = 0.6f,
                                                            .bursts = {{0, 30}},
                                                            .shape = EmitShape::Fan,
                                                            .angle = 35,
                                                            .lifetime = {1, 1.4f},
                                                            .speed = {5, 8},
                                                            .size = {0.35f, 0.5f},
                                                            .gravity = 12,
                                                            .sprite = ui::ToSprite(ui::Icon("coin"))});
    // Switched off only after the tween has its reference to the particles; the coins stay out of
    // sight until the object is activated.
    coins.SetActive(false);
    // Disabled so that a freshly made chest stays shut until its opening is asked for. The other
    // tween, added next, is left enabled.
    opening.enabled(false);
    chest.AddComponent<SagaMapChestTween>().scaleValue = 0.06f;
  });
}

}  // namespace

std::vector<std::shared_ptr<LeagueData>> MakeLegacyLeagues() {
  std::vector<std::shared_ptr<LeagueData>> leagues;
  for (const LeagueLook& look : kLeagues) {
    auto league = std::make_shared<LeagueData>();
    // The number of leagues made so far: Rookie gets 0 and Legend 5. It must be read before the
    // push at the end of the loop.
    league->id = static_cast<int>(leagues.size());
    league->leagueName = look.name;
    league->usersPercentage = look.percentage;
    league->primaryColor = look.tone.light;
    league->secondaryColor = look.tone.base;
    league->pictureFrameColor = look.tone.lip;
    league->slotLightColor = look.tone.light;
    league->slotDarkColor = look.tone.lip;
    league->gems = ui::Icon("gem");
    league->trophy = ui::Icon("trophy");
    league->headerBg = ui::Rounded(40);
    league->leaf = ui::Icon("sparkle");

    auto chest = std::make_shared<ChestRewardData>();
    chest->chest2dClosed = ui::Icon("chest");
    chest->chest2dOpen = ui::Icon("chest_open");
    // A recipe and not an object: the model is the same for each league, and the colours and the
    // coin value beside it make the difference.
    chest->chest3d = LeagueChestTemplate();
    chest->rewardData.Value = look.coins;
    chest->bgColor = look.tone.lip;
    chest->fxTrailsColor = look.tone.light;
    chest->fxTrailsOverColor = kWhite;
    chest->pillarMaterial = MakeMaterial({.color = look.tone.base});
    league->chestRewardData = chest;

    auto emblem = std::make_shared<ParallaxUIData>();
    emblem->titleSprite = ui::Icon(fmt::format("league_{}", look.badge));
    emblem->gemStoneSprite = ui::Icon("gem");
    // Only Pro, Elite and Legend (ids 3 to 5) carry a trophy. The lower leagues leave the sprite
    // unset, which fits the trophy layer that AddParallaxCard creates hidden.
    if (league->id >= 3) emblem->trophySprite = ui::Icon("trophy");
    emblem->frameColor = look.tone.lip;
    emblem->frameInsideColor = look.tone.base;
    emblem->frameGlowColor = WithAlpha(look.tone.light, 0.6f);
    emblem->gemStoneGlowColor = WithAlpha(kWhite, 0.5f);
    emblem->bgGradientColor = look.tone.light;
    emblem->bgTrailsColor = WithAlpha(kWhite, 0.3f);
    emblem->bgShadowColor = kDim;
    emblem->screenBgColor = look.tone.lip;
    league->parallaxData = emblem;
    leagues.push_back(league);
  }
  return leagues;
}

namespace {

Widget AddCanvas(Scene& scene, const std::string& name) {
  GameObject& canvas = scene.Add(name);
  // Sizes and offsets in the builders below are measured against this reference size.
  ui::RectOf(canvas).size(ui::kReferenceSize);
  canvas.AddComponent<ui::Canvas>().sortingOrder = 10;
  const Widget root = canvas;
  // Negative insets push the backdrop 2500 units past each edge, so screens of other proportions
  // than the reference still show no bare border.
  Toned(AddImage(root, "Backdrop", {}), kBlue).Fill(ui::Insets::All(-2500)).With<ui::StillBackdrop>();
  return canvas;
}

/// The layers of an emblem, from the glow behind to the title in front.
Ref<ParallaxUIController> AddParallaxCard(Widget parent) {
  const Widget card = AddBox(parent, "ParallaxCard").Size({620, 620});
  auto& controller = card.Add<ParallaxUIController>();
  const Widget layers = AddBox(card, "Layers");
  controller.parallaxUI = layers.Add<ParallaxUI>();
  // Makes a square, centred layer. Gem, title and trophy start with an empty picture because their
  // sprites differ from league to league and come with the league's data.
  const auto image = [](Widget under, const char* name, ui::Picture picture, float size) {
    return AddImage(under, name, std::move(picture)).Size(Vec2(size));
  };
  // The shadow and the gradient are siblings; from the trails on, each layer is a child of the one
  // before. Moving a layer thus carries along those in front of it, and hiding one hides them too.
  controller.bgShadowImage = image(layers, "Shadow", ui::Soft(120, 60), 640);
  controller.bgGradientImage = image(layers, "Gradient", ui::Rounded(110), 580);
  controller.bgTrailsImage = image(controller.bgGradientImage->gameObject(), "Trails", ui::Icon("rays"), 560);
  controller.frameGlowImage =
      image(controller.bgTrailsImage->gameObject(), "FrameGlow", ui::Soft(100, 40), 520);
  controller.frameImage = image(controller.frameGlowImage->gameObject(), "Frame", ui::Rounded(96), 470);
  controller.frameInsideImage =
      image(controller.frameImage->gameObject(), "FrameInside", ui::Rounded(80), 420);
  controller.gemStoneGlow1Image =
      image(controller.frameInsideImage->gameObject(), "GemGlow1", ui::Soft(90, 50), 240);
  controller.gemStoneGlow2Image =
      image(controller.gemStoneGlow1Image->gameObject(), "GemGlow2", ui::Soft(60, 30), 180);
  controller.gemStoneImage = image(controller.gemStoneGlow2Image->gameObject(), "Gem", {}, 150);
  controller.gemStoneImage->rectTransform().anchoredPosition({0, -130});
  // The offset counts from the gem, which sits 130 below the centre, so the title ends up 70 above
  // it. The trophy adds (170, 120) to that and lands at (170, 190).
  controller.titleImage = image(controller.gemStoneImage->gameObject(), "Title", {}, 300);
  controller.titleImage->rectTransform().anchoredPosition({0, 200});
  controller.trophyImage = image(controller.titleImage->gameObject(), "Trophy", {}, 130).Hidden();
  controller.trophyImage->rectTransform().anchoredPosition({170, 120});
  return controller;
}

Ref<RankUpPanel> AddRankUpScreen(Widget canvas) {
  const Widget screen = AddBox(canvas, "RankUpPanel");
  auto& panel = screen.Add<RankUpPanel>();
  // Reaches beyond the canvas in the same way as the backdrop in AddCanvas.
  panel.LeagueBg = AddImage(screen, "Background", {}).Fill({-2500, -2500, -2500, -2500});
  panel.LeagueHeader =
      AddImage(screen, "Header", ui::Rounded(40), kNavy.base).Size({820, 170}).At(ui::kTop, {0, -260});
  panel.RankUpText = AddLabel(panel.LeagueHeader->gameObject(), "LEGACY_LEAGUE_UP", kTitle);
  // The leaves mirror each other at 470 from the middle. The header ends at 410 and a leaf is 150
  // wide, so each overlaps the header's end by 15.
  panel.LeafLeft = AddImage(screen, "LeafLeft", {}).Size(Vec2(150)).At(ui::kTop, {-470, -260});
  panel.LeafRight = AddImage(screen, "LeafRight", {}).Size(Vec2(150)).At(ui::kTop, {470, -260});
  panel.RankUPtextGroup = AddRibbon(screen, "RankUpGroup", "LEAGUES_RANK_UP", kGold).At(ui::kTop, {0, -470});
  const Widget names = AddBox(screen, "NameGroup").Size({900, 160}).At(ui::kBottom, {0, 520});
  panel.LeagueNametextGroup = names;
  panel.LeagueNameText = AddText(names, "RankUpLeagueName", "", kHeadline);
  panel.ParticlesFx = ui::AddParticles(screen, "Confetti", Confetti()).gameObject();
  panel.NextButton = AddButton(screen, "RankUpNext", {.label = "LEAGUES_CONTINUE"}).At(ui::kBottom, {0, 260});
  // `panel` is already a reference to the component, so capturing it by reference binds the
  // component and not a local of this function. The click may therefore come long after the
  // function has returned, as long as the panel exists.
  panel.NextButton->GetComponent<ui::Button>()->onClick.Add(panel, [&panel] { panel.OnNextClicked(); });
  panel.parallaxUIController = AddParallaxCard(screen);
  return panel;
}

Ref<LeagueRewardPanel> AddRewardScreen(Widget canvas) {
  const Widget screen = AddBox(canvas, "LeagueRewardPanel");
  auto& panel = screen.Add<LeagueRewardPanel>();
  panel.bgRenderer = AddImage(screen, "Background", {}).Fill({-2500, -2500, -2500, -2500});
  panel.bgGradientLeft = AddImage(screen, "GradientLeft", ui::Soft(200, 300)).Size({700, 2400}).At(ui::kLeft);
  panel.bgGradientRight =
      AddImage(screen, "GradientRight", ui::Soft(200, 300)).Size({700, 2400}).At(ui::kRight);
  panel.glowFx = ui::AddParticles(screen, "Glow", Sparkles(), ui::Icon("sparkle"));
  panel.shinesFx = ui::AddParticles(screen, "Shines", Sparkles(), ui::Icon("star"));
  // Siblings are drawn in the order they are added. The fireworks come before the chest view and
  // so burst behind it, while the light spiral comes after and rises in front.
  panel.fireworksFx = ui::AddParticles(screen, "Fireworks", Fireworks());
  Widget(panel.fireworksFx->gameObject()).At(ui::kCenter, {0, 470});

  panel.header =
      AddImage(screen, "Header", ui::Rounded(40), kNavy.base).Size({760, 170}).At(ui::kTop, {0, -260});
  panel.leagueName = AddText(panel.header->gameObject(), "LeagueName", "", kTitle);
  panel.leafLeft = AddImage(screen, "LeafLeft", {}).Size(Vec2(140)).At(ui::kTop, {-440, -260});
  panel.leafRight = AddImage(screen, "LeafRight", {}).Size(Vec2(140)).At(ui::kTop, {440, -260});

  // The chest is a 3D model shown inside a widget: the view owns a stage, and what hangs from the
  // stage is placed in world units and not in canvas units.
  auto& view = AddBox(screen, "Chest").Size({1080, 1300}).At(ui::kCenter, {0, 40}).Add<ui::ModelView>();
  GameObject& stage = view.CreateStage({0, 3.2f, -9}, {0, 1, 0}, 32);
  GameObject& pillar = stage.AddChild("Pillar");
  pillar.transform().localPosition({0, -1.2f, 0});
  MeshBuilder column;
  // The profile runs from -1.2 to 1.2 and starts and ends at radius 0, which closes both ends.
  // With the pillar lowered by 1.2, its top comes to height 0.
  column.Lathe({{0, -1.2f}, {1.8f, -1.2f}, {1.6f, 1.2f}, {0, 1.2f}}, 24);
  panel.pillarRenderer = pillar.AddComponent<MeshRenderer>(column.Build(), MakeMaterial());
  // An empty transform left at the stage's origin, level with the pillar's top, so that a chest
  // placed under it stands on the pillar.
  panel.chestPlatform = stage.AddChild("Platform").transform();
  panel.lightSpiralFx = ui::AddParticles(screen, "Spiral", LightSpiral());
  Widget(panel.lightSpiralFx->gameObject()).At(ui::kCenter, {0, -330});

  const Counter coins = AddCounter(screen, "RewardCoins", "coin", 360);
  coins.root.At(ui::kBottom, {0, 560});
  auto& coinPanel = coins.root.Add<TrophyRoadCoinPanel>();
  // The panel sits on the counter's root and writes into the counter's own amount text, so the two
  // have to come from the same counter.
  coinPanel.m_GainCoinCountTxt = coins.amount;
  panel.coinPanel = coinPanel;

  const ButtonWidget claim = AddButton(screen, "RewardClaim", {.label = "LEGACY_CLAIM", .tone = kGold});
  claim.At(ui::kBottom, {0, 300})->onClick.Add(panel, [&panel] { panel.Claim(); });
  panel.claimButton = claim;
  panel.nextButton =
      AddButton(screen, "RewardNext", {.label = "LEAGUES_CONTINUE"}).At(ui::kBottom, {-300, 300});
  panel.equipButton = AddButton(screen, "RewardEquip", {.label = "LEGACY_EQUIP"}).At(ui::kBottom, {300, 300});
  panel.equipButton->GetComponent<ui::Button>()->onClick.Add(panel, [&panel] { panel.EquipSkin(); });
  // Of no size: it only marks the point under which a skin can be placed.
  panel.skinParent = AddBox(screen, "Skin").Size(Vec2(0));
  return panel;
}

Ref<LeagueTab> AddLeagueTab(Widget canvas) {
  const Widget holder = AddBox(canvas, "LeagueTab");
  auto& tab = holder.Add<LeagueTab>();
  const Widget info = AddPanel(holder, "InfoTab", kNavy, kCardRadius).Size({900, 1500});
  // The tab knows two layouts, and here both fields name the same panel. The same goes for the
  // close button below, so a change made through one field shows in the other.
  tab.infoTabAdapted = tab.infoTabCTA = info;
  const Widget rows = AddBox(info.Part("Face"), "Rows").Size({800, 0}).At(ui::kBottom, {0, 60});
  // Added before the rows, so the band of light lies under their icons and names.
  tab.HighlightMask = AddImage(rows, "Highlight", ui::Rounded(40), WithAlpha(kGold.light, 0.5f))
                          .Size({800, 170})
                          .rect()
                          .transform();
  for (std::size_t i = 0; i < std::size(kLeagues); ++i) {
    const Widget row = AddBox(rows, kLeagues[i].name).Size({800, 0});
    // The row takes its height from the same table that the highlight and the avatar marker use,
    // so they line up by construction. The table needs an entry for each league.
    row.rect().transform().localPosition({0, tab.highlightMaskAndAvatarIndicatorPositions[i], 0});
    const ImageWidget icon =
        AddIcon(row, fmt::format("league_{}", kLeagues[i].badge), 150).At(ui::kLeft, {80, 0});
    AddText(row, "Name", kLeagues[i].name, kHeading).At(ui::kLeft, {260, 0});
    // Pushed in table order, so that an icon's index equals its league's id.
    tab.leagueIconObjects.push_back(icon);
  }
  // A box of no size sets the column at x 310; the marker inside then only has to move up and
  // down.
  const Widget avatars = AddBox(rows, "Avatars").Size(Vec2(0)).At(ui::kCenter, {310, 0});
  tab.AvatarIndicator = AddIcon(avatars, "ball", 90).rect().transform();
  tab.playersPercentageText = AddText(info.Part("Face"), "Percentage", "", kHeading).At(ui::kTop, {0, -70});
  const ButtonWidget close = AddIconButton(info, "LeagueTabClose", "close", kRed).At(ui::kTopRight, {30, 30});
  close->onClick.Add(tab, [&tab] { tab.CloseLeagueTab(); });
  tab.closeButtonAdapted = tab.closeButtonCTA = close;
  // Only the panel is hidden. The LeagueTab component sits on the holder, which stays active and
  // can bring the panel back.
  info.Hidden();
  return tab;
}

void AddOverview(Widget canvas) {
  const Widget overview = AddBox(canvas, "Overview").Hidden();
  // A single summary panel for the whole list; each slot below gets a reference to it.
  auto& sumUp = AddBox(overview, "SumUp").Size(Vec2(200)).At(ui::kTop, {0, -200}).Add<LeaguesSumUpPanel>();
  sumUp.gems = AddIcon(sumUp.gameObject(), "gem", 180);
  const LayoutWidget column = AddColumn(overview, "Slots", kSmallGap);
  // One banner is shared by the slots. At 900 by 190 it shows 10 units past a slot's sides and 5
  // above and below when centred on it.
  const Widget banner =
      AddImage(overview, "Banner", ui::Rounded(30), WithAlpha(kGold.light, 0.4f)).Size({900, 190});
  for (int i = 0; i < static_cast<int>(std::size(kLeagues)); ++i) {
    const Widget slot = AddBox(column, fmt::format("Slot{}", i)).Size({880, 180});
    auto& view = slot.Add<LeagueInfoSlot>();
    // Matches the id that MakeLegacyLeagues gives, since both count through the same table.
    view.slotID = i;
    view.leaguesSumUpPanel = sumUp;
    view.highlightBanner = banner;
    view.slotDarkBg = AddImage(slot, "Dark", ui::Rounded(40));
    // Inset by 8 units, so that the dark image beneath remains visible as a rim.
    view.slotLightBg = AddImage(slot, "Light", ui::Rounded(36)).Fill(ui::Insets::All(8));
    // A common parent for both sets of rays, so that one switch shows or hides the pair.
    view.raysGroup = AddBox(slot, "Rays");
    view.RaysTrophy =
        AddImage(*view.raysGroup, "RaysTrophy", ui::Icon("rays")).Size(Vec2(220)).At(ui::kLeft, {40, 0});
    view.RaysChest =
        AddImage(*view.raysGroup, "RaysChest", ui::Icon("rays")).Size(Vec2(220)).At(ui::kRight, {-40, 0});
    view.trophy = AddImage(slot, "Trophy", {}).Size(Vec2(130)).At(ui::kLeft, {80, 0});
    view.chest = AddImage(slot, "Chest", {}).Size(Vec2(130)).At(ui::kRight, {-80, 0});
    view.leagueName = AddText(slot, "Name", "", kHeading).At(ui::kCenter, {0, 24});
    view.playersPercentage = AddText(slot, "Percentage", "", kCaption).At(ui::kCenter, {0, -40});
  }
}

}  // namespace

void BuildLegacyLeaguesScene(Scene& scene) {
  const Widget canvas = AddCanvas(scene, "LegacyLeaguesCanvas");
  // The manager sits on the canvas, which stays active while the screens under it are switched on
  // and off.
  auto& manager = canvas.Add<LeaguesManager>();
  manager.leagues = MakeLegacyLeagues();
  // Under the league screens, which cover them while they show.
  const Widget header =
      AddPanel(canvas, "LeaderboardHeader", kNavy, 50).Size({900, 200}).At(ui::kTop, {0, -120}).Hidden();
  auto& leaderboard = header.Add<LeagueLeaderboardView>();
  leaderboard.trophy = AddImage(header, "Trophy", {}).Size(Vec2(140)).At(ui::kLeft, {90, 0});
  leaderboard.gems = AddImage(header, "Gems", {}).Size(Vec2(120)).At(ui::kRight, {-90, 0});
  leaderboard.fontMaterial = ui::MakeFontMaterial(kTitle);
  leaderboard.leagueName = AddText(header, "Name", "", kTitle);
  leaderboard.leagueName->fontMaterial(leaderboard.fontMaterial);
  leaderboard.highlightArrows = AddIcon(header, "chevron", 90).At(ui::kBottom, {0, -40});
  leaderboard.gemFx = ui::AddParticles(header, "GemFx", Sparkles());

  const ButtonWidget leaguesButton = AddIconButton(canvas, "LegacyLeaguesButton", "trophy", kPurple);
  // Where the menu's bar would hold it, clear of the headers along the top.
  leaguesButton.At(ui::kBottomLeft, {120, kBannerHeight + 120});
  auto& badge = AddPanel(leaguesButton, "NewBadge", kRed, 28)
                    .Size({56, 62})
                    .At(ui::kTopRight, {16, 18})
                    .Add<LeagueNavbarNotif>();
  badge.leagueButton = leaguesButton;

  manager.leagueTab = AddLeagueTab(canvas);
  // The manager's info panel is the tab's own panel, so the tab has to be built before this line.
  manager.LeaguesNewInfoPanel = manager.leagueTab->infoTabAdapted;
  // Both screens are built while active, which lets their fields be filled first, and only then
  // switched off. SetActive returns the object, so the result can be stored or searched in the
  // same statement.
  const Ref<RankUpPanel> rankUp = AddRankUpScreen(canvas);
  rankUp->leaguesManager = manager;
  manager.rankUpPanel = rankUp->gameObject().SetActive(false);
  manager.leagueRewardPanel =
      AddRewardScreen(canvas)->gameObject().SetActive(false).GetComponent<LeagueRewardPanel>();
  AddOverview(canvas);

  // The component lives on a child of the canvas but works on the engine's lighting module; no
  // separate light is created for the chest.
  auto& light = canvas.object().AddChild("ChestLight").AddComponent<HappyChestRoadLightManager>();
  light.directionallight = &Module<Lighting>();
}

void BuildUiKitsScene(Scene& scene) {
  const Widget canvas = AddCanvas(scene, "UiKitsCanvas");
  // Added before the dimmer, so that the dimmer is drawn over it.
  const ButtonWidget behind =
      AddButton(canvas, "BehindDimmer", {.label = "LEAGUES_CONTINUE"}).At(ui::kBottom, {0, 300});
  const Widget countdown = AddPanel(canvas, "Countdown", kNavy, 60).Size({700, 360}).At(ui::kTop, {0, -400});
  AddText(countdown.Part("Face"), "Timer", "10", kTitle);
  countdown.With<CountDown>();

  const WidgetOf<ui::CanvasGroup> dim = AddGroup(canvas, "Dimmer");
  AddDim(dim);
  // The background shares its object with the canvas group and the sequence, so it can fade the
  // dimmer and play the star's entrance together.
  auto& background = dim.Add<UniversalBackground>();
  background.canvasGroup = dim;
  auto& sequence = dim.Add<AnimationSequence>();
  // The sequence stores the address of a component on the star, which is a child of the dimmer, so
  // the two belong to one tree. The lambda receives the star's transform and returns a fresh tween
  // to 1.4 times its size in a quarter of a second.
  sequence.animations.push_back(&AddIcon(dim, "star", 300).Add<TweenAnimation>([](Transform& star) {
    return ScaleTo(star, 1.4f, 0.25f);
  }));
  background.showSequence = sequence;
  (void)behind;
}

}  // namespace toepoke
