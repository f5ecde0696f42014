/*
 * Puts defenders, keepers and bosses on a test level and checks what they wear, show and are
 * called. Most tests go through BootInZone, which writes the zone and the level before the game
 * starts, and then read the live components. Falls are mostly raised as bus events, while a few
 * tests let the play cause them. Looks that are won live in the preferences and outlast a restart,
 * which several tests rely on. The name tests work out the letters' place on the screen and look
 * for names that cross or float over nobody.
 */
#include "content/opponents/cosmetics.h"
#include "content/opponents/footballer_figure.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "opponents/ai_injector.h"
#include "opponents/boss_defender.h"
#include "opponents/cosmetics/enemy_cosmetic_manager.h"
#include "opponents/cosmetics/enemy_cosmetic_npc.h"
#include "opponents/cosmetics/enemy_cosmetic_views.h"
#include "opponents/emotes/emote_renderer.h"
#include "opponents/emotes/emote_systems.h"
#include "opponents/emotes/nicknames.h"
#include "opponents/ragdoll/ragdoll_get_up.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* kOneDefender = R"({"template": "Defender", "at": [0, 0, 15]})";
// The steps run from x = -5 by 5, which puts the three at -5, 0 and 5.
constexpr const char* kThreeDefenders =
    R"({"template": "Defender", "at": [-5, 0, 30], "repeat": 3, "step": [5, 0, 0]})";

/// Every zone is the same level, twice.
class DefenderLooksTest : public MatchTest {
 protected:
  // The zone counts from zero, so 3 is the fourth zone. The opponents are the inside of a list:
  // several are joined with commas. Everything must be set before Boot, and the second after it
  // gives the opponents time to appear and dress.
  void BootInZone(int zone, const std::string& opponents) {
    SetZones(R"([{"scenes": ["drill", "drill"]}])");
    SetLevel("drill", opponents);
    Prefs::SetInt("vq.stage", zone);
    Boot();
    RunSeconds(1);
  }

  static std::vector<Ref<EnemyCosmeticNpc>> Defenders() { return FindObjectsOfType<EnemyCosmeticNpc>(); }
  static EnemyCosmeticManager& manager() { return *GameManager::Instance().enemyCosmeticManager; }

  /// What is worn on the pitch, in alphabetical order; a marked defender's look has a star.
  static std::vector<std::string> Worn() {
    std::vector<std::string> worn;
    for (const auto& defender : Defenders()) {
      if (!defender->EnemyCosmeticConfig()) continue;
      const std::string& name = defender->EnemyCosmeticConfig()->enemyCosmeticName;
      // Keeps the part before the first space, so "Cowboy Cosmetic" becomes "Cowboy", or "Cowboy*"
      // on a marked defender. A name without a space is kept whole.
      worn.push_back(name.substr(0, name.find(' ')) + (defender->isEnemyWithSkin ? "*" : ""));
    }
    std::sort(worn.begin(), worn.end());
    return worn;
  }

  // Raises the fall event for each defender directly, so no tackle has to be played and nobody
  // really tumbles.
  static void BringAllDown() {
    for (const auto& defender : Defenders()) BusSystem::CallEnemyDown(*defender->GetComponent<AIInjector>());
  }

  static int EmotesShown() { return static_cast<int>(FindObjectsOfType<EmoteRenderer>().size()); }
};

TEST_F(DefenderLooksTest, NobodyIsMarkedBeforeTheFourthZone) {
  BootInZone(2, kThreeDefenders);
  EXPECT_THAT(Worn(), IsEmpty());
}

TEST_F(DefenderLooksTest, InTheFourthZoneTheMarkedDefendersFallWinsHisLookForGood) {
  BootInZone(3, kOneDefender);
  ASSERT_THAT(Worn(), ElementsAre("Cowboy*"));
  const Ref<GameObject> arrow = Defenders()[0]->uiArrow;
  const auto notice = FindObjectOfType<EnemyCosmeticNotificationView>()->notificationText;
  EXPECT_TRUE(arrow->activeSelf());
  EXPECT_FALSE(notice->activeSelf());

  StartPlay();
  // Here the fall comes from the play itself, and the look must be won within 6 seconds.
  ASSERT_TRUE(RunUntil([] { return Cosmetics()[0]->GetIsUnlocked(); }, 6));
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_TRUE(FindObjectOfType<EnemyCosmeticRoomButton>()->notificationBubble->activeSelf());
  EXPECT_TRUE(RunUntil([&] { return !notice->activeSelf(); }, 3));

  Restart();
  RunSeconds(1);
  // The look is won by now, so this zone has nothing left to offer and no defender is marked.
  EXPECT_THAT(Worn(), IsEmpty());
  EXPECT_FALSE(FindObjectOfType<EnemyCosmeticItemView>(Inactive::Include))
      << "built when the room first opens";
  Tap("CosmeticRoomButton");
  const auto slots = FindObjectsOfType<EnemyCosmeticItemView>();
  ASSERT_EQ(slots.size(), 9u);
  EXPECT_TRUE(slots[0]->unlocked->activeSelf() && !slots[0]->locked->activeSelf());
  EXPECT_TRUE(!slots[1]->unlocked->activeSelf() && slots[1]->locked->activeSelf());
  EXPECT_EQ(slots[1]->zoneText->text(), "Zone 5");
}

TEST_F(DefenderLooksTest, OnlyOneLookIsWonInAZoneEvenAcrossLaunches) {
  BootInZone(4, kThreeDefenders);
  BringAllDown();
  Restart();
  // Pirate being marked now shows that the falls before the restart won the look before it. The
  // zone has thereby given its one look, and this must hold across the restart: the next falls win
  // nothing until the zone is completed.
  ASSERT_THAT(Worn(), ElementsAre("Pirate*"));
  BringAllDown();
  EXPECT_FALSE(Cosmetics()[1]->GetIsUnlocked());
  manager().OnZoneCompleted();
  BringAllDown();
  EXPECT_TRUE(Cosmetics()[1]->GetIsUnlocked());
}

TEST_F(DefenderLooksTest, TheRoomSparklesOnceForALookWonSinceTheLastVisit) {
  BootInZone(3, kOneDefender);
  // Opens the room, notes whether the first slot sparkles, and closes it again. The waits let the
  // effect and the closing run out, so one visit cannot colour the next.
  const auto visit = [this] {
    Tap("CosmeticRoomButton");
    const auto slot = FindObjectOfType<EnemyCosmeticItemView>();
    const bool sparkles = slot->unlockedParticle->isPlaying();
    RunSeconds(3);
    Tap("CosmeticRoomClose");
    RunSeconds(1);
    return sparkles;
  };
  EXPECT_FALSE(visit());
  BringAllDown();
  EXPECT_TRUE(visit());
  EXPECT_FALSE(visit());
}

TEST_F(DefenderLooksTest, RestartsInPlaceLeaveOnlyOneDefenderMarked) {
  BootInZone(3, kThreeDefenders);
  for (int i = 0; i < 5; ++i) {
    // Restarts the zone without a new launch. A mark left over from the round before would show up
    // as a second starred look.
    input().isRestartZoneRequest(true);
    AwaitLoad();
    EXPECT_THAT(Worn(), ElementsAre("Cowboy*"));
  }
}

TEST_F(DefenderLooksTest, TheRandomRedressLeavesTheMarkedDefenderAloneAndASpecialLevelUndressesAll) {
  SetRemoteConfig(R"({"EnemyCosmeticConfig": {"chanceToChangeSkin": 10}})");
  // With two looks already won, the other defenders have something to wear besides the marked
  // one's Chef.
  Prefs::SetInt("Cowboy Cosmetic", 1);
  Prefs::SetInt("Pirate Cosmetic", 1);
  BootInZone(6, kThreeDefenders);
  EXPECT_EQ(Worn().size(), 2u);
  // The redress is random, so it is repeated to give a wrong choice many chances to show.
  for (int i = 0; i < 20; ++i) manager().RandomChangeEnemySkin();
  // The list is sorted, and Chef comes before Cowboy and Pirate; the other two may wear either.
  EXPECT_THAT(Worn(), ElementsAre("Chef*", testing::_, testing::_));
  for (const auto& defender : Defenders()) {
    // Each change of look must take the old hat off, or hats would pile up under the head.
    EXPECT_EQ(defender->_headTransform->childCount(), 1) << "one hat each";
    EXPECT_EQ(defender->uiArrow->activeSelf(), defender->isEnemyWithSkin);
  }

  // On a bonus level the marked defender loses his look too, so a fall there has nothing to win.
  GameManager::Instance().isBonusLevel = true;
  manager().SetEnemyCosmetic();
  EXPECT_THAT(Worn(), IsEmpty());
  BringAllDown();
  EXPECT_FALSE(Cosmetics()[2]->GetIsUnlocked());
}

TEST_F(DefenderLooksTest, EveryMoodShowsAndFadesButNeverOnTheBoss) {
  BootInZone(0, std::string(kThreeDefenders) + R"(, {"template": "Boss", "at": [0, 0, 35]})");
  for (const MoodType mood : EnumValues<MoodType>()) {
    for (GameEntity* each : contexts().game.GetGroup(GameMatcher::Defender)) each->ReplaceRequestMood(mood);
    RunSeconds(0.4);
    // Four opponents stand on the pitch and three emotes are expected: the boss shows none. By 1.8
    // seconds after the request they must be gone, or they would be counted with the next mood.
    EXPECT_EQ(EmotesShown(), 3) << EnumName(mood);
    RunSeconds(1.4);
    EXPECT_EQ(EmotesShown(), 0) << EnumName(mood);
  }
}

TEST_F(DefenderLooksTest, AResultGivesEveryDefenderItsMood) {
  BootInZone(0, kThreeDefenders);
  // The test owns this system and runs it by hand below, so the greeting comes at a known moment.
  ShowGameStartEmoteSystem greeting(contexts());
  const auto shows = [&](MoodType mood) {
    RunSeconds(0.4);
    const auto& faces = Resolve<EmoteConfig>().entries.at(static_cast<int>(mood)).emotes;
    const auto emotes = FindObjectsOfType<EmoteRenderer>();
    // A mood may have several faces and any of them may be picked, so an emote counts if its
    // texture matches one of them.
    return std::count_if(emotes.begin(), emotes.end(), [&](const auto& emote) {
      const auto same = [&](const Sprite& face) { return face.texture == emote->emojiImage->sprite.texture; };
      return std::any_of(faces.begin(), faces.end(), same);
    });
  };
  StartPlay();
  static_cast<ecs::System&>(greeting).Execute();
  EXPECT_EQ(shows(MoodType::Start), 3);
  // The moods are the defenders' own: a missed penalty is a success for them.
  for (const auto& [result, mood] :
       {std::pair{GameResult::Out, MoodType::Out}, std::pair{GameResult::ScoredPerfectly, MoodType::Perfect},
        std::pair{GameResult::PenaltyMiss, MoodType::Success}}) {
    contexts().meta.ReplaceGameResult(result);
    EXPECT_EQ(shows(mood), 3) << EnumName(result);
  }
}

TEST_F(DefenderLooksTest, TheKeeperKeepsHisNameWhenTheOthersAreHiddenAndTheScreenLabelFollowsHim) {
  SetRemoteConfig(R"({"FakePVPConfig": {"hideFieldDefenderNames": true, "showGameplayPanel": true}})");
  BootInZone(0, std::string(kOneDefender) + R"(, {"template": "Goalkeeper", "at": [0, 0, 36], "repeat": 2})");
  StartPlay();
  const auto screenLabel = FindObjectOfType<GoalieNicknameLabel>()->GetComponent<ui::Text>();
  // Writes the same result again and counts the entities. A second write must not add any, or they
  // would grow with each result.
  const auto rewriteResult = [&] {
    contexts().meta.ReplaceGameResult(GameResult::InProgress);
    RunFrames(2);
    return State().entities;
  };
  const int entities = rewriteResult();
  EXPECT_EQ(rewriteResult(), entities);

  const auto names = FindObjectsOfType<NicknameBehaviour>();
  // The field defender comes first and has an empty label. The first of the two keepers has a
  // name, and the label on the screen must repeat it.
  EXPECT_EQ(names.at(0)->label->text(), "");
  EXPECT_NE(names.at(1)->label->text(), "");
  EXPECT_EQ(screenLabel->text(), names.at(1)->label->text());
}

TEST_F(DefenderLooksTest, TheBossGetsUpFromHisOwnSlidesWithoutAJumpOrASpin) {
  BootInZone(0, R"({"template": "Boss", "at": [0, 0, 16]})");
  const FootballerFigure& boss = *FindObjectOfType<BossDefender>()->GetComponent<FootballerFigure>();
  StartPlay();
  // The ball can neither be pushed nor touched, so the boss can slide through it and play goes on
  // for a second fall.
  ball().rigidBody().value->isKinematic(true).GetComponent<Collider>()->enabled(false);

  for (int fall = 0; fall < 2; ++fall) {
    // A switched-off animator tells that the ragdoll has taken over the body.
    ASSERT_TRUE(RunUntil([&] { return !boss.animator->enabled(); }, 8));
    RunSeconds(0.5);
    // Until he stands: his next slide turns him to the ball at once.
    for (int frame = 0; frame < 72; ++frame) {
      const Vec3 position = boss.hips->position();
      const Quat rotation = boss.hips->rotation();
      RunFrames();
      // Compares the hips from frame to frame, so the change from ragdoll back to animation may
      // not snap. A frame may move them by less than 0.2 and turn them by less than 10 degrees.
      ASSERT_LT(Distance(boss.hips->position(), position), 0.2f) << frame;
      ASSERT_LT(Angle(boss.hips->rotation(), rotation), 10) << frame;
    }
    // Makes sure that he really stands; a boss left lying would pass the checks on smoothness.
    EXPECT_GT(boss.headSlot->position().y, 4);
    EXPECT_NEAR(boss.transform().position().y, 0, 0.1f);
  }
}

TEST_F(DefenderLooksTest, ANameGivesWayToANeighboursAndToAnEmote) {
  // One long name makes every label wide. The defenders at x = -4 and -2.5 then collide and one
  // name gives way, while the one at 4 has room, which leaves two of three.
  SetAsset("config/nicknames.json", R"({"nicknames": ["Bartholomew"]})");
  BootInZone(0, R"({"template": "Defender", "at": [-4, 0, 22], "repeat": 2, "step": [1.5, 0, 0]},
                   {"template": "Defender", "at": [4, 0, 22]})");
  const auto namesShown = [] {
    return std::ranges::count_if(FindObjectsOfType<NicknameBehaviour>(),
                                 [](const auto& name) { return ui::IsShown(name->label->gameObject()); });
  };
  EXPECT_EQ(namesShown(), 2);

  for (GameEntity* each : contexts().game.GetGroup(GameMatcher::Defender)) {
    each->ReplaceRequestMood(MoodType::Seek);
  }
  RunSeconds(0.8);
  EXPECT_EQ(namesShown(), 0);
  // The emotes are over by now, and the names must come back as they were, with one of the
  // neighbours still giving way.
  RunSeconds(1.5);
  EXPECT_EQ(namesShown(), 2);
}

/// The names that can be seen, each with the part of the screen that its letters take.
std::vector<std::pair<std::string, ui::Rect>> NamesInSight() {
  std::vector<std::pair<std::string, ui::Rect>> names;
  const Camera& camera = *Camera::main();
  for (const Ref<NicknameBehaviour>& name : FindObjectsOfType<NicknameBehaviour>()) {
    const ui::Text& label = *name->label;
    const auto fade = label.gameObject().GetComponent<ui::CanvasGroup>();
    // A label can be unseen in three ways: it is hidden, it is nearly faded out, or it has no
    // text.
    if (!ui::IsShown(label.gameObject()) || fade->alpha < 0.05f || label.text().empty()) continue;
    const Vec2 corner = camera.WorldToScreenPoint(label.rectTransform().WorldPoint({0, 0}));
    const Vec2 opposite = camera.WorldToScreenPoint(label.rectTransform().WorldPoint({1, 1}));
    // Sorts the two projected corners by axis, so the box is valid whichever way the label faces.
    const ui::Rect box{glm::min(corner, opposite), glm::max(corner, opposite)};
    // Shrinks the box around its centre, since the letters do not fill it: 100 by 20 counts as 90
    // by 14.
    names.emplace_back(label.text(), ui::Rect::Around(box.center(), box.size() * Vec2(0.9f, 0.7f)));
  }
  return names;
}

TEST_F(DefenderLooksTest, ANameShowsOnlyOverADefenderWhoStandsInThePicture) {
  SetAsset("config/nicknames.json", R"({"nicknames": ["Ada", "Bo", "Cy"]})");
  BootInZone(0, R"({"template": "Defender", "at": [-4, 0, 20]}, {"template": "Defender", "at": [4, 0, 26]},
                   {"template": "Defender", "at": [-16, 0, 14]})");
  const auto defenders = FindObjectsOfType<FootballerFigure>();
  ASSERT_EQ(defenders.size(), 3u);
  const auto nameOf = [](const FootballerFigure& figure) {
    return figure.gameObject().GetComponentInChildren<NicknameBehaviour>()->label->text();
  };
  const auto namesInSight = [] {
    std::vector<std::string> names;
    for (const auto& [name, box] : NamesInSight()) names.push_back(name);
    std::ranges::sort(names);
    return names;
  };
  const Vec3 aside = Camera::main()->WorldToScreenPoint(defenders[2]->headSlot->position());
  // The test means nothing unless the third defender is really outside the picture, left of its
  // edge.
  ASSERT_LT(aside.x, 0) << "the third stands out of the picture";
  EXPECT_THAT(namesInSight(), UnorderedElementsAre(nameOf(*defenders[0]), nameOf(*defenders[1])))
      << "a name pushed onto the screen would float over nobody";

  RagdollGetUp& limp = *defenders[1]->GetComponent<RagdollGetUp>();
  // A limp defender still has his place in the picture but does not stand, so his name must go
  // until he has got up.
  limp.DoRagdoll(true);
  RunSeconds(0.5);
  EXPECT_THAT(namesInSight(), ElementsAre(nameOf(*defenders[0])));
  limp.GetUp();
  RunSeconds(3);
  EXPECT_THAT(namesInSight(), UnorderedElementsAre(nameOf(*defenders[0]), nameOf(*defenders[1])));
}

TEST_F(DefenderLooksTest, NamesInACrowdNeverCrossEachOther) {
  SetAsset("config/nicknames.json",
           R"({"nicknames": ["Bartholomew", "Maximilian", "Florentino", "Christopher", "Wolfgang"]})");
  // Nine defenders stand in a row from x = -6 to 6, and two more nearer by at -12 and 12, so
  // labels of different depth compete for the same space.
  BootInZone(0, R"({"template": "Defender", "at": [-6, 0, 24], "repeat": 9, "step": [1.5, 0, 0]},
                   {"template": "Defender", "at": [-12, 0, 14], "repeat": 2, "step": [24, 0, 0]})");
  StartPlay();
  Press({0.5f, 0.2f});
  int crowded = 0;
  for (int frame = 0; frame < 360; ++frame) {
    // Runs for 360 frames, or 6 seconds. The finger swings between 0.2 and 0.8 across and climbs
    // from 0.2 to about 0.5, which keeps the names moving against each other.
    Move({0.5f + 0.3f * std::sin(frame / 40.f), 0.2f + frame / 1200.f}, 1 / 60.);
    const auto names = NamesInSight();
    crowded = std::max(crowded, static_cast<int>(names.size()));
    for (auto one = names.begin(); one != names.end(); ++one) {
      // Stops at the first name's own place, so each pair is compared once and no name with
      // itself.
      for (auto other = names.begin(); other != one; ++other) {
        // The overlap on each axis, negative where there is a gap. Two boxes cross if both are
        // positive, so the smaller one decides: 30 by -2 passes, 30 by 5 fails.
        const Vec2 shared =
            glm::min(one->second.max, other->second.max) - glm::max(one->second.min, other->second.min);
        ASSERT_LT(std::min(shared.x, shared.y), 0.1f)
            << one->first << " crosses " << other->first << " at frame " << frame;
      }
    }
  }
  Release();
  // Without this, hiding all the names would pass the check on crossing.
  EXPECT_GE(crowded, 3) << "the crowd's names take turns, and do not all give way";
}

TEST_F(DefenderLooksTest, TheBossHasAPipForEachFallThatHeTakes) {
  SetRemoteConfig(R"({"BossDefenderConfig": {"reviveCount": 4}})");
  BootInZone(0, R"({"template": "Boss", "at": [0, 0, 30]})");
  const auto boss = FindObjectOfType<BossDefender>();
  boss->OnDefenderDown();
  // Four revives must light four pips, counted after the first fall.
  EXPECT_EQ(
      std::ranges::count(boss->hpBehaviour->hps, true, [](const auto& pip) { return pip->activeSelf(); }), 4);
}

TEST_F(DefenderLooksTest, NoTwoOpponentsOfALevelShareANameWhileTheListHoldsEnough) {
  SetAsset("config/nicknames.json", R"({"nicknames": ["Ada", "Bo", "Cy", "Di"]})");
  BootInZone(0, std::string(kThreeDefenders) + R"(, {"template": "Goalkeeper", "at": [0, 0, 36]})");
  const auto names = [] {
    std::vector<std::string> names;
    for (const auto& name : FindObjectsOfType<NicknameBehaviour>()) names.push_back(name->label->text());
    std::ranges::sort(names);
    return names;
  };
  // Skip runs after each check, so the first round looks at the level that was booted. With four
  // names for three defenders and a keeper, each name must appear exactly once.
  for (int level = 0; level < 6; ++level, Skip()) {
    EXPECT_THAT(names(), ElementsAre("Ada", "Bo", "Cy", "Di")) << "level " << level;
  }
  // One more than there are names: every one of them is still given, and nobody goes without.
  SetAsset("config/nicknames.json", R"({"nicknames": ["Ada", "Bo"]})");
  Restart();
  RunSeconds(1);
  std::vector<std::string> given = names();
  ASSERT_EQ(given.size(), 4u);
  // Equal names stand side by side because the list is sorted, which unique needs to drop the
  // repeats.
  given.erase(std::unique(given.begin(), given.end()), given.end());
  EXPECT_THAT(given, ElementsAre("Ada", "Bo"));
}

TEST_F(DefenderLooksTest, WithoutNicknamesTheLabelsAreHidden) {
  SetAsset("config/nicknames.json", R"({"nicknames": []})");
  BootInZone(0, kOneDefender);
  // The search leaves out inactive objects, so hidden labels do not count.
  EXPECT_THAT(FindObjectsOfType<NicknameBehaviour>(), IsEmpty());
}

}  // namespace
}  // namespace toepoke
