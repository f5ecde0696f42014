/*
 * Tests windows, stacked full screens, the wipe that hides level changes, and small scene
 * behaviours. Most tests build their own widgets over the running game, act through taps, the back
 * key or direct calls, and then let time run for the animations. Some checks follow an action with
 * no frame between, to pin down what must happen at once.
 */
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/console.h"
#include "engine/ui/scene_views.h"
#include "ui/windows/scene_behaviours.h"
#include "ui/windows/transition_effect_view.h"
#include "ui/windows/window_animation.h"
#include "ui_test.h"

namespace toepoke {
namespace {

using WindowsTest = UiTest;

TEST_F(WindowsTest, APopupOpensClosesAndReopensWhileTimeStands) {
  Ref<GUI::Window> window;
  Build([&](Widget root) { window = AddPopup(root, "Popup", "MENU_SETTINGS").window; });
  WindowAnimation& animation = *window->GetComponent<WindowAnimation>();
  std::string heard;
  animation.Opened().Add(animation, [&] { heard += '+'; });
  animation.Closed().Add(animation, [&] { heard += '-'; });
  // With the game's clock stopped, the popup can open and close only if its animations do not
  // depend on that clock.
  Time::timeScale(0);

  window->Open();
  RunSeconds(0.5);
  Tap("PopupClose");
  EXPECT_TRUE(window->IsActive()) << "it is still on its way out";
  EXPECT_FALSE(CanTap("PopupClose"));
  // Opening during the close still reports the close once, which gives "+-+". The panel must end
  // at exactly full size, not at the scale where it was interrupted.
  window->Open();
  RunSeconds(0.5);
  EXPECT_EQ(heard, "+-+");
  EXPECT_EQ(animation.mainPanel->transform().localScale(), Vec3(1));

  InputFeed::PressKey(Key::Escape);
  RunSeconds(0.5);
  EXPECT_FALSE(window->IsActive());
  EXPECT_TRUE(CanTap("Settings"));

  // Without the animation Close() takes effect within the call, so no time runs before the check.
  animation.playCloseAnimation = false;
  window->Open();
  RunSeconds(0.5);
  window->Close();
  EXPECT_FALSE(window->IsActive());
}

TEST_F(WindowsTest, OfTheFullScreensUpAtOnceOnlyTheNewestIsSeenAndTouched) {
  Ref<GUI::Window> under, popup;
  Ref<GameObject> screen, inner, later;
  // Makes a hidden layer with a dim and a button named after it, such as "ScreenButton". It is a
  // plain object with no window of its own.
  const auto addScreen = [](Widget parent, const std::string& name) {
    const Widget layer = AddBox(parent, name).Hidden();
    AddDim(layer);
    AddPlainButton(layer, name + "Button");
    return Ref<GameObject>(layer.object());
  };
  Build([&](Widget root) {
    // The popups come first, and so are drawn beneath the others for as long as order alone decides.
    under = AddPopup(root, "Under", "MENU_SETTINGS").window;
    popup = AddPopup(root, "Popup", "MENU_SETTINGS").window;
    screen = addScreen(root, "Screen");
    inner = addScreen(Widget(*screen), "Inner");
    inner->SetActive(true);
    later = addScreen(root, "Later");
  });
  // Lists the names in the fixed order below, not in drawing order. A window must also be active,
  // while a plain layer need only be shown.
  const auto seen = [&] {
    std::string names;
    for (const auto& [name, object] : {std::pair{"under", Ref<GameObject>(under->gameObject())},
                                       {"popup", Ref<GameObject>(popup->gameObject())},
                                       {"screen", screen},
                                       {"inner", inner},
                                       {"later", later}}) {
      const Ref<GUI::Window> window = object->GetComponent<GUI::Window>();
      if (ui::IsShown(*object) && (!window || window->IsActive())) names += name + std::string(" ");
    }
    return names;
  };
  screen->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(seen(), "screen inner ") << "a layer inside another is a part of it";
  EXPECT_TRUE(CanTap("InnerButton"));

  popup->Open();
  RunSeconds(0.5);
  EXPECT_EQ(seen(), "popup ");
  EXPECT_TRUE(CanTap("PopupClose"));
  EXPECT_FALSE(CanTap("ScreenButton") || CanTap("InnerButton"));
  Tap("PopupClose");
  RunSeconds(0.5);
  EXPECT_EQ(seen(), "screen inner ") << "what was beneath comes back, never closed";

  // Up in the same frame: the one drawn later is on top, unless the other is a window that opened.
  screen->SetActive(false);
  // Switching it off and on makes the screen as new as `later`, which then wins because it is
  // drawn after it.
  screen->SetActive(true);
  later->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(seen(), "later ");
  EXPECT_TRUE(CanTap("LaterButton"));
  later->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(seen(), "screen inner ");
  // Both come up in one frame again, but now the popup wins although it is drawn earlier, because
  // it is a window that opened.
  later->SetActive(true);
  popup->Open();
  RunSeconds(0.5);
  EXPECT_EQ(seen(), "popup ");
  Tap("PopupClose");
  RunSeconds(0.5);

  // A popup over a popup: the back key reaches only the one that is seen.
  under->Open();
  RunSeconds(0.5);
  popup->Open();
  RunSeconds(0.5);
  EXPECT_EQ(seen(), "popup ");
  // From newest to oldest, popup, under, later and screen are up. Each press closes one popup, so
  // two presses uncover `later`, while the screen stays hidden beneath it.
  InputFeed::PressKey(Key::Escape);
  RunSeconds(0.5);
  EXPECT_EQ(seen(), "under ");
  InputFeed::PressKey(Key::Escape);
  RunSeconds(0.5);
  EXPECT_EQ(seen(), "later ");
}

TEST_F(WindowsTest, APanelSpringsUpAfreshEachTimeItIsEnabled) {
  Ref<WindowAnimationOnEnable> animation;
  Build([&](Widget root) {
    animation = AddGroup(root, "Holder").Add<WindowAnimationOnEnable>();
    animation->mainPanel = AddGroup(animation->gameObject(), "Panel");
  });
  // The second pass follows a disable and enable with no frame between. The panel must therefore
  // be back at 0.2 as soon as it is enabled, not one frame later at full size.
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(animation->mainPanel->transform().localScale().x, 0.2f, 1e-4f);
    RunSeconds(0.3);
    EXPECT_EQ(animation->mainPanel->transform().localScale().x, 1);
    animation->gameObject().SetActive(false).SetActive(true);
  }
}

class WipeTest : public UiTest {
 protected:
  // 1 means fully covered. The lifted state is read from the canvas's alpha instead.
  float Wiped() const { return wipe->image->material->GetFloat("_Transition"); }
  bool IsLifted() const { return wipe->globalCanvas->alpha == 0; }

  // Initialised after the UiTest constructor, which has booted the game by then, so the view can
  // be found.
  Ref<TransitionEffectView> wipe = FindObjectOfType<TransitionEffectView>();
};

TEST_F(WipeTest, TheScreenIsCoveredWheneverALevelIsSwapped) {
  const Ref<GameObject> backdrop = wipe->gameObject().FindChild("Backdrop");
  std::vector<bool> coveredAtSwap;
  // Records the cover at the moment a scene is unloaded. Either the wipe or the backdrop will do.
  // The skip and the restart request below each unload one level, hence two entries.
  Scenes::OnUnloaded().Add(wipe, [&] { coveredAtSwap.push_back(Wiped() > 0.95f || backdrop->activeSelf()); });
  ASSERT_TRUE(IsLifted());
  Skip();
  RunSeconds(1);
  input().isRestartZoneRequest(true);
  AwaitLoad();
  RunSeconds(1);
  EXPECT_THAT(coveredAtSwap, testing::ElementsAre(true, true));
  EXPECT_FALSE(backdrop->activeSelf());
  EXPECT_TRUE(IsLifted());
}

TEST_F(WipeTest, AFailedLoadLiftsTheCoverButNotWhileTimeStands) {
  const Promise<> load;
  wipe->OnAnyLevelLoading(*meta().gameStateEntity(), load.task());
  // The load fails while the clock stands, so the cover stays at 1. Once time runs, it lifts
  // within a second.
  Time::timeScale(0);
  load.Reject(std::make_exception_ptr(std::runtime_error("no such level")));
  load.task().error();
  RunSeconds(1);
  EXPECT_EQ(Wiped(), 1);
  Time::timeScale(1);
  RunSeconds(1);
  EXPECT_TRUE(IsLifted());
}

TEST_F(WipeTest, ACoverThatWasAskedForStaysUntilItIsAskedToGo) {
  wipe->FadeIn();
  // Two seconds is longer than the cover takes to lift in the other tests, so one that went by
  // itself would be noticed.
  RunSeconds(2);
  EXPECT_EQ(Wiped(), 1);
  wipe->FadeOut();
  RunSeconds(1);
  EXPECT_TRUE(IsLifted());
}

TEST_F(WindowsTest, InjectionClosesAndReordersAndTheConsoleFreezesTheMenu) {
  Ref<GUI::Window> window;
  Build([&](Widget root) {
    window =
        AddWindow(root, "Window").With<CloseWindowOnGameStart>().With<SetAsLastSiblingOnGameStart>().Hidden();
    window->SetActive(true);
    // Added after the window, which therefore starts at index 0 and is found at 1 once it has been
    // made the last sibling.
    AddBox(root, "Sibling");
  });
  EXPECT_TRUE(window->gameObject().activeSelf() && !window->IsActive());
  EXPECT_EQ(window->transform().GetSiblingIndex(), 1);

  Console::isOpen(true);
  EXPECT_FALSE(CanTap("Settings"));
  Console::isOpen(false);
  EXPECT_TRUE(CanTap("Settings"));
}

TEST_F(WindowsTest, ADelayedButtonBroadcastsOnceForTwoClicks) {
  struct Listener : Behaviour {
    std::string heard;
    void OnMessage(std::string_view message) override { heard += message; }
  };
  Ref<Listener> listener;
  Build([&](Widget root) {
    const Widget button = AddPlainButton(root, "Later");
    listener = AddBox(button, "Child").Add<Listener>();
    auto& broadcast = button.Add<BroadcastMessage>();
    broadcast.methodName = "Go";
    button.Add<ButtonDelayedAction>().onClick.Add(&broadcast, &BroadcastMessage::Broadcast);
  });
  Tap("Later");
  // A swipe that goes nowhere serves as the second click, made while the first is still waiting.
  // Nothing is heard yet, and after the delay "Go" arrives once.
  Swipe({0.5f, 0.5f}, {0.5f, 0.5f}, 0.1);
  EXPECT_EQ(listener->heard, "");
  RunSeconds(2);
  EXPECT_EQ(listener->heard, "Go");
  EXPECT_TRUE(CanTap("Later"));

  BroadcastMessageOnEnter onEnter;
  onEnter.methodName = "Land";
  SetLevel("b", R"({"template": "Defender", "at": [0, 0, 30]})");
  Skip();
  Animator& animator = *FindObjectOfType<Animator>();
  const Listener& limb = animator.gameObject().AddChild("Limb").AddComponent<Listener>();
  // Called directly, with no frame between, so the message must reach the animator's child within
  // the call.
  onEnter.OnStateEnter(animator);
  EXPECT_EQ(limb.heard, "Land");
}

TEST_F(WindowsTest, NumberedParticlesStopSoftlyOrAtOnce) {
  Ref<EmitParticles> emitter;
  Build([&](Widget root) {
    emitter = root.Add<EmitParticles>();
    emitter->particles = {nullptr, ui::AddParticles(root, "Sparks", {.looping = true, .rate = 60})};
  });
  // Tries a number below the list, the empty slot, one past the end and the real entry. The first
  // three must be passed over.
  for (const int id : {-1, 0, 5, 1}) emitter->Emit(id);
  RunSeconds(0.2);
  // The soft stop leaves the living sparks in place, so some must still be counted, while the hard
  // stop ends the system at once.
  emitter->StopEmit(1);
  EXPECT_GT(emitter->particles[1]->particleCount(), 0);
  emitter->HardStopEmit(1);
  EXPECT_FALSE(emitter->particles[1]->isPlaying());
}

}  // namespace
}  // namespace toepoke
