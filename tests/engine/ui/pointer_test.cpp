/*
 * Feeds presses, drags, taps and wheel turns into a canvas and checks which buttons click and
 * where scroll views, toggles and sliders end up. Buttons made by the fixture write their names
 * into one shared list, which the click tests read back. One test also asks the engine what can be
 * tapped and holds that answer against a real tap, so the two cannot drift apart.
 */
#include "canvas_test.h"
#include "engine/ui/scroll_rect.h"

namespace toepoke::ui {
namespace {

using testing::ElementsAre;

class PointerTest : public CanvasTest {
 protected:
  Button& AddButton(GameObject& parent, std::string name, Vec2 position = {}) {
    Button& button = Add<Button>(parent, name, position, {200, 200});
    // The handler captures name by copy because the parameter is gone by the time a click arrives.
    button.onClick.Add(button, [this, name] { clicks.push_back(name); });
    return button;
  }
  static std::vector<std::string> Tappable() {
    std::vector<std::string> names;
    for (const TapTarget& target : TappableButtons()) names.push_back(target.name);
    return names;
  }

  std::vector<std::string> clicks;
};

TEST_F(PointerTest, WhatCanBeTappedIsWhatATapClicks) {
  AddButton(root, "Below");
  CanvasGroup& group = Add<CanvasGroup>(root, "Group", {}, {});
  Button& above = AddButton(group.gameObject(), "Above");
  const auto expectTapReaches = [&](std::vector<std::string> names) {
    EXPECT_EQ(Tappable(), names);
    Tap(kMiddle);
    // std::exchange empties the list while reading it, so names from one step cannot leak into the
    // next comparison.
    EXPECT_EQ(std::exchange(clicks, {}), names);
  };

  expectTapReaches({"Above"});
  group.interactable = false;
  // A group that is not interactable still blocks the ray, so the tap is swallowed and Below does
  // not get it either.
  expectTapReaches({});
  group.blocksRaycasts = false;
  expectTapReaches({"Below"});
  group.interactable = group.blocksRaycasts = true;
  // The group works again here, but at scale zero Above has no area left to hit.
  above.transform().localScale(0);
  expectTapReaches({"Below"});

  GameObject& overlay = Spawn("Overlay", [](GameObject& object) {
    object.AddComponent<Canvas>().sortingOrder = -1;
    // The cover catches rays and has no button. Behind the main canvas, at order -1, it changes
    // nothing; in front, at 1, it swallows the tap.
    AddRect(object, "Cover").Stretch().gameObject().AddComponent<Image>().raycastTarget = true;
  });
  expectTapReaches({"Below"});
  overlay.GetComponent<Canvas>()->sortingOrder = 1;
  expectTapReaches({});
}

TEST_F(PointerTest, NoClickAfterSlidingOffACancelOrTooSoonAfterAnother) {
  AddButton(root, "Button").repeatDelay = 0.3f;
  Press(kMiddle);
  DragTo(kMiddle + 100.f);
  Release();
  Press(kMiddle);
  InputFeed::CancelAll();
  // Frames run after the cancel so that a late click would still show up.
  RunFrames(2);
  EXPECT_THAT(clicks, ElementsAre());

  // With game time stopped, the delay of 0.3 still runs out below, so it has to be measured in
  // unscaled time. The second tap falls inside the delay and is dropped, the third comes after it.
  Time::timeScale(0);
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_EQ(clicks.size(), 1u);
  RunSeconds(0.3);
  Tap(kMiddle);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PointerTest, AButtonMayVanishWhilePressedOrInItsOwnClick) {
  Button& first = AddButton(root, "First");
  Press(kMiddle);
  // The pressed button is gone before the release, which then has to find no target and click
  // nothing.
  DestroyImmediate(first.gameObject());
  Release();
  Button& second = AddButton(root, "Second");
  // This handler runs after the one from AddButton, so the name is recorded before the button
  // destroys itself in the middle of its own click.
  second.onClick.Add(second, [&] { DestroyImmediate(second.gameObject()); });
  Tap(kMiddle);
  EXPECT_THAT(clicks, ElementsAre("Second"));
}

TEST_F(PointerTest, AListScrollsByItsButtonsCoastsAndSpringsBack) {
  ScrollRect& list = Add<ScrollRect>(root, "List", {}, {400, 400});
  list.gameObject().AddComponent<Mask>();
  list.horizontal = false;
  // Content of 1200 in a window of 400 leaves 800 to scroll. Docked at the top, its centre lies
  // 400 below the window's, so Top sits in the middle and Bottom 800 lower, hidden by the mask.
  // Scrolled by 800, Bottom takes the middle.
  list.content = AddRect(list.gameObject(), "Content").Dock(kTop, 1200);
  AddButton(list.content->gameObject(), "Top", {0, 400});
  AddButton(list.content->gameObject(), "Bottom", {0, -400});
  EXPECT_THAT(Tappable(), ElementsAre("Top"));
  EXPECT_EQ(list.verticalNormalizedPosition(), 1);

  Press(kMiddle);
  // The press begins on Top, yet the drag becomes a scroll and no click follows. The 30 sideways
  // are ignored because horizontal is off, and the coasting has to end exactly at the limit of
  // 800.
  DragTo(kMiddle + Vec2(30, 120));
  Release();
  RunSeconds(3);
  EXPECT_THAT(clicks, ElementsAre());
  EXPECT_THAT(list.content->anchoredPosition(), IsAt(Vec2(0, 800)));
  EXPECT_THAT(Tappable(), ElementsAre("Bottom"));
}

TEST_F(PointerTest, TheWheelScrollsTheListUnderItAndLeavesSidewaysTurnsToTheRowAroundIt) {
  ScrollRect& row = Add<ScrollRect>(root, "Row", {}, {1000, 600});
  row.vertical = false;
  // At x 500 the strip's left edge meets the row's, as 500 - 1000 = -500. The list at -500 inside
  // it therefore lands in the middle of the screen.
  row.content = AddRect(row.gameObject(), "Strip").size({2000, 600}).anchoredPosition({500, 0});
  ScrollRect& list = Add<ScrollRect>(row.content->gameObject(), "List", {-500, 0}, {400, 400});
  list.horizontal = false;
  list.content = AddRect(list.gameObject(), "Content").Dock(kTop, 1200);
  const auto turn = [this](Vec2 notches, Vec2 at) {
    InputFeed::Scroll(at, notches);
    RunFrames();
  };
  const float notch = list.scrollSensitivity;

  turn({0, -1}, kMiddle);  // towards the player: further down the list
  EXPECT_THAT(list.content->anchoredPosition(), IsAt(Vec2(0, notch)));
  turn({0, 3}, kMiddle);
  EXPECT_THAT(list.content->anchoredPosition(), IsAt(Vec2(0))) << "no further than the top";
  // Eight notches must cover the whole 800, so this holds only while scrollSensitivity is at least
  // 100.
  for (int i = 0; i < 8; ++i) turn({0, -1}, kMiddle);
  EXPECT_THAT(list.content->anchoredPosition(), IsAt(Vec2(0, 800)));
  EXPECT_THAT(row.content->anchoredPosition(), IsAt(Vec2(500, 0))) << "the list keeps its own direction";

  turn({1, 0}, kMiddle);
  EXPECT_THAT(row.content->anchoredPosition(), IsAt(Vec2(500 - notch, 0)));
  // Pointer offsets are not canvas units: 130 already lies beyond the list's half height of 200
  // but still within the row's 300.
  turn({0, -1}, kMiddle + Vec2(0, 130));  // off the list: a row takes the ordinary wheel sideways
  EXPECT_THAT(row.content->anchoredPosition(), IsAt(Vec2(500 - 2 * notch, 0)));
  turn({0, -1}, kMiddle + Vec2(0, 400));
  EXPECT_THAT(row.content->anchoredPosition(), IsAt(Vec2(500 - 2 * notch, 0))) << "nothing scrolls outside";
  EXPECT_THAT(list.content->anchoredPosition(), IsAt(Vec2(0, 800)));
}

TEST_F(PointerTest, AToggleGroupKeepsExactlyOneOn) {
  ToggleGroup& group = root.AddComponent<ToggleGroup>();
  Toggle& left = Add<Toggle>(root, "Left", {-200, 0}, {200, 200});
  Toggle& right = Add<Toggle>(root, "Right", {200, 0}, {200, 200});
  left.group = right.group = group;
  Tap(left.transform().position());
  Tap(right.transform().position());
  // A second tap on a toggle that is on must not switch it off, since the group would be left with
  // none on.
  Tap(right.transform().position());
  EXPECT_FALSE(left.isOn());
  EXPECT_TRUE(right.isOn());
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsRange) {
  Slider& slider = Add<Slider>(root, "Slider", {}, {400, 60});
  slider.maxValue = 8;
  slider.wholeNumbers = true;
  slider.fillRect = AddRect(slider.gameObject(), "Fill").Stretch();
  Press(kMiddle + Vec2(55, 0));
  EXPECT_EQ(slider.value(), 6);
  // The fill follows the rounded value: 6 of 8 is three quarters, so 300 of the 400 width.
  EXPECT_THAT(slider.fillRect->size(), IsAt(Vec2(300, 60)));
  DragTo(Vec2(0));
  EXPECT_EQ(slider.value(), 0);
}

}  // namespace
}  // namespace toepoke::ui
