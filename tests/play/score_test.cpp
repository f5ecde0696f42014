/*
 * Checks how defenders and goals turn into points, a knockdown streak and the labels, sounds and
 * effects that announce them. Tests create defender entities, flag them as dead, avoided or
 * intercepted, and run frames so that the game's systems react; the results are read from the
 * state, the meta context and the texts on screen. Remote settings are put in place before Boot or
 * Restart.
 */
#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "framework/windows/window.h"
#include "gameplay/score/kill_streak_views.h"
#include "gameplay/score/score_systems.h"
#include "gameplay/score/score_views.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScoreTest : public MatchTest {
 protected:
  // The local handle is dropped on return, so the reference holds only as long as the context
  // keeps the entity.
  GameEntity& NewDefender() {
    const auto defender = contexts().game.CreateEntity();
    defender->isDefender(true);
    return *defender;
  }
  /// What the active labels at and beneath an object say.
  static std::vector<std::string> TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    for (const auto& label : FindObject(name)->GetComponentsInChildren<ui::Text>())
      texts.push_back(label->text());
    return texts;
  }
};

TEST_F(ScoreTest, PointsGatherOverAZoneAndPopUp) {
  Boot();
  NewDefender().isDead(true);
  RunFrames();
  EXPECT_EQ(State().score, 0) << "nothing scores in the menu";

  StartPlay();
  NewDefender().isDead(true);
  NewDefender().isDead(true);
  NewDefender().isAvoidedAtLeastOnce(true);
  GameEntity& toucher = NewDefender();
  toucher.isIntercepted(true);
  toucher.isAvoidedAtLeastOnce(true);
  RunFrames();
  // Two defenders died in the same frame, yet the streak moved by 1.
  EXPECT_EQ(meta().killedEnemiesStreak().value, 1);
  Touch(TriggerType::Goal);
  // Four defenders were flagged but three tens appear; with 25 for the goal that makes the 55 read
  // after the load.
  EXPECT_THAT(TextsOf("ScorePopUps"), ElementsAre("+10!", "+10!", "+10!", "+25!"));

  AwaitLoad();
  EXPECT_THAT(TextsOf("ScorePopUps"), IsEmpty());
  EXPECT_THAT(TextsOf("ScoreLabel"), ElementsAre("55"));
  EXPECT_EQ(meta().killedEnemiesStreak().value, 0);
  // The goal led from level 0 to level 1, and two skips pass the zone's third level, so the next
  // zone begins again from 0.
  Skip(2);
  EXPECT_THAT(TextsOf("ScoreLabel"), ElementsAre("0"));
}

TEST_F(ScoreTest, AZoneRestartedFromItsFailScreenCountsFromNothing) {
  Boot();
  StartPlay();
  Touch(TriggerType::Goal);
  AwaitLoad();
  // Without a later level and some points to lose, the zeros checked after the restart would prove
  // nothing.
  ASSERT_EQ(State().level, 1);
  ASSERT_GT(State().score, 0);
  Touch(TriggerType::Out);
  TapWhenShown("Restart");
  AwaitLoad();
  RunFrames();
  EXPECT_EQ(State().level, 0);
  EXPECT_EQ(State().state, GameState::Dribble) << "the restart passes the menu by";
  EXPECT_EQ(State().score, 0);
  EXPECT_THAT(TextsOf("ScoreLabel"), ElementsAre("0"));
}

TEST_F(ScoreTest, TheStreakIsAnnouncedAndCanRunOverAZone) {
  SetRemoteConfig(
      R"({"KillingEnemiesJuiceConfig": {"useKillStreakTexts": true, "showEnemyIconsBelowText": true,
      "sfxOnEnemyKill": true, "killingStreakForWholeZone": true, "showStreakOnTopBarInGameplay": true}})");
  Boot();
  StartPlay();
  // A frame runs after every knockdown, because deaths that share a frame do not raise the streak
  // one by one.
  const auto knockDown = [this](int count) {
    for (int i = 0; i < count; ++i, RunFrames()) NewDefender().isDead(true);
  };
  const auto announcer = FindObject("KillStreak");
  knockDown(2);
  RunSeconds(0.5);
  EXPECT_THAT(TextsOf("KillStreak"), ElementsAre("DOUBLE KILL!"));
  EXPECT_EQ(announcer->GetComponentsInChildren<ui::Image>().size(), 2u);
  EXPECT_FLOAT_EQ(FindObjectOfType<KilledEnemiesStreakSfxPlayer>()->GetComponent<AudioSource>()->pitch, 1.2f);
  RunSeconds(2.5);
  EXPECT_NEAR(announcer->GetComponent<ui::CanvasGroup>()->alpha, 0, 1e-4);

  // With the streak set to run over the whole zone, the 2 survive the skip and 13 more make 15.
  // Such a number is shown as one icon with a figure, where the streak of 2 had an icon for each.
  Skip();
  knockDown(13);
  EXPECT_THAT(TextsOf("KillStreak"), ElementsAre("UNSTOPPABLE!", "15"));
  EXPECT_EQ(announcer->GetComponentsInChildren<ui::Image>().size(), 1u);
  EXPECT_EQ(announcer->GetComponent<ui::CanvasGroup>()->alpha, 1);

  input().isRestartZoneRequest(true);
  RunFrames(2);
  EXPECT_THAT(TextsOf("KnockdownsLabel"), ElementsAre("0"));
}

TEST_F(ScoreTest, AnAnnouncerWithoutLinesKeepsQuiet) {
  SetRemoteConfig(R"({"KillingEnemiesJuiceConfig": {"useKillStreakTexts": true, "killStreakTexts": []}})");
  Boot();
  StartPlay();
  NewDefender().isDead(true);
  RunSeconds(0.5);
  // The knockdown still counts; with an empty list there is just no line to pick for it.
  EXPECT_EQ(meta().killedEnemiesStreak().value, 1);
  EXPECT_EQ(FindObject("KillStreak")->GetComponent<ui::Text>()->text(), "");
}

TEST_F(ScoreTest, TheEndScreenShowsTheScoreUnlessTheBallWasLost) {
  Boot();
  const auto screen = Instantiate(Template("Screen", [](GameObject& object) {
    object.AddComponent<GUI::Window>();
    object.AddComponent<ui::Text>();
    object.AddComponent<ScoreLabel>();
  }));
  meta().ReplaceRoundScore(75);
  // The score result stands between two losing ones, so the label has to switch on and then off
  // again on the same window.
  for (GameResult result : {GameResult::Out, GameResult::PenaltyScore, GameResult::TimeOut}) {
    meta().ReplaceGameResult(result);
    screen->GetComponent<GUI::Window>()->Open();
    EXPECT_EQ(screen->GetComponent<ui::Text>()->enabled(), result == GameResult::PenaltyScore);
  }
  // The last result left the text component disabled, but its object is active, so the words are
  // still found.
  EXPECT_THAT(TextsOf("Screen"), ElementsAre("Score 75"));
}

TEST_F(ScoreTest, RemoteConfigurationKeepsOneOfTheGoalEffects) {
  Boot();
  EXPECT_TRUE(FindObject("ScoreParticles", Inactive::Include));
  EXPECT_FALSE(FindObject("ScoreParticlesV2", Inactive::Include));
  SetRemoteConfig(R"({"GoalSequenceConfig": {"useScoreParticleV2": true}})");
  // The effect is chosen at the start, so the new setting needs a restart. Searching inactive
  // objects too shows that the other effect is gone, not merely hidden.
  Restart();
  StartPlay();
  Touch(TriggerType::Goal);
  EXPECT_FALSE(FindObject("ScoreParticles", Inactive::Include));
  EXPECT_TRUE(FindObject("ScoreParticlesV2"));
}

TEST_F(ScoreTest, TheMostALevelCanScoreCountsItsDefenders) {
  Boot();
  MaxScoreSystem maxScore(contexts());
  NewDefender();
  NewDefender();
  StartPlay();
  // The system is run by hand, through its base class, once the defenders exist: 25 for the goal
  // and 2 x 10 for them make 45.
  static_cast<ecs::System&>(maxScore).Execute();
  EXPECT_EQ(meta().maxScore().value, 45);
}

}  // namespace
}  // namespace toepoke
