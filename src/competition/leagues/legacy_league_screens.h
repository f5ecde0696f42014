#pragma once

#include <memory>
#include <vector>

#include "competition/leagues/legacy_leagues.h"

namespace toepoke {

class ParticleSystem;
struct Lighting;
namespace ui {
struct FontMaterial;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

/// The rank-up: the league left on its card, then the league reached.
class RankUpPanel : public Behaviour {
 public:
  Ref<ParallaxUIController> parallaxUIController;
  Ref<ui::Image> LeagueHeader, LeagueBg, LeafRight, LeafLeft;
  Ref<ui::Text> LeagueNameText, RankUpText;
  Ref<GameObject> RankUPtextGroup, LeagueNametextGroup, ParticlesFx, NextButton;
  Ref<LeaguesManager> leaguesManager;
  Vec3 leafRightPos{0};
  Vec3 leafLeftPos{0};

  void ShowRankUpPanel(const LeagueData& leagueData);
  void ShowParallax(const ParallaxUIData& parallaxUIData) { parallaxUIController->SetUp(parallaxUIData); }
  void OnNextClicked();
  void Intro();
  void Outro(bool hide = false);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine RankUpRoutine();
  Routine OnNextClickedRoutine();
};

/// The ladder of leagues, with the player's row highlighted.
class LeagueTab : public Behaviour {
 public:
  Ref<GameObject> infoTabCTA, infoTabAdapted, closeButtonCTA, closeButtonAdapted;
  bool leagueTabOpen = false;
  bool wasRacePopupOpen = false;
  Ref<ui::Text> playersPercentageText;
  Ref<Transform> HighlightMask, AvatarIndicator;
  std::vector<Ref<GameObject>> leagueIconObjects;
  std::vector<float> highlightMaskAndAvatarIndicatorPositions{104, 300, 494, 690, 887, 1082};
  bool useCTAInfoScreen = false;

  void OpenLeagueTab();
  void CloseLeagueTab(bool lockNavBarFocus = false);
  void ToggleInfoTab(bool IsActive);
  void AutoOpenInfo();
  void SetLeaguePlayersPercentage();
  void SetHighlightMaskPosition();
  void SetPlayerIndicatorPosition();
  void OnRankUp();
  void UpdateHighlightMaskPositionb();
  void UpdatePlayerIndicatorPositionAndLaunchDOTAnimeSequence();
  void DOTAnimateSequence();

 private:
  void OnEnable() override;
  Routine AutoOpenInfoRoutine();
  Ref<GameObject> InfoTab() const { return useCTAInfoScreen ? infoTabCTA : infoTabAdapted; }
  Ref<GameObject> CloseButton() const { return useCTAInfoScreen ? closeButtonCTA : closeButtonAdapted; }
  float RowOfCurrentLeague() const;
};

class LeaguesSumUpPanel;

/// One league of the overview.
class LeagueInfoSlot : public Behaviour {
 public:
  int slotID = 0;
  Ref<ui::Text> leagueName, playersPercentage;
  Ref<ui::Image> trophy, chest;
  Ref<GameObject> highlightBanner, raysGroup;
  Ref<ui::Image> RaysTrophy, RaysChest, slotLightBg, slotDarkBg;
  Ref<LeaguesSumUpPanel> leaguesSumUpPanel;
  Vec3 selectedScale{1.1f};
  Vec3 originalScale{1};
  Ref<LeaguesManager> leaguesManager;

  void SetUpSlot();
  void SetSlotSelected();

 private:
  void Awake() override;
  void OnEnable() override;
};

/// The league's header over the leaderboard.
class LeagueLeaderboardView : public Behaviour {
 public:
  Ref<ui::Text> leagueName;
  Ref<ui::Image> gems, trophy;
  /// Shared by the name and whatever else in the header should match it.
  std::shared_ptr<ui::FontMaterial> fontMaterial;
  Ref<GameObject> highlightArrows;
  Ref<ParticleSystem> gemFx;
  Ref<LeaguesManager> leaguesManager;

  void SetUpView();
  void HighlightArrowsAnim();

 private:
  void Start() override;
};

/// The badge on the leagues button of the navigation bar, until the button is pressed.
class LeagueNavbarNotif : public Behaviour {
 public:
  Ref<ui::Button> leagueButton;

  void Visited() { gameObject().SetActive(false); }

 private:
  void Start() override;
};

/// The gems of the league picked in the overview.
class LeaguesSumUpPanel : public Behaviour {
 public:
  Ref<ui::Image> gems;

  void SetUp(int leagueId);
};

/// Brightens the sun while the chest screens show.
class HappyChestRoadLightManager : public Behaviour {
 public:
  Lighting* directionallight = nullptr;
  float intensity = 1.8f;
  float originalIntensity = 1;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Color _sunColor{1};
};

}  // namespace toepoke
