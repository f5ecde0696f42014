/*
 * Checks the components that show, hide or alter interface elements according to remote switches
 * and the state of the game. Most tests guard a plain box with activators, change a switch or the
 * game's state, run frames and look at whether the box is active. Others check components that
 * swap a text, a height or a whole look. The remote settings are changed in place, so the order of
 * the steps within a test matters.
 */
#include "progression/upgrades/meta_upgrades.h"
#include "support/screen_checks.h"
#include "ui/activators/state_activators.h"
#include "ui/activators/switch_activators.h"
#include "ui/stage/stage_views.h"
#include "ui_test.h"

namespace toepoke {
namespace {

class ActivatorsTest : public UiTest {
 protected:
  // Puts all the given activators on one new box, with the same wanted value for each, and runs a
  // frame so that they have acted before the box is looked at.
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
  // Builds a new box for each value, so this shows what an activator decides at the start and not
  // that it reacts later. The flag is left off.
  template <class Activator>
  void ExpectToFollow(bool& remoteFlag) {
    for (const bool isOn : {true, false}) {
      remoteFlag = isOn;
      EXPECT_EQ(Guarded<Activator>().activeSelf(), isOn) << TypeName(typeid(Activator));
    }
  }
  void SetTickets(int count) {
    // Starts from fresh amounts, so whatever else was stored is replaced too.
    ResourceAmounts amounts;
    amounts[ResourceType::SkipIt] = count;
    meta().ReplaceStoredResources(amounts);
    RunFrames();
  }
};

TEST_F(ActivatorsTest, SomeSwitchesAreComparedWithTheWantedValueAndSomeAreNot) {
  // The switch is off here, so wanting it on hides the box and wanting it off shows it.
  EXPECT_FALSE(Guarded<SkipitsABTestActivator>(true).activeSelf());
  EXPECT_TRUE(Guarded<SkipitsABTestActivator>(false).activeSelf());
  // This one stays hidden even when off is wanted, so it does not compare.
  EXPECT_FALSE(Guarded<DioramaABTestActivator>(false).activeSelf());
  Remote<LeaguesConfig>().isEnabled = true;
  // The leagues alone are not enough; the end screen's own switch is needed as well.
  EXPECT_FALSE(Guarded<ShowLeagueExpOnEndscreenABTestActivator>().activeSelf());
  Remote<LeaguesConfig>().showTotalExpOnEndScreen = true;
  EXPECT_TRUE(Guarded<ShowLeagueExpOnEndscreenABTestActivator>(false).activeSelf());
}

TEST_F(ActivatorsTest, EachActivatorOfAnAbsentFeatureFollowsItsOwnSwitch) {
  ExpectToFollow<GadsmeABTestActivator>(Remote<GadsmeConfig>().isEnabled);
  ExpectToFollow<TrophiesABTestActivator>(Remote<TrophyRoomConfig>().isEnabled);
  ExpectToFollow<DunmoreCrossPromoABTestActivator>(Remote<DunmoreCrossPromoConfig>().isEnabled);
  ExpectToFollow<GoogleImmersiveAdsHolderABTestActivator>(Remote<GoogleImmersiveAdsConfig>().showAdHolder);
  ExpectToFollow<MainMenuV3NewTournamentButtonABTestActivator>(
      Remote<MainMenuV3Config>().newTournamentButton);
  // Its neighbour in the same config was left off by the check above, so only this switch can show
  // the box.
  ExpectToFollow<MainMenuV3TournamentButtonV3ABTestActivator>(Remote<MainMenuV3Config>().tournamentButtonV3);
}

TEST_F(ActivatorsTest, AHiddenObjectComesBackOnceEveryActivatorAgrees) {
  Remote<SkipItsConfig>().isEnabled = true;
  SetTickets(1);
  // Both activators have to agree. The first does so throughout, so the ticket count alone
  // decides: one ticket hides the video and none brings it back.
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
  // With 3 as the limit for both, stage 1 shows neither, stage 2 only the upgrades, as it is the
  // third zone when the first is stage 0, and stage 3 shows both.
  for (int stage = 1; stage <= 3; ++stage) {
    meta().ReplaceCurrentStage(stage, meta().currentStage().levelSet);
    RunFrames();
    EXPECT_EQ(upgrades.activeSelf(), stage >= 2);
    EXPECT_EQ(tournament.activeSelf(), stage >= 3);
  }
}

TEST_F(ActivatorsTest, TheUpgradesLayoutSwitchesActOnlyWhileTheUpgradesAreOnWhenTheyWake) {
  for (const bool isOn : {false, true}) {
    Remote<MetaUpgradesConfig>().isEnabled = isOn;
    Ref<ui::Text> label;
    Ref<ui::RectTransform> box;
    Build([&](Widget root) {
      label = AddText(root, "Label", "plain");
      label->gameObject().AddComponent<ChangeTextOnMetaUpgradesABTest>().text = "upgraded";
      box = AddBox(root, "Box").Size({300, 200}).rect();
      box->gameObject().AddComponent<RectHeightChangerInMetaUpgradesABTest>().targetHeight = 120;
    });
    RunFrames();
    EXPECT_EQ(label->text(), isOn ? "upgraded" : "plain");
    EXPECT_EQ(box->size(), Vec2(300, isOn ? 120 : 200));
    // Only their waking counts.
    Remote<MetaUpgradesConfig>().isEnabled = !isOn;
    RunFrames();
    EXPECT_EQ(label->text(), isOn ? "upgraded" : "plain");
    // The next pass builds its own elements and must not find these.
    Destroy(FindObject("TestCanvas"));
  }
}

TEST_F(ActivatorsTest, TheGoalieAndBonusActivatorsFollowEveryLoad) {
  // Replaces "b" before it is loaded. The run then goes from the plain "a" to "b" with its
  // goalkeeper and on to the plain "c", so the box has to appear and vanish again.
  SetLevel("b", R"({"template": "Goalkeeper", "at": [0, 0, 36]})");
  const GameObject& withGoalie = Guarded<GoalieEntityAliveActivator>();
  // Built with false it would show in a bonus level, and none of these levels is one.
  const GameObject& inBonus = Guarded<NonBonusLevelActivator>(false);
  EXPECT_FALSE(withGoalie.activeSelf());
  for (const bool hasGoalie : {true, false}) {
    Skip();
    RunFrames(3);
    EXPECT_EQ(withGoalie.activeSelf(), hasGoalie);
    EXPECT_FALSE(inBonus.activeSelf());
  }
}

TEST_F(ActivatorsTest, ADioramaLookStandsInForTheBonusLookOnlyWithItsSwitch) {
  Ref<BonusLevelSwitch> looks;
  Build([&](Widget root) {
    looks = root.Add<BonusLevelSwitch>();
    looks->normalLevel = AddText(root, "Normal", "normal");
    looks->bonusLevel = AddText(root, "Bonus", "bonus");
    looks->bonusLevelDiorama = AddText(root, "Diorama", "diorama");
  });
  // The same level is set each time, so that the look is chosen anew while only the bonus and the
  // diorama switch differ between the calls.
  const auto lookAfterALoad = [this] {
    meta().ReplaceCurrentLevel(0, "a");
    RunFrames();
    return WordsOn("TestCanvas");
  };
  Remote<DioramaRemoteConfig>().isEnabled = true;
  // The diorama switch has no effect on a level without a bonus.
  EXPECT_THAT(lookAfterALoad(), testing::ElementsAre("normal"));
  meta().ReplaceBonusLevel(ResourceType::Coin);
  EXPECT_THAT(lookAfterALoad(), testing::ElementsAre("diorama"));
  Remote<DioramaRemoteConfig>().isEnabled = false;
  EXPECT_THAT(lookAfterALoad(), testing::ElementsAre("bonus"));
}

}  // namespace
}  // namespace toepoke
