#include "framework/sound/sound.h"
#include "ui/menu/zone_trail_view.h"
#include "ui/settings/setting_toggles.h"
#include "ui_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;

class MainMenuTest : public MatchTest {
 protected:
  void BootToMenu(std::string_view remoteConfig = "{}") {
    SetRemoteConfig(remoteConfig);
    Restart();
    RunSeconds(1.5);
  }
  static ui::Rect BoundsOf(std::string_view name) { return ui::RectOf(*FindObject(name)).screenBounds(); }
  static bool ShowsOn(std::string_view row) { return FindObject(row)->FindChild("On")->activeSelf(); }
};

TEST_F(MainMenuTest, ButtonsAreLargeApartAndClearOfNotchAndBannerOnEveryScreen) {
  BootToMenu();
  for (const bool inSettings : {false, true}) {
    if (inSettings) Tap("Settings");
    for (const Vec2& size : {Vec2(450, 1000), Vec2(768, 1024), Vec2(420, 980), Vec2(540, 960)}) {
      Screen::Resize(size.x, size.y, {.bottom = 20, .top = 40});
      RunSeconds(0.5);
      const float scale = ui::Canvas::scaleFactor();
      const ui::Rect free{{0, 20 + theme::kBannerHeight * scale - 0.1f}, size - Vec2(0, 40)};
      std::vector<ui::Rect> others;
      for (const ui::TapTarget& button : ui::TappableButtons()) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", button.name, size.x, size.y));
        const ui::Rect box = button.control->rectTransform().screenBounds();
        EXPECT_TRUE(free.Contains(box.min) && free.Contains(box.max));
        const float pixels = std::min(box.width(), box.height()) + 2 * button.control->touchMargin * scale;
        EXPECT_GE(pixels / Screen::dpi() * 25.4f, 9) << "millimetres";
        for (const ui::Rect& other : others) {
          const Vec2 shared = glm::min(box.max, other.max) - glm::max(box.min, other.min);
          EXPECT_LT(std::min(shared.x, shared.y), 0.1f);
        }
        others.push_back(box);
      }
      EXPECT_GE(others.size(), 4u);
      EXPECT_GE(BoundsOf("Prompt").min.y, BoundsOf("Selection").max.y);
    }
  }
}

TEST_F(MainMenuTest, EveryVariantHasAButtonOrADragThatStartsPlay) {
  BootToMenu();
  EXPECT_FALSE(CanTap("KickOff"));
  const float bannerTop = BoundsOf("NavigationBar").min.y;
  Tap("Play");
  EXPECT_EQ(State().state, GameState::Dribble);

  BootToMenu(R"({"MainMenuV3Config": {"isEnabled": true, "hideOldPlayButton": true},
                 "DisableAdBannerInMainMenuConfig": {"isEnabled": true}})");
  EXPECT_FALSE(CanTap("Play"));
  EXPECT_LT(BoundsOf("NavigationBar").min.y, bannerTop / 2);
  EXPECT_GE(BoundsOf("NavigationBar").min.y, 0);
  Tap("KickOff");
  EXPECT_EQ(State().state, GameState::Dribble);

  BootToMenu();
  Tap("Settings");
  Swipe({0.5f, 0.85f}, {0.5f, 0.9f}, 0.5);
  EXPECT_EQ(State().state, GameState::MainMenu) << "the settings keep the finger off the pitch";
  Tap("SettingsWindowClose");
  RunSeconds(0.5);
  Swipe({0.5f, 0.4f}, {0.5f, 0.45f}, 0.5);
  EXPECT_EQ(State().state, GameState::Dribble);
}

TEST_F(MainMenuTest, SoundAndHapticsStartOnAndStayOffAfterARestart) {
  BootToMenu();
  Play("tap Settings\nwait 0.5");
  EXPECT_TRUE(ShowsOn("Sound") && ShowsOn("Haptics"));
  Play("tap Sound\ntap Haptics");
  EXPECT_EQ(Loudness::Listener(), 0);
  EXPECT_TRUE(meta().isHapticDisabled());
  EXPECT_EQ(Prefs::GetInt("vq.hapticFeedback"), 1);

  BootToMenu();
  EXPECT_FALSE(ShowsOn("Sound") || ShowsOn("Haptics"));
  EXPECT_EQ(Loudness::Listener(), 0);
  Play("tap Settings\nwait 0.5\ntap Sound");
  EXPECT_EQ(Loudness::Listener(), 1);
}

TEST_F(MainMenuTest, TheTrailShowsTheRunOfZonesThatThePlayerIsIn) {
  Prefs::SetInt("vq.stage", 7);
  BootToMenu();
  std::vector<std::string> stops;
  for (const ZoneTrailView::Stop& stop : FindObjectOfType<ZoneTrailView>()->stops) {
    stops.push_back(
        stop.done->activeSelf() ? "done" : stop.numbers[0]->text() + (stop.current->activeSelf() ? "*" : ""));
  }
  EXPECT_THAT(stops, ElementsAre("done", "done", "8*", "9", "10"));
  EXPECT_EQ(FindObject("ZoneLabel")->GetComponent<ui::Text>()->text(), "ZONE 8");
}

TEST_F(UiTest, ATintedToggleActsOncePerClickHoweverOftenItWasEnabled) {
  struct Pulses : IHapticFeedbackService {
    std::vector<HapticFeedbcakType> asked;
    void Haptic(HapticFeedbcakType type) override { asked.push_back(type); }
  } pulses;
  Ref<ui::Image> face;
  Ref<ui::Text> label;
  Build([&](Widget root) {
    const Widget button = AddPlainButton(root, "Mute").With<ui::Image>();
    button.Add<ToggleSoundButton>().offColor = kBlack;
    label = AddText(button, "Label", "");
    button.Add<DebugHapticButton>(label, HapticFeedbcakType::HeavyImpact);
    face = button;
  });
  face->GetComponent<DebugHapticButton>()->Inject(&pulses);
  face->gameObject().SetActive(false).SetActive(true);
  Tap("Mute");
  EXPECT_EQ(face->color, kBlack);
  EXPECT_EQ(label->text(), "HeavyImpact");
  EXPECT_THAT(pulses.asked, ElementsAre(HapticFeedbcakType::HeavyImpact));
}

}  // namespace
}  // namespace toepoke
