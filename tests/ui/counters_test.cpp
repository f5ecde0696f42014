/*
 * Builds small labels on a bare canvas and steps time by hand to check an animated number, a popup
 * and a countdown. Each test keeps references taken inside Build, triggers the component, advances
 * the clock and reads the text or visibility.
 */
#include "ui/counters/counters.h"

#include "ui_test.h"

namespace toepoke {
namespace {

using CountersTest = UiTest;

TEST_F(CountersTest, ACounterRunsInGameTimeAndEndsExactlyOnItsGoal) {
  Ref<AnimatedCounter> counter;
  Ref<ui::Text> label;
  Build([&](Widget root) {
    label = AddText(root, "Number", "");
    counter = label->gameObject().AddComponent<AnimatedCounter>();
    counter->iconToApped = "coins";
  });
  counter->SetImmediate(100);
  counter->Add(25, 0.8f);
  RunSeconds(0.4);
  // Halfway through 0.8 seconds the amount is 100 + 12.5, and the label drops the fraction.
  EXPECT_EQ(label->text(), "112 coins");
  Time::timeScale(0);
  RunSeconds(1);
  EXPECT_EQ(label->text(), "112 coins");

  counter->Set(7, 0);
  RunFrames();
  EXPECT_EQ(label->text(), "7 coins") << "no time at all, in a frame of no length";
  counter->AddImmediate(3);
  // The immediate change writes the bare number, without the appended word.
  EXPECT_EQ(label->text(), "10");

  Time::timeScale(1);
  // A float cannot hold 2,000,000,001, so the last step must take the goal itself.
  counter->Set(2'000'000'001, 0.1f);
  RunSeconds(0.2);
  EXPECT_EQ(counter->amount(), 2'000'000'001);
}

TEST_F(CountersTest, APopupLabelSwellsAndVanishesEachTime) {
  Ref<PopupAnimatedLabel> popUp;
  Build([&](Widget root) {
    const Widget group = AddGroup(root, "PopUp");
    popUp = group.Add<PopupAnimatedLabel>();
    popUp->text = AddText(group, "Words", "");
  });
  for (int i = 0; i < 2; ++i) {
    // On the second round this also proves that the first showing ended by itself within 1.1
    // seconds.
    EXPECT_FALSE(ui::IsShown(popUp->gameObject()));
    popUp->Show("+5");
    RunSeconds(0.5);
    EXPECT_TRUE(ui::IsShown(popUp->gameObject()));
    EXPECT_NEAR(popUp->transform().localScale().x, 2, 0.05);
    RunSeconds(0.6);
  }
}

TEST_F(CountersTest, ACountdownCallsBackOnceUnlessItsWindowClosesFirst) {
  Ref<GUI::Window> window;
  Ref<CountdownLabel> countdown;
  Build([&](Widget root) {
    window = AddWindow(root, "Window");
    countdown = AddText(window->gameObject(), "Time", "").Add<CountdownLabel>();
  });
  int calls = 0;
  window->Open();
  countdown->SetTime(DateTime::Now().AddSeconds(2.5), [&] { ++calls; });
  EXPECT_EQ(countdown->GetComponent<ui::Text>()->text(), "00:00:02");
  RunSeconds(4);
  EXPECT_EQ(calls, 1);

  countdown->SetTime(DateTime::Now().AddSeconds(2), [&] { ++calls; });
  window->Close();
  RunSeconds(0.5);
  // The window reopens before the 2 seconds are up, yet the dropped callback must not return.
  window->Open();
  RunSeconds(3);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace toepoke
