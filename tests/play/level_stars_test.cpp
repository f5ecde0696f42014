/*
 * Plays through zones with a starred defender or stars on the pitch, and checks how many are
 * collected and how many the end screen awards. The constructor sets the levels, zones and config,
 * BootInZone starts in one of the zones, and dodging a starred defender fells him and raises the
 * count. Stars add up over the levels of a zone and start from zero in the next. Finishing a zone
 * after the first is worth one more star, and the screen shows three at most.
 */
#include "engine/physics/rigidbody.h"
#include "engine/platform/prefs.h"
#include "gameplay/stars/star_views.h"
#include "play/dribbling.h"

namespace toepoke {
namespace {

constexpr char kDefenders[] = R"({"template": "Defender", "at": [-2, 0, 28]},
                                 {"template": "Defender", "at": [2, 0, 28]},
                                 {"template": "Goalkeeper", "at": [0, 0, 36.5]})";

// Zone 0 is the first zone, which awards nothing. Zone 1 repeats one level three times to give a
// star room to move from level to level, and zone 2 has a level without defenders.
class LevelStarsTest : public DribblingTest {
 protected:
  LevelStarsTest() {
    SetZones(R"([{"scenes": ["a"]}, {"scenes": ["a", "a", "a"]}, {"scenes": ["bare"]}])");
    SetLevel("a", kDefenders);
    SetRemoteConfig(R"({"LevelStarsConfig": {"isEnabled": true, "increaseGameoverBGAlpha": true}})");
  }

  void BootInZone(int zone) {
    Prefs::SetInt("vq.stage", zone);
    Boot();
    RunSeconds(1);
  }

  int stars() const { return meta().starsCollected().value; }

  // Returns the first starred entity, or null if there is none, so it serves both as a check and
  // as a way to the defender.
  Ref<GameEntity> starred() const {
    for (GameEntity* defender : contexts().game.GetGroup(GameMatcher::Starred)) return defender;
    return nullptr;
  }

  void FellTheStarredDefender() {
    ASSERT_TRUE(starred() && !starred()->isGoalie());
    // The side is chosen towards the middle between the two defenders: -1 for the one at x = 2,
    // and 1 for the one at x = -2.
    ASSERT_TRUE(Dodge(*starred(), starred()->position().value.x > 0 ? -1 : 1));
    thumb.Steer(Vec3(0));
    RunSeconds(1);
    thumb.Lift();
  }

  // Gives "L", "R", "LR" or an empty string, according to the arrows that are switched on.
  static std::string Indicators() {
    const auto view = FindObjectOfType<LevelStarsEnabled>();
    return std::string(view->leftStar->activeSelf() ? "L" : "") + (view->rightStar->activeSelf() ? "R" : "");
  }

  /// Finishes the zone, and counts the stars that pop in.
  int StarsAwarded() {
    Touch(TriggerType::Goal);
    PassEndOfZoneWindows();
    RunSeconds(3);
    return static_cast<int>(
        std::ranges::count_if(FindObjectOfType<GameOverLevelStarsAnimator>()->stars, [](const auto& star) {
          // A star that is still growing doesn't count. The limit is just under 1 because a scale
          // that has been animated need not end at exactly 1.
          return star->gameObject().activeInHierarchy() && star->localScale().x > 0.99f;
        }));
  }
};

TEST_F(LevelStarsTest, FellingTheStarredDefendersOfAZoneEarnsThreeStars) {
  BootInZone(1);
  StartPlay();
  EXPECT_EQ(Indicators(), "L");
  FellTheStarredDefender();
  EXPECT_EQ(stars(), 1);

  starred()->isDead(false);
  // The frames in between let the systems see him standing, so that setting the flag again is a
  // new fall and not the same one.
  RunFrames(2);
  starred()->isDead(true);
  RunFrames(3);
  EXPECT_EQ(stars(), 1) << "a second fall earns nothing";

  Skip();
  // The middle level has no starred defender, and skipping it keeps the star already earned.
  EXPECT_FALSE(starred());
  EXPECT_EQ(Indicators(), "");
  Skip();
  EXPECT_EQ(Indicators(), "R");
  FellTheStarredDefender();
  EXPECT_EQ(stars(), 2);
  // Two stars from defenders and one for finishing the zone.
  EXPECT_EQ(StarsAwarded(), 3);

  TapWhenShown("Continue");
  RunSeconds(2);
  ASSERT_EQ(State().scene, "bare");
  EXPECT_EQ(stars(), 0);
  EXPECT_FALSE(starred()) << "there is no defender to carry it";
  StartPlay();
  EXPECT_EQ(StarsAwarded(), 1);
}

TEST_F(LevelStarsTest, ARestartInPlacePutsTheStarBack) {
  BootInZone(1);
  StartPlay();
  FellTheStarredDefender();
  input().isRestartZoneRequest(true);
  AwaitLoad();
  EXPECT_EQ(stars(), 0);
  // The star shrinks away when it is earned, so full size shows that the restart has restored it.
  EXPECT_EQ(FindObjectOfType<DefenederLevelStarView>()->transform().localScale(), Vec3(1));
  StartPlay();
  FellTheStarredDefender();
  EXPECT_EQ(stars(), 1);
}

TEST_F(LevelStarsTest, TheFirstZoneHasNone) {
  BootInZone(0);
  StartPlay();
  EXPECT_FALSE(starred());
  EXPECT_EQ(Indicators(), "");
  EXPECT_EQ(StarsAwarded(), 0);
}

TEST_F(LevelStarsTest, StarsOnThePitchCountOnceAStepAndTheScreenPopsNoMoreThanItHas) {
  // Five stars: four at z = 12, 18, 24 and 30, and a second one on the same spot as the first. The
  // ball takes both at z = 12 in one step, which counts once, so the total is 4.
  SetLevel("bare", R"({"template": "Star", "at": [0, 0, 12], "repeat": 4, "step": [0, 0, 6]},
                      {"template": "Star", "at": [0, 0, 12]})");
  BootInZone(2);
  StartPlay();
  ASSERT_TRUE(DribblePast(32));
  input().isRestartZoneRequest(true);
  AwaitLoad();
  EXPECT_EQ(stars(), 0);
  ASSERT_TRUE(DribblePast(32)) << "the stars are back too";
  EXPECT_EQ(stars(), 4);
  // Four collected and one for the finish would make five, but the screen has three to pop.
  EXPECT_EQ(StarsAwarded(), 3);
  // The fifth star was not counted, yet it is gone from the pitch like the others.
  EXPECT_FALSE(FindObjectOfType<LevelStarTriggerBehaviour>());
}

}  // namespace
}  // namespace toepoke
