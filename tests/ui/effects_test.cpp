/*
 * Checks the small components that animate buttons, open links, turn or scroll objects and run
 * diagnostic hooks. The EffectsTest cases build widgets on a canvas and tap them, while the
 * MotionTest cases spawn plain objects and only let time pass. Most expectations are a speed or
 * duration multiplied by the simulated seconds, so changing a wait means recalculating the value
 * beside it.
 */
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "framework/remote_config/ads.h"
#include "ui/diagnostic_behaviours.h"
#include "ui/effects/button_effects.h"
#include "ui/effects/looping_motion.h"
#include "ui/effects/texture_motion.h"
#include "ui/links/link_buttons.h"
#include "ui_test.h"

namespace toepoke {
namespace {

using EffectsTest = UiTest;
using MotionTest = EngineTest;

TEST_F(EffectsTest, AButtonPressesInAndADoubleTapActsOnce) {
  int clicks = 0;
  Ref<Transform> body;
  Build([&](Widget root) {
    const ButtonWidget button = AddButton(root, "Go", {.label = "MENU_PLAY"});
    button->onClick.Add(*button, [&] { ++clicks; });
    body = button.Part("Body");
  });
  // With game time stopped, the press animation can only finish if it runs on unscaled time.
  Time::timeScale(0);
  Press({0.5f, 0.5f});
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(body->localScale().x, 0.9f);
  Release();
  // The release above completes the first click, and this tap follows at once as the second, which
  // must be swallowed.
  Tap("Go");
  RunSeconds(0.2);
  EXPECT_EQ(body->localScale().x, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EffectsTest, VideoButtonsPulseShineAndDimTheirIconOnlyWithTheirSwitches) {
  for (const bool on : {false, true}) {
    // Both switches are set before Build, so the button is created with them already in place.
    Remote<RVButtonsConfig>().shineAndAnimate = on;
    Remote<AdIconConfig>().isEnabled = on;
    Ref<ui::Shine> shine;
    Build([&](Widget root) { shine = AddButton(root, "Watch", {.video = true}).Part("Panel"); });
    RunSeconds(1);
    EXPECT_NEAR(shine->transform().localScale().x, on ? 1.1f : 1, 1e-3f);
    // The pulse is already at its peak after one second, but the shine has not begun; 1.5 seconds
    // later it is halfway across.
    EXPECT_EQ(shine->progress, 0);
    EXPECT_EQ(shine->gameObject().FindChild("video")->GetComponent<ui::Image>()->color.a, on ? 0.5f : 1);
    RunSeconds(1.5);
    EXPECT_NEAR(shine->progress, on ? 0.5f : 0, 0.05f);
  }
}

// One button carries three click components, so every tap toggles the drawer, plays the flash and
// closes the note.
TEST_F(EffectsTest, ClicksPlayADrawerOutAndBackAndPlayResetsIt) {
  Ref<Transform> drawer;
  Ref<GameObject> flash, note;
  Build([&](Widget root) {
    const auto grow = [](Transform& transform) { return ScaleTo(transform, 2, 0.2f); };
    const Widget button = AddPlainButton(root, "Drawer");
    auto& toggle = button.Add<ToggleTweenButton>();
    toggle.tween = AddBox(root, "Shelf").Add<TweenAnimation>(grow);
    toggle.resetOnGameStates = {GameState::Dribble};
    drawer = toggle.tween->transform();
    flash = AddBox(root, "Flash");
    button.Add<PlayGlissaOnButtonClick>().animation = flash->AddComponent<TweenAnimation>(grow);
    button.Add<CloseOnClickButton>().toClose = note = AddBox(root, "Note");
  });
  RunFrames();
  // The click player hides its animation's object until the first tap.
  EXPECT_FALSE(flash->activeSelf());
  // Each wait of 0.3 seconds outlasts the 0.2 second tween, so the scales are end values: out,
  // back, out.
  for (const float scale : {2, 1, 2}) {
    Tap("Drawer");
    RunSeconds(0.3);
    EXPECT_EQ(drawer->localScale().x, scale);
  }
  EXPECT_TRUE(flash->activeSelf() && !note->activeSelf());
  StartPlay();
  RunFrames();
  // The drawer was left out at 2, and entering play must put it back without time for a tween.
  EXPECT_EQ(drawer->localScale().x, 1);
}

TEST_F(EffectsTest, LinksOpenTheAddressesOfTheSettings) {
  Resolve<LinkSettings>() = {"https://example.org/privacy", "https://example.org/eula"};
  Ref<EULAButton> eula;
  Build([&](Widget root) {
    AddText(root, "Text", "<link=\"https://example.org/More\">more</link>").With<HyperLinkOpener>();
    AddPlainButton(root, "Policy").At(ui::kTop).With<PrivacyPolicyButton>();
    eula = AddPlainButton(root, "Eula").Add<EULAButton>();
  });
  // A swipe that ends where it began is a tap, here on the link in the middle; the policy button
  // sits at the top to leave that spot free.
  Swipe({0.5f, 0.5f}, {0.5f, 0.5f}, 0.1);
  Tap("Policy");
  EXPECT_FALSE(CanTap("Eula"));
  // This button cannot be tapped here, so its handler is called directly.
  eula->OnClick();
  auto& moreGames = eula->gameObject().AddComponent<OpenMoreGamesLink>();
  moreGames.urlToShow = "market://search?q=toepoke";
  moreGames.ShowURL();
  // The exact list also proves that each address was opened once and in this order.
  EXPECT_THAT(Device::openedUrls(),
              testing::ElementsAre("https://example.org/More", "https://example.org/privacy",
                                   "https://example.org/eula", "market://search?q=toepoke"));
}

TEST_F(MotionTest, RotatorsTurnAboutTheAxisThatTheyAreTold) {
  const Quat tipped = Euler(30, 0, 0);
  // The explicit return type matters: without it the lambda would return a copy of the transform
  // rather than the one that turns.
  const auto spin = [&](Vec3 amount, bool isLocal) -> Transform& {
    return Spawn("Spinner",
                 [&](GameObject& object) {
                   auto& rotate = object.AddComponent<Rotate>();
                   rotate.amount = amount;
                   rotate.isLocal = isLocal;
                   rotate.speedFactor = 2;
                   object.transform().localRotation(tipped);
                 })
        .transform();
  };
  const Transform &local = spin({0, 90, 0}, true), &world = spin({0, 90, 0}, false),
                  &still = spin(Vec3(0), true);
  auto& plain = Spawn<Tormil::Rotate>();
  plain.eulerAngles = {0, 180, 0};
  const Transform& byAngles = spin({0, 0, 90}, false);
  byAngles.gameObject().GetComponent<Rotate>()->eulerAngles = true;
  RunSeconds(0.5);
  // 90 degrees a second at factor 2 for half a second is 90 degrees. A local turn multiplies on
  // the right of the starting rotation, a world turn on the left.
  EXPECT_LT(Angle(local.rotation(), tipped * Euler(0, 90, 0)), 0.5f);
  EXPECT_LT(Angle(world.rotation(), Euler(0, 90, 0) * tipped), 0.5f);
  // In this mode the turn is added to the angles themselves, so 30 about x stays and z becomes 90.
  EXPECT_LT(Angle(byAngles.rotation(), Euler(30, 0, 90)), 0.5f);
  EXPECT_LT(Angle(still.rotation(), tipped), 0.1f);
  // This rotator has no factor set: 180 degrees a second for half a second.
  EXPECT_LT(Angle(plain.transform().rotation(), Euler(0, 90, 0)), 0.5f);
}

TEST_F(MotionTest, LoopsGoBackToRestWhenDisabledAndSurviveAZeroDuration) {
  auto& floating = CreateObject("Floating").AddComponent<UIFloatingAnimation>(FloatAxis::Y, 10, 0.5f);
  auto& instant = Spawn<ScaleUIEffect>();
  // Progress through a duration of 0 would be a division by zero, which could leave a scale that
  // is not finite.
  instant.m_Duration = 0;
  instant.m_ScaleFactor = 2;
  instant.m_IsLooping = true;
  RunSeconds(0.5);
  EXPECT_NEAR(floating.transform().localPosition().y, 10, 0.1f);
  floating.enabled(false);
  RunSeconds(0.2);
  // Disabling must restore the exact rest position, not stop wherever the loop happened to be.
  EXPECT_EQ(floating.transform().localPosition().y, 0);
  EXPECT_TRUE(IsFinite(instant.transform().localScale()));
}

TEST_F(MotionTest, SheetsStepThroughTheirCellsAndBackgroundsScroll) {
  auto& sheet = Spawn<Pashen::Scripts::SpriteAnimation>();
  sheet.uvTieX = 4;
  sheet.uvTieY = 2;
  sheet.material = MakeMaterial();
  MeshRenderer& wall = Spawn<MeshRenderer>();
  ui::Image& paper = Spawn<ui::Image>();
  for (GameObject* object : {&wall.gameObject(), &paper.gameObject()})
    object->AddComponent<BgTilingAnimation>();
  RunSeconds(0.55);
  // The offsets fit ten cells a second, read from the top row down: at 0.55 seconds cell 5 is
  // column 1 of the lower row, and at 0.85 the eight cells have wrapped to cell 0.
  EXPECT_EQ(sheet.material->textureOffset, Vec2(0.25f, 0));
  RunSeconds(0.3);
  EXPECT_EQ(sheet.material->textureOffset, Vec2(0, 0.5f));
  EXPECT_NEAR(wall.material()->textureOffset.y, 0.85f / 4, 1e-3f);
  EXPECT_EQ(paper.material->textureOffset, wall.material()->textureOffset);

  // No columns at all must not put a division by zero into the offset.
  sheet.uvTieX = 0;
  RunSeconds(0.3);
  EXPECT_TRUE(std::isfinite(sheet.material->textureOffset.x));
}

TEST_F(MotionTest, ATryOutRunsItsHooksOnlyWhenItSaysSo) {
  struct TryOut : TestBehaviour {
    explicit TryOut(bool wanted) : wanted(wanted) {}
    void IsEnabled() override { isEnabled = wanted; }
    void Initialize() override { gameObject().AddComponent<TestScript>(); }
    void DeInitialize() override { Log::Info("Tidied"); }
    bool wanted;
  };
  // The unwanted round runs first because the log keeps its lines: it expects counts of 0, the
  // second round counts of 1.
  for (const bool wanted : {false, true}) {
    // The delayed destruction gives the hooks a few frames to run before the object is tidied
    // away.
    Destroy(CreateObject("TryOut").AddComponent<TryOut>(wanted).gameObject(), 0.1f);
    RunSeconds(0.2);
    EXPECT_EQ(log.Count("I work"), wanted);
    EXPECT_EQ(log.Count("Tidied"), wanted);
  }
}

}  // namespace
}  // namespace toepoke
