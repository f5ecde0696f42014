#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/parallax_card.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace toepoke {

namespace Marlet::Optimisation::DynamicLeaderboard {
struct DynamicLeaderboardSettingsModel;
}
class LeagueTab;
class Material;
class MeshRenderer;
class ParticleSystem;
class ResourceService;
class SagaMapChestOpenningTween;
class SagaMapChestTween;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// What the chest of a league looks like, and what it pays.
struct ChestRewardData {
  ui::Picture chest2dClosed;
  ui::Picture chest2dOpen;
  /// Carries the idle and the opening tweens.
  Template chest3d;
  struct {
    /// Coins.
    int Value = 0;
  } rewardData;
  Color bgColor = kWhite;
  Color fxTrailsColor = kWhite;
  Color fxTrailsOverColor = kWhite;
  std::shared_ptr<Material> pillarMaterial;
};

/// One league of the older league feature.
struct LeagueData {
  int id = 0;
  std::string leagueName;
  /// Shown as "Top {0}% Players".
  int usersPercentage = 0;
  Color primaryColor = kWhite;
  Color secondaryColor = kWhite;
  Color pictureFrameColor = kWhite;
  Color slotLightColor = kWhite;
  Color slotDarkColor = kWhite;
  ui::Picture gems, trophy, headerBg, leaf;
  std::shared_ptr<ChestRewardData> chestRewardData;
  std::shared_ptr<Marlet::Optimisation::DynamicLeaderboard::DynamicLeaderboardSettingsModel>
      leaderboardSettings;
  std::shared_ptr<ParallaxUIData> parallaxData;
};

class LeagueRewardPanel;

/// The older league feature: a fixed list of leagues, the player's league and rank in the key-value store,
/// and the screens of a rank-up. Its switch is cleared on waking and never set again, so it never sets itself
/// up.
class LeaguesManager : public Behaviour {
 public:
  static constexpr char CurrentLeagueKey[] = "Marlet_Leagues_CurrentLeague";
  static constexpr char CurrentRankKey[] = "Marlet_Leagues_CurrentRank";
  static constexpr char LeagueMaxedKey[] = "Marlet_Leagues_Maxed";
  static constexpr char TOP_PLAYERS_DESCRIPTION_STRING[] = "Top {0}% Players";
  static constexpr int AVATAR_INDICATOR_STEP = 196;
  /// The leaderboard's start rank while the feature is off.
  static constexpr int kStartRankWhileOff = 15000;

  /// The last manager that woke.
  inline static Ref<LeaguesManager> Instance;

  bool debugMode = false;
  int debugLeague = 0;
  int debugRank = 0;
  bool featureActivated = false;
  std::vector<std::shared_ptr<LeagueData>> leagues;
  int currentLeague = 0;
  Ref<LeagueTab> leagueTab;
  Ref<GameObject> LeaguesNewInfoPanel;
  Ref<GameObject> rankUpPanel;
  Ref<LeagueRewardPanel> leagueRewardPanel;
  bool rankedUp = false;
  bool leagueMaxed = false;
  bool initDone = false;

  /// The index of the last league, not their number.
  int LEAGUES_COUNT() const { return static_cast<int>(leagues.size()) - 1; }
  int maxNameCharacters() const { return 10; }

  void CheckForLeagueInit();
  void InitLeague();
  int GetCurrentLeagueIndex() const;
  bool IsFinalLeague() const { return GetCurrentLeagueIndex() == LEAGUES_COUNT(); }
  int CheckLeagueIndex(int LeagueIndex) const;
  const LeagueData& GetLeagueData(int LeagueIndex = -1) const;
  int GetStartRank(int LeagueIndex = -1) const;
  int GetCurrentRank() const;
  void SetCurrentRank(int value);
  bool IsLeaguesMaxed() const;
  std::string GetPlayersPercentage(int LeagueIndex = -1, bool Suffix = false) const;
  std::shared_ptr<Marlet::Optimisation::DynamicLeaderboard::DynamicLeaderboardSettingsModel>
  GetLeagueLeaderboardSettings(int LeagueIndex = -1) const;

  void LeagueRankUp();
  void ShowRewardPanel();
  void ToggleRankUpPanel(bool IsActive);
  void ToggleLeaguesInfoPanel(bool IsActive);
  void CloseLeagueInfoPanel();
  /// The dynamic board's way on, when a board is in the scene.
  static void PressLeaderboardNext();

 private:
  void Awake() override;
  void Start() override { CheckForLeagueInit(); }
};

/// Counts the wallet up by what a chest pays. It shows; it does not credit.
class TrophyRoadCoinPanel : public Behaviour {
 public:
  Ref<ui::Text> m_GainCoinCountTxt;
  Ref<ui::Text> richText;

  void Inject(ResourceService& resources) { _resourceService = &resources; }
  void SetGainCountTxt(int coinGainCount);

 private:
  void Write(float amount);

  ResourceService* _resourceService = nullptr;
};

/// The reward of the league just left: a chest that opens and pays its coins.
class LeagueRewardPanel : public Behaviour {
 public:
  Ref<GameObject> gameCanvas;
  Ref<Transform> chestPlatform;
  Ref<GameObject> claimButton, nextButton, equipButton, skinParent;
  Ref<ui::Image> header, leafRight, leafLeft;
  Ref<MeshRenderer> pillarRenderer;
  Ref<ui::Image> bgRenderer, bgGradientLeft, bgGradientRight;
  Ref<TrophyRoadCoinPanel> coinPanel;
  Ref<ui::Text> leagueName;
  Ref<ParticleSystem> glowFx, shinesFx, fireworksFx, lightSpiralFx;
  Ref<GameObject> chest3d;
  Ref<SagaMapChestTween> sagaMapChestTween;
  Ref<SagaMapChestOpenningTween> sagaMapChestOpenningTween;
  int rewardAmount = 100;

  void Inject(ResourceService& resources) { _resourceService = &resources; }

  void UpdateLeaguesRewardPanel(const LeagueData& leagueData);
  void Intro();
  void Claim();
  void Outro();
  void OpenChest3d();
  void UnlockSkin();
  void OnEndChestAnimCallback();
  void EquipSkin() { CloseRewardPanel(); }
  void CloseRewardPanel();
  void OnClaimCoins();
  void CreateSkinMesh(const Template& recipe, Transform& parent);

 private:
  ResourceService* _resourceService = nullptr;
  Ref<GameObject> _skinModel;
};

}  // namespace toepoke
