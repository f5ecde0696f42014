/*
 * Records which clips start and which vibrations reach the device while matches are played, and
 * checks how quality levels and fog are chosen. The sound tests share a list of clip names that
 * begins filling before Boot; a test clears it when earlier sounds would spoil its count. The
 * haptics test runs its two systems by hand in a container of its own, so what is felt depends
 * only on the entities it creates.
 */
#include "content/sound/game_sounds.h"
#include "engine/core/enum_names.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "framework/storage/save_keys.h"
#include "support/match_test.h"
#include "ui/haptics/haptics.h"
#include "ui/quality/quality.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class SoundTest : public MatchTest {
 protected:
  // Subscribes in the constructor, before a test can call Boot, so the sounds of the start are
  // recorded too.
  SoundTest() {
    Audio::onPlay().Add(engine(),
                        [this](AudioSource&, const AudioClip& clip) { heard.push_back(clip.name()); });
  }
  // The list of heard clips tells only that a sound began. This tells whether it can be heard now,
  // so a source that has faded to 0.1 or less counts as silent.
  static bool IsSounding(Sfx sound) {
    return std::ranges::any_of(FindObjectsOfType<AudioSource>(), [&](const Ref<AudioSource>& source) {
      return source->clip == ClipOf(sound) && source->isPlaying() && !source->mute && source->volume > 0.1f;
    });
  }

  std::vector<std::string> heard;
};

TEST_F(SoundTest, EveryClipIsShortAudibleAndFreeOfClippingAndClicks) {
  for (const Sfx sound : EnumValues<Sfx>()) {
    SCOPED_TRACE(EnumName(sound));
    const std::vector<float> samples = ClipOf(sound)->MakeSamples();
    EXPECT_LT(ClipOf(sound)->length(), 2.1f);
    // Half of full scale is the ceiling for a single clip, which leaves room for two to add up
    // without clipping.
    ASSERT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.5f; }));
    EXPECT_GT(std::ranges::max(samples), 0.02f);
    // A clip that ends near the level it began on can stop or loop without a jump, which would be
    // heard as a click.
    EXPECT_NEAR(samples.back(), samples.front(), 0.01f);
  }
}

TEST_F(SoundTest, AGoalIsHeardOnceAndNotAgainOnTheNextLevel) {
  Boot();
  StartPlay();
  for (int level = 0; level < 2; ++level) {
    // Clearing per level ties each count to one goal. The count is taken a second after the next
    // level has loaded, so a net sound repeated there would make two.
    heard.clear();
    Swipe({0.5, 0.2}, {0.5, 0.5}, 0.1);
    AwaitLoad();
    RunSeconds(1);
    EXPECT_THAT(heard, IsSupersetOf({"Kick", "Cheer"}));
    EXPECT_THAT(heard, Contains("Net").Times(1));
  }
}

TEST_F(SoundTest, EveryFlickIsHeardOnceHoweverWeak) {
  Boot();
  StartPlay();
  // A flick across the pitch leaves the ball on the ground; a full one up it lifts the ball.
  for (const Vec2& stroke : {Vec2(0.12f, 0), Vec2(0, 0.3f)}) {
    heard.clear();
    Swipe({0.4, 0.2}, Vec2(0.4, 0.2) + stroke, 0.1);
    RunSeconds(0.5);
    EXPECT_THAT(heard, Contains("Kick").Times(1)) << stroke.x;
  }
}

TEST_F(SoundTest, AMissedPenaltyDoesNotSoundLikeAGoal) {
  // Puts the penalty right after the first level, so the goal below leads into it.
  SetRemoteConfig(R"({"PenaltyConfig": {"isEnabled": true, "activateAfterLevels": [0]}})");
  Boot();
  StartPlay();
  Touch(TriggerType::Goal);
  AwaitLoad();
  RunSeconds(1);
  // The goal that led here had its own net and cheer, which must not count against the miss.
  heard.clear();
  Touch(TriggerType::Out);
  RunSeconds(1);
  ASSERT_EQ(State().state, GameState::PenaltyTryAgain);
  EXPECT_THAT(heard, Contains("Groan"));
  EXPECT_THAT(heard, Not(Contains(testing::AnyOf("Net", "Cheer"))));
}

TEST_F(SoundTest, TheBallBouncesAloudButIsPutDownInSilence) {
  SetLevel("a", R"({"template": "Wall", "at": [0, 0, 12]})");
  Boot();
  StartPlay();
  RunSeconds(1);
  // The whistle alone, in a list that must match exactly: placing the ball on the pitch at the
  // start may not sound like a bounce.
  EXPECT_THAT(heard, ElementsAre("Whistle"));
  Press({0.5, 0.2});
  Move({0.5, 0.25}, 0.2);
  RunSeconds(2);
  EXPECT_THAT(heard, Contains("Bounce"));
}

TEST_F(SoundTest, ADefenderIsHeardRunningSlidingAndFalling) {
  SetLevel("a", R"({"template": "Defender", "at": [0, 0, 20]})");
  Boot();
  StartPlay();
  Press({0.5, 0.2});
  Move({0.5, 0.23}, 0.1);
  RunSeconds(3);
  // Order and other sounds, such as the kick, do not matter here; only that all four occur.
  EXPECT_THAT(heard, IsSupersetOf({"Step", "Slide", "Block", "Fall"}));
}

TEST_F(SoundTest, ADefenderIsSilentOutsidePlayAndHeardWhenFeverFellsHim) {
  SetLevel("a", R"({"template": "Defender", "at": [0, 0, 35]})");
  Boot();
  const Ref<GameObject> defender = FindObject("Defender");
  // Sends the footstep message by hand, so the silence comes from the game not being in play and
  // not from a defender who stands still.
  defender->BroadcastMessage("StepDown");
  EXPECT_THAT(heard, Not(Contains("Step")));
  StartPlay();
  RunFrames(2);
  // Marks the defenders as felled directly, without running a fever.
  for (GameEntity* entity : contexts().game.GetGroup(GameMatcher::Defender)) entity->isDefeatedByFever(true);
  RunFrames(2);
  EXPECT_THAT(heard, IsSupersetOf({"Punch", "Fall"}));
}

TEST_F(SoundTest, EveryFeverIsHeardAndEndsEvenWhenItIsCutShort) {
  Boot();
  // The timer of 10 outlasts all three runs, so each is cut short by the flag. The third run shows
  // that ending the longer one left nothing behind that keeps the loop from starting or stopping
  // again.
  for (const double seconds : {1, 4, 1}) {
    meta().ReplaceFeverTimer(10);
    meta().isFever(true);
    RunSeconds(seconds);
    EXPECT_TRUE(IsSounding(Sfx::FeverLoop));
    meta().isFever(false);
    // Gives the loop time to die away before it is checked.
    RunSeconds(3);
    EXPECT_FALSE(IsSounding(Sfx::FeverLoop));
  }
}

TEST_F(SoundTest, TheStoredMuteHoldsFromTheStart) {
  // Stored before Boot, because the volume has to be down from the first sound on.
  Prefs::SetInt(SaveKeys::soundOption, 0);
  Boot();
  EXPECT_EQ(Audio::listenerVolume(), 0);
}

TEST_F(SoundTest, EachPickupHasItsSoundAndAChestItsLatchLidAndPrize) {
  // The objects stand one behind another in the ball's path, so their distances fix the order of
  // the sounds.
  SetLevel("a", R"({"template": "Coin", "at": [0, 0, 8]}, {"template": "Gem", "at": [0, 0, 11]},
                   {"template": "Key", "at": [0, 0, 14]}, {"template": "Chest", "at": [0, 0, 19]})");
  Boot();
  RunSeconds(0.5);
  Tap("Play");
  Press({0.5, 0.2});
  Move({0.5, 0.25}, 0.2);
  // The chest stands at 19, so by 25 the ball has passed everything.
  ASSERT_TRUE(RunUntil([this] { return State().ball.z > 25; }, 5));
  EXPECT_THAT(heard, ElementsAre("Click", "Whistle", "Coin", "Gem", "Key", "Coin", "ChestLatch", "ChestLid",
                                 "Unlock"));
}

using HapticsTest = MatchTest;

TEST_F(HapticsTest, ContactsAndResultsReachADeviceUnlessSwitchedOff) {
  Boot();
  // A child of the scene's container: the systems get the real vibration service bound here, and
  // everything else from the scene.
  di::Container services(&Scenes::active().container());
  services.Bind<BuzzwellHapticFeedbackService>().As<IHapticFeedbackService>();
  services.FinishInstalling();
  InjectableFeature systems;
  systems.Add<HapticFeedbackFixedStepSystem>(contexts());
  systems.Add<HapticFeedbackVariableStepSystem>(contexts());
  systems.IncjectSelfAndChildren(services);
  std::vector<HapticPattern> felt;
  Device::onVibrate().Add(services, [&](HapticPattern pattern) { felt.push_back(pattern); });

  // Makes one collision and runs the systems once, so a pattern can be traced to its hit.
  const auto hit = [&](float speed) {
    input().CreateEntity()->AddCollision(ball(), contexts().game.goalEntity(),
                                         {.isEnter = true, .relativeVelocity = {speed, 0, 0}});
    systems.Execute();
  };
  for (const float speed : {4, 5, 20, 30}) hit(speed);
  contexts().game.goalEntity()->isDefender(true);
  hit(1);
  const Ref<GameEntity> pickup = contexts().game.CreateEntity();
  pickup->isCollectible(true);
  // Both triggers, entering and leaving, are handled by the first Execute of the loop below.
  for (const bool isEnter : {true, false}) input().CreateEntity()->AddTrigger(isEnter, pickup, ball(), {});
  for (const GameResult result : {GameResult::TimeOut, GameResult::Out, GameResult::ScoredPerfectly}) {
    // Each result is executed before the next replaces it, or only the last would be noticed.
    meta().ReplaceGameResult(result);
    systems.Execute();
  }
  meta().isHapticDisabled(true);
  // As hard as the hardest hit above, so its silence is due to the switch alone.
  hit(30);
  using enum HapticPattern;
  // Ten inputs before the switch give seven patterns. The list must match exactly, so those that
  // should not be felt are checked as well.
  EXPECT_THAT(
      felt, ElementsAre(LightImpact, MediumImpact, HeavyImpact, HeavyImpact, LightImpact, Failure, Success));
}

using QualityTest = MatchTest;

TEST_F(QualityTest, TheDeviceTableChoosesTheLevelAndLevelsFollowIt) {
  using enum QualityLevel;
  // Memory picks the best row it reaches: 6000 gives HIGH, 3000 gives LOW, and 1000 reaches
  // neither. A chip named in a row decides before memory does, so "old chip" is LOW with 6000 and
  // with 0.
  QualityConfig table{{{HIGH, {}, 4000, 8}, {LOW, {"old chip"}, 2000, 4}}};
  for (const auto& [chip, memory, level] : {std::tuple("", 1000, VERY_LOW),
                                            {"", 3000, LOW},
                                            {"", 6000, HIGH},
                                            {"old chip", 6000, LOW},
                                            {"old chip", 0, LOW}}) {
    Device::info().graphicsDeviceName = chip;
    Device::info().memoryMegabytes = memory;
    EXPECT_EQ(table.GetQualityLevel(), level) << chip << memory;
  }

  Boot();
  EXPECT_EQ(Module<Graphics>().quality(), 0);
  EXPECT_FALSE(Module<Lighting>().fogEnabled);
  RunCommand("SetQualityLevel 6");
  Skip();
  EXPECT_EQ(Module<Graphics>().quality(), 4);
  EXPECT_TRUE(Module<Lighting>().fogEnabled);
}

TEST_F(QualityTest, TheFogIsPushedBackOnlyInATournament) {
  // Both scenes share a zone, so one Skip leads from the ordinary level to the tournament.
  SetZones(R"([{"scenes": ["a", "TournamentFinal"]}])");
  Boot();
  for (const bool isTournament : {false, true}) {
    if (isTournament) Skip();
    FindObjectOfType<FogActivator>()->SetTournamentFog();
    // The same call is made in both levels, and the ordinary one must not end up with 500.
    EXPECT_EQ(Module<Lighting>().fogEnd == 500, isTournament);
  }
}

}  // namespace
}  // namespace toepoke
