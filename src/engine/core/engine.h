#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/time.h"

namespace toepoke {

/// The stages of a frame, in order. Coroutines resume after `FixedUpdate`, after `Update` and after `Draw`.
enum class Phase {
  Input,        ///< Touches, network answers and whatever else arrives from outside.
  Pointer,      ///< The UI's pointer events.
  SceneLoad,    ///< Scenes load and unload, then start hooks run.
  FixedUpdate,  ///< Zero or more times a frame.
  Update,
  Tweens,
  Behaviour,  ///< Behaviour trees.
  Navigation,
  Animation,
  LateUpdate,
  Cameras,
  Effects,  ///< Particles, trails and sound.
  Layout,
  Draw,
  Cleanup,  ///< Deferred destruction.
};

struct EngineSettings {
  Clock* clock = nullptr;  ///< Required; outlives the engine.
  uint64_t seed = 1;
  std::string dataFolder;  ///< Where saves live; empty keeps them in memory only.
};

/// One run of the game: its time, its frame and its modules. At most one exists at a time.
class Engine : public Object {
 public:
  explicit Engine(EngineSettings settings);
  /// Raises `quitting` if that has not happened, destroys the scenes, then the modules, newest first.
  ~Engine() override;
  Engine(const Engine&) = delete;

  /// Throws when there is none.
  static Engine& Current();

  /// Runs one frame, as long as the time that has passed on the clock.
  void RunFrame();
  /// Asks the program to end after this frame.
  void RequestQuit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }
  /// Raises `quitting`, then `saving`, once.
  void Quit();
  /// Raises `paused`, and `saving` after it when pausing.
  void Pause(bool isPaused);
  const EngineSettings& settings() const { return _settings; }

  Event<bool> paused;
  Event<bool> focused;
  Event<> quitting;
  /// After everybody has heard of a pause or the quit: the moment to write the store to disk.
  Event<> saving;
  /// First step of the destructor, while every module still lives.
  Event<> shutdown;

 private:
  void RunFixedSteps();

  EngineSettings _settings;
  bool _quitRequested = false;
  bool _hasQuit = false;
};

Event<>& OnPhase(Phase phase);

namespace detail {
void AdoptModule(void** slot, void* module, void (*destroy)(void*));
template <class T>
inline void* moduleSlot = nullptr;
}  // namespace detail

/// The run's one `T`, made on first use and destroyed with the engine. This is what stands in for a global.
/// A module that needs another in its destructor asks for it in its constructor.
template <class T>
T& Module() {
  if (!detail::moduleSlot<T>) {
    Engine::Current();
    detail::AdoptModule(&detail::moduleSlot<T>, new T(),
                        [](void* module) { std::default_delete<T>()(static_cast<T*>(module)); });
  }
  return *static_cast<T*>(detail::moduleSlot<T>);
}

/// Null when nobody has asked for it yet, or it is gone.
template <class T>
T* FindModule() {
  return static_cast<T*>(detail::moduleSlot<T>);
}

}  // namespace toepoke
