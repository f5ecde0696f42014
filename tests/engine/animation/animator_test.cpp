/*
 * Drives an Animator on a small crane through a controller written as JSON, and reads the outcome
 * from the arm's height and turn, the messages heard and the playing state. Parameters only take
 * effect as frames run, so the tests set them, run some time and then check. The arm rests at
 * height 1 and "Arm.move" adds to that: 1 means Rest, 3 means Hold, and values between come from
 * the lift or a fade. The last two tests go straight to the parsing of controllers and clips.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/platform/assets.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lift and Hold share the machine "Work" and the tag "Busy", so a step between them leaves
// neither. Only the way back to Rest has a fade. Both Walk motions put "Step" half way through
// their lap, at 0.5 of 1 and 0.25 of 0.5, so the two fall together when blended.
constexpr const char* kCrane = R"({
  "parameters": {"Lift": "trigger", "Reset": "trigger", "pace": "float", "walking": "bool"},
  "fromAnyState": [{"to": "Rest", "when": ["Reset"], "fade": 0.5}],
  "states": {
    "Rest": {"transitions": [{"to": "Lift", "when": ["Lift"]}, {"to": "Walk", "when": ["walking"]}]},
    "Lift": {"machine": "Work", "tag": "Busy", "transitions": [{"to": "Hold", "after": 1}], "clip": {"duration": 1,
      "events": [{"at": 0, "name": "Began"}, {"at": 1, "name": "Ended"}],
      "poses": [{"at": 0, "Arm.move": [0, 0, 0]}, {"at": 1, "Arm.move": [0, 2, 0]}]}},
    "Hold": {"machine": "Work", "tag": "Busy", "clip": {"duration": 1, "poses": [{"at": 0, "Arm.move": [0, 2, 0]}]}},
    "Walk": {"blendBy": ["pace"], "motions": [
      {"at": 0, "clip": {"duration": 1, "loop": true, "events": [{"at": 0.5, "name": "Step"}],
                         "poses": [{"at": 0, "Arm": [0, 0, 0]}]}},
      {"at": 1, "clip": {"duration": 0.5, "loop": true, "events": [{"at": 0.25, "name": "Step"}],
                         "poses": [{"at": 0, "Arm": [0, 80, 0]}]}}]}
  }
})";

struct Listener : Component {
  void OnMessage(std::string_view message) override {
    heard.emplace_back(message);
    // Has to come last: it destroys this listener along with its object, so no member may be
    // touched afterwards.
    if (message == fatal) DestroyImmediate(gameObject());
  }
  // Holds copies, since the message arrives as a view.
  std::vector<std::string> heard;
  std::string fatal;
};

// Writes states as round brackets and machines as square ones, so that one string shows both the
// order and the nesting of the calls.
struct Diary : StateMachineBehaviour {
  void OnStateEnter(Animator&) override { text += "("; }
  void OnStateExit(Animator&) override { text += ")"; }
  void OnStateMachineEnter(Animator&) override { text += "["; }
  void OnStateMachineExit(Animator&) override { text += "]"; }
  std::string text;
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    // Comes before the animator is added, because the name "crane" leads to this path.
    OverrideAsset("clips/crane/controller.json", kCrane);
    Spawn("Crane", [this](GameObject& crane) {
      // A height other than 0 tells a movement added to the arm's own position from one that
      // replaces it.
      arm = crane.AddChild("Arm", {0, 1, 0}).transform();
      animator = crane.AddComponent<Animator>("crane");
      listener = crane.AddComponent<Listener>();
    });
  }
  std::string_view state() const { return animator->GetCurrentAnimatorStateInfo().name; }
  float height() const { return arm->localPosition().y; }

  Ref<Transform> arm;
  Ref<Animator> animator;
  Ref<Listener> listener;
};

// After 0.5 s the lift has added 1 of its 2, so the arm stands at 1 + 1 = 2. The tolerance covers
// one frame of movement, about 0.03.
TEST_F(AnimatorTest, RunsThroughStatesAndTellsOfEventsAndMachines) {
  const Diary& diary = animator->AddStateBehaviour<Diary>("Work");
  animator->SetTrigger("Lift");
  RunSeconds(0.5);
  EXPECT_NEAR(height(), 2, 0.06f);
  // A trigger reads as a bool and is false again once a transition has used it.
  EXPECT_FALSE(animator->GetBool("Lift"));
  // 1.1 s in all, past the end of the clip, so the event at its very end must have been sent, and
  // just once.
  RunSeconds(0.6);
  EXPECT_EQ(state(), "Hold");
  EXPECT_THAT(listener->heard, ElementsAre("Began", "Ended"));

  animator->SetTrigger("Reset");
  RunSeconds(0.25);
  // Half way between Hold's 3 and Rest's 1.
  EXPECT_NEAR(height(), 2, 0.11f) << "half way through the fade";
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(height(), 1);
  // One pair of square brackets around two pairs of round ones: going from Lift to Hold does not
  // leave "Work".
  EXPECT_EQ(diary.text, "[()()]");
}

TEST_F(AnimatorTest, TellsWhichStateOrTagPlaysAndWhichOneACrossFadeEnters) {
  // Gives four answers in a fixed order: playing by name, playing by tag, fading to by name,
  // fading to by tag.
  const auto answers = [this](std::string_view name, std::string_view tag) {
    return std::vector<bool>{animator->IsPlayingAnimation(name), animator->IsPlayingAnimationTag(tag),
                             animator->IsTransitioningToAnimation(name),
                             animator->IsTransitioningToAnimationTag(tag)};
  };
  RunFrames();
  EXPECT_THAT(answers("Rest", ""), ElementsAre(true, true, false, false));
  animator->SetTrigger("Lift");
  RunFrames();
  EXPECT_THAT(answers("Lift", "Busy"), ElementsAre(true, true, false, false))
      << "a transition without a fade";
  // Rest has just been left, and no state carries the tag "Idle".
  EXPECT_THAT(answers("Rest", "Idle"), ElementsAre(false, false, false, false));
  RunSeconds(1.1);
  EXPECT_THAT(answers("Hold", "Busy"), ElementsAre(true, true, false, false));

  animator->SetTrigger("Reset");
  RunSeconds(0.25);
  EXPECT_THAT(answers("Rest", ""), ElementsAre(false, false, true, true)) << "half way through the fade";
  // During a fade the state being left no longer counts as playing, and the one being entered does
  // not yet.
  EXPECT_THAT(answers("Hold", "Busy"), ElementsAre(false, false, false, false));
  RunSeconds(0.3);
  EXPECT_THAT(answers("Rest", ""), ElementsAre(true, true, false, false));
}

// "Reset" leads from any state to Rest, which already plays. If it stayed set or restarted Rest
// each frame, "Lift" would not get its turn within the five frames.
TEST_F(AnimatorTest, ATriggerForThePlayingStateIsUsedUpWithoutHoldingOthersBack) {
  animator->SetTrigger("Reset");
  animator->SetTrigger("Lift");
  RunFrames(5);
  EXPECT_EQ(state(), "Lift");
}

// A pace of 0.5 lies midway between the motions: the arm turns (0 + 80) / 2 = 40 degrees and a lap
// lasts (1 + 0.5) / 2 = 0.75 s. Three seconds hold four laps and so four steps, not eight,
// although both clips carry the event.
TEST_F(AnimatorTest, ABlendSharesPoseAndPaceAndStepsOnceALap) {
  animator->SetBool("walking", true);
  animator->SetFloat("pace", 0.5f);
  RunSeconds(3);
  EXPECT_NEAR(arm->localEulerAngles().y, 40, 0.1f);
  EXPECT_EQ(listener->heard.size(), 4u);
  // Beyond the last motion, at 1, the blend stays with that motion.
  animator->SetFloat("pace", 7);
  RunFrames();
  EXPECT_NEAR(arm->localEulerAngles().y, 80, 0.1f);
}

TEST_F(AnimatorTest, DisablingLetsGoAndDeactivatingStartsAfresh) {
  animator->Play("Hold");
  // Set before the switch-off and not acted on afterwards: Hold still plays once the animator is
  // back.
  animator->SetTrigger("Reset");
  animator->enabled(false);
  // A disabled animator leaves the arm to others, so the 9 stays.
  arm->localPosition({0, 9, 0});
  RunFrames();
  EXPECT_EQ(height(), 9);
  animator->enabled(true);
  RunFrames();
  EXPECT_EQ(state(), "Hold");
  // 1 + 2: the movement is added to the height the arm began with, not to the 9 written meanwhile.
  EXPECT_FLOAT_EQ(height(), 3);
  // Unlike disabling, this goes back to the first state, Rest, where nothing lifts the arm.
  animator->gameObject().SetActive(false).SetActive(true);
  RunFrames();
  EXPECT_FLOAT_EQ(height(), 1);
}

// The animator is off while recording, so the heights are the loop's own: 0, 1, 2 and so on, one a
// frame. Ten frames into the playback the arm is therefore at 10. After 35 frames the 30 recorded
// ones are over and the state machine has gone on to Lift.
TEST_F(AnimatorTest, PlaysARecordingBackAndThenGoesOn) {
  animator->enabled(false);
  animator->StartRecording();
  for (int frame = 0; frame < 30; ++frame) {
    arm->localPosition({0, frame, 0});
    RunFrames();
  }
  animator->StartPlayback();
  animator->enabled(true);
  animator->SetTrigger("Lift");
  RunFrames(10);
  EXPECT_NEAR(height(), 10, 0.01f);
  RunFrames(25);
  EXPECT_EQ(state(), "Lift");
}

// "Began" is sent at time 0, so the object goes while Advance is still at work on it. The Ref then
// reads as false, and a further frame must run without the animator.
TEST_F(AnimatorTest, AnEventMayDestroyTheObject) {
  listener->fatal = "Began";
  animator->Play("Lift");
  animator->Advance(2);
  EXPECT_FALSE(animator);
  RunFrames();
}

TEST_F(AnimatorTest, ABadControllerNamesItsField) {
  // Each text becomes the only state, "A". So "Nowhere" is an unknown target, while in the second
  // case the target is good and the fault is the undeclared "speed". The two poses at 0.5 break
  // the rule that times must rise.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"transitions": [{"to": "Nowhere", "after": 1}]})", "transitions[0].to"},
      {R"({"transitions": [{"to": "A", "when": ["speed > 1"]}]})", "when[0]"},
      {R"({"clip": {"duration": 0}})", "duration"},
      {R"({"clip": {"duration": 1, "poses": [{"at": 0.5}, {"at": 0.5}]}})", "poses[1].at"},
      {R"({"clip": {"duration": 1, "poses": [{"at": 0, "mirror": 0}]}})", "mirror"}};
  for (const auto& [stateJson, field] : cases) {
    OverrideAsset("clips/bad/controller.json", std::string(R"({"states": {"A": )") + stateJson + "}}");
    EXPECT_THAT([] { AnimatorController::Load("bad"); }, testing::ThrowsMessage<JsonError>(HasSubstr(field)));
  }
}

TEST(AnimationClipTest, ALoopIsSmoothStaysWithinItsKeysAndMirrors) {
  const auto clip = AnimationClip::Parse(Json::Parse(R"({"duration": 1, "loop": true, "poses": [
      {"at": 0.1, "LeftArm": [0, 0, 0], "RightArm": [10, 20, 90]},
      {"at": 0.2, "RightArm": [10, 20, 88]},
      {"at": 0.6, "mirror": 0}]})"));
  ASSERT_EQ(clip.tracks.size(), 2u);
  // "mirror" takes a pose by its index: the left arm gets the right arm's turn from pose 0, with y
  // and z negated.
  EXPECT_EQ(clip.tracks[0].Sample(0.6f), Vec3(10, -20, -90));
  const AnimationTrack& right = clip.tracks[1];
  // The right arm's keys are 90, 88 and, mirrored from the left, 0. A curve that swings past its
  // keys would leave 0 to 90. The remainder compares the last step with the first, so a jump where
  // the loop closes is caught too.
  for (int step = 0; step < 1000; ++step) {
    const float angle = right.Sample(step / 1000.f).z;
    ASSERT_TRUE(angle >= 0 && angle <= 90.001f) << step;
    ASSERT_NEAR(right.Sample((step + 1) % 1000 / 1000.f).z, angle, 0.5f) << step;
  }
}

}  // namespace
}  // namespace toepoke
