#pragma once

#include <functional>
#include <utility>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace toepoke {

/// A tween that a template designs and a behaviour merely plays:
///
///     button.AddComponent<TweenAnimation>([](Transform& t) { return PunchScale(t, Vec3(0.2f), 0.3f); });
class TweenAnimation : public Component {
 public:
  using Recipe = std::function<Tween(Transform&)>;

  explicit TweenAnimation(Recipe recipe, bool autoPlay = false)
      : _recipe(std::move(recipe)), _autoPlay(autoPlay) {}

  /// Kept alive. It is made on waking, or on first use if that comes sooner.
  Tween tween() {
    if (!_tween) _tween = _recipe(transform()).EndsWith(this).Reusable();
    return _tween;
  }

 private:
  void Awake() override {
    tween();
    if (_autoPlay) _tween.Play();
  }

  Recipe _recipe;
  bool _autoPlay;
  Tween _tween;
};

}  // namespace toepoke
