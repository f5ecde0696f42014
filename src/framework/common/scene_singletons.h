/*
 * Caches a component per object, gives access to one instance per scene type, and builds fading
 * screens on top of that. `SingletonMB` keeps its instance and quit flag in module state, filled
 * by whichever comes first, a call to `Instance` or the component's own `Start`. `View` prepares
 * its canvas group in `Awake`; `Show` and `Hide` then only start a fade, and `Update` carries it
 * to the end and raises the finishing event.
 */
#pragma once

#include <mutex>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"

namespace toepoke {

/// A component of type T found once on an object and kept while it lives.
template <class T>
class CachedComponentModel {
 public:
  Ref<T> Initialize(const Component& owner, bool addIfNotFound) {
    return Initialize(owner.gameObject(), addIfNotFound);
  }
  Ref<T> Initialize(GameObject& object, bool addIfNotFound) {
    // A later call returns the component found first, even when it names another object.
    if (cachedComponent) return cachedComponent;
    cachedComponent = object.GetComponent<T>();
    if (!cachedComponent && addIfNotFound) cachedComponent = object.AddComponent<T>();
    return cachedComponent;
  }
  /// Nothing before `Initialize`.
  const Ref<T>& Value() const { return cachedComponent; }

  Ref<T> cachedComponent;
};

/// The one T of the loaded scenes, looked up on first use and never made on demand.
template <class T>
class SingletonMB : public Behaviour {
 public:
  static Ref<T> Instance() {
    State& state = Module<State>();
    const std::lock_guard guard(state.lock);
    if (state.instance) return state.instance;
    const std::vector<Ref<T>> found = FindObjectsOfType<T>();
    if (found.size() > 1)
      Log::Warning("There is more than one manager of this type in this scene : {}", TypeName(typeid(T)));
    // When nothing is found nothing is stored, so the next call searches again. With several, the
    // first found is kept and the others stay in the scene.
    if (!found.empty()) state.instance = found.front();
    return state.instance;
  }
  /// Does nothing without an instance.
  static void SetActive(bool isActive) {
    if (const Ref<T> instance = Instance()) instance->gameObject().SetActive(isActive);
  }
  static bool isQuitting() { return Module<State>().isQuitting; }

 protected:
  virtual void OnDestroySpecific() {}

  void Start() override {
    State& state = Module<State>();
    // Fills the place only if it is empty; a second component neither replaces the first nor
    // destroys itself.
    if (!state.instance) state.instance = static_cast<T*>(this);
  }
  void OnApplicationQuit() override { Module<State>().isQuitting = true; }
  void OnDestroy() override { OnDestroySpecific(); }

 private:
  struct State {
    Ref<T> instance;
    std::recursive_mutex lock;
    bool isQuitting = false;
  };
};

/// A screen-wide singleton that fades in and out on its canvas group.
template <class T>
class View : public SingletonMB<T> {
 public:
  static Event<>& OnHide() { return Module<Events>().hide; }
  static Event<>& OnShow() { return Module<Events>().show; }
  static Event<>& OnTransitionFinished() { return Module<Events>().finished; }

  float m_FadeInDuration = 0.3f;
  float m_FadeOutDuration = 0.3f;
  Ref<ui::CanvasGroup> m_Group;

  // Turns at the start of a fade, so it is already true while fading in and already false while
  // fading out.
  bool isVisible() const { return m_Visible; }
  void Show() {
    StartTransition(true);
    OnShow().Invoke();
  }
  /// Fades only when shown.
  void Hide() {
    if (m_Visible) StartTransition(false);
    // Raised even when the view was not shown, so a listener may hear it without a fade.
    OnHide().Invoke();
  }

 protected:
  virtual void Init() {
    // A group assigned beforehand wins, then one on the object, then a new one. The fades use
    // `m_Group` unchecked, so this must run before them.
    if (!m_Group) m_Group = this->template GetComponent<ui::CanvasGroup>();
    if (!m_Group) m_Group = this->gameObject().template AddComponent<ui::CanvasGroup>();
    m_Group->alpha = 0;
    m_Group->interactable = m_Group->blocksRaycasts = false;
  }
  void Awake() override { Init(); }
  void Update() override {
    if (!m_InTransition) return;
    // Runs from 0 to 1 over the fade: 0.075 s into 0.3 s gives 0.25, so alpha is 0.25 fading in or
    // 0.75 fading out. A duration of zero counts as finished and avoids the division.
    const float k = m_Duration > 0 ? (Time::time() - m_StartTime) / m_Duration : 1;
    if (k < 1) {
      m_Group->alpha = m_Visible ? k : 1 - k;
      return;
    }
    m_Group->alpha = m_Visible ? 1 : 0;
    m_Group->interactable = m_Group->blocksRaycasts = m_Visible;
    // Cleared before the event, so that a listener which starts another fade does not have it
    // cancelled here.
    m_InTransition = false;
    OnTransitionFinished().Invoke();
  }

 private:
  struct Events {
    Event<> hide, show, finished;
  };

  void StartTransition(bool visible) {
    m_Visible = visible;
    m_StartTime = Time::time();
    m_Duration = visible ? m_FadeInDuration : m_FadeOutDuration;
    // Input stays off during both fades and returns only once the view is fully shown.
    m_Group->interactable = m_Group->blocksRaycasts = false;
    m_InTransition = true;
  }

  bool m_Visible = false;
  float m_StartTime = 0;
  float m_Duration = 0;
  bool m_InTransition = false;
};

}  // namespace toepoke
