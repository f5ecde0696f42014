/*
 * Checks that the parts shown over the pitch neither overlap nor leave the room between the banner
 * and the notch. It tries seven sets of remote switches at four screen shapes. For each set the
 * test writes the remote config, restarts the game with it and starts play, finishing a level
 * first where an interlude is wanted. ShownParts() then collects the boxes and
 * ExpectThePartsApart() compares them in pairs.
 */
#include <algorithm>
#include <iterator>

#include "content/ui/theme.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "services/kit/marlet_tune.h"
#include "support/match_test.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

/// What stands over the pitch during play, whichever features bring it.
constexpr std::string_view kParts[] = {
    "Home",   "BonusHome",   "PenaltyHome", "FreekickHome",  "ZoneMarkers", "BonusSign",  "Sign",
    "Timer",  "ZoneMission", "Readouts",    "PickedCoins",   "PickedGems",  "PickedKeys", "StreakDisplay",
    "Advice", "Names",       "FeverBar",    "AudioAdBanner", "HintCaption"};

// A part is measured only if its name stands in kParts and it hangs under one of these two layers.
// A new part has to meet both conditions to be checked.
std::vector<std::pair<std::string, ui::Rect>> ShownParts() {
  std::vector<std::pair<std::string, ui::Rect>> shown;
  for (const char* layer : {"DribbleScreen", "Overlay"}) {
    std::ranges::move(ShownAmong(FindObject(layer)->transform(), kParts), std::back_inserter(shown));
  }
  return shown;
}

// Returns the changed items, so that calls can be nested, the inner one applied first.
Json With(Json items, const std::string& item, const std::string& field, const Json& value) {
  return items.Set(item, items[item].Set(field, value));
}

/// The interlude of `mode` after the first level, and the other one off.
Json Interlude(Json items, const std::string& mode, const std::string& other) {
  items = With(With(items, mode, "isEnabled", true), other, "isEnabled", false);
  return With(items, mode, "activateAfterLevels", Json::Array().Add(0));
}

class PlayScreenTest : public MatchTest {
 protected:
  void ExpectThePartsApart(const std::string& mix) {
    const Vec2 shapes[] = {{540, 960}, {450, 1000}, {768, 1024}, {420, 980}};
    for (const Vec2& shape : shapes) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", mix, shape.x, shape.y));
      // Only the last shape has a notch: 40 at the top and 20 at the bottom, which leaves heights
      // from 20 plus the banner up to 940 of 980.
      const float notch = shape.x == 420 ? 40 : 0, chin = notch / 2;
      Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y), {.bottom = chin, .top = notch});
      RunFrames(2);
      const ui::Rect room{{0, chin + theme::kBannerHeight * ui::Canvas::scaleFactor() - 0.1f},
                          shape - Vec2(0, notch) + 0.1f};
      const auto parts = ShownParts();
      // Without this check, a screen that shows no parts would pass.
      EXPECT_FALSE(parts.empty());
      for (auto one = parts.begin(); one != parts.end(); ++one) {
        const auto& [name, box] = *one;
        EXPECT_TRUE(room.Contains(box.min) && room.Contains(box.max)) << name << " sticks out";
        for (auto other = parts.begin(); other != one; ++other) {
          // Boxes overlap only when they share length on both axes, so the smaller one decides.
          // Boxes that share 10 across but lie 10 apart in height give (10, -10), and -10 passes.
          const Vec2 shared = glm::min(box.max, other->second.max) - glm::max(box.min, other->second.min);
          EXPECT_LT(std::min(shared.x, shared.y), 0.1f) << name << " overlaps " << other->first;
        }
      }
    }
    Screen::Resize(540, 960);
  }
};

TEST_F(PlayScreenTest, WhatTheSwitchesPutOverThePitchStandsApartAtEveryShapeAlsoInTheInterludes) {
  Boot();
  const Json defaults = Module<MarletTune>().Defaults();
  Json allOn = WithEverySwitchOn(defaults);
  // Those that keep play away: a popup or the offline gate covers it.
  allOn = With(With(allOn, "DunmoreCrossPromoConfig", "showPopupOnStart", false), "PlaneModeConfig",
               "PlaneModeEnabled", false);
  const Json timed = With(defaults, "LevelTimerConfig", "isEnabled", true);
  struct Mix {
    std::string name;
    Json remote;
    bool inInterlude;
  };
  const Mix mixes[] = {
      {"the defaults", defaults, false},
      {"the timer", timed, false},
      {"penalties with the timer", Interlude(timed, "PenaltyConfig", "FreekickConfig"), true},
      {"free kicks with the timer", Interlude(timed, "FreekickConfig", "PenaltyConfig"), true},
      {"every switch on", With(allOn, "PenaltyConfig", "isEnabled", false), false},
      {"every switch on, in penalties", Interlude(allOn, "PenaltyConfig", "FreekickConfig"), true},
      {"every switch on, in free kicks", Interlude(allOn, "FreekickConfig", "PenaltyConfig"), true}};
  for (const Mix& mix : mixes) {
    SetRemoteConfig(mix.remote.Dump());
    Restart();
    RunSeconds(1);
    StartPlay();
    if (mix.inInterlude) {
      RunCommand("SetLevelFinished");
      AwaitLoad();
      // The HUD to expect is chosen by the word "penalties" in the mix's name, so renaming a mix
      // can change what is checked.
      ASSERT_TRUE(FindObject(mix.name.find("penalties") != std::string::npos ? "PenaltyHud" : "FreekickHud"));
    }
    // Long enough for the hints to come.
    RunSeconds(1.5);
    ExpectThePartsApart(mix.name);
    // Leaves out the remaining restarts once a mix has failed. The trace already names the mix and
    // the shape.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace toepoke
