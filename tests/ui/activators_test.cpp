#include "ui/activators/state_activators.h"
#include "ui/activators/switch_activators.h"
#include "ui_test.h"

namespace toepoke {
namespace {

class ActivatorsTest : public UiTest {
 protected:
  template <class... Activators>
  GameObject& Guarded(bool activate = true) {
    Ref<GameObject> object;
    Build([&](Widget root) {
      object = AddBox(root, "Variant");
      (ShowWhen<Activators>(*object, activate), ...);
    });
    RunFrames();
    return *object;
  }
  void SetTickets(int count) {
    ResourceAmounts amounts;
    amounts[ResourceType::SkipIt] = count;
    meta().ReplaceStoredResources(amounts);
    RunFrames();
  }
};

TEST_F(ActivatorsTest, SomeSwitchesAreComparedWithTheWantedValueAndSomeAreNot) {
  EXPECT_FALSE(Guarded<SkipitsABTestActivator>(true).activeSelf());
  EXPECT_TRUE(Guarded<SkipitsABTestActivator>(false).activeSelf());
  EXPECT_FALSE(Guarded<DioramaABTestActivator>(false).activeSelf());
  Remote<LeaguesConfig>().isEnabled = true;
  EXPECT_FALSE(Guarded<ShowLeagueExpOnEndscreenABTestActivator>().activeSelf());
  Remote<LeaguesConfig>().showTotalExpOnEndScreen = true;
  EXPECT_TRUE(Guarded<ShowLeagueExpOnEndscreenABTestActivator>(false).activeSelf());
}

TEST_F(ActivatorsTest, AHiddenObjectComesBackOnceEveryActivatorAgrees) {
  Remote<SkipItsConfig>().isEnabled = true;
  SetTickets(1);
  const GameObject& video = Guarded<SkipitsABTestActivator, NotSkipitABTestOrHasNoSkipitsActivator>();
  const GameObject& ticket = Guarded<IsSkipitABTestAndHasSkipitsActivator>();
  EXPECT_TRUE(!video.activeSelf() && ticket.activeSelf());
  SetTickets(0);
  EXPECT_TRUE(video.activeSelf() && !ticket.activeSelf());
}

TEST_F(ActivatorsTest, UpgradesCountZonesFromOneAndTheTournamentFromZero) {
  Remote<MetaUpgradesConfig>().isEnabled = true;
  Remote<MetaUpgradesConfig>().startFromZone = 3;
  Remote<UnlockableFeaturesProgressConfig>().tournamentMinZone = 3;
  const GameObject& upgrades = Guarded<MetaUpgradesABTestActivator>();
  const GameObject& tournament = Guarded<MainMenuTournamentUnlockableTestActivator>(false);
  for (int stage = 1; stage <= 3; ++stage) {
    meta().ReplaceCurrentStage(stage, meta().currentStage().levelSet);
    RunFrames();
    EXPECT_EQ(upgrades.activeSelf(), stage >= 2);
    EXPECT_EQ(tournament.activeSelf(), stage >= 3);
  }
}

TEST_F(ActivatorsTest, TheGoalieAndBonusActivatorsFollowEveryLoad) {
  SetLevel("b", R"({"template": "Goalkeeper", "at": [0, 0, 36]})");
  const GameObject& withGoalie = Guarded<GoalieEntityAliveActivator>();
  const GameObject& inBonus = Guarded<NonBonusLevelActivator>(false);
  EXPECT_FALSE(withGoalie.activeSelf());
  for (const bool hasGoalie : {true, false}) {
    Skip();
    RunFrames(3);
    EXPECT_EQ(withGoalie.activeSelf(), hasGoalie);
    EXPECT_FALSE(inBonus.activeSelf());
  }
}

}  // namespace
}  // namespace toepoke
