/*
 * Counts delays down on objects of their own and runs follow-up code when they end. Begin starts
 * the Tick routine, which reports the time left and sleeps one interval at a time, while Update
 * polls the skip and cancel conditions. Running out and being skipped both lead to TimeOut, which
 * a flag lets through once. The countdown at the end drives a label through the same events.
 */
#include "ui/kits/delays.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace toepoke {

Delay& Delay::SetDelay(float seconds) {
  m_Delay = seconds;
  return *this;
}

Delay& Delay::Frequency(float seconds) {
  m_Interval = seconds;
  return *this;
}

Delay& Delay::SkipIf(Predicate predicate) {
  m_SkipAction = std::move(predicate);
  return *this;
}

Delay& Delay::CancelIf(Predicate predicate) {
  m_CancelAction = std::move(predicate);
  return *this;
}

Delay& Delay::Timescale(TimeScale scale) {
  // The start time was read from the current clock, so switching in mid-run would subtract times
  // of two different clocks.
  if (m_State == DelayState::Running) {
    Log::Error("Can't modify Delay's timescale while timer is running.");
    return *this;
  }
  m_ScaleTime = scale;
  return *this;
}

Delay& Delay::Begin() {
  if (m_State != DelayState::WaitToStart && m_State != DelayState::Paused) {
    Log::Error("Delayer can't start (it's either ended or already running)");
    return *this;
  }
  State(DelayState::Running);
  m_Timer = StartRoutine(Tick());
  return *this;
}

Delay& Delay::Skip() {
  StopTimer();
  if (_timedOut) return *this;
  OnDelaySkipped.Invoke();
  TimeOut();
  return *this;
}

Delay& Delay::Cancel() {
  StopTimer();
  OnDelayCancelled.Invoke();
  _timedOut = true;
  Destroy(gameObject());
  return *this;
}

Delay& Delay::Pause() {
  // Only a running delay has time to bank: pausing twice would count the same stretch again.
  if (m_State == DelayState::Running) m_ElapsedTime += ElapsedTime();
  State(DelayState::Paused);
  StopTimer();
  return *this;
}

// Tick takes a new start time while the banked time stays: a 10 s delay paused after 4 s resumes
// with 6 s left.
Delay& Delay::Resume() {
  if (m_State != DelayState::Paused) {
    Log::Error("Delayer can't resume, it's not paused)");
    return *this;
  }
  return Begin();
}

Delay& Delay::End() {
  State(DelayState::End);
  StopTimer();
  return *this;
}

void Delay::State(DelayState state) {
  m_State = state;
  switch (state) {
    case DelayState::Undefined:
    case DelayState::WaitToStart: gameObject().name("Delayer Pending"); break;
    case DelayState::Paused: gameObject().name(fmt::format("Delayer Paused At : {}", RemainingTime())); break;
    case DelayState::End: gameObject().name("Delayer Ended"); break;
    case DelayState::Running: break;
  }
}

float Delay::CurrentTime() const {
  return m_ScaleTime == TimeScale::Scaled ? Time::fixedTime() : Time::unscaledTime();
}

void Delay::Update() {
  if (!_timedOut && m_SkipAction && m_SkipAction()) Skip();
  // The flag is read again because Skip may just have set it; when both conditions hold, skipping
  // wins.
  if (!_timedOut && m_CancelAction && m_CancelAction()) Cancel();
}

Routine Delay::Tick() {
  m_StartTime = CurrentTime();
  while (true) {
    const float remaining = RemainingTime();
    if (remaining <= 0) {
      TimeOut();
      co_await NextFrame();
      co_return;
    }
    gameObject().name(fmt::format("Delayer Running : {}", remaining));
    OnDelayRunning.Invoke(remaining);
    // The wait has to follow the same kind of time as CurrentTime, or the ticks would drift from
    // the seconds they report.
    if (m_ScaleTime == TimeScale::Scaled) {
      co_await Seconds(m_Interval);
    } else {
      co_await RealSeconds(m_Interval);
    }
  }
}

void Delay::TimeOut() {
  // The flag is set before the listeners run, so a handler that calls Skip cannot cause a second
  // time-out.
  if (std::exchange(_timedOut, true)) return;
  OnTimeOut();
}

void Delay::OnTimeOut() {
  State(DelayState::End);
  OnDelayCompleted.Invoke();
  Destroy(gameObject());
}

DelayAction& DelayAction::SetAction(std::function<void()> action) {
  m_Action = std::move(action);
  return *this;
}

DelayAction& DelayAction::SetDelay(float seconds) {
  Delay::SetDelay(seconds);
  return *this;
}

// A skipped delay comes here too, so its action still runs, between the start and completed
// events.
void DelayAction::OnTimeOut() {
  OnDelayCompleted.Invoke();
  OnActionStart.Invoke();
  if (m_Action) m_Action();
  OnActionCompleted.Invoke();
  Destroy(gameObject());
}

namespace DelayManager {

DelayAction& CreateDelayer(std::function<void()> action, float delay) {
  DelayAction& delayer = CreateObject("Delayer : Pending").AddComponent<DelayAction>();
  return delayer.SetAction(std::move(action)).SetDelay(delay);
}

Delay& CreateDelayer(float delay) {
  return CreateObject("Delayer : Pending").AddComponent<Delay>().SetDelay(delay);
}

}  // namespace DelayManager

void CountDown::Awake() { m_Timer = GetComponentInChildren<ui::Text>(Inactive::Include); }

// The listeners go on before Begin so that the first tick reaches them. A tap colours the label
// first, then the action replaces its text.
void CountDown::Start() {
  DelayAction& delay = DelayManager::CreateDelayer([this] { DisplayTimer("TIME'S UP"); }, 10);
  delay.OnDelaySkipped.Add(this, [this] { ColorTimer(Color(1, 0.92156863f, 0.015686275f, 1)); });
  delay.OnDelayRunning.Add(
      this, [this](float remaining) { DisplayTimer(fmt::format("{:.0f}\ntap to skip", remaining)); });
  delay.SkipIf([] { return Input::PointerDown(); }).Frequency(1);
  delay.Timescale(TimeScale::Scaled).Begin();
}

void CountDown::DisplayTimer(const std::string& text) {
  if (m_Timer) m_Timer->text(text);
}

void CountDown::ColorTimer(Color color) {
  if (m_Timer) m_Timer->color = color;
}

}  // namespace toepoke
