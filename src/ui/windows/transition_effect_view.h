#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "model/contexts.h"

namespace toepoke {

/// Covers the screen while a level loads: a shape spins shut, and a picture wipes in over what is left.
class TransitionEffectView : public Behaviour, public IAnyLevelLoadingListener {
 public:
  /// Wiped in.
  Ref<ui::Image> image;
  /// Scaled and turned.
  Ref<ui::RectTransform> globalRectTransform;
  Ref<ui::CanvasGroup> globalCanvas;
  /// Starts covered, until the first level has loaded.
  bool disableResetOnStart = false;
  float fadeInShapeAnimDuration = 0.4f;
  float fadeInFromScale = 8;
  Ease fadeInScaleEase = Ease::OutQuint;
  float fadeInAlphaDuration = 0.1f;
  float fadeInFromRotation = 80;
  Ease fadeInRotationEase = Ease::OutQuint;
  float fadeInArtOffset = 0.2f;
  float fadeInArtDuration = 0.25f;
  Ease fadeInArtEase = Ease::Linear;
  /// In game time.
  float minimumShowTime = 0.25f;

  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &TransitionEffectView::Init;

  /// From the start of covering to the start of uncovering.
  bool isPlaying() const { return _isPlaying; }
  void FadeIn();
  /// Uncovers as soon as the minimum time has passed.
  void FadeOut();
  void OnAnyLevelLoading(MetaEntity&, const Task<>& task) override;

 private:
  void Awake() override;
  void Update() override;
  Routine CoverDuring(Task<> load);

  float _showTimer = 0;
  bool _closeScheduled = false;
  bool _isPlaying = false;
  Tween _sequence;
  std::shared_ptr<Material> _material;
  Task<> _covering;
};

}  // namespace toepoke
