#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "model/listeners.h"
#include "progression/skins/skin_database.h"
#include "ui/game_over/game_over_button.h"

namespace toepoke {

class AnimatedCoins;
class SkinService;
class AnimatedCounter;
class TweenAnimation;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The cup that fills a step after every won game over and offers a ball when it is full. One window of
/// the end-of-zone chain.
class BallCupController : public Behaviour {
 public:
  static constexpr char kValueKey[] = "Ball Cup Value";

  /// Matched by name with the skins that the service knows.
  Skin skinConfig;
  /// Where the offered ball turns.
  Ref<Transform> skinPivot;
  Ref<GameObject> ballCupContainer;
  /// A filled image: the bar.
  Ref<ui::Image> ballCupBar;
  Ref<AnimatedCounter> prgressTextCounter;
  /// Plays while the cup shows.
  Ref<TweenAnimation> sliderAnimation;
  Ref<GameObject> gameOverSuccesUI;

  float ballCupRewardTreshold = 100;
  float ballCupIncreaseValue = 10;
  float ballCupValue = 0;
  float sliderAnimationDuration = 2;

  void Inject(Contexts& contexts, SkinService& skinService);
  float GetBallCupValue() const;
  void IncreaseBarValue();
  void CheckBallCupValue();
  void SavePiggyBankValue() const;
  void DisableBallCupWindow();

 private:
  void Awake() override;
  void OnEnable() override;
  Routine Fill(float newValue);
  void ShowOnBar(float value);

  Contexts* _contexts = nullptr;
  /// The bar's top, the designers' threshold when the cup woke.
  float _barMaximum = 100;
  bool _isShown = false;
};

/// Listens to the cup's progress; it shows nothing of its own.
class PiggyBankUnlockedView : public Behaviour, public IAnyProgressListener {
 public:
  void OnAnyProgress(MetaEntity&, int, int) override {}
};

/// Turns the pin's parent between the wheel's stops.
class MultiplierWheelHandler : public Behaviour {
 public:
  Ref<TweenAnimation> loopAnimation;
  Ref<Transform> wheelPinParent;
  /// By wheel slot: the angle about z at which the pin stops.
  std::vector<float> targetAngle;

  void StopLoopAnimation();
  void SetEndAngle(int slot);

 private:
  void OnEnable() override;
};

/// Multiplies the level's coins by the band that the swinging pin points at, for a video.
class FinishRVMultiplier : public WatchRVButton {
 public:
  /// By wheel slot, five of them.
  std::vector<int> multiplierValues{2, 3, 5, 3, 2};
  /// By text index, three of them.
  std::vector<int> coefficients{2, 3, 5};
  std::vector<Ref<ui::Text>> coefficientTexts;
  Ref<Transform> pinRectTransform;
  Ref<ui::Text> bonusCoeffText;
  Ref<ui::Text> bonusCoinText;
  std::string coinStringText = "coins";
  Ref<AnimatedCoins> animatedCoins;
  Ref<MultiplierWheelHandler> wheelHandler;
  int index = 2;
  int multiplier = 5;

  void Continue() override { Click(); }
  void Click() override;
  void DoAction() override;
  std::string GetFSPlacementName() const override { return "game_over_finish_rv_multiplier"; }
  void SetBonusCoeffText(int textIndex);
  void SetBonusCoinTxt(int textIndex);
  void CheckPinRotation();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { CheckPinRotation(); }
  int RoundCoins() const;
};

/// Shows the wheel after a won level that brought coins. One window of the end-of-zone chain.
class FinishRVActivator : public Behaviour, public IAnyGameResultListener {
 public:
  Ref<GameObject> container;
  Ref<GameObject> gameOverSuccesUI;

  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &FinishRVActivator::Init;
  void OnAnyGameResult(MetaEntity&, GameResult) override {}
  void CloseWindow();

 private:
  void OnEnable() override;

  Contexts* _contexts = nullptr;
  bool _isShown = false;
};

}  // namespace toepoke
