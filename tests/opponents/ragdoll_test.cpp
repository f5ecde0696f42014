/*
 * Drops a footballer into simulated physics and checks that he falls whole, gets up smoothly and
 * can be put back. Field builds a fresh figure with its ragdoll, KnockOver makes him limp and
 * pushes him, and running frames advances the physics through the step registered in the
 * constructor. The tests then compare bones, joints and hips with limits, many of them scaled by
 * his size so that they also hold for a figure twice as large.
 */
#include "content/opponents/footballer_body.h"
#include "content/opponents/footballer_figure.h"
#include "content/opponents/footballer_skeleton.h"
#include "content/physics_setup.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "framework/remote_config/opponents.h"
#include "model/layers.h"
#include "opponents/ragdoll/bone.h"
#include "opponents/ragdoll/ragdoll_get_up.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

class FootballerRagdollTest : public EngineTest {
 protected:
  FootballerRagdollTest() {
    SetUpPhysics();
    GameObject& pitch = CreateObject("Pitch").layer(Layers::kGround);
    // The box is 1 high with its centre at -0.5, so its top lies at y = 0 and heights can be read
    // as heights above the grass.
    pitch.AddComponent<BoxCollider>(Vec3(400, 1, 400)).center({0, -0.5f, 0});
    OnPhase(Phase::FixedUpdate).Add(pitch, [] { Physics::Simulate(Time::kFixedStep); });
  }

  /// He grows once he is awake, as the boss does.
  void Field(float yaw = 180, float size = 1, const std::function<void(RagdollGetUp&)>& adjust = {}) {
    // Field may be called many times in a test; the former figure has to go at once or the new one
    // would spawn inside it.
    if (figure) DestroyImmediate(figure->gameObject());
    Spawn("Footballer", [&](GameObject& root) {
      root.layer(Layers::kRagdolls).transform().localEulerAngles({0, yaw, 0});
      figure = FootballerFigure::AddTo(root, {DefenderKit(), SquadMember(0)});
      ragdoll = AddFootballerBody(*figure);
      // Runs while he is being set up, so changed settings are in place before he wakes.
      if (adjust) adjust(*ragdoll);
    });
    figure->transform().localScale(size);
    RunFrames();
  }

  void KnockOver(Vec3 direction) {
    ragdoll->DoRagdoll(true);
    // The push is the same for any size, so a figure of size 2 gets no stronger one.
    figure->GetComponentInChildren<Bone>()->rigidbodyCached()->AddForce(250.f * direction + 150.f * kUp,
                                                                        ForceMode::Impulse);
  }

  Transform& bone(HumanBone which) const { return *figure->animator->GetBoneTransform(which); }
  bool IsLimp() const { return !figure->animator->enabled(); }

  Ref<FootballerFigure> figure;
  Ref<RagdollGetUp> ragdoll;
};

TEST_F(FootballerRagdollTest, TwoHundredKnockDownsLeaveHimWholeAndAboveTheGrass) {
  for (int seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE(seed);
    // All the random choices of a fall come from its seed, and the trace names that seed when a
    // check fails.
    RandomSource random(seed);
    // Seeds 4, 9, 14 and so on use the double size, 40 falls of the 200.
    const float size = seed % 5 == 4 ? 2 : 1;
    Field(random.Range(0.f, 360.f), size);
    const auto joints = figure->GetComponentsInChildren<Joint>();
    const auto socketOf = [](const Joint& joint) {
      const Rigidbody& base = *joint.connectedBody;
      // The body's place as seen from the body it hangs on. It stays the same however the two
      // turn, and changes only if the joint parts.
      return Inverse(base.rotation()) * (joint.GetComponent<Rigidbody>()->position() - base.position());
    };

    const char* states[] = {"Move", "Tackle", "Dive"};
    figure->animator->SetFloat("velocityForward", random.value());
    figure->animator->SetFloat("velocityRight", random.Range(-0.5f, 0.5f));
    figure->animator->Play(states[seed % 3], random.Range(0.f, 0.6f));
    RunFrames();
    std::vector<Vec3> sockets;
    // Taken in the animated pose, before the fall, as the measure for the check at the end.
    for (const auto& joint : joints) sockets.push_back(socketOf(*joint));

    // Every other one is hit by a reinforced ball; the rest fall out of their own run.
    const Vec3 direction = Euler(0, random.Range(0.f, 360.f), 0) * kForward;
    GameObject& ball = CreateObject("Ball").layer(Layers::kBall);
    if (seed % 2) {
      // Starts two body sizes behind him on its line of flight. The lowest height equals the
      // ball's radius, so it never begins inside the ground.
      ball.transform().position(-2 * size * direction + kUp * random.Range(0.45f, 2.5f));
      ball.AddComponent<SphereCollider>(0.45f);
      // With a step of 0.02 s, for example, a ball at 55 would move 1.1 at a time, more than its
      // width of 0.9, and could pass him by without continuous detection.
      ball.AddComponent<Rigidbody>().mass(5000).continuous(true).velocity(direction *
                                                                          random.Range(10.f, 55.f));
      KnockOver(direction);
    } else {
      ragdoll->MainRigidbody()->velocity(direction * random.Range(0.f, 15.f));
      ragdoll->DoRagdoll(true);
    }

    for (int frame = 0; frame < 150; ++frame) {
      // The last 60 frames are without the ball, so it cannot keep the joints apart at the final
      // check.
      if (frame == 90) DestroyImmediate(ball);
      RunFrames();
      for (const RestBone& rest : FootballerSkeleton()) {
        const Vec3 position = bone(rest.bone).position();
        // Bones must keep the length they have in the rest skeleton, times his size.
        const float length = Distance(rest.position, RestPosition(rest.parent)) * size;
        ASSERT_TRUE(IsFinite(position));
        ASSERT_NEAR(Distance(position, bone(rest.parent).position()), length, 0.01f);
        // Dividing by the size gives both figures the same rule: at size 2 a bone may be up to 0.5
        // below the grass.
        ASSERT_GT(position.y / size, -0.25f) << "no more than a toe in the turf";
      }
    }
    // A crushing blow may part the simulated joints for a moment, unseen, but they must close again.
    for (size_t i = 0; i < joints.size(); ++i)
      EXPECT_LT(Distance(socketOf(*joints[i]), sockets[i]), 0.05f * size);
    EXPECT_GT(figure->hips->position().y / size, 0.3f);
  }
}

TEST_F(FootballerRagdollTest, HeGetsUpWhereHeLiesWithoutAJumpOrASpin) {
  int fromBack = 0;
  for (int fall = 0; fall < 24; ++fall) {
    SCOPED_TRACE(fall);
    const float size = 1 + fall % 2;
    Field(fall * 50.f, size);
    // He faces 50 degrees further at each fall and the push turns by 125. Seen from him it turns
    // by 75, which gives 24 different angles in 24 falls.
    KnockOver(Euler(0, fall * 125.f, 0) * kForward);
    RunSeconds(2.5);
    const Vec3 lay = figure->hips->position();
    const Vec3 spine = Normalized(WithY(figure->hips->up(), 0));
    const bool onBack = figure->hips->forward().y > 0;
    fromBack += onBack;
    const bool sitting = figure->hips->up().y > 0.9f;
    // Lying on his back he is to rise facing his feet, lying on his front facing his head. When he
    // sits upright the flattened spine is too short to give a direction, so the hips' own forward
    // is used.
    const Vec3 facing = sitting ? WithY(figure->hips->forward(), 0) : onBack ? -spine : spine;

    ragdoll->GetUp();
    for (int frame = 0; frame < 90; ++frame) {
      const Vec3 position = figure->hips->position();
      const Quat rotation = figure->hips->rotation();
      RunFrames();
      ASSERT_LT(Distance(figure->hips->position(), position), 0.09f * size) << frame;
      ASSERT_LT(Angle(figure->hips->rotation(), rotation), 10) << frame;
      // Being up must not be reported early: the flag stays false for the first 28 frames and is
      // checked again after all 90.
      if (frame < 28) {
        ASSERT_FALSE(ragdoll->isGotUp);
      }
    }

    const Transform& root = figure->transform();
    EXPECT_TRUE(ragdoll->isGotUp);
    EXPECT_EQ(figure->animator->GetCurrentAnimatorStateInfo().name, "Move");
    EXPECT_LT(Angle(root.forward(), facing), 2);
    EXPECT_LT(Angle(root.up(), kUp), 0.1f);
    EXPECT_LT(Distance(root.position(), WithY(lay, 0)), 0.2f * size);
  }
  // Means 4 to 20 of the 24, so at least four falls ended on either side.
  EXPECT_TRUE(fromBack > 3 && fromBack < 21) << "both clips were tried";
}

TEST_F(FootballerRagdollTest, WithAClipForTheOtherSideOnlyHeRollsOverWithHisHeadInPlace) {
  Field(180, 1, [](RagdollGetUp& ragdoll) { ragdoll.getUpAnimationStateNames = {"GetUpFromBack"}; });
  // Puts him in the first pose of the front clip, the side for which he has been left no clip.
  figure->animator->Sample("GetUpFromFront", 0);
  ragdoll->DoRagdoll(true);
  const Vec3 spine = figure->hips->up();
  ragdoll->GetUp();
  RunSeconds(0.52);
  EXPECT_GT(figure->hips->forward().y, 0.9f);
  // The chest has turned upwards while the spine still points the same way, so he rolled about his
  // own length instead of swinging round.
  EXPECT_LT(Angle(figure->hips->up(), spine), 10);
}

TEST_F(FootballerRagdollTest, ARestoreCancelsTheGetUp) {
  Field();
  KnockOver(kForward);
  RunSeconds(2);
  ragdoll->GetUp();
  RunSeconds(0.3);
  ragdoll->RestorePosition();
  // Gives a get-up that was not cancelled the time to move him again.
  RunSeconds(0.5);
  EXPECT_FALSE(IsLimp());
  EXPECT_FALSE(ragdoll->isGotUp);
  EXPECT_LT(Length(figure->transform().position()), 0.001f);
  EXPECT_GT(figure->headSlot->position().y, 2.2f);
}

TEST_F(FootballerRagdollTest, WithoutAClipHeIsOnHisFeetAtOnceAndOnlyTheBossFeatureNotesIt) {
  Remote<BossDefenderConfig>().isEnabled = false;
  Field(180, 1, [](RagdollGetUp& ragdoll) { ragdoll.getUpAnimationStateNames = {}; });
  ragdoll->DoRagdoll(true);
  ragdoll->GetUp();
  EXPECT_FALSE(IsLimp());
  // He is on his feet, yet the flag stays false because the boss feature is switched off above.
  EXPECT_FALSE(ragdoll->isGotUp);
}

TEST_F(FootballerRagdollTest, ThePlainerRagdollsFallAndAreRestored) {
  // The kind appears in no parameter and cannot be deduced, hence the explicit operator() calls
  // below.
  const auto check = [&]<class Kind>(const auto& fall) {
    Ref<Kind> plain;
    Field(180, 1, [&](RagdollGetUp& usual) {
      plain = usual.gameObject().AddComponent<Kind>();
      // Both ragdolls work on the same bones; the plain one is added beside the usual one, not in
      // its place.
      plain->ragdollRoot = usual.ragdollRoot;
    });
    ragdoll->DoRagdoll(true);
    plain->DoRagdoll(false);
    plain->MainRigidbody()->velocity({6, 0, 0});
    fall(*plain);
    RunSeconds(1.5);
    EXPECT_GT(figure->hips->position().x, 1);
    EXPECT_LT(figure->hips->position().y, 0.7f);
    plain->RestorePosition();
    RunFrames(2);
    // The hips are back at standing height above the origin, although the fall had carried them
    // past x = 1.
    EXPECT_LT(Distance(figure->hips->position(), {0, 1.1f, 0}), 0.2f);
  };
  check.operator()<Ragdoll>([](Ragdoll& plain) { plain.BreakObject(); });
  check.operator()<PropRagdollGetUp>([](PropRagdollGetUp& plain) { plain.DoRagdoll(true); });
}

}  // namespace
}  // namespace toepoke
