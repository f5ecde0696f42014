/*
 * Checks that preferences outlast a save that fails at any step, and damage to their file. Two
 * disk classes stand between PrefsFile and the real disk, one to fail a chosen step and one to
 * count bytes, while plain Disk objects plant the damage. Results are mostly read through a new
 * PrefsFile, so they come from the disk and not from the object that saved.
 */
#include "engine/platform/prefs_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>

#include "engine/platform/files.h"

namespace toepoke {
namespace {

/// Fails its nth step; a failing write leaves half the file behind.
class FailingDisk : public Disk {
 public:
  explicit FailingDisk(int failingStep) : _stepsLeft(failingStep) {}

  bool hasFailed() const { return _stepsLeft < 0; }

  bool Write(const std::string& path, std::string_view contents) override {
    const bool fails = Fails();
    return Disk::Write(path, fails ? contents.substr(0, contents.size() / 2) : contents) && !fails;
  }
  bool Sync(const std::string& path) override { return !Fails() && Disk::Sync(path); }
  bool Rename(const std::string& from, const std::string& to) override {
    return !Fails() && Disk::Rename(from, to);
  }

 private:
  // True once, when the count is at 0; it then turns negative, so later steps succeed. Starting
  // from 2, two steps pass and the third fails, leaving the -1 that hasFailed looks for.
  bool Fails() { return _stepsLeft-- == 0; }

  int _stepsLeft;
};

const PrefValues kOld = {{"coins", 5}, {"skin", "classic"}, {"volume", 1.f}};
// These must come back exactly, which takes escapes, text beyond ASCII and floats written without
// loss of digits.
const PrefValues kNew = {{"coins", -900},
                         {"a \"quoted\"\nkey", "caf\u00e9"},
                         {"volume", 0.1f},
                         {"far", std::numeric_limits<float>::max()}};

TEST(PrefsFile, IsWhollyOldOrWhollyNewWhenEachStepFailsInTurn) {
  Disk disk;
  int step = 0;
  for (;; ++step) {
    SCOPED_TRACE(step);
    TemporaryFolder folder;
    ASSERT_TRUE(PrefsFile(folder.path(), disk).Save(kOld));

    FailingDisk failing(step);
    PrefsFile file(folder.path(), failing);
    const bool saved = file.Save(kNew);
    EXPECT_NE(saved, failing.hasFailed());

    const PrefsFile::Loaded loaded = PrefsFile(folder.path(), disk).Load();
    EXPECT_EQ(loaded.warning, "");
    // A save that reported failure may still have put the new values in place, but one that
    // reported success must not leave the old.
    EXPECT_TRUE(loaded.values == kNew || (!saved && loaded.values == kOld));
    if (saved) break;

    ASSERT_TRUE(file.Save(kNew));
    EXPECT_EQ(PrefsFile(folder.path(), disk).Load().values, kNew);
  }
  // The loop ends at the first step number that a save does not reach, so 3 means that steps 0, 1
  // and 2 were each made to fail.
  EXPECT_GE(step, 3);
}

TEST(PrefsFile, SetsEachDamagedFileAsideAndUsesTheLastGoodCopy) {
  Disk disk;
  TemporaryFolder folder;
  const std::string path = folder.path() + "/prefs.json";
  ASSERT_TRUE(PrefsFile(folder.path(), disk).Save(kOld));

  const std::vector<std::string> damage = {"{\"coins\": 5, \"sk", "", "\xff\x01junk", "[1]", "{\"a\": {}}"};
  for (const std::string& text : damage) {
    ASSERT_TRUE(disk.Write(path, text));
    PrefsFile file(folder.path(), disk);
    const PrefsFile::Loaded loaded = file.Load();
    // Only one save has been made when the first damage is written, so that save must already
    // leave a second copy.
    EXPECT_EQ(loaded.values, kOld) << text;
    EXPECT_NE(loaded.warning, "");
    EXPECT_TRUE(file.Save(loaded.values));
  }
  for (size_t i = 0; i < damage.size(); ++i) {
    // The names run from .damaged through .damaged2 to .damaged5, so a later file does not replace
    // an earlier one.
    EXPECT_EQ(ReadFile(path + ".damaged" + (i ? std::to_string(i + 1) : "")), damage[i]);
  }
}

TEST(PrefsFile, KeepsADamagedFileThatCouldNotBeMovedAtFirst) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "/prefs.json";
  ASSERT_TRUE(Disk().Write(path, "junk"));

  // Step 0 falls in the load, as it tries to set the junk aside. The save then has to move it
  // before taking over its name.
  FailingDisk failing(0);
  PrefsFile file(folder.path(), failing);
  EXPECT_TRUE(file.Load().values.empty());
  EXPECT_TRUE(file.Save(kNew));
  EXPECT_EQ(ReadFile(path + ".damaged"), "junk");
}

/// Counts what is written.
class CountingDisk : public Disk {
 public:
  size_t written = 0;

  bool Write(const std::string& path, std::string_view contents) override {
    written += contents.size();
    return Disk::Write(path, contents);
  }
};

TEST(PrefsFile, WritesEachSaveOnceAndKeepsTheFileBeforeItAsTheSpare) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "/prefs.json";
  CountingDisk disk;
  PrefsFile file(folder.path(), disk);
  ASSERT_TRUE(file.Save(kOld));
  const std::optional<std::string> old = ReadFile(path);
  ASSERT_TRUE(old);

  disk.written = 0;
  ASSERT_TRUE(file.Save(kNew));
  // The bytes written make up one file, so the spare has to come about without its contents being
  // written again.
  EXPECT_EQ(disk.written, ReadFile(path)->size());
  EXPECT_EQ(ReadFile(path + ".bak"), old);

  ASSERT_TRUE(Disk().Write(path, "junk"));
  EXPECT_EQ(PrefsFile(folder.path(), disk).Load().values, kOld);
}

TEST(PrefsFile, ASpareThatIsAlreadyThePresentFileLeavesNoDraftBehind) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "/prefs.json";
  Disk disk;
  PrefsFile file(folder.path(), disk);
  ASSERT_TRUE(file.Save(kOld));
  // A save that stopped after making the present file the spare, as a kill may leave it.
  std::remove((path + ".bak").c_str());
  ASSERT_TRUE(disk.Link(path, path + ".bak"));

  ASSERT_TRUE(file.Save(kNew));
  EXPECT_EQ(PrefsFile(folder.path(), disk).Load().values, kNew);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    files += entry.is_regular_file();
  // These are the file and its spare. A rename does nothing, yet succeeds, when both names already
  // link to one file, so a draft renamed over this spare would stay as a third.
  EXPECT_EQ(files, 2);
}

}  // namespace
}  // namespace toepoke
