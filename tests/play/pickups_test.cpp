/*
 * Plays levels with coins, gems, keys and a chest in them and checks what reaches the wallet, the
 * purse of the round, the stored preferences and the counters on the screen. Levels, switches and
 * stored balances are mostly set before the game boots or restarts, then the ball is dribbled over
 * the pickups. The wallet lasts across rounds and restarts, while the purse holds what the current
 * round brought in. A pickup pays twice its worth, which explains most of the expected amounts.
 */
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "play/wallet_fixture.h"
#include "progression/collectibles/collectible_systems.h"
#include "progression/resources/add_resource_component.h"
#include "progression/resources/resource_systems.h"
#include "progression/resources/resource_views.h"

namespace toepoke {
namespace {

using enum ResourceType;

class PickupsTest : public WalletFixture {
 protected:
  /// Straight ahead from z = 5, until the ball is past `z`.
  void DribbleTo(float z) {
    // The finger stays down until the ball is past z and two more frames have run, then lets go. A
    // ball that does not get there within 5 s fails the check, but the finger is still released.
    Press({0.5, 0.2});
    Move({0.5, 0.25}, 0.2);
    EXPECT_TRUE(RunUntil([&] { return State().ball.z > z; }, 5));
    RunFrames(2);
    Release();
  }
  void Launch() {
    Boot();
    StartPlay();
    RunSeconds(1);
  }
  void Replay() {
    RunCommand("LoadLevel 1 1");
    RunSeconds(1.5);
  }
  // Counts the icons by their own active flag, so the result does not depend on whether the panel
  // around them is shown.
  static int LitKeys(std::string_view slots) {
    const auto& keys = FindObject(slots)->GetComponent<KeyIndicator>()->keysOn;
    return static_cast<int>(std::ranges::count_if(keys, [](const auto& key) { return key->activeSelf(); }));
  }
};

TEST_F(PickupsTest, EachPaysTwiceItsWorthAndTheScreenShowsTheWallet) {
  Prefs::SetInt("vq.currency.Coin", 100);
  SetLevel("a", R"({"template": "Coin", "at": [0, 0, 9], "repeat": 3, "step": [0, 0, 1.5]},
                   {"template": "Gem", "at": [0, 0, 14], "worth": 2}, {"template": "Key", "at": [0, 0, 16]},
                   {"template": "Chest", "at": [0, 0, 19]}, {"template": "Coin", "name": "Aside", "at": [4, 0, 9]})");
  Launch();
  ExpectCoins(100);
  EXPECT_FALSE(ui::IsShown(*FindObject("PickedCoins")));

  DribbleTo(20);
  // The three coins pay 2 each and the chest the other 50, which lifts the stored 100 to 156. The
  // gem of worth 2 gives 4 and the key lights two slots. The coin at x = 4 lies off the path and
  // pays nothing.
  ExpectCoins(156);
  EXPECT_TRUE(ui::IsShown(*FindObject("PickedCoins")));
  EXPECT_EQ(TextOf("Gems"), "4");
  EXPECT_EQ(LitKeys("Keys"), 2);
  EXPECT_EQ(LitKeys("PickedKeys"), 2);
  // The purse leaves out the 100 that were there before the round.
  EXPECT_EQ(RoundPurse(meta())[Coin], 56);

  RunSeconds(4.1);
  // The total is the same once the counter has gone: the animation pays nothing on top.
  ExpectCoins(156);
  EXPECT_FALSE(FindObject("Coin") || FindObject("Chest"));
  EXPECT_TRUE(FindObject("Aside"));
  EXPECT_FALSE(ui::IsShown(*FindObject("PickedCoins")));

  Touch(TriggerType::Out);
  RunSeconds(2);
  EXPECT_EQ(RoundPurse(meta())[Coin], 56) << "only the start of play empties the purse";
  StartPlay();
  EXPECT_EQ(RoundPurse(meta())[Coin], 0);
  // Emptying the purse takes nothing out of the wallet.
  ExpectCoins(156);
}

TEST_F(PickupsTest, ACollectedCoinIsGoneOnReplayAndAfterARestart) {
  const std::string coins = R"({"template": "Coin", "name": "Taken", "at": [0.5, 0.25, 9]},
                               {"template": "Coin", "name": "Left", "at": [4, 0, 9]})";
  SetLevel("a", coins);
  // Both levels hold the same coins in the same places, so a record kept by position alone would
  // also remove the coin from level b.
  SetLevel("b", coins);
  Launch();
  DribbleTo(10);
  // The key spells out the position with three decimals. Another format would no longer match the
  // records that players have stored.
  EXPECT_TRUE(Prefs::HasKey("vq.collectible.ID.0_0_(0.500, 0.250, 9.000)"));

  Replay();
  EXPECT_FALSE(FindObject("Taken"));
  EXPECT_TRUE(FindObject("Left"));
  Restart();
  RunFrames(3);
  EXPECT_FALSE(FindObject("Taken"));
  // Still the 2 from the first pickup: neither the replay nor the restart pays for the coin again.
  ExpectCoins(2);
  Skip();
  EXPECT_TRUE(FindObject("Taken")) << "another level's coin in the same place";
}

TEST_F(PickupsTest, SwitchesBringCoinsBackAddExtraOnesAndRemoveThemAll) {
  SetLevel("a", R"({"template": "Coin", "at": [0, 0, 9]}, {"template": "ExtraCoin", "at": [0, 0, 11]})");
  SetRemoteConfig(R"({"CollectibleConfig": {"persistentCollectibles": false}})");
  Launch();
  DribbleTo(12);
  // The ball also passed the extra coin's place at z = 11. A balance of 2 is the pay of one coin,
  // so the extra one was not there.
  EXPECT_EQ(Coins(), 2);
  Replay();
  EXPECT_TRUE(FindObject("Coin"));

  SetRemoteConfig(R"({"CollectibleConfig": {"additionalCoinsOnLevelsEnabled": true}})");
  Restart();
  RunFrames(3);
  EXPECT_TRUE(FindObject("ExtraCoin"));
  SetRemoteConfig(R"({"MetaUpgradesConfig": {"disableCoinsOnLevels": true}})");
  Restart();
  RunFrames(3);
  EXPECT_FALSE(FindObject("Coin") || FindObject("ExtraCoin"));
}

TEST_F(PickupsTest, KeysLieInEveryThirdLevelWhileASlotIsFree) {
  for (const char* level : {"a", "b", "c", "d", "e"}) {
    SetLevel(level, R"({"template": "Key", "at": [4, 0, 9]})");
  }
  const auto levelsWithAKey = [this](const std::string& config, int keys) {
    SetRemoteConfig(config);
    Restart();
    // Brings the balance to exactly the number wanted, also downwards: going from 3 keys to 0 adds
    // -3. The keys in the levels lie at x = 4, out of the way, so none is picked up in between.
    wallet().Add(Key, keys - wallet().GetAmount(Key));
    Replay();
    std::string levels;
    // Visits a, b, c and d and notes the scenes in which a key lies. With every third level that
    // gives a and d.
    for (int i = 0; i < 4; ++i) {
      if (i > 0) Skip();
      if (FindObject("Key")) levels += State().scene;
    }
    return levels;
  };
  frameRate = 20;
  Boot();
  EXPECT_EQ(levelsWithAKey("{}", 2), "ad");
  // Three keys fill the slots, so no level offers another.
  EXPECT_EQ(levelsWithAKey("{}", 3), "");
  // An interval of 0 leaves the key in the first level and puts none in the later ones.
  EXPECT_EQ(levelsWithAKey(R"({"CollectibleConfig": {"numStagesForKey": 0}})", 0), "a");
}

TEST_F(PickupsTest, ItsIconReachesTheCounterWellBeforeItWouldTimeOut) {
  Launch();
  const auto animation = FindObject("PickedCoins")->GetComponent<AnimateResourcePickupInGameplay>();
  const auto icons = animation->moveParticles->GetComponentInChildren<ParticleSystem>();
  // A change of 0 must send no icon, while the change of 1 below sends exactly one.
  meta().CreateEntity()->AddResourceValueChange(Coin, 0);
  RunFrames(3);
  EXPECT_EQ(icons->particleCount(), 0);
  meta().CreateEntity()->AddResourceValueChange(Coin, 1);
  RunFrames(3);
  EXPECT_EQ(icons->particleCount(), 1);
  EXPECT_TRUE(RunUntil([&] { return icons->particleCount() == 0; }, 0.8));
}

TEST_F(PickupsTest, AChangedWorthIsWhatItPaysAndWhatTheGameOverShows) {
  SetLevel("a", R"({"template": "Coin", "at": [0, 0, 9]})");
  Launch();
  // The level holds a single coin, so the search can find no other pickup.
  AddResourceComponent& pickup = *FindObjectOfType<AddResourceComponent>();
  pickup.resource = {Diorama, 3};
  pickup.ChangeResourceValue();
  Instantiate(Template("Bricks", [](GameObject& label) {
    label.AddComponent<ui::Text>();
    label.AddComponent<RoundDioramasLabel>().iconToApped = " bricks";
  }));
  DribbleTo(10);
  Touch(TriggerType::Out);
  RunFrames(3);
  // The pickup now pays bricks instead of coins: worth 3, so 6 on the label, and the coin balance
  // stays at 0.
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(TextOf("Bricks"), "6 bricks");
}

TEST_F(PickupsTest, ABonusLevelFullOfCoinsFitsTheFrame) {
  // Twelve rows of twelve make 144 coins, from x = -8 to 8.5 and from z = 15 to 34.8. With fewer
  // than 60 draws for the whole frame, the coins cannot take one draw each.
  SetLevel("a", R"({"template": "Group", "at": [-8, 0, 15], "repeat": 12, "step": [1.5, 0, 0],
                    "children": [{"template": "Coin", "repeat": 12, "step": [0, 0, 1.8]}]})");
  Launch();
  EXPECT_LT(State().triangles, 40'000);
  EXPECT_LT(State().draws, 60);
}

TEST_F(PickupsTest, TheSystemsThatNoFeatureRunsPullAndPay) {
  SetLevel("a", R"({"template": "Coin", "name": "Near", "at": [2, 0, 5]},
                   {"template": "Coin", "name": "Far", "at": [6, 0, 5]})");
  SetRemoteConfig(R"({"MagnetConfig": {"magnetizeRadius": 3}})");
  Launch();
  // These systems are created here and run by hand. The wallet has to be injected before payAtGoal
  // is executed.
  MagnetizeCollectibleSystem magnet(contexts());
  CollectRoundResourceSystem payAtGoal(contexts());
  payAtGoal.Inject(wallet());
  for (int i = 0; i < 15; ++i) {
    // The magnet runs ahead of each frame. With a radius of 3 it reaches the coin 2 m to the side
    // and leaves the one at 6 m where it is.
    magnet.Execute();
    RunFrames();
  }
  EXPECT_EQ(Coins(), 2);
  EXPECT_EQ(FindObject("Far")->transform().position().x, 6);

  Touch(TriggerType::Goal);
  static_cast<ecs::System&>(payAtGoal).Execute();
  // The coin paid 2 when it was picked up, and the purse of the round pays the same 2 again at the
  // goal.
  EXPECT_EQ(Coins(), 4);
}

}  // namespace
}  // namespace toepoke
