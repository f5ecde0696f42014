#include "progression/skins/idle_figures.h"
#include "progression/skins/skin_service.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

/// The ball in the first level wears a skin with a figure inside.
class IdleFiguresTest : public MatchTest {
 protected:
  template <class Figure>
  Figure& Wear(std::string_view skin) {
    Boot();
    RunSeconds(1.5);
    auto& skins = Resolve<SkinService>();
    skins.UnlockSkin(SkinTarget::Ball, skins.GetSkinByName(SkinTarget::Ball, skin), true);
    RunFrames(1);
    return *FindWithTag("Ball")->GetComponentInChildren<Figure>();
  }
  /// Starts play with a drag that is still rolling the ball when it ends.
  void Roll() {
    Press({0.5, 0.2});
    Move({0.5, 0.3}, 0.3);
    Release();
  }
};

TEST_F(IdleFiguresTest, TheWormComesOutOfAStillAppleWithItsHoleOnTopAndGoesInWhenItRolls) {
  AppleBall& apple = Wear<AppleBall>("Apple");
  EXPECT_EQ(apple.worm->localScale(), Vec3(0));
  RunSeconds(0.4);
  EXPECT_EQ(apple.worm->localScale(), Vec3(0));  // not yet idle for half a second
  RunSeconds(0.5);
  EXPECT_TRUE(apple.IsOut());
  EXPECT_EQ(apple.worm->localScale(), Vec3(1));
  EXPECT_NEAR(Distance(apple.transform().forward(), kUp), 0, 1e-3f);

  Roll();
  RunSeconds(0.3);
  EXPECT_FALSE(apple.IsOut());
  EXPECT_EQ(apple.worm->localScale(), Vec3(0));
}

TEST_F(IdleFiguresTest, TheHamsterStandsUpThroughTheOpenLidOfARightedBallAndDucksWhenItRolls) {
  HamsterBall& ball = Wear<HamsterBall>("Hamster");
  RunSeconds(0.45);
  EXPECT_EQ(ball.hamster->localPosition().y, 0);
  RunSeconds(0.6);
  EXPECT_TRUE(ball.IsOut());
  EXPECT_NEAR(ball.hamster->localPosition().y, 0.4f, 1e-5f);
  EXPECT_NEAR(ball.hatch->localEulerAngles().x, 75, 0.01f);
  EXPECT_NEAR(Distance(ball.transform().up(), kUp), 0, 1e-3f);

  Roll();
  RunSeconds(0.3);
  EXPECT_FALSE(ball.IsOut());
  EXPECT_NEAR(ball.hamster->localPosition().y, 0, 1e-5f);
  EXPECT_NEAR(DeltaAngle(ball.hatch->localEulerAngles().x, 0), 0, 0.01f);
}

}  // namespace
}  // namespace toepoke
