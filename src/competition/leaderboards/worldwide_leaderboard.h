#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/leaderboards/leaderboard_column.h"
#include "competition/profiles/flag_pool.h"
#include "engine/core/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/picture.h"

namespace toepoke {
class AudioClip;
class AudioSource;
class PicturesPool;
namespace ui {
class RectTransform;
}  // namespace ui

struct LeaderboardConfigData {
  bool allowAnimationSkip = true;
  /// Seconds before the skip canvas shows.
  float delaySkipBtn = 1;
  std::shared_ptr<AudioClip> rollSFX;
  std::shared_ptr<AudioClip> endSFXOneShot;
  /// Share of the ranks earned that becomes the haptic threshold.
  float vibrationThreshold = 0.1f;
};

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

}  // namespace toepoke
