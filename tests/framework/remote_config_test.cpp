/*
 * Checks how a local JSON file overrides the built-in settings and feature switches. A loader is
 * spawned first, then StartKitWith writes the file and starts the kit, after which the loader
 * reports that it is ready. Mistakes in the file must cost one warning and leave the defaults in
 * force.
 */
#include "engine/platform/files.h"
#include "framework/remote_config/competition.h"
#include "framework/remote_config/controls.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/levels.h"
#include "framework/remote_config/progression.h"
#include "framework/remote_config/remote_configs_loader.h"
#include "services/kit/marlet_pennon.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RemoteConfigTest : public EngineTest {
 protected:
  void StartKitWith(std::string_view file) {
    // The file has to exist before the kit is spawned, since it is read while the kit starts.
    WriteDataFile("remote_config.json", file);
    Spawn<MarletPennonBehaviour>();
    RunFrames(2);
  }
};

TEST_F(RemoteConfigTest, TheLocalFileChangesFieldsAndSwitchesOnceTheKitHasStarted) {
  Spawn<FeatureManager>();
  RemoteConfigsLoader& loader = Spawn<RemoteConfigsLoader>();
  int calls = 0;
  loader.SubscribeOnInitFinishedEvent(loader, [&] { ++calls; });
  EXPECT_FALSE(loader.IsInitialized());
  EXPECT_FALSE(FeatureManager::Config().DisabledSwipeInMainMenu);

  StartKitWith(R"({"LeaguesConfig": {"swipeDisabledInMainMenu": true}, "SwipeConfig": {"maxSpeed": 55},
                   "CollectibleConfig": {"offerQueue": [4, "Present"]}})");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(FeatureManager::Config().DisabledSwipeInMainMenu);
  EXPECT_EQ(Remote<SwipeConfig>().maxSpeed, 55);
  EXPECT_EQ(Remote<SwipeConfig>().minSpeed, 5);
  EXPECT_THAT(Remote<CollectibleConfig>().offerQueue, ElementsAre(OfferType::ChestRoom, OfferType::Present));
  EXPECT_THAT(log.TakeWarnings(), IsEmpty());

  // Subscribing after initialization calls back at once, which raises the count to 2.
  loader.SubscribeOnInitFinishedEvent(loader, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST_F(RemoteConfigTest, AMistakeInTheFileCostsOneWarningAndLeavesTheDefault) {
  // Well-formed and with a time limit of 5, but 300,000 characters exceed 256 KB (262,144 bytes).
  // The limit stays 30 and the unknown section draws no warning of its own, so the file is dropped
  // before its contents are looked at.
  const std::string huge =
      R"({"LevelTimerConfig": {"timeLimit": 5}, "Padding": ")" + std::string(300'000, ' ') + "\"}";
  const std::pair<std::string, const char*> cases[] = {
      {R"({"LevelTimerConfig": {"timeLimit": 5)", "remote_config.json"},
      {R"([1, 2])", "expected an object"},
      {R"({"LevelTimerConfg": {"timeLimit": 5}})", "LevelTimerConfg"},
      {R"({"LevelTimerConfig": 5})", "LevelTimerConfig"},
      {R"({"LevelTimerConfig": {"timeLimt": 5}})", "LevelTimerConfig.timeLimt"},
      {R"({"LevelTimerConfig": {"timeLimit": "5"}})", "LevelTimerConfig.timeLimit"},
      {huge, "remote_config.json: longer than 256 KB"},
  };
  for (const auto& [file, warning] : cases) {
    SCOPED_TRACE(file);
    // Each case needs fresh defaults and a loader that has not been initialized.
    RestartEngine();
    Spawn<RemoteConfigsLoader>();
    StartKitWith(file);
    EXPECT_TRUE(RemoteConfigsLoader::Instance()->IsInitialized());
    EXPECT_EQ(Remote<LevelTimerConfig>().timeLimit, 30);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(warning)));
  }
}

TEST_F(RemoteConfigTest, TheFirstLoaderAndManagerStayAndLaterOnesGo) {
  // Reading the configuration before a manager exists is an error, not a set of defaults.
  EXPECT_THROW(FeatureManager::Config(), std::logic_error);
  const Ref<Behaviour> first[] = {Spawn<RemoteConfigsLoader>(), Spawn<FeatureManager>()};
  const Ref<Behaviour> second[] = {Spawn<RemoteConfigsLoader>(), Spawn<FeatureManager>()};
  RunFrames();
  EXPECT_TRUE(first[0] && first[1]);
  EXPECT_FALSE(second[0] || second[1]);
}

TEST_F(RemoteConfigTest, EverySwitchIsListedUnderANameOfItsOwnAndCanBeOverridden) {
  FeatureConfiguration configuration;
  std::set<std::string_view> names;
  // The flipped value is computed once, when the lambda is created. Asking the feature inside the
  // lambda would make the new switch call itself without end.
  for (const auto& [name, feature] : configuration.Switches()) {
    EXPECT_TRUE(names.insert(name).second) << name;
    *feature = Feature([flipped = !feature->IsEnabled()] { return flipped; });
  }
  EXPECT_EQ(names.size(), 36u);
  // The values are inverted here: by default Leagues is off and Tournament is on.
  EXPECT_TRUE(configuration.Leagues && !configuration.Tournament);
}

TEST_F(RemoteConfigTest, OnlyTheTruthValueOfABrokenSwitchIsSafe) {
  // A switch without a condition converts to false, but asking it directly throws.
  const Feature unset;
  EXPECT_FALSE(unset);
  EXPECT_ANY_THROW(unset.IsEnabled());
}

}  // namespace
}  // namespace toepoke
