/*
 * Checks the timing of the animation views, of the sequences made of them and of the waits that
 * tasks are chained from. Each test starts an animation or a wait, runs simulated time and looks
 * at both the task and what is drawn, because a view's task can complete before its tween does.
 * The clock moves in frames of 1/60 s, so the margins around each expected moment are a few frames
 * wide at most.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "ui/kits/animation_views.h"
#include "ui/kits/promise_tools.h"

namespace toepoke {
namespace {

using testing::ElementsAre;

class AnimationKitsTest : public EngineTest {
 protected:
  // The size is fixed, because moves from off the canvas are measured by it.
  AnimationKitsTest() {
    GameObject& canvas = CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    ui::RectOf(canvas).size({1080, 1920});
    _canvas = canvas;
  }
  /// An element of the canvas, laid out at `at`.
  GameObject& Element(const std::string& name, Vec2 at = Vec2(0)) {
    GameObject& element = _canvas->AddChild(name);
    ui::RectOf(element).size({100, 100}).Anchor(ui::kCenter, at);
    return element;
  }

 private:
  Ref<GameObject> _canvas;
};

TEST_F(AnimationKitsTest, AViewCountsAsDoneBeforeItsTweenEndsAndAddsItsDelay) {
  GameObject& element = Element("Fade");
  auto& image = element.AddComponent<ui::Image>();
  auto& fade = element.AddComponent<FadeAnimationView>();
  fade.Rewind(true);
  EXPECT_EQ(image.color.a, 0);
  const Task<> shown = fade.Play();
  // The three waits round to 4, 1 and 3 frames, so the checks fall at about 0.067, 0.083 and 0.133
  // s: just before the view counts as done, just after, and once the tween has ended.
  RunSeconds(0.07);
  EXPECT_FALSE(shown.IsCompleted());
  RunSeconds(0.02);
  EXPECT_TRUE(shown.IsCompleted()) << "at 80% of its tween";
  RunSeconds(0.05);
  EXPECT_EQ(image.color.a, 1);

  // The delay is added to the view's own time, so the end has to fall after 0.5 s and by 0.6 s.
  fade.finishDelay = 0.5f;
  const Task<> hidden = fade.Play(/*disableGameObjectOnFinish=*/true, /*forward=*/false);
  RunSeconds(0.5);
  EXPECT_FALSE(hidden.IsCompleted());
  RunSeconds(0.1);
  EXPECT_TRUE(hidden.IsCompleted()) << "also once the view has hidden its object";
  // Hiding the object must not cancel the task, or whoever awaits it would not see a normal end.
  EXPECT_FALSE(hidden.IsCancelled());
  EXPECT_FALSE(element.activeSelf());

  // With nothing to fade there is no tween, and the view still ends.
  auto& empty = Element("Empty").AddComponent<FadeAnimationView>();
  const Task<> nothing = empty.Play();
  RunSeconds(0.1);
  EXPECT_TRUE(nothing.IsCompleted());
}

TEST_F(AnimationKitsTest, APlayThatAnotherReplacesNeverEnds) {
  GameObject& element = Element("Scale");
  auto& scale = element.AddComponent<UiScaleAnimationView>();
  const Task<> first = scale.Play();
  RunSeconds(0.05);
  // Starts 0.05 s into the first play, before that one counts as done. The first task is
  // abandoned: it stays incomplete even after a full second, so nothing should wait on a play that
  // may be replaced.
  const Task<> second = scale.Play();
  // The new end counts from this second call, not from the first.
  EXPECT_FLOAT_EQ(scale.playEndTime(), Time::time() + 0.08f);
  EXPECT_EQ(element.transform().localScale(), Vec3(1)) << "the old tween completed at once";
  RunSeconds(1);
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_TRUE(scale.finishPromise().IsCompleted());
}

TEST_F(AnimationKitsTest, AMoveComesInFromOffTheCanvasAndLeavesByItsOwnSide) {
  GameObject& element = Element("Move", {10, 20});
  auto& move = element.AddComponent<MoveAnimationView>();
  move.inPosition = MoveAnimationView::Directions::Top;
  move.outPosition = MoveAnimationView::Directions::Left;
  move.Rewind(true);
  const ui::RectTransform& rect = ui::RectOf(element);
  // The element rests at (10, 20). Coming from the top adds the canvas's height, which gives y =
  // 1940, and leaving by the left takes off its width, which gives x = -1070.
  EXPECT_EQ(rect.anchoredPosition(), Vec2(10, 20 + 1920));
  EXPECT_EQ(move.inPos(), Vec2(10, 20 + 1920));
  EXPECT_EQ(move.outPos(), Vec2(10 - 1080, 20));
  EXPECT_EQ(move.currentPos(), Vec2(10, 20));
  EXPECT_EQ(move.canvasRect(),
            Ref<ui::RectTransform>(ui::RectOf(element.transform().parent()->gameObject())));
  move.Play();
  RunSeconds(0.2);
  EXPECT_EQ(rect.anchoredPosition(), Vec2(10, 20));
  // Played backwards, the move ends at its out position and not where it came in from.
  move.Play(false, false);
  RunSeconds(0.2);
  EXPECT_EQ(rect.anchoredPosition(), Vec2(10 - 1080, 20));
}

TEST_F(AnimationKitsTest, ASequencePlaysItsViewsOneAfterAnother) {
  auto& controller = Element("Sequence").AddComponent<AnimationSequenceController>();
  std::vector<std::string> started;
  for (const char* name : {"a", "b", "c"}) {
    auto& view = Element(name).AddComponent<UiScaleAnimationView>();
    // Notes each view as it starts, which tells the order of play apart from the order of
    // finishing.
    view.StartPlay.Add(view, [&started](AbstractAnimationView& played) { started.push_back(played.name()); });
    controller.sequence.push_back(view);
  }
  const Task<> forward = controller.Play(true);
  EXPECT_FALSE(controller.sequence[1]->gameObject().activeSelf()) << "rewound and hidden until its turn";
  // Long enough for the first view to end and the second to start, but not the third.
  RunSeconds(0.1);
  EXPECT_THAT(started, ElementsAre("a", "b"));
  RunSeconds(0.2);
  EXPECT_TRUE(forward.IsCompleted());
  EXPECT_THAT(started, ElementsAre("a", "b", "c"));
  EXPECT_EQ(controller.sequence[2]->transform().localScale(), Vec3(1));
  EXPECT_TRUE(controller.playPromise().IsCompleted());

  started.clear();
  // Backwards, the last view goes first and each shrinks to nothing, so the scale is 0 at the end.
  const Task<> backward = controller.Play(false);
  RunSeconds(0.3);
  EXPECT_TRUE(backward.IsCompleted());
  EXPECT_THAT(started, ElementsAre("c", "b", "a"));
  EXPECT_EQ(controller.sequence[0]->transform().localScale(), Vec3(0));

  controller.sequence.clear();
  EXPECT_TRUE(controller.Play(true).IsCompleted()) << "an empty sequence is done at once";
}

TEST_F(AnimationKitsTest, WaitsEndInTheOrderOfTheirTimesAndAConditionIsReadWhenChained) {
  Behaviour& context = Element("Context").AddComponent<UiScaleAnimationView>();
  std::vector<std::string> ended;
  bool ready = false;
  // Records a name when the task ends. The name is copied into the continuation, which runs long
  // after this call has returned, and the empty task that it gives back adds no further wait.
  const auto note = [&](Task<> task, std::string name) {
    return Promises::Then(context, std::move(task), [&ended, name] {
      ended.push_back(name);
      return Task<>();
    });
  };
  EXPECT_TRUE(PromiseTools::Duration(context, 0).IsCompleted());
  EXPECT_TRUE(PromiseTools::WaitFrames(context, 0).IsCompleted());
  note(PromiseTools::Duration(context, 0.5f, /*scaledTime=*/false), "half a second");
  note(PromiseTools::WaitFrames(context, 3), "three frames");
  note(PromiseTools::WaitUntil(context, [&ready] { return ready; }), "ready");
  // The time counts from the end of the task before it: 1/60 + 0.2 is about 0.217 s.
  note(Promises::Duration(context, PromiseTools::WaitFrame(context), 0.2f), "a frame and a fifth");
  // The condition is false at this moment, so setting it later does not bring the step back.
  const Task<> skipped = Promises::ThenIf(
      context, Task<>(), [&ready] { return ready; }, [] { return Task<>(); });
  EXPECT_TRUE(skipped.IsCompleted()) << "decided at once, while not ready";
  note(Promises::WaitFrames(context, PromiseTools::WaitFrame(context), 3), "four frames");
  note(Promises::WaitUntil(context, PromiseTools::WaitFrames(context, 5), [&ready] { return ready; }),
       "five frames and ready");
  // The routine starts after one frame and waits 0.3 s, so it ends at about 0.317 s. What follows
  // it is noted only after its own last line.
  note(Promises::ThenCoroutine(
           PromiseTools::WaitFrame(context),
           [&ended]() -> Routine {
             co_await Seconds(0.3);
             ended.push_back("inside the routine");
           },
           context),
       "after the routine");
  Promises::ThenIf(context, PromiseTools::WaitFrame(context), true,
                   [&ended] { ended.push_back("an action"); });
  Promises::ThenIf(context, Task<>(), false, [&ended] { ended.push_back("a skipped action"); });
  // By the third frame only the action, due after one frame, and the wait of three have ended.
  RunFrames(3);
  EXPECT_THAT(ended, ElementsAre("an action", "three frames"));
  RunFrames();
  // Set after the fourth frame, so the plain condition can end only from the fifth on. That is
  // also when the wait of five frames is over, and the two end in the order in which they were
  // made.
  ready = true;
  RunSeconds(1);
  EXPECT_THAT(ended,
              ElementsAre("an action", "three frames", "four frames", "ready", "five frames and ready",
                          "a frame and a fifth", "inside the routine", "after the routine", "half a second"));
  // An empty tween has no end to wait for, so asking for its promise is refused.
  EXPECT_THROW(PromiseTools::GetPromise(context, Tween()), std::invalid_argument);
}

}  // namespace
}  // namespace toepoke
