#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace toepoke {

namespace ui {
class Text;
}

enum class DelayState { Undefined = 0, WaitToStart = 1, Running = 2, Paused = 3, End = 4 };
enum class TimeScale { Scaled = 0, Unscaled = 1 };

/// Counts a number of seconds down in ticks on an object of its own, which it destroys when it ends. It can
/// be skipped, cancelled, paused and resumed; misuse is logged and changes nothing.
class Delay : public Behaviour {
 public:
  using Predicate = std::function<bool()>;

  /// At every tick while time remains, with the seconds left.
  Event<float> OnDelayRunning;
  Event<> OnDelayCompleted;
  Event<> OnDelaySkipped;
  Event<> OnDelayCancelled;

  Delay& SetDelay(float seconds);
  Delay& Frequency(float seconds);
  /// Asked every frame, in every state.
  Delay& SkipIf(Predicate predicate);
  Delay& CancelIf(Predicate predicate);
  Delay& Timescale(TimeScale scale);

  Delay& Begin();
  /// Times out at once.
  Delay& Skip();
  /// Destroys the delay without timing out.
  Delay& Cancel();
  Delay& Pause();
  Delay& Resume();
  /// Stops it where it stands, and keeps the object.
  Delay& End();

  DelayState State() const { return m_State; }
  void State(DelayState state);
  float Interval() const { return m_Interval; }
  void Interval(float seconds) { m_Interval = seconds; }
  /// The fixed step's clock when scaled, else real time.
  float CurrentTime() const;
  float ElapsedTime() const { return CurrentTime() - m_StartTime; }
  float TotalElapsedTime() const { return ElapsedTime() + m_ElapsedTime; }
  float RemainingTime() const { return m_Delay - TotalElapsedTime(); }

 protected:
  /// Runs once, however it comes about.
  virtual void OnTimeOut();
  void TimeOut();

  Predicate m_SkipAction;
  Predicate m_CancelAction;
  float m_Delay = 0;
  float m_StartTime = 0;
  float m_ElapsedTime = 0;
  float m_Interval = 1;
  Task<> m_Timer;
  TimeScale m_ScaleTime = TimeScale::Unscaled;
  DelayState m_State = DelayState::WaitToStart;

 private:
  void Awake() override { State(m_State); }
  void Update() override;
  Routine Tick();
  void StopTimer() { m_Timer.Cancel(); }

  bool _timedOut = false;
};

/// A delay that runs an action when it ends.
class DelayAction : public Delay {
 public:
  Event<> OnActionStart;
  Event<> OnActionCompleted;

  DelayAction& SetAction(std::function<void()> action);
  DelayAction& SetDelay(float seconds);

 protected:
  void OnTimeOut() override;

 private:
  std::function<void()> m_Action;
};

/// Makes delays on new objects, named "Delayer : Pending". None is started: call `Begin`.
namespace DelayManager {
DelayAction& CreateDelayer(std::function<void()> action, float delay);
Delay& CreateDelayer(float delay);
}  // namespace DelayManager

namespace ExtendedAction {
/// `ExtendedAction::Delay([] { ... }, 0.5f).Begin();`
inline DelayAction& Delay(std::function<void()> action, float delay) {
  return DelayManager::CreateDelayer(std::move(action), delay);
}
}  // namespace ExtendedAction

/// Ten seconds counted down on the first label below it; a tap ends them at once.
class CountDown : public Behaviour {
 public:
  void DisplayTimer(const std::string& text);
  void ColorTimer(Color color);

 private:
  void Awake() override;
  void Start() override;

  Ref<ui::Text> m_Timer;
};

}  // namespace toepoke
