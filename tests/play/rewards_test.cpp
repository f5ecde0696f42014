/*
 * Follows rewards from the action that earns them to the windows and shelves that show them: zone
 * missions paid in keys, trophies won by passing zones, and champions' looks. Mission tests swap
 * in their own list after Boot, report actions over the bus and read the progress from the manager
 * and from Prefs. Trophy and champion tests store the stage or a champion's name before Boot, then
 * open the pages and count the models under each slot. Prefs carries the state across a Restart,
 * so its values must be in place before the start that reads them.
 */
#include "content/opponents/cosmetics.h"
#include "content/rewards/trophies.h"
#include "content/ui/widgets.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/end_game_window_manager.h"
#include "framework/managers/game_manager.h"
#include "framework/windows/window.h"
#include "gameplay/levels/levels_database.h"
#include "play/wallet_fixture.h"
#include "progression/missions/missions.h"
#include "progression/trophies/trophies.h"
#include "support/screen_checks.h"
#include "ui/menu/bottom_menu_views.h"

namespace toepoke {
namespace {

using Manager = SingularMissionsManager;

SingularMissionConfig Mission(MissionActionType action, int target, int keys = 1) {
  return {.missionDescription = "test",
          .targetActionCount = target,
          .actionType = action,
          .resourceAmount = keys};
}

class RewardsTest : public WalletFixture {
 protected:
  static Manager& missions() { return *FindObjectOfType<Manager>(); }
  int Keys() const { return wallet().GetAmount(ResourceType::Key); }

  /// One mission for each zone from now on, and a spare that is never drawn while there are others.
  void UseMissions(std::vector<SingularMissionConfig> configs) {
    Manager& manager = missions();
    manager.zoneSingularMissionConfigs = std::move(configs);
    // The game has drawn a mission by now. Its object and its stored index, amount and delivered
    // flag must go before the new draw, or the old progress could carry over into the test's
    // mission.
    manager.zoneSingularMissions.clear();
    manager.currentZoneSingularMission = nullptr;
    for (const char* key :
         {Manager::kConfigIndexKey, Manager::kCurrentAmountKey, Manager::kRewardDeliveredKey})
      Prefs::DeleteKey(key);
    manager.StartNewMission(MissionType::ZoneMission, false);
  }
  static void Report(MissionActionType action, int times = 1) {
    for (int i = 0; i < times; ++i) BusSystem::CallSingularMissionActionDone(action, 1);
  }
  // Needs a drawn mission, as the pointer is followed unchecked; with an empty mission list it
  // must not be called.
  static int Progress() { return missions().currentZoneSingularMission->currentActionCount; }
  // Levels count from 0, so the loop stops at LevelCount() - 1: with three levels it skips from 0
  // to 1 to 2, and 2 + 1 < 3 ends it. The goal is then played for real, since it is what starts
  // the chain of reward windows.
  void ScoreLastLevelOfZone() {
    while (meta().currentLevel().value + 1 < meta().currentStage().levelSet->LevelCount()) Skip();
    StartPlay();
    Touch(TriggerType::Goal);
    RunSeconds(1.5);
  }
};

TEST_F(RewardsTest, TheZonesLastLevelPaysTheKeeperMissionThroughTheChainOnce) {
  Boot();
  // The first mission is for the zone being played and is worth 2 keys; the second is there for
  // the next zone to draw once this one is paid.
  UseMissions({Mission(MissionActionType::PassGoalKeeper, 1, 2), Mission(MissionActionType::HitGoalBar, 9)});
  ScoreLastLevelOfZone();
  int closes = 0;
  BusSystem::OnWindowClose().Add(CreateObject("Counter"), [&] { ++closes; });
  // The cup of the first zone comes first; the mission's keys follow it.
  ASSERT_TRUE(RunUntil([this] { return CanTap("TrophyContinue"); }, 2));
  EXPECT_FALSE(CanTap("MissionContinue"));
  Tap("TrophyContinue");
  ASSERT_TRUE(RunUntil([this] { return CanTap("MissionContinue"); }, 2));
  Tap("MissionContinue");
  // A second press while it goes must not pay or hand on again.
  GameManager::Instance().singularMissionZoneRewardWindow->CloseWindowWithReward();
  RunSeconds(3);
  // Paying on both the tap and the second close would make 4.
  EXPECT_EQ(Keys(), 2);
  // The fixed board hands on as it opens; after the worldwide board the dynamic one, kept for bonus levels,
  // hands on too.
  TapWhenShown("LeaderboardContinue");
  RunFrames(2);
  EXPECT_EQ(closes, 7) << "each window, shown, switched off or the fixed board, hands on once";
  EXPECT_TRUE(RunUntil([this] { return CanTap("Continue"); }, 3));
  BusSystem::CallWindowClose();  // a stray close after the chain skips nothing and shows nothing new
  EXPECT_EQ(closes, 8);
  EXPECT_EQ(Prefs::GetInt(Manager::kRewardDeliveredKey), 0) << "the next zone drew a fresh mission";
}

TEST_F(RewardsTest, AFailedLevelRollsBackOnlyItsOwnProgressAndStoresItAtOnce) {
  Boot();
  UseMissions({Mission(MissionActionType::HitGoalBar, 3), Mission(MissionActionType::HitGoalBar, 3)});
  Report(MissionActionType::HitGoalBar, 2);
  Skip();
  // Two hits are kept as the value to fall back to when the new level begins. The third hit
  // reaches the target of 3 and completes the mission, but the failure takes the count back to 2,
  // so the completion has to be undone with it.
  EXPECT_EQ(missions().valueAtBeginningOfLevel, 2);
  Report(MissionActionType::HitGoalBar);
  EXPECT_TRUE(missions().currentZoneSingularMission->isCompleted);
  BusSystem::CallLevelFailed();
  EXPECT_EQ(Progress(), 2);
  EXPECT_FALSE(missions().currentZoneSingularMission->isCompleted);
  EXPECT_EQ(Prefs::GetInt(Manager::kCurrentAmountKey), 2);

  // A mission completed in an earlier zone stays paid when a level of the next one fails.
  Report(MissionActionType::HitGoalBar);
  // Kept so that it can still be examined after the manager has moved on. The third hit has
  // completed it again, and the end of the zone pays it and draws the next mission, whose count
  // starts from 0.
  const auto earlier = missions().currentZoneSingularMission;
  ScoreLastLevelOfZone();
  input().isStartGameRequest(true);
  AwaitLoad();
  BusSystem::CallLevelFailed();
  EXPECT_NE(missions().currentZoneSingularMission, earlier);
  EXPECT_TRUE(earlier->isRewardDelivered);
  EXPECT_EQ(Progress(), 0);
}

TEST_F(RewardsTest, ProgressSurvivesARestartAndNothingCountsInABonusLevel) {
  Boot();
  UseMissions({Mission(MissionActionType::MakeOpponentFall, 5), Mission(MissionActionType::MakeScore, 5)});
  Report(MissionActionType::MakeOpponentFall, 3);
  // This action is not the one the current mission asks for, so the count stays at 3 instead of
  // reaching 4.
  Report(MissionActionType::MakeScore);
  Restart();
  EXPECT_EQ(Progress(), 3);
  GameManager::Instance().isBonusLevel = true;
  Report(MissionActionType::MakeOpponentFall);
  GameManager::Instance().isBonusLevel = false;
  EXPECT_EQ(Progress(), 3);
}

TEST_F(RewardsTest, AStoredMissionBeyondTheListIsClampedAndAnEmptyListGivesNone) {
  // Stored before Boot, as a save made with a longer list would be. The index falls back to the
  // last entry, for example 9 in a list of ten, while the stored amount of 1 is kept.
  Prefs::SetInt(Manager::kConfigIndexKey, 40);
  Prefs::SetInt(Manager::kCurrentAmountKey, 1);
  Boot();
  ASSERT_TRUE(missions().currentZoneSingularMission);
  EXPECT_EQ(missions().currentZoneSingularMission->missionConfigIndex,
            std::ssize(missions().zoneSingularMissionConfigs) - 1);
  EXPECT_EQ(Progress(), 1);

  UseMissions({});
  EXPECT_FALSE(missions().CurrentZoneSingularMission());
  // Play and reports have to work with no mission at all, and the mission's display must not
  // appear.
  StartPlay();
  Report(MissionActionType::MakeScore);
  RunSeconds(0.5);
  EXPECT_FALSE(FindObject("ZoneMission"));
}

TEST_F(RewardsTest, TheRoomFollowsTheStageAndTheRemoteListOfZones) {
  // The second argument is an index from 0 and blanks around numbers are ignored. An index past
  // the end gives nothing, as does an entry that is empty or not a number: in "2,x,9" index 1 does
  // not slide on to the 9.
  EXPECT_EQ(ZoneInList("0, 1, 3, 6", 2), 3);
  EXPECT_EQ(ZoneInList(" 2,5 ,9", 1), 5);
  EXPECT_EQ(ZoneInList("2,5", 2), std::nullopt);
  EXPECT_EQ(ZoneInList("2,x,9", 1), std::nullopt);
  EXPECT_EQ(ZoneInList("2,,9", 1), std::nullopt);

  SetRemoteConfig(R"({"TrophyRoomConfig": {"activateAfterZones": "0, 1, 4"}})");
  Prefs::SetInt("vq.stage", 1);
  Boot();
  const TrophyRoomManager& room = Resolve<TrophyRoomManager>();
  const std::vector<Trophy>& trophies = room.trophies();
  ASSERT_EQ(trophies.size(), 9u);
  EXPECT_EQ(trophies[2]->unlockAfterZone, 4);
  EXPECT_EQ(trophies[3]->unlockAfterZone, 6) << "too short a list keeps the designers' zone";
  // A cup is won once the stage is greater than its zone. At stage 1 the cup after zone 0 is won,
  // and the one after zone 1 is not, since that zone is still being played.
  EXPECT_TRUE(room.IsTrophyUnlocked(*trophies[0]));
  EXPECT_FALSE(room.IsTrophyUnlocked(*trophies[1]));

  TapWhenShown("TrophyRoomButton");
  RunSeconds(1);
  EXPECT_THAT(WordsOn("TrophyRoom"), testing::Contains("Zone 1"));
  ExpectToFitEveryScreen(*this, "TrophyRoom");
}

/// The shelf's slots, the models they show, and how many of those are the won look.
template <class View>
std::tuple<int, int, int> Shelf() {
  int slots = 0, shown = 0, won = 0;
  // Inactive views are included so that the slots of a closed page are still counted, with none of
  // their models shown.
  for (const auto& view : FindObjectsOfType<View>(Inactive::Include)) {
    ++slots;
    for (const Transform* child : view->_spawnPivot->children()) {
      if (!child->gameObject().activeSelf()) continue;
      ++shown;
      // Won and locked cups differ by material, while champions differ by model and are told apart
      // by its name. The branch is chosen at compile time because the two configs have different
      // fields.
      if constexpr (std::is_same_v<View, TrophyView>) {
        won += child->gameObject().template GetComponentInChildren<Renderer>()->sharedMaterial ==
               view->_config->V2UnlockedMaterial;
      } else {
        won += child->gameObject().name() == view->_config->normalGraphics.name();
      }
    }
  }
  return {slots, shown, won};
}

/// The models that the shelf's slots hold, shown or not.
template <class View>
int ModelsMade() {
  int made = 0;
  for (const auto& view : FindObjectsOfType<View>(Inactive::Include)) {
    made += static_cast<int>(view->_spawnPivot->children().size());
  }
  return made;
}

TEST_F(RewardsTest, TheMissionsPanelsPagesShelveTheCupsAndTheLooksWon) {
  Prefs::SetInt("vq.stage", 4);
  // A champion counts as won when a value is stored under its own name, whatever the stage; this
  // is the single won look expected on the champions page.
  Prefs::SetInt(Cosmetics()[0]->enemyCosmeticName, 1);
  Boot();
  EXPECT_EQ(FindObjectsOfType<TrophyView>(Inactive::Include).size() +
                FindObjectsOfType<MissionItemView>(Inactive::Include).size(),
            0)
      << "a page builds its rows and shelves when first opened";
  TapWhenShown("MissionsTab");
  RunSeconds(1);
  EXPECT_EQ(FindObjectsOfType<MissionItemView>(Inactive::Include).size(), 6);
  EXPECT_TRUE(FindObjectsOfType<TrophyView>(Inactive::Include).empty()) << "its other pages wait";
  TapWhenShown("TrophiesPageButton");
  RunSeconds(1);
  // Nine slots, nine models, three of them won: stage 4 is past zones 0, 1 and 3, which the labels
  // count from 1, but not past the fourth cup's zone 6. Locked cups still show a model.
  EXPECT_EQ(Shelf<TrophyView>(), std::make_tuple(9, 9, 3)) << "the cups of zones 1, 2 and 4 are won";
  EXPECT_THAT(WordsOn("TrophiesPage"), testing::Contains("Zone 4"));
  ExpectToFitEveryScreen(*this, "TrophiesPage");

  TapWhenShown("ChampionsPageButton");
  RunSeconds(1);
  EXPECT_EQ(std::get<1>(Shelf<TrophyView>()), 0) << "a page that closes hides its models";
  // Closing hides the models at once, but they are gone from their pivots only after another
  // frame, hence the two separate checks.
  RunFrames(1);
  EXPECT_EQ(ModelsMade<TrophyView>(), 0) << "and lets them go";
  EXPECT_EQ(Shelf<ChampionView>(), std::make_tuple(9, 9, 1));
  ExpectToFitEveryScreen(*this, "ChampionsPage");

  TapWhenShown("StadiumTab");
  RunSeconds(1);
  TapWhenShown("MissionsTab");
  RunSeconds(1);
  EXPECT_TRUE(FindObject("MissionsPage")->GetComponent<GUI::Window>()->IsActive())
      << "it opens on the missions";
  EXPECT_FALSE(FindObject("ChampionsPage")->GetComponent<GUI::Window>()->IsActive());
}

TEST_F(RewardsTest, TheMenusShelvesShowTheRemoteZonesAndTheRightModel) {
  SetRemoteConfig(R"({"TrophyRoomConfig": {"activateAfterZones": "2,5,9"}})");
  Prefs::SetInt("vq.stage", 6);
  Boot();
  const WindowWidget shelf = AddWindow(Widget(*FindObject("Popups")), "Shelf");
  // The component type is taken from the pointer passed in, so one helper builds both kinds of
  // view and hands the new component back through that pointer. The child must be called "Pivot",
  // as the check further down looks it up by name.
  const auto addView = [&](auto& view, const std::string& name) {
    const Widget slot = AddBox(shelf, name);
    view = &slot.object().AddComponent<std::remove_pointer_t<std::decay_t<decltype(view)>>>();
    view->_description = AddText(slot, "Zone", "");
    view->_spawnPivot = slot.object().AddChild("Pivot").transform();
  };
  TrophyView* trophy = nullptr;
  ChampionView* champion = nullptr;
  // A view wakes with its fields set, as the menu builds it.
  BuildInPlace([&] {
    addView(trophy, "Trophy");
    // Index 1 takes the 5 from the remote list, so the label, which counts from 1, reads "Zone 6".
    trophy->_config = Resolve<TrophyRoomManager>().trophies()[1];
    addView(champion, "Champion");
    champion->_config = std::make_shared<Kestwin::EnemyCosmeticConfig>();
    champion->_config->enemyCosmeticName = "Test Champion";
    champion->_config->UnlockAfterZone = 4;
    champion->_config->normalGraphics = Template("Won", [](GameObject&) {});
  });
  RunFrames(2);
  EXPECT_EQ(trophy->_description->text(), "Zone 6");
  EXPECT_EQ(champion->_description->text(), "Zone 5");

  const auto shown = [](Component& view) {
    std::vector<std::string> names;
    for (const Transform* child : view.gameObject().FindChild("Pivot")->transform().children()) {
      if (child->gameObject().activeSelf()) names.push_back(child->gameObject().name());
    }
    return names;
  };
  GUI::Window& window = *shelf;
  window.Open();
  EXPECT_EQ(shown(*trophy).size(), 1u) << "won at stage 6, which is past zone 5";
  EXPECT_THAT(shown(*champion), testing::IsEmpty()) << "a locked champion without a model shows nothing";
  // Stored under the name given to the config above. Opening the window again is what makes the
  // view look at it anew.
  Prefs::SetInt("Test Champion", 1);
  window.Open();
  EXPECT_EQ(shown(*champion).size(), 1u);
  window.Close();
  EXPECT_THAT(shown(*trophy), testing::IsEmpty());
  EXPECT_THAT(shown(*champion), testing::IsEmpty());
}

}  // namespace
}  // namespace toepoke
