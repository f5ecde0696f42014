#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/profiles/flag_pool.h"
#include "engine/core/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/picture.h"

namespace toepoke {

class AudioClip;
class AudioSource;
class Contexts;
class CoinsSummaryPanel;
class LeaderboardLayout;
class MarletAdService;
class PicturesPool;
class TweenAnimation;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace LeaderboardConst {
inline constexpr int firstRank = 1;
inline constexpr int lastRank = 10000;
inline constexpr char playerRankLeaderboardKey[] = "LeaderboardPlayerRank";
inline constexpr char playerNameLeaderboardKey[] = "LeaderboardPlayerName";
inline constexpr char defaultPlayerName[] = "Player";
}  // namespace LeaderboardConst

/// A range of ranks (x, y]: the lower bound is out, the upper one in.
struct RankRange {
  int x = 0, y = 0;
  bool Contains(int rank) const { return x < rank && rank <= y; }
};

namespace Meta::Utils {
/// For the editor: the bounds of a two-number range field.
struct MinMaxAttribute {
  int minLimit = 0, maxLimit = 0;
  bool showDebugValues = false, showEditRange = false;
  MinMaxAttribute(int min, int max) : minLimit(min), maxLimit(max) {}
};
}  // namespace Meta::Utils

struct LeaderboardConfigData {
  bool allowAnimationSkip = true;
  /// Seconds before the skip canvas shows.
  float delaySkipBtn = 1;
  std::shared_ptr<AudioClip> rollSFX;
  std::shared_ptr<AudioClip> endSFXOneShot;
  /// Share of the ranks earned that becomes the haptic threshold.
  float vibrationThreshold = 0.1f;
};

class LeaderboardPlayerSlot;

struct LeaderboardData {
  Template slotPrefab;
  /// The player's slot included.
  int slotCount = 9;
  int playerSlotIndex = 5;
  float spacing = 10;
  std::shared_ptr<class PseudoPool> pseudoPool;
  std::shared_ptr<FlagPool> flagPool;
};

struct LeaderboardAnimationData {
  float playerUpScaleDuration = 0.2f;
  float playerUpScaleFactor = 1.1f;
  float playerDownScaleDuration = 0.4f;
  /// Of the whole climb, in seconds.
  float duration = 4;
  /// The pause at the end, in seconds.
  float waitingTime = 2.5f;
  int WaitingTimeInMilliSeconds() const { return static_cast<int>(waitingTime * 1000); }
};

struct LeaderboardRankColorData {
  std::vector<RankRange> rankRanges;
  Color backgroundColor{1}, rankBackgroundColor{1}, playerBackgroundColor{1}, playerRankBackgroundColor{1};
};

struct LeaderboardMedalData {
  std::vector<RankRange> _ranges;
  ui::Picture _medalSprite;
  const ui::Picture& MedalSprite() const { return _medalSprite; }
};

struct LeaderboardBackgroundColors {
  Color backgroundColor{0, 0, 0, 0};
  Color rankBackgroundColor{0, 0, 0, 0};
};

struct LeaderboardRankData {
  /// The suffix of the stored rank's key.
  std::string configName;
  int playerStartRank = 0;
  /// Ranks earned for a total score.
  Curve rankCurve{{0, 5000}, {15000, 8}};
  bool allowRankRandomRange = true;
  /// x included, y excluded.
  RankRange rankRandomRange{8, 487};
  std::vector<LeaderboardRankColorData> colorData;
  std::vector<LeaderboardMedalData> medalData;

  int GetRankForScore(int score) const;
  LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool isPlayer) const;
  /// Empty when no medal covers the rank.
  ui::Picture GetMedalByRank(int rank) const;
};

/// The player's rank on one board, kept in the key-value store, and the climb of one show.
class LeaderboardRankLogic {
 public:
  explicit LeaderboardRankLogic(std::shared_ptr<LeaderboardRankData> data) : _data(std::move(data)) {}

  int PlayerRank = 0, PreviousRank = 0, NewRank = 0, RankStep = 0;
  int PreviousScore = 0, NewScore = 0;
  bool RankUp = false;

  std::string Key() const;
  void Initialize(int previousScore, int newScore);
  int GetPlayerRank() const;
  /// Draws anew on every call; never takes the player above rank 1.
  int GetRankEarned(int previousScore, int newScore) const;
  int GetNextRank(int previousScore, int newScore) const;
  int GetNextRankFromStep(int previousScore, int newScore, int rankStep) const;
  void SaveNewRank() const;
  void ResetRank() const;
  LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool isPlayer) const;
  LeaderboardBackgroundColors GetPlayerBackgroundsColors() const;
  ui::Picture GetMedalByRank(int rank) const;
  ui::Picture GetPlayerMedal() const;
  const LeaderboardRankData& data() const { return *_data; }

 private:
  std::shared_ptr<LeaderboardRankData> _data;
};

struct LeaderboardPlayerInfo {
  ui::Picture playerFlag;
  ui::Picture playerPicture;
  std::string playerName;
};

struct LeaderboardSlotInfo {
  Vec2 anchoredPosition{0};
  LeaderboardBackgroundColors backgroundColors;
  ui::Picture medal;
  LeaderboardPlayerInfo playerInfo;
  int rank = 0;
  int score = 0;
  bool showScore = true;
  bool isPlayer = false;
};

/// One row of the board.
class LeaderboardPlayerSlot : public Behaviour {
 public:
  int _scoreValue = 0;
  Event<const std::string&> nameChanged;
  Ref<ui::Text> _rankTxt, _playerName, _score;
  Color _playerScoreColor{1};
  Ref<ui::Image> _background;
  Ref<GameObject> _backgroundShadow;
  Ref<ui::Image> _rankBackground, _medal, _picture, _flagIcon;
  Ref<GameObject> _outline, _youIndicator;
  std::vector<Ref<GameObject>> _fxValidation;
  Ref<TweenAnimation> _uiShiny;

  int Rank() const { return _rank; }
  void Rank(int rank);
  int Score() const { return _scoreValue; }
  void Score(int score);
  float Height() const;
  Vec2 AnchoredPosition() const;
  void AnchoredPosition(Vec2 position);
  ui::RectTransform& RectTransform() const;
  const LeaderboardSlotInfo& SlotInfo() const { return _slotInfo; }

  void SetSlotInfo(const LeaderboardSlotInfo& info);
  /// Colours and medal for a new rank.
  void SetRankLook(int rank, const LeaderboardBackgroundColors& colors, const ui::Picture& medal);
  void PlayValidation();
  void HideValidation();
  /// Renames the player, as an edit of the name would.
  void EditName(const std::string& name);

 private:
  int _rank = 0;
  LeaderboardSlotInfo _slotInfo;
};

/// Places the slots of the column and recycles them as the column moves.
class LeaderboardLayoutUI {
 public:
  LeaderboardLayoutUI(LeaderboardLayout& layout, LeaderboardRankLogic& rankLogic);

  /// The other slots, top first.
  std::vector<Ref<LeaderboardPlayerSlot>> _slots;
  Ref<LeaderboardPlayerSlot> PlayerSlot;

  void Fill(std::optional<LeaderboardPlayerInfo> playerInfo);
  float Step() const;
  void Focus(int index);
  /// The player's slot stays still under the layout while the column moves.
  void DetachPlayerSlot();
  void Clear();
  void SwitchLastSlotIndex();
  void MoveLastSlots();
  void RefreshPlayerRank();
  void RefreshPlayerRankWithoutValidation();

 private:
  LeaderboardSlotInfo MakeOther(int rank, Vec2 position) const;
  void Show(LeaderboardPlayerSlot& slot, const LeaderboardSlotInfo& info) const;

  LeaderboardLayout& _leaderboard;
  LeaderboardRankLogic& _rankLogic;
  LeaderboardPlayerInfo _playerInfo;
};

/// The timed climb of the column past the player.
class LeaderboardLayoutAnimation {
 public:
  static constexpr int _firstPlaceDuration = 1500;
  static constexpr int _delayBetweenAnimPhase = 300;
  static constexpr float _rankStepPower = 1.3f;

  Event<int> rankProgressionProcessed;
  Event<> rankUpdated;

  LeaderboardLayoutAnimation(LeaderboardLayoutUI& layoutUI, const LeaderboardAnimationData& data,
                             float margin)
      : _layoutUI(layoutUI), _leaderboardAnimationData(data), _margin(margin) {}

  Routine LaunchAnimationAsync(LeaderboardRankLogic& rankLogic);

 private:
  Routine StepThroughRanks(LeaderboardRankLogic& rankLogic);

  LeaderboardLayoutUI& _layoutUI;
  const LeaderboardAnimationData& _leaderboardAnimationData;
  float _margin = 10;
};

class LeaderboardAnalytics {
 public:
  explicit LeaderboardAnalytics(const LeaderboardRankLogic& rankLogic) : _rankLogic(rankLogic) {}
  void Send(const std::string& eventName) const;

 private:
  const LeaderboardRankLogic& _rankLogic;
};

/// The column, its ranks and its climb.
class LeaderboardLayout : public Behaviour {
 public:
  Event<int> rankProgressionProcessed;
  Event<> rankUpdated;
  Ref<ui::RectTransform> _slotParent;
  std::shared_ptr<LeaderboardData> _leaderboardData;
  std::shared_ptr<LeaderboardRankData> _leaderboardRankData;
  std::shared_ptr<LeaderboardAnimationData> _leaderboardAnimationData;
  std::shared_ptr<PicturesPool> _picturesPool;
  bool IsAnimating = false;

  void Initialize(int previousScore, int newScore);
  /// Ends when the climb ends; a cancelled climb still stores the new rank.
  Task<> ShowAsync();
  void Hide();
  void SetPlayerInfo(std::string playerName, ui::Picture playerFlag, ui::Picture playerPicture);
  int GetPlayerRank() { return RankLogic().GetPlayerRank(); }
  int GetNextRank(int previousScore, int newScore) const;
  int GetNextRankFromStep(int previousScore, int newScore, int rankStep) const;
  int GetRankEarned(int previousScore, int newScore) const;
  /// Made when the layout wakes, or earlier when asked for first.
  LeaderboardRankLogic& RankLogic();
  LeaderboardLayoutUI& LayoutUI() const { return *_layoutUI; }

 private:
  void Awake() override;
  void Create();
  Routine Show();

  std::unique_ptr<LeaderboardAnalytics> _analytics;
  Task<> _animationCancelSource;
  std::unique_ptr<LeaderboardLayoutAnimation> _layoutAnimation;
  std::unique_ptr<LeaderboardLayoutUI> _layoutUI;
  std::optional<LeaderboardPlayerInfo> _playerInfo;
  std::unique_ptr<LeaderboardRankLogic> _rankLogic;
};

class LeaderboardAudio : public Behaviour {
 public:
  Ref<AudioSource> _audioSource;
};

/// This platform has no vibration motor to drive; it keeps the threshold.
class LeaderboardHaptic : public Behaviour {
 public:
  int _rankVibrationThreshold = 0;
  void Initialize(int threshold) { _rankVibrationThreshold = threshold; }
};

/// A simulated board: the player climbs past made-up players to a new rank, then the skip button ends it.
class Leaderboard : public Behaviour {
 public:
  /// The first board that woke.
  inline static Ref<Leaderboard> First;

  std::shared_ptr<LeaderboardConfigData> _config;
  Ref<GameObject> _canvas, _interactionCanvas;
  Ref<ui::RectTransform> _rvButtonRectTransform;
  Ref<LeaderboardLayout> _layout;
  Ref<LeaderboardAudio> _audio;
  Ref<LeaderboardHaptic> _haptic;
  bool firstTimeShownInEndlessLeaderboardScreen = false;
  bool firstTimeShownInWorldwideLeaderboardScreen = false;
  int _rankVibrationThreshold = 0;

  bool IsVisible() const;
  bool IsInteractionCanvasVisible() const;

  void Show(int previousScore, int newScore, std::function<void()> onComplete);
  void Restart(int previousScore, int newScore);
  void Stop();
  void Next();
  void ShowInteractionCanvas() { _interactionCanvasCancelSource.Cancel(); }
  void SetPlayerInfo(std::string playerName, ui::Picture playerFlag, ui::Picture playerPicture);
  void ResetLeaderboardProgress();
  int GetRankEarned(int previousScore, int newScore) const;
  int GetNextRank(int previousScore, int newScore) const;
  int GetNextRankFromStep(int previousScore, int newScore, int rankStep) const;
  static void SetCanvasVisibility(GameObject& canvas, bool isVisible);
  void SetInteractionCanvasActive(bool isActive, float delay);

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  Routine ShowRoutine(int previousScore, int newScore);
  Routine WaitThenSetInteractionCanvas(bool isActive, float delay);
  void Hide();

  Task<> _show;
  Task<> _interactionCanvasCancelSource;
  Task<> _interactionCanvasRoutine;
  std::function<void()> _leaderboardEnded;
};

/// The window of the end-of-zone chain over the worldwide board: adds the round to the player's total, shows
/// the climb, and doubles the round for a video.
class WorldwideLeaderboardScreen : public Behaviour {
 public:
  static constexpr char kPlayerTotalScore[] = "Player Total Score";
  static constexpr char kPlacement[] = "worldwide_leaderboard";

  Ref<GameObject> topConfettiFxObject, rvButtonObject;
  Ref<Leaderboard> worldwideLeaderboard;
  Ref<LeaderboardLayout> leaderboardLayout;
  Ref<ui::Text> scoreLabel, leagueExpLabel;
  Ref<CoinsSummaryPanel> coinsSummaryPanel;
  float openDelay = 0;
  int previousScore = 0, newScore = 0;
  int newRanks = 0;
  Ref<ui::Image> background;
  Ref<Transform> mainPanel;

  int PreviousScore() const { return previousScore; }
  int NewScore() const { return newScore; }

  void Inject(Contexts& contexts, MarletAdService& adService);
  void ShowLeaderboard(std::function<void()> callback);
  void CloseWindow();
  static int GetPlayerTotalScore();
  void SetPlayerScore(int newCurrentScore);
  static void SavePlayerScore(int score);
  void RvDoublePoint();
  void OnRvWatched(bool success);

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnRankProgressionProcessed(int step) { newRanks = step; }
  void OnRankUpdated();
  int RoundScore() const;
  int ZoneLeagueExp() const;
  void RequestLeagueExp();

  Ref<ui::CanvasGroup> _rootCanvas;
  Tween _openSequence;
  /// The zone's league experience as the show found it.
  int _shownLeagueExp = 0;
  Contexts* _contexts = nullptr;
  MarletAdService* _marletAdService = nullptr;
};

struct ColorWithPercentages {
  Color color{1};
  float percentage = 0;
};

/// A colour by share, from the first entry that reaches it.
class LeaderboardColorPicker : public Behaviour {
 public:
  std::vector<ColorWithPercentages> colors;
  Color defaultColor{1};

  Color Evaluate(float percentage) const;
};

}  // namespace toepoke
