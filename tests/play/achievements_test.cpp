/*
 * Plays the achievements from end to end: the counts saved in Prefs, the ball skins won with them,
 * the mission tiers that pay coins, and the windows that show all this. A test that needs a head
 * start saves its counts before Boot. It then causes a goal or a signal in the model, runs some
 * frames so that the systems react, and reads the saved counts, the coins or the words on the
 * screen. Restart shows what survives a new launch. The last test uses windows it makes itself.
 */
#include "progression/achievements/achievements.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/managers/game_manager.h"
#include "framework/windows/window.h"
#include "gameplay/flow/game_state_service.h"
#include "play/wallet_fixture.h"
#include "progression/achievement_counters/achievement_counters.h"
#include "progression/skins/skin_service.h"
#include "support/screen_checks.h"
#include "ui/menu/bottom_menu_views.h"
#include "ui/paging/scroll_rect_swipe.h"
#include "ui/windows/window_reactions.h"

namespace toepoke {
namespace {

constexpr char kTokens[] = "vq.achivement.tokens.";

class AchievementsTest : public WalletFixture {
 protected:
  // Key("Golden") is "vq.achivement.tokens.GoldenAchievement". The prefix is part of the saved
  // key, so its spelling has to stay as it is.
  static std::string Key(std::string_view skin) { return fmt::format("{}{}Achievement", kTokens, skin); }
  static int Tokens(std::string_view skin) { return Prefs::GetInt(Key(skin)); }
  SkinService& skins() const { return Resolve<SkinService>(); }
  Skin Ball(const std::string& name) const { return skins().GetSkinByName(SkinTarget::Ball, name); }
  bool Owns(const std::string& name) const { return skins().IsUnlocked(SkinTarget::Ball, Ball(name)); }
  void EnterMenu() {
    Resolve<GameStateService>().ChangeGameState(GameState::MainMenu);
    RunSeconds(1);
  }
  static bool IsPopupOpen() { return FindObjectOfType<AchivementUnlockedPopup>()->window->IsActive(); }
  /// The missions page builds its rows when it first opens.
  MissionItemView& Item(AchivementType type) {
    // The page may not have been opened yet, so inactive objects are searched as well.
    const Ref<GUI::Window> page = FindObject("MissionsPage", Inactive::Include)->GetComponent<GUI::Window>();
    // Rows that were built just now get one frame before they are looked up.
    if (page->BuildNow()) RunFrames(1);
    for (const Ref<MissionItemView>& item : FindObjectsOfType<MissionItemView>(Inactive::Include)) {
      if (item->achivementType == type) return *item;
    }
    throw std::runtime_error("no such row");
  }
};

TEST_F(AchievementsTest, APerfectGoalCompletesBothKindsAndOnlyTheLastPopupShowsOnce) {
  // Both counts are one short, 14 of 15 and 7 of 8, so a single perfect goal completes the two
  // together.
  Prefs::SetInt(Key("Golden"), 14);
  Prefs::SetInt(Key("Diamond"), 7);
  Boot();
  const Skin worn = meta().currentSkin().value;
  StartPlay();
  Touch(TriggerType::Perfect);
  RunFrames(3);
  EXPECT_EQ(Tokens("Golden"), 15);
  EXPECT_EQ(Tokens("Diamond"), 8);
  EXPECT_TRUE(Owns("Golden") && Owns("Diamond"));
  EXPECT_EQ(meta().currentSkin().value, worn) << "a won skin is not put on";
  // The popup is held back during play and comes only with the menu.
  EXPECT_FALSE(IsPopupOpen());
  EnterMenu();
  EXPECT_TRUE(IsPopupOpen());
  // These are the words of the Diamond achievement, the later of the two; Golden gets no popup of
  // its own.
  EXPECT_THAT(WordsOn("AchievementPopup"), testing::Contains("Score 8 perfect goals"));

  Restart();
  int entities = 0;
  for (MetaEntity* entity : contexts().meta.GetGroup(MetaMatcher::Achievement)) {
    // The comparison adds 1 for a match. After a new launch the achievement already won must have
    // no entity.
    entities += entity->achievement().value->name == "GoldenAchievement";
  }
  EXPECT_EQ(entities, 0);
  EnterMenu();
  EXPECT_FALSE(IsPopupOpen());
}

TEST_F(AchievementsTest, TheNoticeAndTheShopsHintAreReadableAndTheNoticeLeavesTheUpgradesClear) {
  // Switches on the upgrades, the panels that the notice is compared with below.
  SetRemoteConfig(R"({"MetaUpgradesConfig": {"isEnabled": true}})");
  Boot();
  Restart();  // the second start completes a task
  RunSeconds(1.5);
  ASSERT_THAT(WordsOn("AchievementNotice"), testing::Contains("Start the game 2 times"));
  ExpectReadable("AchievementNotice");
  const ui::Rect notice = ui::RectOf(*FindObject("AchievementNotice")->FindChild("Banner")).screenBounds();
  for (const std::string_view panel : {"BallUpgrade", "IncomeUpgrade"}) {
    const ui::Rect upgrade = ui::RectOf(*FindObject(panel)).screenBounds();
    // The overlap of two rectangles, which is real only if both sides are positive. A banner from
    // 10 to 20 and a panel from 20 to 30 share 0 in that direction, so touching edges are allowed.
    const Vec2 shared = glm::min(notice.max, upgrade.max) - glm::max(notice.min, upgrade.min);
    EXPECT_LE(std::min(shared.x, shared.y), 0) << panel;
  }
  TapWhenShown("BallShopTab");
  RunSeconds(1);
  ExpectReadable("BallShopPanel");
}

TEST_F(AchievementsTest, KnocksChestsAndBallSkinsCountOncePerSignal) {
  Boot();
  // All three are marked before a frame runs, so they reach the counter together.
  for (int i = 0; i < 3; ++i) contexts().game.CreateEntity()->isDead(true);
  RunFrames(2);
  EXPECT_EQ(Tokens("Bullseye"), 3) << "three falls in one step count three";

  const Ref<MetaEntity> chest = contexts().meta.CreateEntity();
  chest->isSignalChestOpened(true);
  RunFrames(2);
  EXPECT_EQ(Tokens("Ruby"), 1);
  EXPECT_FALSE(chest) << "a counted chest signal goes";

  // The same call as for the ball skin below; only the target differs, and it decides whether the
  // unlock counts.
  skins().UnlockSkin(SkinTarget::Defender, skins().GetStruct(SkinTarget::Defender).skins.back(), false);
  RunFrames(2);
  EXPECT_EQ(Tokens("Emerald"), 0) << "defender skins do not count";
  skins().UnlockSkin(SkinTarget::Ball, Ball("Galaxy"), false);
  RunFrames(2);
  EXPECT_EQ(Tokens("Emerald"), 1);
}

TEST_F(AchievementsTest, GoalsCountOutsideBonusLevelsAndAPerfectOneCountsTwice) {
  Boot();
  StartPlay();
  Touch(TriggerType::Perfect);
  RunFrames(2);
  EXPECT_EQ(Prefs::GetInt("Goal Count"), 1);
  EXPECT_EQ(Prefs::GetInt("Perfect Goal Count"), 1);
  // The same result as a goal, but in a bonus level, so the count below must still be 1.
  GameManager::Instance().isBonusLevel = true;
  meta().ReplaceGameResult(GameResult::Scored);
  RunFrames(2);
  // Put back at once, so that nothing later runs as a bonus level.
  GameManager::Instance().isBonusLevel = false;
  EXPECT_EQ(Prefs::GetInt("Goal Count"), 1);
  EXPECT_EQ(Prefs::GetInt("First Login"), 1) << "every launch counts";
}

TEST_F(AchievementsTest, AClaimPaysItsCoinsOnceMovesOnAndSurvivesARestart) {
  // With the goal below this makes 5, the target of the first tier.
  Prefs::SetInt("Goal Count", 4);
  Boot();
  StartPlay();
  Touch(TriggerType::Goal);
  RunSeconds(2.5);
  const Ref<GameObject> dot = FindObjectOfType<MissionsButtonIndicator>(Inactive::Include)->gameObject();
  EXPECT_TRUE(dot->activeSelf());

  MissionItemView& goals = Item(AchivementType::ScoreGoals);
  ASSERT_TRUE(goals.current() && goals.current()->IsClaimable());
  goals.ClaimReward();
  // The first claim has already moved the row to the tier of 15 with a count of 0.
  goals.ClaimReward();  // the next tier is not done: a quick second tap takes nothing
  RunSeconds(2);
  ExpectCoins(100);
  // The claim uses up the count, so the next tier starts from nothing.
  EXPECT_EQ(Prefs::GetInt("Goal Count"), 0);
  EXPECT_EQ(goals.currentAchivementIndex, 1);
  // With no tier left to claim, the dot on the missions button goes out.
  EXPECT_FALSE(dot->activeSelf());

  Restart();
  // The tier reached is saved too: the row comes back with the target of 15, not with the first
  // tier.
  EXPECT_EQ(Item(AchivementType::ScoreGoals).current()->targetActionCount, 15);
  ExpectCoins(100);
}

TEST_F(AchievementsTest, ATierOutsideTheRowShowsNothingAndATargetOfNoneIsAFullBar) {
  // There is no tier 7 in this row, so it has no current achievement. It must then hide both of
  // its states and ignore a claim.
  Prefs::SetInt("Achievement Tier Tackles", 7);
  Boot();
  RunFrames(2);
  MissionItemView& tackles = Item(AchivementType::Tackles);
  EXPECT_FALSE(tackles.current());
  EXPECT_FALSE(tackles._claimStateContainer->activeSelf() || tackles._inProgressStateContainer->activeSelf());
  tackles.ClaimReward();
  ExpectCoins(0);

  MissionItemView& zones = Item(AchivementType::CompletedZones);
  // A target of 0 leaves nothing to divide the count by, and the bar has to come out full.
  zones.current()->targetActionCount = 0;
  RunFrames();
  EXPECT_EQ(zones._progressBar->fillAmount, 1);
}

TEST_F(AchievementsTest, TheOlderMenusMedalsButtonOpensTheRowsOnTheirFirstPageAndRefreshesThem) {
  // The achievements button tested here belongs to the menu that appears when the newer one is
  // off.
  SetRemoteConfig(R"({"MainMenuV2Config": {"isEnabled": false}})");
  Prefs::SetInt("Goal Count", 4);
  Boot();
  RunSeconds(1);
  const Ref<GameObject> bubble = FindObject("AchievementRoomButton")->FindChild("Bubble");
  EXPECT_FALSE(bubble->activeSelf());
  StartPlay();
  Touch(TriggerType::Goal);
  RunSeconds(2.5);
  EXPECT_TRUE(bubble->activeSelf()) << "a tier was completed";

  EnterMenu();
  TapWhenShown("AchievementRoomButton");
  RunSeconds(1.5);
  // Opening the panel is enough to clear the bubble; nothing has been claimed yet.
  EXPECT_FALSE(bubble->activeSelf());
  ScrollRectSwipe& pager = *FindObjectOfType<SelectAchivementPage>()->scrollRectSwipe;
  EXPECT_EQ(pager.CurrentPage(), 0);
  EXPECT_THAT(WordsOn("NormalAchivementPage"), testing::Contains("5/5"));
  ExpectToFitEveryScreen(*this, "NormalAchivementPage");

  const Ref<GameObject> confetti = FindObject("NormalAchivementPage")->FindChild("Confetti");
  TapWhenShown("ClaimScoreGoals");
  RunSeconds(0.5);
  // Looked at after half a second, while the burst is still on.
  EXPECT_TRUE(confetti->activeSelf());
  RunSeconds(2);
  EXPECT_FALSE(confetti->activeSelf()) << "the burst goes after a second";
  ExpectCoins(100);

  // Another page, a goal while the panel is shut: the next opening is on the first page and counts it.
  pager.CurrentPage(2);
  RunSeconds(1);
  TapWhenShown("StadiumTab");
  RunSeconds(1);
  // Counted directly while the panel is shut, so only a refresh at the next opening can bring it
  // into the row.
  Resolve<AchievementManager>().CountGoals(GameResult::Scored);
  TapWhenShown("AchievementRoomButton");
  RunSeconds(1);
  EXPECT_EQ(pager.CurrentPage(), 0);
  // The pager has to rest on the first page as well as report it: x is at 0 and y a quarter of the
  // content's height below 0, each within 1.
  EXPECT_NEAR(pager.content->anchoredPosition().x, 0, 1);
  EXPECT_NEAR(pager.content->anchoredPosition().y, -0.25f * pager.content->size().y, 1);
  // The claim took the first five goals, so the goal counted since is the first of the next 15.
  EXPECT_THAT(WordsOn("NormalAchivementPage"), testing::Contains("1/15"));
}

TEST_F(AchievementsTest, ThePanelsPagesFadeInAndTheTrophiesPageClearsTheTrophyButtonsBubble) {
  Boot();
  EnterMenu();
  const Ref<GameObject> bubble = FindObject("TrophyRoomButton")->FindChild("Bubble");
  // Lit by hand, so that the test depends only on which page clears it.
  bubble->SetActive(true);
  TapWhenShown("MissionsTab");
  RunSeconds(0.5);
  EXPECT_TRUE(bubble->activeSelf()) << "the missions page is not the trophies";
  TapWhenShown("TrophiesPageButton");
  // Two frames in, the fade has begun but is not over, and the bubble must be gone already:
  // opening the page clears it, not the end of the fade.
  RunFrames(2);
  const ui::CanvasGroup& page = FindObject("TrophiesPage")->GetComponent<GUI::Window>()->canvasGroup();
  EXPECT_GT(page.alpha, 0);
  EXPECT_LT(page.alpha, 1);
  EXPECT_FALSE(bubble->activeSelf());
  RunSeconds(0.3);
  EXPECT_EQ(page.alpha, 1);
}

TEST_F(AchievementsTest, WindowReactionsActInRealTimeAndEndWithTheirObjects) {
  Boot();
  GameObject& root = CreateObject("Reactions");
  auto& own = root.AddComponent<GUI::Window>();
  auto& other = root.AddChild("Other").AddComponent<GUI::Window>();
  // Both windows start closed, and the listener is added only afterwards, so these calls do not
  // count as closes.
  other.SetActive(false);
  own.SetActive(false);
  int closes = 0;
  other.Closed().Add(&root, [&] { ++closes; });
  root.AddComponent<CloseWindowWhenSelfOpened>().WindowToClose = other;
  GameObject& backdrop = root.AddChild("Backdrop");
  root.AddComponent<HideBGOnWindowOpened>().bgToOpen = backdrop;
  GameObject& child = root.AddChild("Group");
  child.AddComponent<ui::CanvasGroup>().alpha = 0;
  child.AddComponent<ActivateGroupOnWindowOpenClose>().delayOpen = 0.5f;
  RunFrames();

  // Game time stands still from here on, so a reaction that waited in game time would never
  // finish.
  Time::timeScale(0);
  own.Open();
  EXPECT_EQ(closes, 0) << "closing a closed window raises nothing";
  EXPECT_FALSE(backdrop.activeSelf());
  // Still within the delay of 0.5 s, so the group stays hidden.
  RunSeconds(0.3);
  EXPECT_EQ(child.GetComponent<ui::CanvasGroup>()->alpha, 0);
  // Now 0.7 s in all, past the delay.
  RunSeconds(0.4);
  EXPECT_EQ(child.GetComponent<ui::CanvasGroup>()->alpha, 1);
  // The scale is static and would otherwise stay at 0 for the rest of the test.
  Time::timeScale(1);

  // A reaction that is gone hears nothing more, and one without a window is no error.
  DestroyComponent(child.GetComponent<ActivateGroupOnWindowOpenClose>());
  RunFrames();
  // Closing is what the removed reaction would have answered to; the test passes if nothing fails
  // here.
  own.Close();
  RunSeconds(0.1);
  // This object has no window, and the frame below lets the component start without one.
  CreateObject("Lonely").AddComponent<EnableAnimationInWindow>();
  RunFrames();
}

}  // namespace
}  // namespace toepoke
