#include <linux/capability.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system_clock.h"
#include "framework/storage/save_keys.h"
#include "reliability/trial_game.h"
#include "reliability/trials.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// Throws if the file is there but not whole.
int ZoneOnDisk(const std::string& folder) {
  return Json::Parse(ReadFile(folder + "/prefs.json").value_or("{}")).Get(SaveKeys::stage, 0);
}

std::map<std::string, std::string> FilesIn(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    files[entry.path().filename()] = ReadFile(entry.path()).value_or("");
  return files;
}

/// Wakes whenever a file of the folder is made, written, closed or renamed: at every step of a save.
class FolderWatch {
 public:
  explicit FolderWatch(const std::string& folder) {
    if (inotify_add_watch(_events, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO) < 0)
      throw std::runtime_error("Cannot watch " + folder);
  }
  FolderWatch(const FolderWatch&) = delete;
  ~FolderWatch() { close(_events); }

  /// False if nothing happened for a moment.
  bool Wait() const {
    pollfd request{.fd = _events, .events = POLLIN};
    char events[4096];
    return poll(&request, 1, 100) > 0 && read(_events, events, sizeof events) > 0;
  }

 private:
  int _events = inotify_init1(IN_CLOEXEC);
};

// Where each kill lands is left to the scheduler, but what is expected holds for any moment.
TEST(Reliability, KilledAtAnyMomentItStartsAgainInTheZoneThatItSaved) {
  const TemporaryFolder data;
  const std::string& folder = data.path();
  RandomSource random;
  int zone = 0, killsWithinASave = 0;
  for (int kill = 1; kill <= ShortOrLong(12, 100); ++kill) {
    const FolderWatch watch(folder);
    TrialProcess player({fmt::format("before kill {}", kill), [&](const std::string&) {
                           TrialGame game(folder, {}, kill);
                           game.UseCrowdedLevels();
                           game.Boot();
                           game.Tour(1000);
                         }});
    // A third die in the boot, a third at a step of a save, and a third between saves.
    const int steps = kill % 3 == 0 ? 0 : random.Range(1, 120);
    for (int step = 0; step < steps && !player.HasEnded(); step += watch.Wait()) {
      const int saved = ZoneOnDisk(folder);
      ASSERT_GE(saved, std::exchange(zone, saved));
    }
    if (kill % 3 != 1) SystemClock::Sleep(random.Range(0.f, 0.3f));
    player.Kill();
    player.Judge();
    killsWithinASave += FilesIn(folder).size() > 2;

    const int saved = ZoneOnDisk(folder);
    ASSERT_GE(saved, std::exchange(zone, saved));
    RunTrial({fmt::format("after kill {}", kill), [&](const std::string&) {
                LogWatch log;
                TrialGame game(folder);
                game.Boot();
                EXPECT_EQ(game.State().zone, zone);
                EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
              }});
    ASSERT_THAT(FilesIn(folder),
                UnorderedElementsAre(testing::Key("prefs.json"), testing::Key("prefs.json.bak")));
  }
  if (IsSoak()) fmt::print("Reached zone {}; {} kills left a half-made save\n", zone, killsWithinASave);
}

/// No file can grow beyond a few bytes, so every write stops part of the way, for root as well.
void FillDisk(const std::string&, bool isFull) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = isFull ? 100 : limit.rlim_max;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

/// Root ignores permissions until it gives up the capability to do so.
void ProtectFolder(const std::string& folder, bool isReadOnly) {
  __user_cap_header_struct self{.version = _LINUX_CAPABILITY_VERSION_3};
  __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
  ASSERT_EQ(syscall(SYS_capget, &self, capabilities), 0);
  const uint32_t override = capabilities[0].permitted & (1u << CAP_DAC_OVERRIDE);
  capabilities[0].effective = (capabilities[0].effective & ~override) | (isReadOnly ? 0 : override);
  ASSERT_EQ(syscall(SYS_capset, &self, capabilities), 0);

  const fs::perm_options change = isReadOnly ? fs::perm_options::remove : fs::perm_options::add;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    fs::permissions(entry, fs::perms::owner_write, change);
  fs::permissions(folder, fs::perms::owner_write, change);
}

using Obstacle = void (*)(const std::string& folder, bool isThere);

/// Plays a zone while nothing can be written, and quits before or after the obstacle has gone.
void PlayWithoutSaving(const std::string& folder, Obstacle obstruct, bool lastsUntilTheEnd) {
  std::optional<TrialGame> game(folder);
  game->Boot();
  game->Play("autoplay 1");
  game.reset();
  const auto filesBefore = FilesIn(folder);

  LogWatch log;
  obstruct(folder, true);
  game.emplace(folder).Boot();
  game->Play("autoplay 1");
  const bool hasSaved = Prefs::SaveAndWait();
  if (lastsUntilTheEnd) game.reset();
  const auto filesAfter = FilesIn(folder);
  obstruct(folder, false);
  game.reset();

  EXPECT_FALSE(hasSaved);
  EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("prefs.json")).Times(1));
  for (const auto& [name, contents] : filesBefore) EXPECT_EQ(filesAfter.at(name), contents) << name;
  game.emplace(folder).Boot();
  EXPECT_EQ(game->State().zone, lastsUntilTheEnd ? 1 : 2);
}

TEST(Reliability, AFullDiskOrAReadOnlyFolderCostsOneWarningAndLeavesTheOldSaveWhole) {
  const auto trial = [](std::string name, Obstacle obstacle, bool lasts) {
    return Trial{name, [=](const std::string& folder) { PlayWithoutSaving(folder, obstacle, lasts); }};
  };
  RunTrials({trial("full disk", FillDisk, true), trial("full disk, then room", FillDisk, false),
             trial("read-only", ProtectFolder, true), trial("read-only, then not", ProtectFolder, false)});
}

/// Whether the file on the disk comes to hold that value under the key within two seconds of real time, as
/// the store's thread writes what it was given. Frames go on meanwhile, as they do while a player waits: a
/// write that is still under way when a change comes holds that change back until a later frame.
bool ReachesTheDisk(TrialGame& game, const std::string& folder, const std::string& key, int value) {
  for (int look = 0; look < 40; ++look, SystemClock::Sleep(0.05), game.RunFrames()) {
    const std::optional<std::string> file = ReadFile(folder + "/prefs.json");
    if (file && Json::Parse(*file).Get(key, 0) == value) return true;
  }
  return false;
}

// Scaled time stands still under a video or a paused editor, and so do the fixed steps; saving may not.
TEST(Reliability, WhatTheWalletGainsWhileTheGameStandsStillReachesTheDisk) {
  const auto trial = [](std::string name, std::string opening) {
    return Trial{name, [=](const std::string& folder) {
                   TrialGame game(folder);
                   game.Boot();
                   game.Play("wait 1.5\n" + opening + "\nwait 0.5\nconsole AddCoins 50\nwait 1");
                   ASSERT_EQ(Time::deltaTime(), 0) << "the game goes on";
                   EXPECT_TRUE(ReachesTheDisk(game, folder, "vq.currency.Coin", 50));
                 }};
  };
  RunTrials({trial("a rewarded video", "tap BallShopTab\nwait 1\ntap BallShopCommonWatch"),
             trial("the configuration editor", "console ShowConfigEditor")});
}

}  // namespace
}  // namespace toepoke
