#include <climits>
#include <set>

#include "engine/core/random.h"
#include "engine/platform/prefs.h"
#include "reliability/trial_game.h"
#include "reliability/trials.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

constexpr int kLevelsToured = 5;
/// The game's answer to an aimed kick at a goal whose corrected target the levels do not have.
constexpr char kNoSuchKick[] = "Kick calculation failed: Could not find a corrected goal target.";

bool IsInterlude(const std::string& item) { return item == "PenaltyConfig" || item == "FreekickConfig"; }

/// One kind of interlude, early enough for a tour.
Json WithInterlude(const Json& items, const std::string& interlude) {
  return With(With(items, interlude, "isEnabled", true), interlude, "activateAfterLevels",
              std::vector{0, 2, 4});
}

/// Every switch on, but the plain controls and rules, with one kind of interlude.
Json RichGame(const Json& defaults, const Json& allOn, const std::string& interlude) {
  Json items = allOn;
  for (const char* plain : {"SwipeConfig", "FailureOnGroundConfig", "PenaltyConfig", "FreekickConfig"})
    items.Set(plain, defaults[plain]);
  return WithInterlude(items, interlude);
}

Trial Toured(std::string name, Json remote, Json save = {}) {
  return {std::move(name),
          [=](const std::string& folder) {
            if (!save.IsNull()) Disk().Write(folder + "/prefs.json", save.Dump());
            TrialGame game(folder, remote);
            game.UseCrowdedLevels();
            game.Boot();
            game.Tour(kLevelsToured);
          },
          kNoSuchKick};
}

/// None for a field that holds neither numbers nor a name. A list gets each as its only member.
std::vector<Json> BadNumbersFor(const Json& value) {
  if (value.IsString()) return {"", "no such name"};
  if (value.IsInteger()) return {0, -1, INT_MIN, INT_MAX};
  if (value.IsNumber()) return {0.f, -1.f, -3e38f, 3e38f};
  if (!value.IsArray() || value.size() == 0 || !value[0].IsNumber()) return {};
  std::vector<Json> lists = {Json::Array()};
  for (const Json& number : BadNumbersFor(value[0])) lists.push_back(Json::Array().Add(number));
  return lists;
}

class BadRemoteNumbers {
 public:
  /// Each number alone, with its feature's switches on. Those of the swipe replace the plain one, so both are
  /// tried; those of an interlude are also tried in a game with no other switch.
  std::vector<Trial> OneByOne() const {
    std::vector<Trial> trials;
    for (const auto& [item, fields] : _defaults.Members()) {
      Json rich = item == "FreekickConfig" ? _freeKicks : _penalties;
      if (item == "SwipeConfig" || item == "FailureOnGroundConfig") rich.Set(item, _allOn[item]);
      for (const auto& [field, value] : fields.Members()) {
        for (const Json& bad : BadNumbersFor(value)) {
          if (bad == value) continue;
          const std::string name = fmt::format("{}.{} = {}", item, field, bad.Dump());
          trials.push_back(Toured(name + " (switches on)", With(rich, item, field, bad)));
          if (item == "SwipeConfig") trials.push_back(Toured(name, With({}, item, field, bad)));
          if (IsInterlude(item))
            trials.push_back(Toured(name, With(WithInterlude({}, item), item, field, bad)));
        }
      }
    }
    return trials;
  }

  /// Each has a share of all the numbers spoilt at once.
  std::vector<Trial> Mixtures(int count) const {
    std::vector<Trial> trials;
    for (int seed = 0; seed < count; ++seed) {
      RandomSource random(seed);
      const float share = seed % 4 == 0 ? 1 : 0.2f;
      Json remote = seed % 3 == 0 ? _allOn : seed % 3 == 1 ? _penalties : _freeKicks;
      for (const auto& [item, fields] : _defaults.Members()) {
        for (const auto& [field, value] : fields.Members()) {
          const std::vector<Json> bad = BadNumbersFor(value);
          if (!bad.empty() && random.value() <= share)
            remote = With(remote, item, field, bad[random.Range(0, static_cast<int>(bad.size()))]);
        }
      }
      trials.push_back(Toured(fmt::format("mixture {}.", seed), remote));
    }
    return trials;
  }

 private:
  Json _defaults = RemoteDefaults();
  Json _allOn = AllSwitchesOn();
  Json _penalties = RichGame(_defaults, _allOn, "PenaltyConfig");
  Json _freeKicks = RichGame(_defaults, _allOn, "FreekickConfig");
};

TEST(Reliability, AnyRemoteNumberMayBeZeroNegativeOrHuge) {
  RunTrials(Sample(BadRemoteNumbers().OneByOne(), 12));
}

TEST(Reliability, ManyRemoteNumbersMayBeBadAtOnce) {
  RunTrials(BadRemoteNumbers().Mixtures(ShortOrLong(12, 100)));
}

/// Long numbers and dates are stored as text. The last date there is, as the start of a wait.
const std::vector<Json>& BadStoredValues() {
  static const std::vector<Json> values = {
      -1, INT_MIN, INT_MAX, 3e38f, "9223372036854775807", "9999-12-31T23:59:59.000Z"};
  return values;
}

/// A save from some way into the game, and every key that the game looked for on the way there.
struct PlayedSave {
  explicit PlayedSave(Json remoteItems) : remote(std::move(remoteItems)) {
    const TemporaryFolder folder;
    for (int launch = 0; launch < 2; ++launch) {
      TrialGame game(folder.path(), remote);
      Prefs::OnRead().Add(game.engine(), [this](std::string_view key) { keys.emplace(key); });
      game.UseCrowdedLevels();
      game.Boot();
      game.Tour(kLevelsToured);
    }
    values = Json::Parse(ReadFile(folder.path() + "/prefs.json").value());
    for (const auto& [key, value] : values.Members()) keys.insert(key);
  }

  Json remote;
  Json values;
  std::set<std::string> keys;
};

std::vector<PlayedSave> PlayedSaves() {
  const Json defaults = RemoteDefaults(), allOn = AllSwitchesOn();
  return {PlayedSave(RichGame(defaults, allOn, "PenaltyConfig")),
          PlayedSave(RichGame(defaults, allOn, "FreekickConfig"))};
}

TEST(Reliability, AnyStoredValueMayBeOfTheWrongTypeNegativeOrHuge) {
  std::vector<Trial> trials;
  std::set<std::string> tried;
  for (const PlayedSave& save : PlayedSaves()) {
    for (const std::string& key : save.keys) {
      if (!tried.insert(key).second) continue;
      for (const Json& bad : BadStoredValues()) {
        const Json values = Json(save.values).Set(key, bad);
        trials.push_back(Toured(fmt::format("{} = {}", key, bad.Dump()), save.remote, values));
      }
    }
  }
  RunTrials(Sample(trials, 10));
}

/// A zone through its end-of-zone windows, the leaderboards among them, and the board of the console.
constexpr char kBoardsScript[] = "autoplay 1\n console ShowDynamicLeaderboard\n wait 6";

TEST(Reliability, TheLeaderboardsTakeAnyStoredValue) {
  std::set<std::string> keys;
  Json values;
  const TemporaryFolder folder;
  {
    TrialGame game(folder.path(), {});
    Prefs::OnRead().Add(game.engine(), [&keys](std::string_view key) { keys.emplace(key); });
    game.Boot();
    game.Play(kBoardsScript);
  }
  values = Json::Parse(ReadFile(folder.path() + "/prefs.json").value());
  std::vector<Trial> trials;
  for (const std::string& key : keys) {
    for (const Json& bad : BadStoredValues()) {
      const Json save = Json(values).Set(key, bad);
      trials.push_back({fmt::format("boards: {} = {}", key, bad.Dump()), [=](const std::string& folder) {
                          Disk().Write(folder + "/prefs.json", save.Dump());
                          TrialGame game(folder, {});
                          game.Boot();
                          game.Play(kBoardsScript);
                        }});
    }
  }
  RunTrials(Sample(trials, 6));
}

TEST(Reliability, TheBotFinishesAZoneWhenEveryStoredValueIsBad) {
  // The last three cannot be held by the store at all.
  std::vector<Json> badValues = BadStoredValues();
  badValues.insert(badValues.end(),
                   {-3e38f, "text", "[-1]", Json(), Json::Array().Add(true), std::int64_t{1} << 60});

  std::vector<Trial> trials;
  for (const PlayedSave& save : PlayedSaves()) {
    for (const Json& bad : badValues) {
      Json values;
      for (const std::string& key : save.keys) values.Set(key, bad);
      trials.push_back({"all = " + bad.Dump(), [=](const std::string& folder) {
                          Disk().Write(folder + "/prefs.json", values.Dump());
                          TrialGame game(folder, save.remote);
                          game.Boot();
                          game.Play("monkey 10\n autoplay 1");
                        }});
    }
  }
  RunTrials(Sample(trials, 11));
}

}  // namespace
}  // namespace toepoke
