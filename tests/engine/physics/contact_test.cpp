/*
 * Checks which contact callbacks physics sends, in what order and with what data. Each ball
 * carries a ContactLog that turns callbacks into lines of text, and the tests step the simulation
 * and compare those lines. Several tests change the scene between steps or inside a callback,
 * because contacts remembered from an earlier step must survive some changes and be forgotten
 * after others.
 */
#include "physics_fixture.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using ContactTest = PhysicsTest;

TEST_F(ContactTest, BothPartiesHearOfACollisionFromTheirOwnSide) {
  ContactLog& wall = AddBox("Wall", {0, 0, 5}, {4, 4, 1}).gameObject().AddComponent<ContactLog>();
  Rigidbody& ball = AddBall({}).useGravity(false).velocity({0, 0, 12});
  // Full bounciness sends the ball back off the wall, which brings about the exit.
  ball.GetComponent<Collider>()->material({.bounciness = 1});
  Step(40);

  const ContactLog& own = *ball.GetComponent<ContactLog>();
  EXPECT_THAT(own.lines, ElementsAre("enter Wall", "exit Wall"));
  // The normal points from the other party towards the listener, and the relative velocity is the
  // other's minus the listener's own: 0 - 12 = -12 for the ball, 12 for the wall.
  EXPECT_THAT(own.normal, IsNear(Vec3(0, 0, -1), 1e-3f));
  EXPECT_THAT(own.point, IsNear(Vec3(0, 0, 4.5f), 0.25f));
  EXPECT_THAT(own.relativeVelocity, IsNear(Vec3(0, 0, -12), 1e-3f));
  EXPECT_THAT(wall.lines, ElementsAre("enter Ball", "exit Ball"));
  EXPECT_THAT(wall.normal, IsNear(Vec3(0, 0, 1), 1e-3f));
  EXPECT_THAT(wall.relativeVelocity, IsNear(Vec3(0, 0, 12), 1e-3f));
}

TEST_F(ContactTest, AFastBallMeetsEveryThinTriggerInTheOrderOfItsFlight) {
  // The farther trigger is created first, so reporting in order of creation would fail.
  AddBox("Far", {0, 0, 10.6f}, {4, 4, 0.2f}).isTrigger(true);
  AddBox("Near", {0, 0, 10}, {4, 4, 0.2f}).isTrigger(true);
  Rigidbody& ball = AddBall({}).useGravity(false);
  std::vector<std::string>& lines = ball.GetComponent<ContactLog>()->lines;
  for (int shot = 0; shot < 100; ++shot) {
    lines.clear();
    // At speed 70 and sixty steps a second the ball covers about 1.17 units a step, enough to jump
    // both triggers at once. The start shifts by up to 1.22 over the shots, so the triggers are
    // met at every stage of a step.
    ball.position({0, 0, shot * 0.0123f}).velocity({0, 0, 70});
    Step(15);
    ASSERT_EQ(lines.size(), 4u) << shot;
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("trigger exit"); });
    ASSERT_THAT(lines, ElementsAre("trigger enter Near", "trigger enter Far")) << shot;
  }
}

TEST_F(ContactTest, AContactLastsThroughSleepAndChangesOfMassAndLayer) {
  AddGround();
  Collider& volume = AddBox("Volume", {0, 1, 0}, Vec3(6)).isTrigger(true);
  Rigidbody& ball = AddBall({0, kRadius, 0});
  const ContactLog& contacts = *ball.GetComponent<ContactLog>();
  Step(200);
  ball.mass(5000).gameObject().layer(3);
  Step(5);
  EXPECT_THAT(contacts.lines, ElementsAre("enter Ground", "trigger enter Volume"));
  // The ground and the volume both add to this count over 205 steps. Sleep, the new mass and the
  // new layer must not end a contact or begin it again.
  EXPECT_GT(contacts.stays, 200);

  volume.gameObject().SetActive(false);
  Step();
  EXPECT_EQ(contacts.lines.size(), 2u) << "what is switched off leaves without a word";
}

TEST_F(ContactTest, AColliderThatIsReusedBetweenTwoStepsStartsWithoutContacts) {
  GameObject& pickup = AddBox("Pickup", {0, 0, 0}, Vec3(2)).isTrigger(true).gameObject();
  const ContactLog& contacts = *AddBall({}).useGravity(false).GetComponent<ContactLog>();
  Step();
  // Switching off and on between steps forgets the contact, so the next step reports a second
  // enter without an exit. The last move takes the pickup out of reach and adds no line.
  pickup.SetActive(false).SetActive(true);
  Step();
  pickup.SetActive(false).transform().position({0, 0, 50});
  pickup.SetActive(true);
  Step();
  EXPECT_THAT(contacts.lines, ElementsAre("trigger enter Pickup", "trigger enter Pickup"));
}

TEST_F(ContactTest, ACallbackMayDestroyEitherPartyOrThrow) {
  const std::function<void(GameObject&, Collider&)> reactions[] = {
      [](GameObject& self, Collider&) { DestroyImmediate(self); },
      [](GameObject&, Collider& other) { DestroyImmediate(other.gameObject()); },
      [](GameObject&, Collider&) { throw std::runtime_error("Ouch"); }};
  float x = 0;
  for (const auto& react : reactions) {
    AddBox("Wall", {x += 10, 0, 2}, {4, 4, 1}).gameObject().AddComponent<ContactLog>();
    GameObject& ball = AddBall({x, 0, 0}).useGravity(false).velocity({0, 0, 12}).gameObject();
    // Both captures are references to things that outlive the loop's turn: an entry of the array
    // and an object in the scene.
    ball.GetComponent<ContactLog>()->onEnter = [&](Collider& other) { react(ball, other); };
  }
  const int objects = Scenes::objectCount();
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    RunFrames();
  }
  // The first two reactions destroy one object each, and the throwing one destroys none.
  EXPECT_EQ(Scenes::objectCount(), objects - 2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Ouch")));
}

}  // namespace
}  // namespace toepoke
