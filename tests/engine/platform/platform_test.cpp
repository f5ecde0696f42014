/*
 * Checks the platform services through a running engine: preferences, assets, dates and time
 * zones, opened addresses and console commands. The tests of preferences restart the engine on a
 * temporary folder, and restart it once more at the end so that it has left the folder before the
 * folder object is destroyed.
 */
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/platform/assets.h"
#include "engine/platform/console.h"
#include "engine/platform/date_time.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system_clock.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using PlatformTest = EngineTest;

TEST_F(PlatformTest, PrefsAreOnDiskAfterAPauseAndAfterTheEnd) {
  TemporaryFolder folder;
  RestartEngine(folder.path());
  Prefs::SetInt("coins", 12);
  engine->Pause(true);
  EXPECT_THAT(ReadDataFile("prefs.json").value_or(""), testing::HasSubstr("\"coins\": 12"));

  Prefs::SetFloat("whole", 2);
  Prefs::SetFloat("broken", std::numeric_limits<float>::quiet_NaN());
  RestartEngine(folder.path());
  EXPECT_EQ(Prefs::GetInt("coins"), 12);
  EXPECT_EQ(Prefs::GetFloat("whole"), 2);
  // The value 2 was stored as a float, so reading it as an int gives the default, even after the
  // trip through the file.
  EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
  // NaN comes back as 0 and not as the default, so the key itself is kept.
  EXPECT_EQ(Prefs::GetFloat("broken", -1), 0);
  EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
  RestartEngine();
}

TEST_F(PlatformTest, AFailedFlushIsRetriedUnasked) {
  TemporaryFolder parent;
  const std::string folder = parent.path() + "/data";
  const auto runUntil = [this](auto isDone) {
    for (int i = 0; i < 10'000 && !isDone(); ++i, RunFrames()) SystemClock::Sleep(0.001);
    return isDone();
  };
  // With a plain file in the folder's place the write fails until the file is removed below. Save
  // is not called a second time, so the engine has to try again by itself.
  ASSERT_TRUE(Disk().Write(folder, "a file in the folder's place"));
  RestartEngine(folder);

  Prefs::SetInt("coins", 3);
  Prefs::Save();
  EXPECT_TRUE(runUntil([&] { return log.Count("Could not write") == 1; }));
  std::remove(folder.c_str());
  EXPECT_TRUE(runUntil([&] { return FileExists(folder + "/prefs.json"); }));
  RestartEngine();
}

TEST_F(PlatformTest, AssetsCanBeSuppliedAndStayInsideTheirFolder) {
  OverrideAsset("made_up/b.json", "{}");
  OverrideAsset("made_up/a.json", "[");
  OverrideAsset("made_up/c.txt", "");
  OverrideAsset("made_up_too/d.json", "");
  EXPECT_THAT(ListAssets("made_up", ".json"), ElementsAre("made_up/a.json", "made_up/b.json"));
  EXPECT_THROW(ReadJsonAsset("made_up/a.json"), JsonError);
  // This file exists on Linux, so it is the path that is turned down and not a missing file. In
  // the next path the first .. only undoes levels, and the second leaves the asset folder.
  EXPECT_FALSE(TryReadAsset("/proc/self/exe"));
  EXPECT_FALSE(TryReadAsset("levels/../../test_engine_platform"));
}

TEST_F(PlatformTest, DatesFollowTheEngineClock) {
  // Ticks are 100 ns long and count from the year 1: 719,162 days of 864,000,000,000 ticks.
  EXPECT_EQ(DateTime::From(1970, 1, 1).ticks, 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::UtcNow().ToIso(), "2026-01-01T12:00:00.000Z");
  const DateTime before = DateTime::Now();
  clock.Advance(3725);
  EXPECT_EQ((DateTime::Now() - before).Format("h\\:mm:ss"), "1:02:05");

  EXPECT_EQ(DateTime::ParseIso("2024-01-31T13:45:10.123Z").value().ToIso(), "2024-01-31T13:45:10.123Z");
  for (const char* text : {"", "2023-02-29", "2024-01-31T25:00:00", "-1-01-01", "yesterday"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

TEST_F(PlatformTest, LocalTimeCarriesTheZonesOffsetOfThatDayAndGoesBackToTheSameSecond) {
  // POSIX notation turns the sign round: CET-1 is one hour ahead of UTC. CEST, two hours ahead,
  // holds from the last Sunday of March to the last of October.
  const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const DateTimeOffset now = TimeTools::GetCurrentLocalTime();
  EXPECT_EQ(now, (DateTimeOffset{DateTime::From(2026, 1, 1, 13), TimeSpan::FromMinutes(60)}));
  EXPECT_EQ(DateTime::Now(), now.dateTime);
  EXPECT_EQ(TimeTools::LocalTimeToLong(now), 1767268800);

  const std::int64_t summer = TimeTools::LocalTimeToLong({DateTime::From(2026, 7, 1), {}});
  EXPECT_EQ(TimeTools::LongToLocalTime(summer),
            (DateTimeOffset{DateTime::From(2026, 7, 1, 2), TimeSpan::FromMinutes(120)}));
  EXPECT_EQ(TimeTools::LocalTimeToLong({DateTime::From(2026, 1, 1, 17, 30), TimeSpan::FromMinutes(330)}),
            1767268800)
      << "an offset other than the device's";
  // This is half a second before 1970, or -0.5, which goes down to -1; cutting off the fraction
  // would give 0.
  EXPECT_EQ(TimeTools::LocalTimeToLong({DateTime::From(1969, 12, 31, 23, 59, 59.5), {}}), -1)
      << "rounded down";
  // The range runs from before 1970 to the last second of 2099, which does not fit a signed 32-bit
  // number.
  for (const std::int64_t seconds :
       {std::int64_t{-86401}, std::int64_t{0}, summer - 1, summer, std::int64_t{4102444799}})
    EXPECT_EQ(TimeTools::LocalTimeToLong(TimeTools::LongToLocalTime(seconds)), seconds);
}

TEST_F(PlatformTest, OnlyWebAndStoreAddressesAreOpened) {
  for (const char* url : {"https://example.com/a?b=$(c)", "file:///etc/passwd", "--help", "http://a\nb"}) {
    Device::OpenUrl(url);
  }
  EXPECT_THAT(Device::openedUrls(), ElementsAre("https://example.com/a?b=$(c)"));
}

TEST_F(PlatformTest, ConsoleCommandsGetTypedArgumentsAndEndWithTheirOwner) {
  auto owner = std::make_unique<Object>();
  std::vector<std::string> calls;
  Console::Register(*owner, "Give", "", [&](int count, const std::string& what, bool loud) {
    calls.push_back(fmt::format("{} {} {}", count, what, loud));
  });
  Console::Register(*owner, "Fail", "", [] { throw std::runtime_error("on purpose"); });

  EXPECT_TRUE(Console::Run("  give -2 \"red balls\" TRUE"));
  // A missing argument, a fraction for an int, a number beyond int's range, a word that is no
  // bool, and an unknown command. None may reach the handler, as the single entry in calls shows
  // at the end.
  for (const char* line :
       {"Give 1 a", "Give 1.5 a true", "Give 99999999999 a true", "Give 1 a maybe", "Take"}) {
    EXPECT_FALSE(Console::Run(line)) << line;
  }
  EXPECT_FALSE(Console::Run("Fail"));
  // The exception stays inside Run and becomes the one logged error; the refused lines above add
  // none.
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  owner.reset();
  EXPECT_FALSE(Console::Run("Give 1 a true"));
  EXPECT_THAT(calls, ElementsAre("-2 red balls true"));
}

}  // namespace
}  // namespace toepoke
