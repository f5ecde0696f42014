/*
 * Covers the two ends of the program's life: what a start reads, reports and sets up, and what is
 * on the disk when the game is paused or told to end. Config and locale are put in place before
 * Boot, which is when they are read. The last test runs the real program in a child process, ends
 * it with a signal and starts again in the parent on the same data folder.
 */
#include <csignal>
#include <cstdlib>

#include "app/game.h"
#include "app/game_controller.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/localization/localize_label.h"
#include "framework/managers/game_manager.h"
#include "framework/managers/window_manager.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/levels.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "gameplay/flow/match_queries.h"
#include "services/kit/analytics/analytics_manager.h"
#include "support/play_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using StartTest = PlayTest;

TEST_F(StartTest, TheManagersHearOfTheStartOnceAndLiveInTheCoreScene) {
  // The country stored at the start is the region of the locale, here BR out of pt_BR.
  Device::info().locale = Locale::Parse("pt_BR");
  Boot();
  EXPECT_EQ(log.Count("Kestwin Log: Aplication Started"), 1);
  EXPECT_EQ(FindObjectsOfType<GameManager>().size(), 1u);
  EXPECT_EQ(GameManager::Instance().windowManager->gameObject().scene().name(), "Core");
  EXPECT_EQ(Prefs::GetString("Player Country"), "BR");
}

TEST_F(StartTest, TheLocalFileChangesAFieldAndItsSwitchDespiteAMistakeBesideThem) {
  // "yes" is a string where a switch is expected. It costs one warning and leaves that switch off,
  // while the goal's settings beside it still apply.
  SetRemoteConfig(R"({"GoalConfig": {"isEnabled": true, "size": 1.5}, "HoleConfig": {"isEnabled": "yes"}})");
  Boot();
  EXPECT_EQ(Remote<GoalConfig>().size, 1.5f);
  EXPECT_TRUE(FeatureManager::Config().BiggerGoal);
  EXPECT_FALSE(FeatureManager::Config().SmallerHoles);
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("HoleConfig.isEnabled")));
}

TEST_F(StartTest, AMalformedLocalFileOrAnUnknownNameCostsOneWarning) {
  // In turn: JSON that is cut off, a section name that does not exist, and a field name that does
  // not exist.
  for (const char* file : {R"({"GoalConfig": {"isEnabled": true)", R"({"GoalConfg": {"isEnabled": true}})",
                           R"({"GoalConfig": {"enabled": true}})"}) {
    SetRemoteConfig(file);
    Restart();
    EXPECT_FALSE(FeatureManager::Config().BiggerGoal);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("remote_config.json"))) << file;
  }
}

TEST_F(StartTest, ARequestMadeWhileTheReactiveSystemsAreOffIsNeverActedOn) {
  Boot();
  int saves = 0;
  const Object counting;
  Resolve<IStorageService>().Saving().Add(counting, [&] { ++saves; });
  // Raises the request first and only then turns the systems on, gives them two frames, and
  // returns the total of saves so far.
  const auto savesAfterRequest = [&] {
    contexts().meta.flagSaveRequest(true);
    Resolve<GameController>().ActivateReactiveSystems();
    RunFrames(2);
    contexts().meta.flagSaveRequest(false);
    return saves;
  };
  Resolve<GameController>().DeactivateReactiveSystems();
  EXPECT_EQ(savesAfterRequest(), 0);
  // The systems are on already, so the same steps now save once. A total of 2 would mean that the
  // first request had only been delayed.
  EXPECT_EQ(savesAfterRequest(), 1);
}

TEST_F(StartTest, EveryLocalisedLabelHasItsText) {
  Boot();
  for (const Ref<LocalizeLabel>& label : FindObjectsOfType<LocalizeLabel>(Inactive::Include)) {
    // Upper case would turn the marker into "[NO CODE]", and the search below would miss it.
    label->uppercaseMode = false;
    label->ChangeText();
    EXPECT_THAT(label->GetComponent<ui::Text>()->text(), testing::Not(HasSubstr("[no code]")))
        << label->Describe();
  }
}

TEST_F(StartTest, PausingPutsUnsavedProgressOnTheDisk) {
  Boot();
  auto& storage = Resolve<IStorageService>();
  storage.SetInt("unsaved", 1);
  storage.SetObject("unboxed", 2);
  engine().Pause(true);
  // Reads the file itself, since the storage would also return values that it holds only in
  // memory.
  const Json saved = Json::Parse(ReadDataFile("prefs.json").value());
  EXPECT_TRUE(saved.Has("unsaved") && saved.Has("unboxed"));
}

TEST_F(StartTest, TheWaitForTheGameEndsWhenTheMenuFirstTakesATap) {
  std::vector<bool> couldTapWhenReported;
  const Object watcher;
  // Notes at the moment of the report whether a tap would work, so a single true proves both that
  // it came once and that it did not come early.
  AnalyticsManager::Instance().OnLoadingTimeEvent.Add(watcher, [&](const std::string& step, int64_t) {
    if (step == "game_interactable") couldTapWhenReported.push_back(MenuTakesInput(contexts().meta));
  });
  Boot();
  ASSERT_TRUE(RunUntil([&] { return MenuTakesInput(contexts().meta); }));
  RunFrames(1);
  EXPECT_THAT(couldTapWhenReported, ElementsAre(true));

  // Playing on must not report the step again.
  RunCommand("LoadLevel 1 2");
  ASSERT_TRUE(RunUntil(
      [&] { return contexts().meta.currentLevel().value == 1 && !contexts().meta.hasLevelLoading(); }));
  RunSeconds(1);
  EXPECT_EQ(couldTapWhenReported.size(), 1u) << "only the launch is timed";
}

/// The real program, which makes progress without asking for a save and is then told to end.
int RunUntilTerminated() {
  // No display or sound device is needed, so the child can run on a bare machine.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  return RunApplication("Toepoke", [] {
    StartGame();
    BusSystem::OnNewLevelLoad().Add(Engine::Current(), [] {
      // Writes without asking for a save, so only the handling of the signal can bring the value
      // to the disk.
      Scenes::active().container().Resolve<IStorageService>().SetInt(SaveKeys::winsInARow, 7);
      std::raise(SIGTERM);
    });
  });
}

TEST(QuitDeathTest, ProgressWrittenBeforeSigtermIsThereAtTheNextStart) {
  // An emulated program cannot start itself again, so there the child is a plain fork.
  GTEST_FLAG_SET(death_test_style, std::getenv("EMULATOR_SLOWDOWN") ? "fast" : "threadsafe");
  // Stays empty in the child, which therefore neither makes a folder nor removes one when it ends.
  std::optional<TemporaryFolder> home;
  // The child may run this test again from its top, and must keep the parent's folder.
  if (!testing::internal::InDeathTestChild()) {
    setenv("XDG_DATA_HOME", home.emplace().path().c_str(), 1);
    setenv("XDG_CACHE_HOME", home->path().c_str(), 1);  // where the game keeps its linked shaders
  }
  // Code 0 is reached only if the program handles the signal and leaves normally; being killed by
  // it would not count as an exit. The child's memory is gone afterwards, so the parent sees only
  // what was written to the disk.
  EXPECT_EXIT(std::exit(RunUntilTerminated()), testing::ExitedWithCode(0), "");

  Playtest next({.dataFolder = UserDataFolder(), .render = false});
  next.Boot();
  EXPECT_EQ(Prefs::GetInt(SaveKeys::winsInARow), 7);
}

}  // namespace
}  // namespace toepoke
