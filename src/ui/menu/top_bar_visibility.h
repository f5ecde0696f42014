#pragma once

#include "engine/ui/canvas.h"
#include "model/contexts.h"

namespace toepoke {

/// Slides the currencies off the top of the screen during play, and back for every other state.
class TopBarVisibility : public ui::Element, public IAnyGameStateListener {
 public:
  void Inject(Contexts& contexts) { contexts.meta.CreateEntity(this)->AddAnyGameStateListener(this); }
  void OnAnyGameState(MetaEntity&, GameState current, GameState) override {
    constexpr float kSeconds = 0.25f;
    const bool playing = current == GameState::Dribble;
    _slide.Kill();
    _slide =
        Sequence(*this)
            .Append(rectTransform().MoveAnchoredTo({0, playing ? rectTransform().size().y : 0}, kSeconds))
            .Join(GetComponent<ui::CanvasGroup>()->FadeTo(playing ? 0 : 1, kSeconds))
            .RealTime();
  }

 private:
  Tween _slide;
};

}  // namespace toepoke
