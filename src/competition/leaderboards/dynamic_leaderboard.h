#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/leaderboards/dynamic_leaderboard_progress.h"
#include "engine/core/curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/picture.h"
#include "framework/common/singletons.h"

namespace toepoke {

class AbstractAnimationView;
class AnimationSequenceController;
class Animator;
class Contexts;
class MarletAdService;
class ParticleSystem;
class PlayerProfile;
struct CountryLookupSettings;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

/// Numbers as the boards write them.
struct AbbrevationUtility {
  /// Plain, or with k, M and B from a thousand on.
  static std::string AbbreviateNumber(float number, bool abbreviate = false);
  /// Logs, as errors so that they stand out, the short forms of sample numbers up to about 9 x 10^11.
  static void ShowTest();
};

namespace Marlet::Optimisation {

/// A rewarded-video button.
class RvButton : public Behaviour {
 public:
  Ref<GameObject> rvDisabledOverlay, rvIconImage, rvSpinner;
  Ref<ui::Text> text;
  Ref<ui::Button> button;
  Ref<GameObject> currencyIcon;

  const Ref<ui::Button>& Button() const { return button; }
  const Ref<GameObject>& RvIconImage() const { return rvIconImage; }
  void Text(const std::string& label);
};

namespace DynamicLeaderboard {

/// The designers' settings of the dynamic board.
struct DynamicLeaderboardSettingsModel {
  Vec2 scrollDurationMinMax{1.5f, 2.5f};
  /// Places gained per show: x included, y excluded.
  glm::ivec2 scrollRanksMinMax{5, 20};
  Curve scrollCurve{{0, 0}, {1, 1}};
  float placePlayerDuration = 0.3f;
  /// Ranks per colour band.
  int leagueCount = 100;
  std::vector<Color> leagueColors;
  Color leagueHighlightColor{1};
  float rankColorSaturationAdd = 0;
  float playerColorSaturationAdd = 0;
  float backgroundColorSaturationAdd = 0;
  float showMultiplierDelay = 1;
  float showNoThanksDelay = 1.5f;
  std::vector<float> rankIncreasePerLevel;
  int levelsToReachFirst = 200;
  int ranksToReachFirst = 14500;
  int rankStartPosition = 15000;
  int rankStartPositionRandomRange = 0;
  Curve rankPerLevelDistribution{{0, 0.5f}, {1, 0.5f}};

  /// The older leagues would start each of theirs elsewhere; their switch never comes on.
  int GetRankStartPosition() const { return 15000; }
  int RankStartPosition() const { return GetRankStartPosition(); }

  Vec2 ScrollDurationMinMax() const { return scrollDurationMinMax; }
  glm::ivec2 ScrollRanksMinMax() const { return scrollRanksMinMax; }
  const Curve& ScrollCurve() const { return scrollCurve; }
  float PlacePlayerDuration() const { return placePlayerDuration; }
  int LeagueCount() const { return leagueCount; }
  const std::vector<Color>& LeagueColors() const { return leagueColors; }
  Color LeagueHighlightColor() const { return leagueHighlightColor; }
  float RankColorSaturationAdd() const { return rankColorSaturationAdd; }
  float PlayerColorSaturationAdd() const { return playerColorSaturationAdd; }
  float BackgroundColorSaturationAdd() const { return backgroundColorSaturationAdd; }
  float ShowMultiplierDelay() const { return showMultiplierDelay; }
  float ShowNoThanksDelay() const { return showNoThanksDelay; }
  const std::vector<float>& RankIncreasePerLevel() const { return rankIncreasePerLevel; }
  void GenerateRanksPerLevel();
};

struct LeaderboardListItemModel {
  int rank = 0;
  int score = 0;
  std::string name;
  ui::Picture flag, picture;
  Color rankBackgroundColor{1}, nameBackgroundColor{1}, backgroundColor{1}, backgroundHighlightColor{1};
  Color pictureFrameColor{1};
};

/// One row of the dynamic board.
class LeaderboardListItemView : public Behaviour {
 public:
  Ref<ui::Text> rankText, playerText, scoreText;
  Ref<ui::Image> flagImage;
  Ref<GameObject> pictureGroup;
  Ref<ui::Image> pictureImage, pictureFrameImage, pictureFlagImage, rankPanelImage, namePanelImage,
      backgroundImage, leftImage;
  /// Looked up on first use.
  Ref<ui::RectTransform> rectTransform;
  /// The rank last shown.
  int rank = 0;

  ui::RectTransform& RectTransform();
  const Ref<ui::Text>& ScoreText() const { return scoreText; }
  const Ref<ui::Text>& RankText() const { return rankText; }

  void UpdateView(const LeaderboardListItemModel& model, bool isPlayer);
  /// `delay` is the length of the change.
  void SetColor(const LeaderboardListItemModel& model, float delay);
};

/// The player's row: its rank and score count to their new values.
class LeaderboardPlayerListItemView : public LeaderboardListItemView {
 public:
  static constexpr std::string_view MoveOutProperty = "moveOut";
  static constexpr std::string_view MoveInProperty = "moveIn";

  /// May be empty: the row does not leave the board nor come back into it.
  Ref<Animator> animator;

  void RankUp(int positions, float time, int finalScore, int originalScore);
  void PlayComeOutOfBoard() {}
  void PlayInsertIntoBoard() {}
};

class DynamicLeaderboardScreen;

/// The board's video and events over its progress. There is one in a scene.
class DynamicLeaderboardController : public Manager<DynamicLeaderboardController> {
 public:
  static constexpr const char* CurrentRankKey = DynamicLeaderboardProgress::CurrentRankKey;
  static constexpr const char* CurrentScoreKey = DynamicLeaderboardProgress::CurrentScoreKey;
  static constexpr const char* CountryCodeKey = DynamicLeaderboardProgress::CountryCodeKey;
  static constexpr char RvTag[] = "DoubleRV";

  Event<bool> RvWatch;
  Event<> Next, Finish;
  std::shared_ptr<DynamicLeaderboardSettingsModel> settings;
  /// Where the player's country is looked up the first time; with no host the country is "US" and nothing is
  /// asked.
  std::shared_ptr<CountryLookupSettings> countryLookup;
  Ref<DynamicLeaderboardScreen> dynamicLeaderboardScreen;

  /// Adds the gain, which saturates rather than overflow, climbs, and gives the length of the show.
  float ShowDynamicLeaderboard(int score, bool IsFirst);
  Task<> Play();
  void Hide(bool instantly);
  void HideRvButton();
  void OnMultiplierClick(bool IsFirst);
  void OnFinishClicked() { Finish.Invoke(); }
  void OnNextClicked() { Next.Invoke(); }
  static int GetCurrentRank();
  static void SetCurrentRank(int newRank);
  static int GetCurrentScore();
  static void SetCurrentScore(int newScore);
  static std::string LocalCountryCode();
  const DynamicLeaderboardSettingsModel& GetSettings() const { return *settings; }
  const DynamicLeaderboardSettingsModel& Settings() const { return GetSettings(); }
  const Ref<DynamicLeaderboardScreen>& GetLeaderboardScreen() const { return dynamicLeaderboardScreen; }
  bool IsNumberOne() const { return false; }

 private:
  void Start() override;
  /// Once: asks for the country and puts a player at the top back down the board.
  void Begin();

  bool _hasBegun = false;
};

/// The board on the screen: rows of made-up players around the player, who climbs while the total counts up.
class DynamicLeaderboardScreen : public Behaviour {
 public:
  Event<bool> MultiplierClick;
  Event<> Finish;
  /// The list, the player's row and the marks they move to share one parent and one corner of it.
  Ref<ui::RectTransform> content, from, to, contentRank1, playerItemRank1, contentRank2, plusSocket;
  Ref<LeaderboardPlayerListItemView> playerListItem;
  Ref<RvButton> multiplierButton;
  Ref<ui::Text> multipleText;
  Ref<GameObject> multipleCoinContainer;
  Ref<ui::Button> noThanksButton;
  Ref<ui::Text> totalScoreText, plusScoreText;
  Ref<GameObject> confettiParticles;
  /// In screen order.
  std::vector<Ref<LeaderboardListItemView>> items;
  std::shared_ptr<DynamicLeaderboardSettingsModel> settings;
  int startPosition = 0;
  int playerRanksMoved = 0;
  std::vector<std::shared_ptr<PlayerProfile>> playerProfiles;
  std::optional<float> showNoThanksTimer;
  int ranks = 0;
  float duration = 0;
  int totalScore = 0;
  int score = 0;
  int randomSpacing = 0;
  bool multiplierClicked = false;
  bool IsFirst = false;
  bool showNoThanks = true;
  /// The screen's own, looked up at the first show.
  Ref<AnimationSequenceController> animationSequenceController;

  const Ref<RvButton>& MultiplierButton() const { return multiplierButton; }
  void Show(bool show, int currentRank, int ranks, float duration, int score, int newTotalScore,
            bool IsFirst);
  Task<> Play();
  void KillButtons();
  void HideButtons();
  void SetRvButtonText(const std::string& text);
  void OnNextClicked() { Finish.Invoke(); }
  void OnPlayerRankMoved(int ranks);
  LeaderboardListItemModel GetListItem(int index) const;
  void SetRanks(int from);

 private:
  void Start() override;
  void Update() override;
  Routine PlayRoutine();
  Routine DelayedButtons();
  void ShowMultiplierButton();
  void Climb();
  void UpdatePlayerListItem();
  void OnMultiplierClick();
  AbstractAnimationView* View(const Behaviour* button) const;
};

}  // namespace DynamicLeaderboard
}  // namespace Marlet::Optimisation
}  // namespace toepoke
