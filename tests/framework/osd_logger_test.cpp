/*
 * Checks what a log line looks like and what reaches the log file. Lines go through static calls,
 * while an optional LoggerParameters component in the scene sets the filter, the format and the
 * file output.
 */
#include "framework/logging/osd_logger.h"

#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using Logger = BasicOsdLogger<true>;
using OsdLoggerTest = EngineTest;

TEST_F(OsdLoggerTest, ALineShowsFrameTimeTagAndContext) {
  RunFrames(90);
  Logger::Log("Net", "connected");
  Logger::LogWarning(42, CreateObject("Ball"));
  Logger::LogException(std::runtime_error("offside"));
  BasicOsdLogger<false>::LogError("compiled out");
  // Ninety frames make 1.5 seconds at the test's 60 frames per second.
  EXPECT_EQ(log.Count("[90]001.50: [Net]connected"), 1);
  EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::ContainsRegex("001.50: 42 .*Ball")));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Exception caught:offside\n")));
}

TEST_F(OsdLoggerTest, UnfilteredLinesAreAppendedToTheFileOnce) {
  const TemporaryFolder folder;
  RestartEngine(folder.path());
  Spawn("Logger", [](GameObject& object) {
    auto& parameters = object.AddComponent<LoggerParameters>();
    parameters.tagFilter = {"Net"};
    parameters.logToFile = true;
    // Leaves out frame and time, so the expected file does not depend on the clock.
    parameters.logFormat = "{1}{2}";
  });
  Logger::Log("Net", "hidden");
  Logger::Log("Ui", "first");
  RunSeconds(2.5);
  // Logged after a wait, so an earlier line written again would show up twice.
  Logger::LogWarning("second");
  RunSeconds(1);
  EXPECT_EQ(ReadDataFile("log.txt"), "Log  :[Ui]first\nWarn :second\n");
  RestartEngine();
}

}  // namespace
}  // namespace toepoke
