/*
 * Checks the figures kept about a level while it is played: shots, defenders felled, and time and
 * distance in the air. They live on one entity, which record() reads, and a win sends them out as
 * "design: " log lines, which FollowDesignEvents collects in events. The sink hears only what is
 * logged after it is added, so the tests add it after Boot and before play.
 */
#include "engine/platform/prefs.h"
#include "play/dribbling.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class LevelStatisticsTest : public DribblingTest {
 protected:
  LevelStatisticsTest() {
    SetLevel("a",
             R"({"template": "Defender", "at": [-3, 0, 30]}, {"template": "Defender", "at": [3, 0, 30]})");
  }

  void FollowDesignEvents() {
    // Keeps the lines that begin with "design: " and cuts off those 8 characters, so that events
    // holds the bare event text.
    Log::AddSink(log, [this](LogLevel, std::string_view line) {
      if (line.starts_with("design: ")) events.emplace_back(line.substr(8));
    });
  }

  // Dereferences the entity without a check, so it may be called only while a record exists. The
  // test that destroys the record asks the context instead.
  GameEntity& record() const { return *contexts().game.playerLevelStatsEntity(); }

  /// Kicks the ball up the pitch, and leaves it in the air.
  void Kick() {
    Swipe({0.5f, 0.25f}, {0.5f, 0.55f}, 0.1);
    RunFrames(3);
  }

  std::vector<std::string> events;
};

TEST_F(LevelStatisticsTest, AWonLevelReportsItsSixFiguresInOrderAndCountsTheFlightToTheGoal) {
  Boot();
  FollowDesignEvents();
  StartPlay();
  // A second on the ground before the kick gives groundedTime something to measure; the check
  // below expects more than 0.9.
  RunSeconds(1);
  Kick();
  ASSERT_EQ(record().shotsCount().value, 1);
  ASSERT_TRUE(record().hasPlayerAirborneStartPosition());
  // Copied now, as the start of the flight, to work out the expected distance independently of the
  // record.
  const Vec3 kickedFrom = record().playerAirborneStartPosition().value;

  // Two defenders falling in one step count once.
  for (GameEntity* defender : contexts().game.GetGroup(GameMatcher::Defender)) defender->isDead(true);
  RunFrames();
  EXPECT_EQ(record().defendersKilled().value, 1);

  RunFrames(5);
  Touch(TriggerType::Goal);
  // Measured right at the goal, before more frames move the ball on. The ball hasn't landed, so
  // this also shows that a win closes a flight that is still under way.
  const float flown = Distance(kickedFrom, ball().position().value);
  RunFrames(2);
  ASSERT_EQ(events.size(), 6u);
  EXPECT_THAT(
      events,
      ElementsAre(StartsWith("level_end:level_1:playTime "), StartsWith("level_end:level_1:groundedTime "),
                  StartsWith("level_end:level_1:airborneTime "), StartsWith("level_end:level_1:flyDistance "),
                  "level_end:level_1:shotsCount 1", "level_end:level_1:defendersKilled 1"));
  EXPECT_NEAR(record().flyDistance().value, flown, 0.5f);
  EXPECT_GT(record().airborneTime().value, 0);
  EXPECT_GT(record().groundedTime().value, 0.9f);
  // Each moment of play is counted either in the air or on the ground, so the two times must add
  // up to the whole.
  EXPECT_NEAR(record().playtime().value, record().airborneTime().value + record().groundedTime().value,
              1e-3f);
}

TEST_F(LevelStatisticsTest, ALostLevelReportsNothingAndARestartStartsAgainFromZero) {
  Boot();
  FollowDesignEvents();
  StartPlay();
  RunSeconds(1);
  Kick();
  Touch(TriggerType::Out);
  RunFrames(2);
  EXPECT_THAT(events, IsEmpty());

  // Puts the result back without loading anything: the return to InProgress is itself enough to
  // clear the record.
  contexts().meta.ReplaceGameResult(GameResult::InProgress);
  RunFrames();
  EXPECT_EQ(record().shotsCount().value, 0);
  EXPECT_EQ(record().playtime().value, 0);
}

TEST_F(LevelStatisticsTest, ALevelLoadedWithoutARecordIsNotMeasured) {
  Boot();
  StartPlay();
  // From here on the shot, fall and goal find no record to write to. They must neither fail nor
  // create a new one.
  contexts().game.playerLevelStatsEntity()->Destroy();
  RunSeconds(0.5);
  for (GameEntity* defender : contexts().game.GetGroup(GameMatcher::Defender)) defender->isDead(true);
  Touch(TriggerType::Goal);
  RunFrames(2);
  EXPECT_FALSE(contexts().game.playerLevelStatsEntity());
}

TEST_F(LevelStatisticsTest, EveryStartCountsOneSession) {
  Boot();
  EXPECT_EQ(contexts().meta.sessionCount().value, 1);
  Restart();
  EXPECT_EQ(contexts().meta.sessionCount().value, 2);
  // The count is written to Prefs as well, which is how the second start knows about the first.
  EXPECT_EQ(Prefs::GetInt("vq.sessionCount"), 2);
}

}  // namespace
}  // namespace toepoke
