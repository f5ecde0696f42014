/*
 * Builds the promotions a player meets: a popup, a menu tile and an audio ad spot on the UI, plus
 * a framed square and a small aircraft in the 3D world. The UI builders create widgets, then hand
 * references to service components that drive them at run time. The world builders do the same
 * with meshes put together from primitives and coloured by vertex paint. AddPromotions needs a
 * GameUi and AddImmersiveAds a Scene, while FloatingAdTemplate only describes an object that
 * someone else instantiates.
 */
#include "content/kit/promotion_ads.h"

#include "content/scenes/scenes.h"
#include "content/ui/main_menu.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "framework/windows/window_buttons.h"
#include "services/ads/cross_promo.h"
#include "services/ads/immersive_ads.h"
#include "services/ads/in_world_ads.h"
#include "services/kit/audio_ads.h"
#include "services/kit/marlet_pennon.h"
#include "ui/activators/switch_activators.h"
#include "ui/effects/looping_motion.h"

namespace toepoke {
namespace {

using namespace theme;

// The card's width less one large gap on each side, so that the poster keeps clear of the card's
// edges.
constexpr float kPosterWidth = kCardWidth - 2 * kLargeGap;

/// Shows its object only while the browser promotion pays a bonus, so that its heading never stands alone.
class BrowserBonusActivator final : public GOActivator {
 public:
  bool ShouldEnable() const override {
    // Comparing with the inherited `activate` lets one class serve both ways: with `activate`
    // false it answers true when the amount is zero or less.
    return (MarletPennon::GetItemOrDefault<GoogleChromePromotionConfig>().currencyRewardAmount > 0) ==
           activate;
  }
};

/// The small "AD" mark of every promotion.
void AddPromoTag(Widget parent) {
  const Widget tag = AddImage(parent, "PromoTag", ui::Rounded(18), kRed.base).Size({104, 64});
  AddLabel(tag, "PROMO_TAG", {.size = 40, .weight = ui::FontWeight::Black});
  // Offsets grow to the right and upwards, so the negative y moves the mark down into its parent.
  tag.At(ui::kTopLeft, {kGap, -kGap});
}

void AddCrossPromoPopup(GameUi& ui) {
  const auto [window, card] = AddPopup(ui.popups, "CrossPromoWindow", "PROMO_TITLE", true, kPurple);
  window.With<ShowOnShowDunmoreCrossPromoRequest>();
  const WidgetOf<ui::CanvasGroup> content = AddGroup(card, "CrossPromoContent").Size({kPosterWidth, 900});
  auto& view = content.Add<DunmoreCrossPromoView>();
  // The view gets the group that holds the poster, title and play button only. The browser reward
  // below hangs from the card itself, so fading or blocking this group leaves the reward as it is.
  view.canvasGroup = content;

  const Widget poster = AddPanel(content, "Poster", kPurple).Size({kPosterWidth, 560}).At(ui::kTop);
  AddRays(poster, 520, WithAlpha(kWhite, 0.4f));
  AddIcon(poster, "trophy", 300).With<PopIn>(0.1f);
  AddPromoTag(poster);
  AddLabel(content, "PROMO_GAME", kInkHeading).At(ui::kCenter, {0, -200});
  ButtonWidget play = AddButton(content, "CrossPromoPlay", {.label = "PROMO_PLAY", .icon = "play"});
  play.At(ui::kBottom);
  play.Add<CloseWindowButton>().window = window;

  const LayoutWidget chrome = AddRow(card, "BrowserReward");
  // The activator sits on the label alone. The amount, the coin and the claim button stay under
  // the control of their own components.
  ShowWhen<BrowserBonusActivator>(AddLabel(chrome, "PROMO_BROWSER", kInkBody));
  auto& reward = chrome.Add<AdditionalCurrencyRewardForChrome>();
  reward.currencyAmountText = AddText(chrome, "BrowserCoins", "", kInkHeading);
  reward.coinsIcon = AddIcon(chrome, "coin", 72);
  AddTextButton(card, "BrowserRewardClaim", "PROMO_BROWSER_CLAIM", kInkBody)
      .With<AdditionalRewardForChromeActivation>();
}

/// The spot where an audio ad shows while it plays: under the score, clear of the ball.
void AddAudioAdPosition(GameUi& ui) {
  const Widget spot = AddBox(ui.screen(GameState::Dribble), "AudioAdPosition").Size({420, 120});
  spot.At(ui::kTopRight, {-kMargin, -170});
  // The component sits on the spot and the banner is a child of it, so switching the banner off
  // does not switch the component off.
  auto& position = spot.Add<AudioAdPosition>();
  const LayoutWidget banner = AddPill(spot, "AudioAdBanner").With<PopIn>();
  position.banner = banner;
  AddIcon(banner, "sound", 72).With<UIScalingAnimation>();
  AddLabel(banner, "PROMO_AUDIO", kCaption);
  position.closeButton = AddIconButton(banner, "AudioAdClose", "close", kRed).Size({88, 88});
}

/// A tile in the column of the stadium's side buttons, which makes room for it while it is switched on.
void AddNativeSquare(GameUi& ui) {
  const Widget holder = AddSideSlot(ui, "NativeSquare");
  // On the holder, so that the flag governs the controller and the ad panel together.
  ShowWhen<WhenRemoteFlagIs<&NativeSquareConfig::IsEnabled>>(holder);
  auto& controller = holder.Add<NativeSquareController>();
  const Widget ad = AddPanel(holder, "NativeAd", kGold).With<PopIn>(0.3f);
  // The controller keeps a plain pointer. The ad panel is a child of the controller's holder, so
  // both belong to one widget tree.
  controller._nativeAd = &ad.Add<MarletNativeAd>();
  AddIcon(ad.Part("Face"), "ball", 96).At(ui::kCenter, {0, -22});
  AddPromoTag(ad.Part("Face"));
  // Overrides the corner that AddPromoTag chose and centres the mark on the top edge. It has to
  // come after that call, because the part is looked up by name.
  ad.Part("PromoTag").At(ui::kTop, {0, -kSmallGap});
}

std::shared_ptr<Mesh> BuildBody() {
  MeshBuilder body;
  // The quarter turn about z lays the capsule along x. The fin at x -0.7 therefore marks the tail,
  // and the glowing sphere at x 0.55 sits near the nose.
  body.Capsule(0.32f, 1.5f, 12).Rotate({0, 0, 90}).Paint(kBlue.lip, kBlue.light);
  body.Box({0.16f, 0.06f, 1.6f}).At({0, 0.05f, 0}).Rotate({0, 90, 0}).Paint(kRed.base);
  body.Box({0.06f, 0.5f, 0.3f}).At({-0.7f, 0.35f, 0}).Paint(kRed.base);
  body.Sphere(0.2f).At({0.55f, 0.12f, -0.16f}).Paint(kPaper.light).Glow(0.3f);
  return body.Build();
}

std::shared_ptr<Mesh> BuildPropeller() {
  MeshBuilder propeller;
  // Two crossed blades and a hub, built around the origin so that rotating the object spins it
  // about its hub.
  propeller.Box({0.06f, 0.7f, 0.03f}).Paint(kInk);
  propeller.Box({0.7f, 0.06f, 0.03f}).Paint(kInk);
  propeller.Sphere(0.07f).Paint(kGold.base);
  return propeller.Build();
}

/// Our own placeholder: a white board with a ball, an orange "AD" corner and a navy frame.
std::shared_ptr<Mesh> BuildBoard() {
  MeshBuilder board;
  // The board faces -z and its layers step that way. This frame's front lies at -0.03, the white
  // panel reaches -0.045 and the corner mark -0.06, so no two front faces share a plane and
  // flicker.
  board.RoundedBox({1.5f, 1.0f, 0.06f}, 0.08f).Paint(kNavy.base);
  board.Box({1.36f, 0.86f, 0.02f}).At({0, 0, -0.035f}).Paint(kPaper.light).Glow(0.4f);
  // Squashed to a fifth of its depth, the ball becomes a low dome. The sign of x * y paints
  // opposite quarters alike: a face centre at (0.1, 0.1) is ink, one at (-0.1, 0.1) is paper.
  board.Sphere(0.26f, 10).Scale({1, 1, 0.2f}).At({0, 0.02f, -0.06f}).PaintFaces([](Vec3 centre, Vec3) {
    return centre.x * centre.y > 0 ? kInk : kPaper.light;
  });
  board.Box({0.36f, 0.2f, 0.02f}).At({-0.5f, 0.3f, -0.05f}).Paint(kGold.base).Glow(0.4f);
  board.Rod({0.5f, 0, 0}, {0.5f, 0.55f, 0}, 0.02f).Paint(kInk);
  return board.Build();
}

/// Our own placeholder for the immersive square: a gold frame around a pitch and a ball.
std::shared_ptr<Mesh> BuildSquare() {
  MeshBuilder square;
  square.RoundedBox({1.2f, 1.2f, 0.08f}, 0.1f).Paint(kGold.lip, kGold.light);
  square.Box({1.04f, 1.04f, 0.02f})
      .At({0, 0, -0.045f})
      .PaintFaces([](Vec3 centre, Vec3) {
        // The shade changes every sixth of a unit of height: y 0 gives 10 and the light green, y
        // 0.2 gives 11 and the base green. Adding 10 keeps the number positive down to the lower
        // edge, where -0.52 gives 6.
        return static_cast<int>(std::floor(centre.y * 6 + 10)) % 2 ? kGreen.base : kGreen.light;
      })
      .Glow(0.3f);
  square.Sphere(0.22f, 10).Scale({1, 1, 0.3f}).At({0, -0.05f, -0.08f}).PaintFaces([](Vec3 centre, Vec3) {
    return centre.x * centre.y > 0 ? kInk : kPaper.light;
  });
  square.Box({0.3f, 0.16f, 0.02f}).At({-0.38f, 0.4f, -0.06f}).Paint(kRed.base).Glow(0.4f);
  return square.Build();
}

Template ImmersiveAdTemplate() {
  // InGameAd goes on the root, where the factory in AddImmersiveAds looks for it. The square is
  // raised by 0.6, half its height, so that the root marks its lower edge. The mesh is built anew
  // for each instance.
  return {"ImmersiveAd", [](GameObject& ad) {
            ad.AddComponent<InGameAd>();
            ad.AddChild("Square", {0, 0.6f, 0})
                .AddComponent<MeshRenderer>(BuildSquare(), MakeMaterial({.gloss = 0.3f}));
          }};
}

/// A post to stand the square on, shown with the holder switch.
std::shared_ptr<Mesh> BuildHolder() {
  MeshBuilder holder;
  // The post stands at z 0.175, behind the square, whose back is at 0.04. With a height of 0.7 it
  // starts on the ground and ends a little above the square's middle.
  holder.Cylinder(0.08f, 0.7f, 8).At({0, 0.35f, 0.175f}).Paint(kNavy.base);
  holder.Cylinder(0.35f, 0.06f, 12).At({0, 0.03f, 0.175f}).Paint(kNavy.lip);
  return holder.Build();
}

}  // namespace

void AddPromotions(GameUi& ui) {
  AddCrossPromoPopup(ui);
  AddNativeSquare(ui);
  AddAudioAdPosition(ui);
}

void AddImmersiveAds(Scene& scene) {
  // Set before the components below are created, so that the loader has its factory by the time
  // they ask for an ad. The lambda captures nothing and so does not depend on this scene.
  ImmersiveAdLoader::BuildAd() = [] { return Instantiate(ImmersiveAdTemplate())->GetComponent<InGameAd>(); };
  auto& preloader = scene.Add("ImmersiveAdsPreloader").AddComponent<GoogleImmersiveAdsPreloader>();
  Install(scene, GoogleImmersiveAdsInstaller{&preloader});
  auto& friendly = scene.Add("ImmersiveAdsFriendly").AddComponent<GoogleImmersiveAdsUIFriendlyGameObjects>();
  Install(scene, GoogleImmersiveAdsFriendlyGameObjectsInstaller{&friendly});

  // Beside the pitch, on the left, where the camera sees it on the way to the goal.
  GameObject& spawner = scene.Add("ImmersiveAdSpawner");
  // The scale also reaches the child holder: its post of 0.7 units stands 1.54 high in the world.
  spawner.transform().position({-7.5f, 0, 33}).localEulerAngles({0, 20, 0}).localScale(Vec3(2.2f));
  ShowWhen<GoogleImmersiveAdsABTestActivator>(spawner);
  spawner.AddComponent<GoogleImmersiveAdsSpawner>();
  GameObject& holder = spawner.AddChild("Holder");
  // A second switch inside the first: as a child of the spawner, the post shows only while both
  // activators allow it.
  ShowWhen<GoogleImmersiveAdsHolderABTestActivator>(holder);
  holder.AddComponent<MeshRenderer>(BuildHolder(), MakeMaterial({.gloss = 0.3f}));
}

Template FloatingAdTemplate() {
  return {"FloatingAd", [](GameObject& carrier) {
            // One material serves the body, the board and both propellers of a carrier, since
            // their colours come from the mesh paint.
            const auto paint = MakeMaterial({.gloss = 0.4f, .receiveShadows = false});
            carrier.AddComponent<ActivateIfGadsmeABTest>();
            carrier.AddChild("Body").AddComponent<MeshRenderer>(BuildBody(), paint).castShadows = false;
            GameObject& board = carrier.AddChild("Board", {0, -0.85f, 0});
            board.AddComponent<MeshRenderer>(BuildBoard(), paint).castShadows = false;
            auto& ad = carrier.AddComponent<FloatingAd>();
            // The placement lives on the board, while FloatingAd on the carrier moves the whole
            // craft and keeps a pointer to it.
            ad.placement = &board.AddComponent<GadsmePlacement>();
            ad.isServedByInGameAdsKit = true;
            // The curve has already reached 0.8 at its midpoint, so it rises quickly and then
            // eases towards 1.
            ad.MoveCurve = {{0, 0}, {0.5f, 0.8f}, {1, 1}};
            ad.TargetObjectOffset = {6.5f, 6.5f, -6};
            ad.TargetObjectRotationOffset = {-8, 20, 0};
            // The sign sets the name, the position (x -0.45 or 0.45) and the field that receives
            // the propeller, so the two sides cannot get out of step.
            for (const float side : {-1.0f, 1.0f}) {
              GameObject& propeller =
                  carrier.AddChild(side < 0 ? "PropellerLeft" : "PropellerRight", {side * 0.45f, 0.3f, 0});
              propeller.AddComponent<MeshRenderer>(BuildPropeller(), paint).castShadows = false;
              (side < 0 ? ad.PropellerLeft : ad.PropellerRight) = propeller;
            }
          }};
}

}  // namespace toepoke
