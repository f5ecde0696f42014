/*
 * Builds an opening and a closing sequence once, in Awake, and restarts them as the window or
 * object opens and closes. The canvas group on the root decides whether the panel is shown and
 * reacts, while the tweens move the optional background and panel. Before either motion starts,
 * the one still playing is brought to its end, so its final state and event are not lost.
 */
#include "ui/windows/window_animation.h"

#include "engine/tween/transform_tweens.h"

namespace toepoke {
namespace {

constexpr float kSeconds = 0.2f;
constexpr float kPanelFadeSeconds = 0.18f;
constexpr float kSmallScale = 0.2f;
constexpr float kOvershoot = 1;

}  // namespace

void PanelAnimation::Awake() {
  _rootCanvas = gameObject().GetOrAddComponent<ui::CanvasGroup>();
  CanvasGroupExtensions::SetActive(*_rootCanvas, false);
  if (background) _backgroundCanvas = background->GetComponent<ui::CanvasGroup>();
  if (mainPanel) _mainPanelCanvas = mainPanel->GetComponent<ui::CanvasGroup>();
  _openSequence = CreateOpenSequence();
  _closeSequence = CreateCloseSequence();
}

// The delay and the panel's scale are read here, once; changing them after Awake does not alter
// the finished sequence.
Tween PanelAnimation::CreateOpenSequence() {
  const Tween sequence = Sequence(*this);
  if (_backgroundCanvas) sequence.Insert(openDelay, _backgroundCanvas->FadeTo(1, kSeconds).From(0));
  if (mainPanel) {
    Transform& panel = mainPanel->transform();
    sequence.Insert(
        openDelay,
        ScaleTo(panel, panel.localScale(), kSeconds).From(kSmallScale).Ease(Ease::OutBack, kOvershoot));
  }
  if (_mainPanelCanvas) sequence.Insert(openDelay, _mainPanelCanvas->FadeTo(1, kPanelFadeSeconds).From(0));
  return sequence.OnPlay([this] { CanvasGroupExtensions::SetActive(*_rootCanvas, true); })
      .OnComplete([this] { _openedEvent.Invoke(_window); })
      .RealTime()
      .Reusable();
}

Tween PanelAnimation::CreateCloseSequence() {
  const Tween sequence = Sequence(*this);
  // The background waits for the panel's fade. With no delay the panel fades from 0 to 0.18 and
  // the background from 0.18 to 0.38.
  if (_backgroundCanvas) sequence.Insert(kPanelFadeSeconds, _backgroundCanvas->FadeTo(0, kSeconds).From(1));
  if (mainPanel) {
    sequence.Insert(
        openDelay,
        ScaleTo(mainPanel->transform(), kSmallScale, kSeconds).From(1).Ease(Ease::InBack, kOvershoot));
  }
  if (_mainPanelCanvas) {
    sequence.Insert(openDelay, _mainPanelCanvas->FadeTo(0, kPanelFadeSeconds).From(1).Ease(Ease::InQuad));
  }
  sequence.OnPlay([this] { _rootCanvas->interactable = false; }).OnComplete([this] {
    CanvasGroupExtensions::SetActive(*_rootCanvas, false);
    _closedEvent.Invoke(_window);
  });
  // Jumping to the end puts the parts in their closed state from the start, and keeping the tween
  // alive lets it be restarted.
  sequence.RealTime().KeepAlive().Complete();
  return sequence;
}

void PanelAnimation::StopCurrentSequences() {
  if (_closeSequence.IsPlaying()) _closeSequence.Complete();
  if (_openSequence.IsPlaying()) _openSequence.Complete();
}

void PanelAnimation::OnWindowOpened() {
  StopCurrentSequences();
  // Has to follow the stop, because completing a running close deactivates the canvas.
  CanvasGroupExtensions::SetActive(*_rootCanvas, true);
  _openSequence.Restart();
}

void PanelAnimation::OnWindowClosed() {
  StopCurrentSequences();
  // Without a closing motion the canvas goes off at once, and the sequence that raises Closed does
  // not run.
  CanvasGroupExtensions::SetActive(*_rootCanvas, playCloseAnimation);
  if (playCloseAnimation) {
    _rootCanvas->interactable = false;
    _closeSequence.Restart();
  } else if (_backgroundCanvas) {
    _backgroundCanvas->alpha = 0;
  }
}

void WindowAnimation::Awake() {
  // Set before the base builds its sequences, since their callbacks pass the window on.
  _window = GetComponent<GUI::Window>();
  _window->Opened().Add(this, [this] { OnWindowOpened(); });
  _window->Closed().Add(this, [this] { OnWindowClosed(); });
  PanelAnimation::Awake();
}

void CloseWindowOnLevelLoad::OnAnyLevelLoading(MetaEntity&, const Task<>&) {
  if (const Ref<GUI::Window> window = GetComponent<GUI::Window>()) window->Close();
}

}  // namespace toepoke
