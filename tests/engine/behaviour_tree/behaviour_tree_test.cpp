/*
 * Grows behaviour trees from JSON and checks which jobs start and end, and when. The job nodes
 * write to one shared Diary, which RunAndRead empties as it reads, so an expected text covers only
 * the frames since the last reading. Variables, events and switching the tree off and on are the
 * ways the tests steer a running tree.
 */
#include "engine/behaviour_tree/behaviour_tree.h"

#include "engine/platform/assets.h"
#include "support/engine_test.h"

namespace toepoke::bt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
  std::string text;
};

// The flag is bound to a tree variable by a name such as "$Alarm", so a later SetVariable changes
// what Holds gives.
class IsSet : public Condition {
  void Read(Settings& settings) override { settings.Read("flag", _flag); }
  bool Holds() override { return _flag.value(); }

  Shared<bool> _flag;
};

/// Notes its start and its end, and runs until it hears "Done".
class Job : public Node {
  void Read(Settings& settings) override { settings.Read("name", _name); }
  void OnStart() override {
    Module<Diary>().text += "+" + _name;
    // The same node can start more than once, so the "Done" of an earlier run must not end the
    // next one.
    _done = false;
    tree().OnEvent("Done").Add(this, [this] { _done = true; });
  }
  Status OnUpdate() override { return _done ? Status::Success : Status::Running; }
  void OnEnd() override { Module<Diary>().text += "-" + _name; }

  std::string _name;
  bool _done = false;
};

// Destroys the object from inside the tree's own update, then reports success, which would
// normally send a Sequence on to its next child.
class Vanish : public Node {
  Status OnUpdate() override {
    DestroyImmediate(gameObject());
    return Status::Success;
  }
};

class BehaviourTreeTest : public EngineTest {
 protected:
  BehaviourTreeTest() {
    tasks.Add<IsSet>("IsSet");
    tasks.Add<Job>("Job");
    tasks.Add<Vanish>("Vanish");
  }

  // Wraps the root in a whole tree file with "Alarm" declared. Each call takes a new path, so a
  // test can grow several trees without one meeting another's text.
  BehaviourTree& Grow(const std::string& root) {
    const std::string path = fmt::format("trees/test{}.json", ++files);
    OverrideAsset(path, R"({"variables": {"Alarm": false}, "root": )" + root + "}");
    return CreateObject("Actor").AddComponent<BehaviourTree>(path, tasks);
  }
  std::string RunAndRead(int frames = 1) {
    RunFrames(frames);
    // Takes the text and leaves an empty one for the next reading.
    return std::exchange(Module<Diary>().text, {});
  }

  TaskCatalogue tasks;
  int files = 0;
};

// Whichever job runs first, the alarm then flips under it. "Self" lets the condition end its own
// branch, so only clearing the alarm during "flee" has an effect. "LowerPriority" lets it
// interrupt the later sibling, so only raising it during "graze" does. "Both" does both, and
// "None" lets the running job go on.
TEST_F(BehaviourTreeTest, AConditionAbortsOnlyWhatItsCompositeWatches) {
  struct Case {
    // whenRaised is for an alarm that goes on while "graze" runs, whenCleared for one that goes
    // off while "flee" runs.
    const char *abort, *whenRaised, *whenCleared;
  };
  for (const Case& expected :
       {Case{"None", "", ""}, Case{"Self", "", "-flee+graze"}, Case{"LowerPriority", "-graze+flee", ""},
        Case{"Both", "-graze+flee", "-flee+graze"}}) {
    SCOPED_TRACE(expected.abort);
    for (const bool alarm : {false, true}) {
      BehaviourTree& tree =
          Grow(std::string(R"({"task": "Selector", "children": [{"task": "Sequence", "abort": ")") +
               expected.abort + R"(", "children": [
          {"task": "IsSet", "flag": "$Alarm"}, {"task": "Job", "name": "flee"}]}, {"task": "Job", "name": "graze"}]})");
      tree.SetVariable("Alarm", alarm);
      EXPECT_EQ(RunAndRead(3), alarm ? "+flee" : "+graze");
      tree.SetVariable("Alarm", !alarm);
      EXPECT_EQ(RunAndRead(3), alarm ? expected.whenCleared : expected.whenRaised);
      tree.enabled(false);
      // Switching off ends the running job, which writes to the diary. Reading it here keeps that
      // out of the next case.
      RunAndRead();
    }
  }
}

TEST_F(BehaviourTreeTest, RunsIncludedStepsInTurnAndStartsAgainWhenItEndsOrIsSwitchedBackOn) {
  OverrideAsset("trees/rest.json", R"({"root": {"task": "Race", "children": [
      {"task": "Job", "name": "rest"}, {"task": "Wait", "seconds": 0.5}]}})");
  BehaviourTree& tree = Grow(
      R"({"task": "Sequence", "children": [{"task": "Job", "name": "work"}, {"include": "trees/rest.json"}]})");
  EXPECT_EQ(RunAndRead(5), "+work");
  tree.SendEvent("Done");
  // 25 frames at 60 a second are about 0.42 s, short of the Wait's 0.5 s, so "rest" is still
  // running.
  EXPECT_EQ(RunAndRead(25), "-work+rest");
  tree.enabled(false);
  EXPECT_EQ(RunAndRead(5), "-rest");
  // Starts from the root with "work", not from the included step where it was stopped.
  tree.enabled(true);
  EXPECT_EQ(RunAndRead(), "+work");
  tree.SendEvent("Done");
  // 35 frames are about 0.58 s: the Wait wins the race and ends "rest", the Sequence is done, and
  // the tree begins again.
  EXPECT_EQ(RunAndRead(35), "-work+rest-rest+work");
}

TEST_F(BehaviourTreeTest, ATaskMayDestroyItsObject) {
  Grow(R"({"task": "Sequence", "children": [{"task": "Vanish"}, {"task": "Job", "name": "late"}]})");
  // "late" must not start, although "Vanish" succeeded.
  EXPECT_EQ(RunAndRead(3), "");
}

TEST_F(BehaviourTreeTest, ABadFileGivesOneErrorThatNamesTheFileAndTheField) {
  OverrideAsset("trees/test_loop.json", R"({"root": {"include": "trees/test_loop.json"}})");
  // Pairs a root with the part of the message that points at its fault. In the fourth, "Alarm"
  // exists but is a bool where "seconds" needs a number, so the index must lead to the second
  // child.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"task": "Dance"})", "root.task"},
      {R"({"task": "Inverter", "child": {"task": "Wait", "secs": 1}})", "secs"},
      {R"({"task": "Wait", "seconds": "$Missing"})", "root.seconds"},
      {R"({"task": "Race", "children": [{"task": "IsSet", "flag": "$Alarm"}, {"task": "Wait", "seconds": "$Alarm"}]})",
       "children[1].seconds"},
      {R"({"include": "trees/test_loop.json"})", "includes itself"},
  };
  for (const auto& [root, named] : cases) {
    Grow(root);
    // Several frames, to show that a tree that failed to load does not report it again each frame.
    RunFrames(3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("trees/test"), HasSubstr(named))));
  }
}

}  // namespace
}  // namespace toepoke::bt
