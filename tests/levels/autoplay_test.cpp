#include "playtest/autoplay.h"

#include "gameplay/flow/match_queries.h"
#include "playtest/bot/course.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AutoplayTest : public MatchTest {};

TEST_F(AutoplayTest, ItPlaysEveryLevelOfAZoneAndItsBonusAndStopsAtTheNextZone) {
  SetZones(R"([{"scenes": ["a", "b"], "bonusLevel": "bonus"}, {"scenes": ["c"]}])", true);
  SetLevel("b", R"({"template": "Hole", "at": [0, 0, 12], "radius": 3},
                   {"template": "Wall", "at": [-3, 0, 22], "size": [14, 5, 1]},
                   {"template": "Goalkeeper", "at": [0, 0, 36.5]})");
  Boot();
  Play("autoplay 1");
  EXPECT_EQ(State().scene, "c");
  for (const char* scene : {"a", "b", "bonus"})
    EXPECT_EQ(log.Count(fmt::format("autoplay: {} Scored", scene)), 1) << scene;
}

TEST_F(AutoplayTest, ItSaysSoWhenALevelHasNoWayThrough) {
  SetLevel("a", R"({"template": "Wall", "at": [0, 0, 20], "size": [22, 6, 1]})");
  Boot();
  EXPECT_THAT([&] { Play("autoplay 1"); }, ThrowsMessage<PlaytestError>(HasSubstr("sees no way")));
}

TEST_F(AutoplayTest, ItRestartsALostLevelAndGivesUpRatherThanSkipIt) {
  SetLevel("a", R"({"template": "Out", "at": [0, 0, 10], "size": [30, 20, 1]})");
  Boot();
  EXPECT_THAT([&] { Play("autoplay 1"); },
              ThrowsMessage<PlaytestError>(HasSubstr("tries in a row were lost")));
  EXPECT_EQ(State().scene, "a");
}

TEST_F(AutoplayTest, ItScoresInEachInterludeAndComesOutOfIt) {
  for (auto [config, score] :
       {std::pair("PenaltyConfig", "PenaltyScore"), std::pair("FreekickConfig", "FreekickScore")}) {
    SetRemoteConfig(fmt::format(R"({{"{}": {{"isEnabled": true, "activateAfterLevels": [1]}}}})", config));
    Prefs::SetInt("vq.stage", 0);
    Restart();
    Play("autoplay 1");
    EXPECT_EQ(State().scene, "d");
    EXPECT_GT(log.Count(fmt::format("{} after", score)), 0) << config;
  }
}

TEST_F(AutoplayTest, ItSeesAFastLowShotMeetAThinBoard) {
  // An aimed kick at the goal can leave at well over 100 m/s: between two looks at a fixed time it would pass
  // a board that it in fact hits, and the bot would shoot into it again and again.
  SetLevel("a", R"({"template": "Wall", "at": [0, 0, 25], "size": [20, 1.5, 0.3]})");
  Boot();
  StartPlay();
  const bot::Course course;
  for (float z = 10; z < 13; z += 0.25f) {
    const Vec3 start(0, 0.45f, z);
    EXPECT_FALSE(course.Clears(start, {0, 4, 150}, 0.12f)) << "from z " << z;
    EXPECT_TRUE(course.Clears(start, {0, 30, 150}, 0.12f)) << "from z " << z;
  }
}

TEST_F(AutoplayTest, ItGetsPastTheGiftOfASkipTicket) {
  // The gift comes up in each main menu until it is claimed; a ticket is no skip.
  SetRemoteConfig(R"({"FreeSkipitConfig": {"isEnabled": true, "giveAfterSeconds": 0}})");
  Boot();
  RunSeconds(1.5);
  ASSERT_TRUE(CanTap("FreeSkipitClose"));
  Play("autoplay 1");
  EXPECT_EQ(State().scene, "d");
}

TEST_F(AutoplayTest, FromEveryTabBesideTheStadiumItFindsItsWayBackToPlay) {
  // A stroke on a shop's page starts nothing; the bot has to see that and tap the stadium, patient or not.
  Boot();
  RunSeconds(1.5);
  for (const char* tab : {"BallShopTab", "DefenderShopTab", "MissionsTab", "StadiumTab"}) {
    for (const double idle : {0.0, 16.0}) {
      TapWhenShown(tab);
      RunSeconds(0.5);
      Autoplay bot(*this);
      RunSeconds(idle);  // on the bot's clock: after 15 s it grows impatient
      const double start = clock.Seconds();
      while (!IsInPlay(meta()) && clock.Seconds() - start < 10) bot.Step();
      EXPECT_TRUE(IsInPlay(meta())) << tab << " after " << idle << " s";
      EXPECT_LT(clock.Seconds() - start, 4) << tab << " after " << idle << " s";
      // Back to the menu for the next tab.
      input().isRestartZoneRequest(true);
      AwaitLoad();
      ASSERT_TRUE(StateIs(meta(), GameState::MainMenu));
    }
  }
}

}  // namespace
}  // namespace toepoke
