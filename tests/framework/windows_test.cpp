/*
 * Builds small trees of windows and checks what opening, closing, frame updates, the back key,
 * animations and button components do to them. Windows from AddWindow write to one shared string,
 * + for opened and - for closed, so the order of events across windows is tested together with
 * their number. That string is not emptied between steps, so later expectations include the
 * earlier events.
 */
#include "engine/di/container.h"
#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "framework/windows/canvas_group_animation.h"
#include "framework/windows/window_buttons.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

class WindowsTest : public EngineTest {
 protected:
  /// Notes its events in `heard`.
  GUI::Window& AddWindow(GameObject& parent, const std::string& name, bool isOpen) {
    // The state is set before the listeners are added, so nothing that this raises ends up in the
    // string.
    GUI::Window& window = parent.AddChild(name).AddComponent<GUI::Window>().SetActive(isOpen);
    window.Opened().Add(window, [this](GUI::Window& opened) { heard += "+" + opened.name(); });
    window.Closed().Add(window, [this](GUI::Window& closed) { heard += "-" + closed.name(); });
    return window;
  }

  GameObject& root = CreateObject("Root");
  std::string heard;
};

TEST_F(WindowsTest, OpeningAMemberOfAGroupClosesOnlyThoseThatShow) {
  GUI::Window &a = AddWindow(root, "A", false), &fading = AddWindow(root, "B", false);
  AddWindow(root, "C", false);
  GUI::Window& nested = AddWindow(a.gameObject(), "Nested", true);
  root.AddComponent<SingleWindowGroup>();
  // B is not open but is still faintly visible, as in the middle of a fade. That is enough for the
  // group to close it, while C, which does not show, gets no event.
  fading.canvasGroup().alpha = 0.01f;

  a.Open();
  // Opening an open window raises its event again, but B is closed by now and is not closed twice.
  a.Open();
  EXPECT_EQ(heard, "+A-B+A");
  EXPECT_TRUE(nested.IsActive() && a.canvasGroup().blocksRaycasts);
}

TEST_F(WindowsTest, TheFrameReachesAListenerOnlyWhileEveryWindowAboveItIsOpen) {
  struct Counter : Object, IUpdateable {
    int calls = 0;
    void UpdateCallback() override { ++calls; }
  } counter;
  container().BindInstance(Spawn<UpdateManager>());
  GUI::Window& outer = AddWindow(root, "Outer", true);
  AddWindow(outer.gameObject(), "Inner", true).Subscribe(counter);
  RunFrames(2);
  // The inner window itself stays open; its listener falls silent because the outer one is closed.
  // The two calls come from the first two frames.
  outer.Close();
  RunFrames(2);
  DestroyImmediate(outer.gameObject());
  RunFrames();
  EXPECT_EQ(counter.calls, 2);
}

TEST_F(WindowsTest, TheBackKeyPressesOneButtonOfAnOpenWindow) {
  Spawn("Screens", [&](GameObject& screens) {
    for (const std::string name : {"Closed", "A", "B"}) {
      GUI::Window& window = AddWindow(screens, name, name != "Closed");
      GameObject& back = window.gameObject().AddChild("Back");
      back.AddComponent<ui::Button>();
      back.AddComponent<ModalHardwareButton>();
      back.AddComponent<CloseWindowButton>().window = window;
    }
  });
  // One press closes one window: first A, then B, and the third finds none open. The frames run
  // after each press would show a press that counted more than once.
  for (const char* expected : {"-A", "-A-B", "-A-B"}) {
    InputFeed::PressKey(Key::Escape);
    RunFrames(3);
    RunFrames();
    EXPECT_EQ(heard, expected);
  }
}

TEST_F(WindowsTest, AnimationsRunInRealTimeAndABounceAlwaysEndsWhereItsFirstRunDid) {
  Time::timeScale(0);
  ui::CanvasGroup& group = AddWindow(root, "A", true).canvasGroup();
  CanvasGroupBouncyAnimation bouncy;
  // The second run starts three frames into the first, with alpha and scale in mid-course. It must
  // still end at scale 1 and not at the scale it found.
  for (int run = 0; run < 2; ++run) {
    bouncy.Animate(group);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(group.transform().localScale(), Vec3(bouncy.bounceSize));
    RunFrames(3);
  }
  RunSeconds(1);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_EQ(group.transform().localScale(), Vec3(1));

  CanvasGroupFadeAnimation fadeOut;
  fadeOut.isIn = false;
  fadeOut.duration = 1;
  fadeOut.Animate(group);
  RunSeconds(0.25);
  // A quarter of the one-second fade from 1 to 0 leaves 0.75; the tolerance allows for whole
  // frames.
  EXPECT_NEAR(group.alpha, 0.75f, 0.02f);
}

TEST_F(WindowsTest, OpeningAWindowRestartsItsNamedTween) {
  GUI::Window& window = AddWindow(root, "A", false);
  // The component sits on a child and refers to the tween by id alone, so opening the window has
  // to reach it there.
  window.gameObject().AddChild("Title").AddComponent<GlissaAnimateWindow>().OnOpenTweenId = "drop";
  const Tween drop = TweenProgress(window, 1, [](float) {}).Id("drop").Reusable();
  window.Open();
  EXPECT_TRUE(drop.IsPlaying());
}

TEST_F(WindowsTest, ALinkButtonOpensItsAddress) {
  ui::Button& button = root.AddComponent<ui::Button>();
  root.AddComponent<OpenURLButton>().url = "https://example.com/";
  root.AddComponent<CloseWindowButton>();  // with no window to close
  // Both components hear the submit, and the one without a window must not keep the address from
  // being opened.
  button.Submit();
  EXPECT_THAT(Device::openedUrls(), testing::ElementsAre("https://example.com/"));
}

}  // namespace
}  // namespace toepoke
