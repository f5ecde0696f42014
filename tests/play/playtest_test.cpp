/*
 * Checks the playtest tools themselves: a script stops at its failing line, and a seeded run can
 * be repeated exactly.
 */
#include "playtest/monkey.h"
#include "support/play_test.h"

namespace toepoke {
namespace {

TEST_F(PlayTest, AScriptStopsAtTheLineThatFails) {
  Boot();
  for (const char* line : {"tap Nothing", "console Nothing", "wait soon", "wait 1 2", "move 0 0 1", "jump"}) {
    const double before = State().time;
    EXPECT_THAT([&] { Play(fmt::format("# a comment\n\nwait 0.5\n{}\nwait 9", line)); },
                testing::ThrowsMessage<PlaytestError>(testing::StartsWith("line 4")));
    EXPECT_NEAR(State().time - before, 0.5, 1e-6) << line;
  }
}

TEST_F(WatchedTest, TheSameSeedAndTouchesGiveTheSameGame) {
  const auto play = [] {
    Playtest game({.seed = 5, .render = false});
    game.Boot();
    RunMonkey(game, 20);
    return game.State().ToJson().Dump();
  };
  const std::string first = play();
  EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace toepoke
