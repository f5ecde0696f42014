/*
 * Tests jointed figures: the sense of joint limits, falls under light and heavy blows, repeatable
 * results and the cost of a step. Figure builds a tree of capsule bodies joined to their parents
 * and can switch them between animated and limp. The tests push the hips or throw a ball, step the
 * simulation, and then measure how far joints have parted and whether the bodies sleep. Tests that
 * compare two runs restart the engine in between and build the whole scene anew.
 */
#include <chrono>

#include "engine/physics/joint.h"
#include "physics_fixture.h"

namespace toepoke {
namespace {

/// Eleven bodies, three metres tall.
class Figure {
 public:
  explicit Figure(Vec3 position) {
    // The hips come first and have no joint, so loops over joints start at index 1.
    GameObject& hips = Limb(CreateObject("Figure"), position + Vec3(0, 1.3f, 0), 14, 0.34f, 0.3f);
    GameObject& chest = Limb(hips, {0, 0.3f, 0}, 14, 0.4f, 0.75f);
    Join(chest, {-20, 40}, {-25, 25}, {-20, 20});
    Join(Limb(chest, {0, 0.7f, 0}, 8, 0.35f, 0.7f), {-30, 35}, {-40, 40}, {-25, 25});
    // Left and right limbs mirror each other. The bend ranges are the same on both sides, but the
    // arm's swing changes sign: -10 to 110 on one side becomes -110 to 10 on the other.
    for (const float side : {-1.f, 1.f}) {
      GameObject& thigh = Limb(hips, {0.22f * side, -0.05f, 0}, 8, 0.19f, -0.6f);
      Join(thigh, {-90, 25}, {-20, 20}, {-30, 30});
      // Knee and elbow bend opposite ways, 0 to 120 here and -120 to 0 below.
      Join(Limb(thigh, {0, -0.6f, 0}, 6, 0.16f, -0.65f), {0, 120});
      GameObject& arm = Limb(chest, {0.58f * side, 0.55f, 0}, 5, 0.14f, -0.5f);
      Join(arm, {-130, 50}, {-40, 40}, side > 0 ? AngleRange{-10, 110} : AngleRange{-110, 10});
      Join(Limb(arm, {0, -0.5f, 0}, 4, 0.13f, -0.55f), {-120, 0});
    }
  }

  // An animated limb is kinematic and a trigger, so it follows its transform and pushes nothing. A
  // limp one is simulated and solid. Both flags must switch together.
  void GoLimp(bool limp) const {
    for (Rigidbody* limb : limbs) limb->isKinematic(!limp).GetComponent<Collider>()->isTrigger(!limp);
  }

  /// How far the simulation has let the worst joint come apart.
  float Stretch() const {
    float worst = 0;
    for (size_t i = 1; i < limbs.size(); ++i) {
      const Rigidbody& base = *limbs[i]->GetComponent<Joint>()->connectedBody;
      // The socket is stored in the parent's space, so the parent's rotation and position carry it
      // into the world, where the limb's own origin should lie.
      worst = std::max(worst, Distance(limbs[i]->position(), base.position() + base.rotation() * sockets[i]));
    }
    return worst;
  }

  bool IsAsleep() const {
    return std::all_of(limbs.begin(), limbs.end(), [](const Rigidbody* limb) { return limb->IsSleeping(); });
  }

  // Both vectors share one index: sockets[i] belongs to limbs[i]. The pointers lead to components
  // in the scene, so a Figure can be moved about in a growing vector, and its end does not remove
  // the bodies.
  std::vector<Rigidbody*> limbs;
  std::vector<Vec3> sockets;

 private:
  GameObject& Limb(GameObject& parent, Vec3 socket, float mass, float radius, float length) {
    GameObject& limb = parent.AddChild("Limb", socket);
    // A negative length makes the limb hang down from its socket. For -0.6 the capsule is 0.6 high
    // with its centre at -0.3, so the limb's origin stays at the joint.
    limb.AddComponent<CapsuleCollider>(radius, std::abs(length)).center({0, length / 2, 0});
    limbs.push_back(&limb.AddComponent<Rigidbody>().mass(mass).drag(0.1f).angularDrag(1.5f));
    sockets.push_back(socket);
    return limb;
  }
  static void Join(GameObject& limb, AngleRange bend, AngleRange twist = {}, AngleRange swing = {}) {
    Joint& joint = limb.AddComponent<Joint>();
    joint.bend = bend;
    joint.twist = twist;
    joint.swing = swing;
  }
};

class RagdollTest : public PhysicsTest {
 protected:
  /// The median of many steps, which a busy machine disturbs least.
  static double MillisecondsAStep(int steps, const std::function<void()>& before) {
    std::vector<double> times;
    while (steps-- > 0) {
      // Preparation stays outside the measured time. At least one step is needed, or there would
      // be no median to pick.
      before();
      const auto start = std::chrono::steady_clock::now();
      Step();
      times.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  }
};

TEST_F(RagdollTest, JointLimitsHaveTheSenseOfARotation) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const float spin : {-6.f, 6.f}) {
      GameObject& base = CreateObject("Base");
      // The base is turned by 90 degrees, so a limit measured about world axes instead of the
      // base's own would show. The positions keep the six pairs apart.
      base.transform().position({axis * 5, spin, 0}).eulerAngles({0, 90, 0});
      base.AddComponent<SphereCollider>();
      base.AddComponent<Rigidbody>().isKinematic(true);
      GameObject& limb = base.AddChild("Limb");
      limb.AddComponent<SphereCollider>();
      Rigidbody& body = limb.AddComponent<Rigidbody>().useGravity(false);
      Joint& joint = limb.AddComponent<Joint>();
      *std::array{&joint.bend, &joint.twist, &joint.swing}[axis] = {-10, 60};

      Vec3 about(0);
      about[axis] = 1;
      for (int step = 0; step < 40; ++step) {
        // The spin is set again before each step, so the limb keeps pressing against its limit
        // instead of swinging back.
        body.angularVelocity(base.transform().TransformDirection(about) * spin);
        Step();
      }
      // The limits are uneven, 60 one way and -10 the other, so a swapped sign would miss by 50
      // degrees.
      EXPECT_LT(Angle(limb.transform().localRotation(), AngleAxis(spin > 0 ? 60 : -10, about)), 6) << axis;
    }
  }
}

TEST_F(RagdollTest, ItFallsStaysWholeAndComesToRest) {
  AddGround();
  const struct {
    float ballMass, ballSpeed, ballHeight;
    Vec3 impulse;
  } blows[] = {{1, 0, kRadius, {0, 0, 60}},     {1, 0, kRadius, {30, 150, 250}},
               {1, 40, 1.5f, {0, 0, 0}},        {5000, 15, kRadius, {0, 150, 250}},
               {5000, 40, 1.5f, {0, 150, 250}}, {5000, 55, 2.4f, {0, 0, 0}}};
  for (const auto& blow : blows) {
    const Figure figure({0, 0, -100});
    Rigidbody& ball =
        AddBall({0.1f, blow.ballHeight, -102}).mass(blow.ballMass).velocity({0, 0, blow.ballSpeed});
    figure.limbs[0]->AddForce(blow.impulse, ForceMode::Impulse);

    float stretch = 0;
    int steps = 0;
    // Stops as soon as the whole figure sleeps. At sixty steps a second, 900 steps allow it 15
    // seconds.
    for (; steps < 900 && !figure.IsAsleep(); ++steps) {
      // After 1.5 seconds the ball is taken away, and the figure settles without it.
      if (steps == 90) ball.gameObject().SetActive(false);
      Step();
      stretch = std::max(stretch, figure.Stretch());
      for (size_t i = 1; i < figure.limbs.size(); ++i) {
        // The bodies may part a little under a blow, but the transforms that are drawn must stay
        // at their sockets, so this limit is far tighter than the one for stretch.
        ASSERT_THAT(figure.limbs[i]->transform().localPosition(), IsNear(figure.sockets[i], 1e-3f));
      }
    }
    EXPECT_LT(stretch, 0.15f);
    EXPECT_TRUE(figure.IsAsleep()) << blow.ballSpeed;
    EXPECT_LT(figure.Stretch(), 0.02f);
    // The accepted heights run from -0.1 to 1.3, which catches limbs that sank into the ground or
    // were left hanging.
    for (const Rigidbody* limb : figure.limbs)
      EXPECT_THAT(limb->position().y, testing::FloatNear(0.6f, 0.7f));
    // Destroys the whole figure, so the next blow does not meet its remains.
    DestroyImmediate(figure.limbs[0]->transform().root().gameObject());
  }
}

TEST_F(RagdollTest, TheSameBlowsGiveTheSameHeap) {
  const auto pileUp = [] {
    // The fixture's constructor sets gravity once, but this scene is also built after a restart,
    // so it sets gravity itself.
    Physics::gravity({0, -25, 0});
    AddGround();
    std::vector<Figure> figures;
    for (int i = 0; i < 4; ++i) figures.emplace_back(Vec3(0.3f * i, 0, 1.2f * i));
    AddBall({0, 1.5f, -3}).mass(5000).velocity({1, 0, 12});
    Step(150);
    // The last limb of the last figure stands for the whole heap. The comparison is exact, so the
    // slightest difference that reaches it shows.
    return figures.back().limbs.back()->position();
  };
  const Vec3 first = pileUp();
  RestartEngine();
  // Holding many separate allocations moves what the second run allocates to other addresses, so a
  // result that hung on the order of pointers would be likely to change.
  const std::vector<std::string> shiftsAddresses(999, std::string(77, 'x'));
  EXPECT_EQ(pileUp(), first);
}

TEST_F(RagdollTest, AFastBallFarAwayLeavesAFallAsItWas) {
  // A ball that needs the step cut into slices cuts it for itself and whatever it may meet, not for all.
  const auto fall = [](float ballSpeed) {
    Physics::gravity({0, -25, 0});
    AddGround();
    const Figure figure({0, 0, 0});
    const ContactLog& contacts = figure.limbs[0]->gameObject().AddComponent<ContactLog>();
    figure.limbs[0]->AddForce({30, 150, 250}, ForceMode::Impulse);
    Rigidbody& ball = AddBall({-30, kRadius, 20});
    std::vector<Vec3> poses;
    for (int step = 0; step < 60; ++step) {
      // Setting the speed at each step keeps the ball fast. At 40 it covers 40 units in these 60
      // steps, from x = -30 to 10, and passes the figure about 20 units away.
      ball.velocity({ballSpeed, 0, 0});
      Step();
      for (const Rigidbody* limb : figure.limbs) poses.push_back(limb->position());
    }
    return std::pair(poses, contacts.lines);
  };
  const auto alone = fall(0);
  RestartEngine();
  const auto besideAShot = fall(40);
  EXPECT_EQ(besideAShot.first, alone.first);
  EXPECT_EQ(besideAShot.second, alone.second);
  // Without any contact in the first run, comparing the two logs would prove nothing.
  EXPECT_FALSE(alone.second.empty());
}

TEST_F(RagdollTest, AnimatedFiguresCostFarLessThanLimpOnes) {
  AddGround();
  AddBall({0, kRadius, -20});
  std::vector<Figure> figures;
  for (int i = 0; i < 10; ++i) figures.emplace_back(Vec3(3 * i, 0, 0)).GoLimp(false);
  const double animated = MillisecondsAStep(90, [&] {
    // Turning the hips moves each limb below them, so the bodies follow new poses at every step.
    for (const Figure& figure : figures) figure.limbs[0]->transform().Rotate({0, 3, 0});
  });

  for (const Figure& figure : figures) {
    figure.GoLimp(true);
    figure.limbs[0]->AddForce({20, 150, 250}, ForceMode::Impulse);
  }
  const double limp = MillisecondsAStep(90, [] {});
  RecordProperty("animated_ms", std::to_string(animated));
  RecordProperty("limp_ms", std::to_string(limp));
  // Both times come from the same machine and the same run, so their ratio means more than a fixed
  // limit in milliseconds would.
  EXPECT_LT(animated, limp / 10);
}

}  // namespace
}  // namespace toepoke
