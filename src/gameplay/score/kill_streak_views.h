#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "model/contexts.h"

// Each of these is behind its own switch in `KillingEnemiesJuiceConfig`.
namespace toepoke {

namespace ui {
class Text;
}

/// Slams an announcer's line onto the screen at each knock-down. It needs a label and a canvas group.
class KilledEnemiesStreakLabel : public Behaviour, public IAnyKilledEnemiesStreakListener {
 public:
  /// One icon stands for each defender, up to this many; beyond it, one icon and a count.
  static constexpr int kMostIcons = 10;

  std::vector<Ref<GameObject>> killedEnemiesIcons;
  Ref<ui::Text> killedEnemiesCounterLabel;

  void Inject(Contexts& contexts);
  void OnAnyKilledEnemiesStreak(MetaEntity&, int value) override;

 private:
  void CreateAnimationSequence();
  void SetIconsCount(int count);
  void ShowIcons(int count);

  Tween _animationSequence;
  float _displayDuration = 1.5f;
  float _fadeInDuritation = 0.3f;
  float _fadeOutDuration = 0.6f;
};

/// Plays the audio source of its object for each knock-down, higher as the streak grows.
class KilledEnemiesStreakSfxPlayer : public Behaviour, public IAnyKilledEnemiesStreakListener {
 public:
  void Inject(Contexts& contexts);
  void OnAnyKilledEnemiesStreak(MetaEntity&, int value) override;
};

/// Keeps the label of its object at the streak.
class TopBarKillStreakLabel : public Behaviour, public IAnyKilledEnemiesStreakListener {
 public:
  void Inject(Contexts& contexts);
  void OnAnyKilledEnemiesStreak(MetaEntity&, int value) override;
};

}  // namespace toepoke
