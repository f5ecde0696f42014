/*
 * Boots the whole game into its main menu under many remote configurations and checks layout, ways
 * into play, settings and the zone trail. Saved preferences are written first, then BootToMenu
 * sets the configuration, restarts and waits for the menu. The layout tests collect the visible
 * controls as screen rectangles and pass them through one shared check that resizes the screen.
 * Coordinates are in pixels with y growing upwards, so a rectangle's min.y is its bottom edge.
 */
#include <algorithm>

#include "engine/platform/assets.h"
#include "engine/render/camera.h"
#include "framework/remote_config/ads.h"
#include "framework/sound/sound.h"
#include "progression/diorama/diorama.h"
#include "services/kit/marlet_tune.h"
#include "support/screen_checks.h"
#include "ui/menu/zone_trail_view.h"
#include "ui/settings/setting_toggles.h"
#include "ui_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;

// The object must exist, since the search result is dereferenced without a check.
ui::Rect BoundsOf(std::string_view name) { return ui::RectOf(*FindObject(name)).screenBounds(); }

// RunFrames is made public because ExpectTheStadiumPanelToFit, a free function, calls it through a
// reference to the fixture.
class MainMenuTest : public MatchTest {
 public:
  using MatchTest::RunFrames;

 protected:
  // The configuration has to be in place before Restart, so that the new run starts with it;
  // preferences carry over from the run before.
  void BootToMenu(std::string_view remoteConfig = "{}") {
    SetRemoteConfig(remoteConfig);
    Restart();
    RunSeconds(1.5);
  }
  // Reads the row's "On" child, so the settings must have been opened once for the row to exist.
  static bool ShowsOn(std::string_view row) { return FindObject(row)->FindChild("On")->activeSelf(); }
};

TEST_F(MainMenuTest, BothMenusAndTheSettingsFitEveryScreen) {
  // The saved stage counts from zero, so this shows zone 124, a label of three digits.
  Prefs::SetInt("vq.stage", 123);
  for (const bool isNewMenu : {false, true}) {
    // Doubled braces print as single ones, and a bool prints as true or false, which is valid
    // JSON; the one argument fills both places.
    BootToMenu(fmt::format(R"({{"MainMenuV3Config": {{"isEnabled": {0}}},
                               "SkipItsConfig": {{"isEnabled": true, "mainMenuLabelV2": {0}}}}})",
                           isNewMenu));
    ExpectToFitEveryScreen(*this, "MainMenuScreen");
    // The bottom of the play buttons must not be below the top of the selection.
    EXPECT_GE(BoundsOf("PlayButtons").min.y, BoundsOf("Selection").max.y);
  }
  Play("tap Settings\nwait 0.5");
  ExpectToFitEveryScreen(*this, "SettingsWindow");
}

/// Every shown control of the stadium panel, whatever switches placed it there.
std::vector<std::pair<std::string, ui::Rect>> ShownControls() {
  constexpr std::string_view kControls[] = {"TopBar",
                                            "Logo",
                                            "ZoneProgress",
                                            "LeaguesWidget",
                                            "DioramaWallet",
                                            "Tickets",
                                            "BallUpgrade",
                                            "IncomeUpgrade",
                                            "OfferShopButton",
                                            "TrophyRoomButton",
                                            "LeaguesButton",
                                            "CosmeticRoomButton",
                                            "AchievementRoomButton",
                                            "Play",
                                            "KickOff",
                                            "Prompt",
                                            "TournamentButton",
                                            "NewTournamentButton",
                                            "Strength",
                                            "MagnetInMenu",
                                            "NavigationBar",
                                            "PriceArea",
                                            "NativeAd"};
  // The search starts at the root above the menu, so listed controls elsewhere under that root
  // count too.
  return ShownAmong(FindObject("MainMenu")->transform().root(), kControls);
}

/// At every shape: whatever the stadium panel shows stands on the screen, apart and off the thumb's spot,
/// the side buttons close up, and the diorama's prices keep to their area.
/// `prices` is how many of them show, if known.
void ExpectTheStadiumPanelToFit(MainMenuTest& test, const std::string& remote,
                                std::optional<int> prices = std::nullopt) {
  const Vec2 shapes[] = {{540, 960}, {450, 1000}, {768, 1024}, {420, 980}};
  for (const Vec2& shape : shapes) {
    SCOPED_TRACE(fmt::format("{} at {}x{}", remote, shape.x, shape.y));
    // Only the 420 wide shape has insets: 40 pixels at the top and 20 at the bottom.
    const float notch = shape.x == 420 ? 40 : 0, chin = notch / 2;
    Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y), {.bottom = chin, .top = notch});
    // The layout gets two frames to follow the new size before anything is measured.
    test.RunFrames(2);
    // The menu may do without the banner.
    const float banner = Remote<DisableAdBannerInMainMenuConfig>().isEnabled ? 0 : theme::kBannerHeight;
    // The banner's height is in canvas units, hence the scale factor. Without a banner, 420x980
    // leaves y from 19.9 to 940.1, the extra 0.1 allowing for rounding.
    const ui::Rect room{{0, chin + banner * ui::Canvas::scaleFactor() - 0.1f}, shape - Vec2(0, notch) + 0.1f};
    const Vec2 thumb = Vec2(0.5f, 0.3f) * shape;
    int pricesShown = 0;
    for (const Ref<DioramaSegment>& segment : FindObjectsOfType<DioramaSegment>()) {
      if (!segment->costCanvas->activeInHierarchy()) continue;
      ++pricesShown;
      const ui::RectTransform& price = ui::RectOf(segment->costCanvas->transform().GetChild(0).gameObject());
      // Prices stand in the 3D scene, so the middle of each is projected through the diorama's
      // camera before it is compared with the area on the screen.
      const Vec3 seen = Contexts::sharedInstance().meta.dioramaCamera().value->cam->WorldToScreenPoint(
          price.WorldPoint(ui::kCenter));
      EXPECT_TRUE(BoundsOf("PriceArea").Contains(seen)) << segment->gameObject().name() << "'s price";
    }
    // This asks whether a number was given, not whether it is nonzero: an expected count of 0 is
    // checked as well.
    if (prices) {
      EXPECT_EQ(pricesShown, *prices);
    }
    if (const Ref<GameObject> countdown = FindObject("Wait"); countdown && ui::IsShown(*countdown)) {
      const ui::Rect pill = BoundsOf("Wait");
      EXPECT_TRUE(room.Contains(pill.min) && room.Contains(pill.max))
          << "the cup's countdown sticks out: " << TextOf("Wait");
    }
    const auto controls = ShownControls();
    for (auto one = controls.begin(); one != controls.end(); ++one) {
      const auto& [name, box] = *one;
      EXPECT_TRUE(room.Contains(box.min) && room.Contains(box.max)) << name << " sticks out";
      // The prompt and the prices take no touches.
      const bool takesTouches = name != "Prompt" && name != "PriceArea";
      EXPECT_FALSE(takesTouches && box.Contains(thumb)) << name << " covers the thumb";
      // Going only as far as the current control compares each pair once and never a control with
      // itself.
      for (auto other = controls.begin(); other != one; ++other) {
        // The shared extent is negative along an axis on which the boxes are apart. They overlap
        // only if both are positive: (10, -10) means one stands above the other, and its minimum
        // of -10 passes.
        const Vec2 shared = glm::min(box.max, other->second.max) - glm::max(box.min, other->second.min);
        EXPECT_LT(std::min(shared.x, shared.y), 0.1f) << name << " overlaps " << other->first;
      }
    }
    // The side buttons of the left close up over those that are hidden.
    std::vector<float> sides;
    for (const auto& [name, box] : controls) {
      if (name.ends_with("RoomButton") || name == "OfferShopButton" || name == "LeaguesButton" ||
          name == "NativeAd")
        sides.push_back(box.min.y);
    }
    std::ranges::sort(sides);
    // Every gap is compared with the first one: bottoms at 100, 180 and 260 pass, while 100, 180
    // and 340 leave a hole. With fewer than three buttons there is nothing to compare.
    for (size_t i = 2; i < sides.size(); ++i) {
      EXPECT_NEAR(sides[i] - sides[i - 1], sides[1] - sides[0], 1) << "a hole in the side buttons";
    }
  }
  // Later boots expect the usual shape; the checks above do not return early, so this line is
  // reached even after a failure.
  Screen::Resize(540, 960);
}

TEST_F(MainMenuTest, EveryMixOfTheMenuSwitchesFitsEveryShapeAndLeavesTheThumbsSpotFree) {
  struct Switch {
    const char* config;
    const char* field;
  };
  // The switches that move the controls of the stadium panel, or add to its columns; the rest stay at their
  // defaults.
  constexpr Switch kSwitches[] = {{"MetaUpgradesConfig", "isEnabled"},  {"LeaguesConfig", "isEnabled"},
                                  {"DioramaRemoteConfig", "isEnabled"}, {"SkipItsConfig", "isEnabled"},
                                  {"SkipItsConfig", "mainMenuLabelV2"}, {"MainMenuV3Config", "isEnabled"},
                                  {"MainMenuV2Config", "isEnabled"}};
  constexpr int kCount = std::size(kSwitches);
  // Each bit of the number stands for one switch, so seven switches give 128 mixes.
  for (int mix = 0; mix < 1 << kCount; ++mix) {
    // Fields are grouped by config because SkipItsConfig has two switches, and both must end up in
    // a single JSON object.
    std::map<std::string, std::vector<std::string>> fields;
    for (int i = 0; i < kCount; ++i) {
      // The older menu is the one that is switched off.
      const bool on = (mix >> i & 1) != (std::string_view(kSwitches[i].config) == "MainMenuV2Config");
      fields[kSwitches[i].config].push_back(fmt::format(R"("{}": {})", kSwitches[i].field, on));
    }
    // A cooldown long enough that the cup's countdown shows hours.
    std::vector<std::string> configs = {
        R"("DailyTournamentConfig": {"dailyTournamentCoolDownTimeInMinutes": 600})"};
    for (const auto& [config, values] : fields) {
      configs.push_back(fmt::format(R"("{}": {{{}}})", config, fmt::join(values, ", ")));
    }
    const std::string remote = fmt::format("{{{}}}", fmt::join(configs, ", "));
    // Far enough into the game that the tournament and every room are open, with tickets to show.
    Prefs::SetInt("vq.stage", 12);
    Prefs::SetInt("vq.currency.SkipIt", 3);
    BootToMenu(remote);
    const Ref<GameObject> countdown = FindObject("Wait");
    // The shared check skips a countdown that is missing, so its presence is demanded here first.
    ASSERT_TRUE(countdown && ui::IsShown(*countdown)) << "the cup counts down";
    // The bool becomes an expected count of 1 or 0 prices. The search needs the exact text written
    // above, so a second diorama field in the switch list would stop it from matching.
    ExpectTheStadiumPanelToFit(
        *this, remote, remote.find(R"("DioramaRemoteConfig": {"isEnabled": true})") != std::string::npos);
    // Stops at the first bad mix, whose configuration is in the trace, rather than repeating
    // similar failures for the rest.
    if (HasFailure()) return;
  }
}

/// Whatever the switches of the remote classes add to the menu, each alone, all together, and all but one.
TEST_F(MainMenuTest, EverySwitchAloneAllTogetherAndAllButOneFitEveryShape) {
  // A first boot with no overrides comes before the defaults are read from the running module.
  BootToMenu();
  const Json defaults = Module<MarletTune>().Defaults();
  Json allOn = WithEverySwitchOn(defaults);
  // Those that keep the menu away: the game starts in play, or a popup or the offline gate covers it.
  for (const auto& [item, field] : {std::pair("SkipFirstMainMenuConfig", "isEnabled"),
                                    std::pair("DunmoreCrossPromoConfig", "showPopupOnStart"),
                                    std::pair("PlaneModeConfig", "PlaneModeEnabled")}) {
    allOn.Set(item, allOn[item].Set(field, false));
  }
  // The items are taken by value, so every mix starts from an unchanged set and differs from it in
  // one field.
  const auto with = [](Json items, const std::string& item, const std::string& field, const Json& value) {
    return items.Set(item, items[item].Set(field, value));
  };
  std::vector<std::pair<std::string, Json>> mixes = {{"every switch on", allOn}};
  for (const auto& [item, fields] : defaults.Members()) {
    for (const auto& [field, value] : fields.Members()) {
      if (!value.IsBool()) continue;
      const std::string name = item + "." + field;
      // "Alone" flips the default, so a switch that is normally on is turned off here.
      mixes.emplace_back(name + " alone", with(defaults, item, field, !value.As<bool>()));
      // This flips the value in the full set, so the three that were held off above are turned on
      // in their own mixes.
      mixes.emplace_back("all but " + name, with(allOn, item, field, !allOn[item][field].As<bool>()));
    }
  }
  // With any number, the play buttons stay where a finger can reach them.
  for (const float height : {2000.f, -2000.f, 3e38f, -3e38f}) {
    mixes.emplace_back(fmt::format("every switch on, the play buttons at {}", height),
                       with(allOn, "MainMenuV2Config", "playButtonsYPosition", height));
  }
  for (const auto& [name, mix] : mixes) {
    Prefs::SetInt("vq.stage", 12);
    Prefs::SetInt("vq.currency.SkipIt", 3);
    BootToMenu(mix.Dump());
    // No price count is passed, because it is not worked out for each mix.
    ExpectTheStadiumPanelToFit(*this, name);
    if (HasFailure()) return;
  }
}

TEST_F(MainMenuTest, TheRewardBubbleDriftsClearOfTheMenusControls) {
  for (const bool upgrades : {false, true}) {
    for (const Vec2& shape : {Vec2(540, 960), Vec2(450, 1000), Vec2(768, 1024)}) {
      SCOPED_TRACE(fmt::format("upgrades {} at {}x{}", upgrades, shape.x, shape.y));
      Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
      Prefs::SetInt("vq.stage", 12);
      BootToMenu(fmt::format(R"({{"MetaUpgradesConfig": {{"isEnabled": {}}}}})", upgrades));
      const Ref<GameObject> bubble = FindObject("RewardBubble");
      ASSERT_TRUE(bubble && ui::IsShown(*bubble));
      // The controls are measured once, before the drift; only the bubble is measured again at
      // each step.
      const auto controls = ShownControls();
      // Forty steps of a quarter second follow the bubble for ten seconds.
      for (int step = 0; step < 40; ++step) {
        RunSeconds(0.25);
        const ui::Rect box = BoundsOf("RewardBubble");
        for (const auto& [name, control] : controls) {
          const Vec2 shared = glm::min(box.max, control.max) - glm::max(box.min, control.min);
          if (name == "PriceArea") {
            // Its wobble may take its edge a little past the area's, never its middle.
            EXPECT_TRUE(control.Contains(box.At(ui::kCenter))) << "it drifts out of its area";
          } else {
            EXPECT_LT(std::min(shared.x, shared.y), 0.1f) << "it drifts over " << name;
          }
        }
        // This leaves only the innermost loop. The failure flag stays set, so each later shape is
        // then checked for a single step.
        if (HasFailure()) break;
      }
    }
  }
  Screen::Resize(540, 960);
}

TEST_F(MainMenuTest, EveryVariantHasAButtonOrADragThatStartsPlay) {
  BootToMenu();
  EXPECT_FALSE(CanTap("KickOff"));
  // With a banner below it, the navigation bar's bottom edge marks the banner's top; without one
  // it must drop to less than half that height.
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

  BootToMenu(
      R"({"MainMenuV2Config": {"useDiorama": true}, "MainMenuV3Config": {"hideOldPlayButton": true}})");
  Tap("KickOff");
  EXPECT_EQ(State().state, GameState::Dribble);

  BootToMenu();
  Tap("Settings");
  Swipe({0.5f, 0.85f}, {0.5f, 0.9f}, 0.5);
  EXPECT_EQ(State().state, GameState::MainMenu) << "the settings keep the finger off the pitch";
  Tap("SettingsWindowClose");
  RunSeconds(0.5);
  // The same short upward drag that the open settings blocked now starts play.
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
  // The stored value records that haptics are off, so 1 means disabled.
  EXPECT_EQ(Prefs::GetInt("vq.hapticFeedback"), 1);

  BootToMenu();
  // The sound must be muted from the saved preference alone, since the settings window has not
  // been built yet.
  EXPECT_EQ(Loudness::Listener(), 0);
  EXPECT_FALSE(FindObject("Sound", Inactive::Include)) << "built when the settings first open";
  Play("tap Settings\nwait 0.5");
  EXPECT_FALSE(ShowsOn("Sound") || ShowsOn("Haptics"));
  Play("tap Sound");
  EXPECT_EQ(Loudness::Listener(), 1);
}

TEST_F(MainMenuTest, TheTrailShowsTheRunOfZonesThatThePlayerIsIn) {
  Prefs::SetInt("vq.stage", 7);
  BootToMenu();
  std::vector<std::string> stops;
  // Each stop becomes "done" or its number, with a star on the current one.
  for (const ZoneTrailView::Stop& stop : FindObjectOfType<ZoneTrailView>()->stops) {
    stops.push_back(
        stop.done->activeSelf() ? "done" : stop.numbers[0]->text() + (stop.current->activeSelf() ? "*" : ""));
  }
  // Stage 7 is zone 8, so the run from 6 to 10 has two finished zones, the current one and two
  // ahead.
  EXPECT_THAT(stops, ElementsAre("done", "done", "8*", "9", "10"));
  EXPECT_EQ(TextOf("ZoneLabel"), "ZONE 8");
}

TEST_F(MainMenuTest, EveryScreenIsBuiltFromIconsThatExist) {
  BootToMenu(R"({"MetaUpgradesConfig": {"isEnabled": true}, "PenaltyConfig": {"isEnabled": true}})");
  const Ref<GameObject> canvas = FindObject("MainMenu")->transform().root().gameObject();
  // Hidden images are included, so a missing icon is found even on a screen that is not open.
  for (const Ref<ui::Image>& image : canvas->GetComponentsInChildren<ui::Image>(Inactive::Include)) {
    const std::string& icon = image->sprite.icon;
    EXPECT_TRUE(icon.empty() || AssetExists("icons/" + icon + ".svg")) << image->Describe();
  }
}

TEST_F(UiTest, ATintedToggleActsOncePerClickHoweverOftenItWasEnabled) {
  // Stands in for the device's haptics and records each request. It is injected by address, so it
  // is declared where it outlives the taps.
  struct Pulses : IHapticFeedbackService {
    std::vector<HapticFeedbcakType> asked;
    void Haptic(HapticFeedbcakType type) override { asked.push_back(type); }
  } pulses;
  Ref<ui::Image> face;
  Ref<ui::Text> label;
  Build([&](Widget root) {
    const Widget button = AddPlainButton(root, "Mute").With<ui::Image>();
    button.Add<ToggleSoundButton>().offColor = kBlack;
    AddPlainButton(root, "Still").At(ui::kTop).With<ui::Image>().Add<ToggleHapticButton>().onColor = kBlack;
    label = AddText(button, "Label", "");
    button.Add<DebugHapticButton>(label, HapticFeedbcakType::HeavyImpact);
    face = button;
  });
  face->GetComponent<DebugHapticButton>()->Inject(&pulses);
  // If enabling added the click handler a second time, one tap would toggle the sound twice and
  // leave it as it was.
  face->gameObject().SetActive(false).SetActive(true);
  Tap("Mute");
  EXPECT_EQ(face->color, kBlack);
  Tap("Still");
  EXPECT_TRUE(meta().isHapticDisabled());
  EXPECT_EQ(FindObject("Still")->GetComponent<ui::Image>()->color, kBlack)
      << "its flag is on while haptics are off";
  EXPECT_EQ(label->text(), "HeavyImpact");
  // The list must hold exactly one pulse, so this component too acts once after being enabled
  // twice.
  EXPECT_THAT(pulses.asked, ElementsAre(HapticFeedbcakType::HeavyImpact));
}

}  // namespace
}  // namespace toepoke
