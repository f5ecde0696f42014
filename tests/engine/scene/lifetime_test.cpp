/*
 * Pins down when objects and components wake, run, stop and die, mostly by comparing a diary of
 * hook names with the expected order. Witness writes the diary and can run a reaction inside a
 * hook, which lets a test destroy, deactivate or throw at an awkward moment. Frames advance only
 * through RunFrames, so what stands in the diary before that call came from the call under test.
 * The later tests apply the same method to scene loads, coroutines and reparenting.
 */
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes each of its hooks into a shared diary.
class Witness : public Behaviour {
 public:
  explicit Witness(std::vector<std::string>& diary) : _diary(diary) {}
  // Runs after the hook has been written down, so the entry is there even when the reaction
  // throws.
  std::function<void(std::string_view hook)> react;

  void Inject() { Note("inject"); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // Waits in a nested routine, so the callback runs in an outer routine that an inner one has just
  // resumed. It never returns by itself; only stopping it ends the loop.
  Routine Tick(std::function<void()> each) {
    for (;;) {
      co_await Pause();
      each();
    }
  }
  // The same endless loop as a Task, which outlives deactivation where a Routine does not.
  Task<> Work(std::function<void()> each) {
    for (;;) {
      co_await NextFrame();
      each();
    }
  }

 private:
  Routine Pause() { co_await NextFrame(); }
  void Note(std::string_view hook) {
    _diary.push_back(fmt::format("{} {}", name(), hook));
    if (react) react(hook);
  }

  std::vector<std::string>& _diary;
};

class LifetimeTest : public EngineTest {
 protected:
  // The diary belongs to this class and would be gone before the base class lets go of the engine.
  // Witnesses that are still alive would then write their last hooks into a dead vector, so the
  // engine goes first.
  ~LifetimeTest() override { engine.reset(); }
  Witness& AddWitness(const std::string& name) { return CreateObject(name).AddComponent<Witness>(diary); }

  std::vector<std::string> diary;
};

TEST_F(LifetimeTest, HooksRunStageByStageInHierarchyOrder) {
  Ref<GameObject> root = Spawn("a", [&](GameObject& a) {
    a.AddChild("b").AddComponent<Witness>(diary);
    a.AddChild("off").SetActive(false).AddComponent<Witness>(diary);
    // The parent gets its component after its children, yet comes first in each stage: the order
    // follows the hierarchy, not the order of adding.
    a.AddComponent<Witness>(diary);
  });
  // Destruction waits for the end of the frame, so the objects still start and update once before
  // they are disabled. The inactive child is injected but never woken, and so gets no destroy hook
  // either.
  Destroy(root);
  RunFrames();
  EXPECT_THAT(diary,
              ElementsAre("a inject", "b inject", "off inject", "a awake", "b awake", "a enable", "b enable",
                          "a start", "b start", "a fixed", "b fixed", "a update", "b update", "a late",
                          "b late", "a disable", "b disable", "a destroy", "b destroy"));
  EXPECT_FALSE(root);
  EXPECT_THROW(root->name(), EmptyHandleError);
  EXPECT_EQ(Scenes::objectCount(), 0);
}

TEST_F(LifetimeTest, AnObjectMayDeactivateItselfWhileWaking) {
  GameObject& shy = Spawn("shy", [&](GameObject& object) {
    object.AddComponent<Witness>(diary).react = [&](std::string_view hook) {
      if (hook == "awake") object.SetActive(false);
    };
  });
  RunFrames();
  // Activation enables at once and does not wake a second time. No frame follows, hence no start
  // in the diary.
  shy.SetActive(true);
  EXPECT_THAT(diary, ElementsAre("shy inject", "shy awake", "shy enable"));
}

TEST_F(LifetimeTest, AnObjectMayDestroyItselfInsideAnythingThatItStarted) {
  Event<> event;
  using Starter = std::function<void(Witness&, std::function<void()>)>;
  const Starter starters[] = {
      [](Witness& self, auto body) { self.StartRoutine(self.Tick(body)); },
      [](Witness& self, auto body) { self.Work(body); },
      [](Witness& self, auto body) { self.Invoke(0.01f, body), self.Invoke(0.01f, body); },
      [&](Witness& self, auto body) { event.Add(self, body), event.Add(self, body); },
      [](Witness& self, auto body) {
        self.react = [body](auto hook) { hook == "update" ? body() : void(); };
      },
  };
  for (const Starter& start : starters) {
    Witness& witness = AddWitness("doomed");
    int calls = 0;
    start(witness, [&] {
      DestroyImmediate(witness.gameObject());
      // Reads the name after the destruction: the component's memory has to last until the
      // callback that is running inside it returns.
      calls += witness.name() == "doomed";
    });
    event.Invoke();
    RunFrames(4);
    EXPECT_EQ(calls, 1) << "starter " << &start - starters;
  }
}

/// Says so in the diary when its routine's locals go, and when its own memory does.
class Tidy : public Behaviour {
 public:
  explicit Tidy(std::vector<std::string>& diary) : _diary(diary) {}
  ~Tidy() override { _diary.push_back("behaviour freed"); }

 private:
  void Start() override { StartRoutine(Hold()); }
  Routine Hold() {
    // A shared_ptr calls its deleter even for a null pointer, so this local reports the moment its
    // coroutine frame is destroyed. The deleter holds the diary itself and does not go through the
    // behaviour.
    const std::shared_ptr<void> local(nullptr, [&diary = _diary](void*) { diary.push_back("local freed"); });
    // Far longer than the test runs, so the routine is still suspended when the object is
    // destroyed.
    co_await Seconds(100);
  }

  std::vector<std::string>& _diary;
};

TEST_F(LifetimeTest, ARoutinesLocalsGoBeforeTheBehaviourThatTheyMayPointInto) {
  GameObject& object = CreateObject("tidy").AddComponent<Tidy>(diary).gameObject();
  RunFrames();
  Destroy(object);
  RunFrames();
  EXPECT_THAT(diary, ElementsAre("local freed", "behaviour freed"));
}

TEST_F(LifetimeTest, ADestroyedObjectCannotBeKeptAcrossLoads) {
  GameObject& object = CreateObject("gone");
  DestroyImmediate(object);
  DontDestroyOnLoad(object);
  ASSERT_THAT(Scenes::persistent().roots(), ElementsAre());
}

TEST_F(LifetimeTest, DeactivationStopsRoutinesButNotDelayedCallsOrTasks) {
  Witness& witness = AddWitness("sleeper");
  int ticks = 0, works = 0, delayed = 0;
  witness.StartRoutine(witness.Tick([&] { ++ticks; }));
  witness.Work([&] { ++works; });
  witness.Invoke(0.05f, [&] { ++delayed; });
  RunFrames();
  witness.gameObject().SetActive(false);
  RunFrames(3);
  witness.gameObject().SetActive(true);
  RunFrames();
  // Five frames run in all. The task counts each of them; the routine counts the first and does
  // not resume on reactivation; the call due after 0.05 seconds arrives while the object is
  // inactive.
  EXPECT_EQ(std::tuple(ticks, works, delayed), std::tuple(1, 5, 1));
}

TEST_F(LifetimeTest, AnErrorIsLoggedWithThePathAndStopsOnlyItsCallback) {
  AddWitness("faulty").react = [](std::string_view hook) {
    if (hook == "update") throw std::runtime_error("boom");
  };
  AddWitness("sound");
  RunFrames(2);
  EXPECT_EQ(std::ranges::count(diary, "sound update"), 2);
  // One error for each of the two frames: a throwing Update is called again in the next frame, and
  // the other object's Update is unaffected.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("boom (in Persistent/faulty: Witness)"), HasSubstr("boom")));
}

TEST_F(LifetimeTest, AComponentWhoseInjectionFailsNeverWakes) {
  Spawn("needy", [&](GameObject& object) {
    object.AddComponent<Witness>(diary).react = [](auto) { throw std::runtime_error("no service"); };
  });
  RunFrames();
  EXPECT_THAT(diary, ElementsAre("needy inject"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no service")));
}

TEST_F(LifetimeTest, AChildMayDestroyItsParentWhileBeingDestroyed) {
  GameObject& parent = AddWitness("parent").gameObject();
  GameObject& child = parent.AddChild("child");
  child.AddComponent<Witness>(diary).react = [&](std::string_view hook) {
    // Destroying the parent reaches the child again while its own destruction is under way. The
    // child must still get its destroy hook once, and both objects must be gone.
    if (hook == "disable") DestroyImmediate(parent);
  };
  DestroyImmediate(child);
  EXPECT_EQ(std::ranges::count(diary, "child destroy"), 1);
  EXPECT_EQ(Scenes::objectCount(), 0);
}

// Takes the name by value because the coroutine frame has to keep it across the wait; the diary is
// a reference and must outlive the load.
Task<> LoadAndNote(std::string name, std::vector<std::string>& diary) {
  co_await Scenes::LoadAsync(name);
  diary.push_back("loaded");
}

TEST_F(LifetimeTest, ASceneLoadResumesBetweenWakingAndStartingAndUnloadingSparesKeptObjects) {
  Scenes::Register("level", [&](Scene& scene) {
    scene.Add("a").AddComponent<Witness>(diary);
    DontDestroyOnLoad(scene.Add("kept"));
  });
  LoadAndNote("level", diary);
  RunFrames();
  // Drops the rest of the frame's hooks. A diary that is too short would be padded with empty
  // strings and fail the comparison.
  diary.resize(6);
  EXPECT_THAT(diary, ElementsAre("a inject", "a awake", "a enable", "loaded", "a start", "a fixed"));
  Scenes::UnloadAsync("level");
  RunFrames();
  EXPECT_FALSE(FindObject("a"));
  EXPECT_TRUE(FindObject("kept"));
}

TEST_F(LifetimeTest, ASceneThatFailsToBuildLeavesNothingBehind) {
  Scenes::Register("bad", [&](Scene& scene) {
    scene.Add("a").AddComponent<Witness>(diary);
    throw std::runtime_error("bad level");
  });
  const Task<> load = LoadAndNote("bad", diary);
  RunFrames();
  EXPECT_EQ(MessageOf(load.error()), "bad level");
  // Not even the injection has run, so hooks wait until the scene's builder has returned.
  EXPECT_THAT(diary, ElementsAre());
  EXPECT_FALSE(Scenes::Find("bad"));
  EXPECT_EQ(Scenes::objectCount(), 0);
}

TEST_F(LifetimeTest, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
  Transform& parent =
      CreateObject("parent").transform().position({1, 2, 3}).eulerAngles({0, 90, 0}).localScale(2);
  Transform& child = AddWitness("child").transform().position({5, 2, 3});
  // The child is 4 to the right of the parent in the world. Undoing the quarter turn makes that 4
  // forward, and the scale of 2 halves it to (0, 0, 2). With the turn removed, the child lies at z
  // = 3 + 2 * 2 = 7.
  child.SetParent(parent);
  EXPECT_LT(Distance(child.localPosition(), {0, 0, 2}), 1e-5f);
  EXPECT_LT(Distance(child.lossyScale(), Vec3(1)), 1e-5f);
  parent.eulerAngles({0, 0, 0});
  EXPECT_LT(Distance(child.position(), {1, 2, 7}), 1e-5f);
  parent.gameObject().SetActive(false);
  EXPECT_EQ(diary.back(), "child disable");
  // Leaving an inactive parent makes the child active in the hierarchy again, so it is enabled
  // without waiting for a frame.
  child.SetParent({});
  EXPECT_EQ(diary.back(), "child enable");
}

}  // namespace
}  // namespace toepoke
