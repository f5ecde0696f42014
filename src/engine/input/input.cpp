/*
 * Collects what is reported between two frames and shows it to the game as one state per frame.
 * The InputFeed calls queue touch reports and mark keys and scroll; BeginFrame, run in the input
 * phase, moves them into the fields that the Input getters read. Axes and gyro values skip that
 * step and go straight to the fields read. Touch reports are applied strictly in order, and one
 * that must wait holds up those behind it until the next frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "engine/core/engine.h"

namespace toepoke {
namespace {

using Keys = std::bitset<32>;

/// Turns what was reported between two frames into the state of one frame.
class InputState : public Object {
 public:
  struct Report {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
  };

  std::deque<Report> reports;
  Keys reportedDown;
  Keys reportedHeld;
  Vec2 reportedScroll{0};
  Vec2 reportedScrollPosition{0};

  std::vector<Touch> touches;
  Vec2 pointerPosition{0};
  Vec2 scroll{0};
  Vec2 scrollPosition{0};
  Keys keysDown;
  Keys keysHeld;
  int blocks = 0;
  bool multiTouch = true;
  Vec2 axes{0};
  bool gyroEnabled = false;
  Vec3 gyroRate{0};

  InputState() { OnPhase(Phase::Input).Add(this, &InputState::BeginFrame); }

  const Touch* pointer() const { return touches.empty() || blocks > 0 ? nullptr : &touches.front(); }

 private:
  void BeginFrame() {
    keysDown = std::exchange(reportedDown, {});
    // A key pressed and let go between two frames has left reportedHeld already; adding keysDown
    // makes it read as held for the one frame in which it went down.
    keysHeld = reportedHeld | keysDown;
    if (blocks > 0) keysDown = keysHeld = {};
    scroll = std::exchange(reportedScroll, Vec2(0));
    scrollPosition = reportedScrollPosition;

    // A lifted finger stays listed for the frame that shows its end and goes here, before new
    // reports, so that its id can begin again.
    std::erase_if(touches, [](const Touch& touch) { return !touch.isDown(); });
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.delta = {0, 0};
    }
    while (!reports.empty() && Apply(reports.front())) reports.pop_front();
    if (pointer()) pointerPosition = pointer()->position;
  }

  /// False if the report must wait a frame, because its finger began or ended in this one.
  bool Apply(const Report& report) {
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
      if (report.phase != TouchPhase::Began) return true;
      // With multi-touch off, a second finger is dropped while the first is down; if the first
      // ended in this very frame, the second waits and begins in the next one.
      if (!multiTouch && pointer()) return pointer()->isDown();
      touches.push_back({report.fingerId, report.phase, report.position});
      return true;
    }
    // A press and a release between two frames thus give Began now and Ended in the next frame.
    if (touch->phase == TouchPhase::Began || !touch->isDown()) return false;

    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled) {
      // The position stays where the finger last was, since a release report carries none.
      touch->phase = report.phase;
    } else if (report.position != touch->position) {
      touch->phase = TouchPhase::Moved;
      // Several moves in a frame add up: x going from 10 to 13 to 18 gives a delta of 8.
      touch->delta += report.position - touch->position;
      touch->position = report.position;
    }
    return true;
  }
};

InputState& State() { return Module<InputState>(); }

}  // namespace

const std::vector<Touch>& Input::touches() { return State().touches; }

bool Input::PointerDown() { return State().pointer() && State().pointer()->phase == TouchPhase::Began; }
bool Input::PointerUp() { return State().pointer() && State().pointer()->phase == TouchPhase::Ended; }
Vec2 Input::pointerPosition() { return State().pointerPosition; }
Vec2 Input::scrollDelta() { return State().scroll; }
Vec2 Input::scrollPosition() { return State().scrollPosition; }

void Input::multiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

bool Input::KeyDown(Key key) { return State().keysDown[static_cast<size_t>(key)]; }

float Input::GetAxis(std::string_view name) {
  const InputState& state = State();
  if (state.blocks > 0) return 0;
  return name == "Horizontal" ? state.axes.x : name == "Vertical" ? state.axes.y : 0;
}

bool Input::gyroEnabled() { return State().gyroEnabled; }
Vec3 Input::gyroRotationRate() { return State().gyroRate; }
bool Input::KeyHeld(Key key) { return State().keysHeld[static_cast<size_t>(key)]; }

InputBlock::InputBlock() {
  InputFeed::CancelAll();
  ++State().blocks;
}

InputBlock::~InputBlock() {
  if (InputState* state = FindModule<InputState>()) --state->blocks;
}

void InputFeed::Press(Vec2 position, int fingerId) {
  State().reports.push_back({fingerId, TouchPhase::Began, position});
}

void InputFeed::Move(Vec2 position, int fingerId) {
  State().reports.push_back({fingerId, TouchPhase::Moved, position});
}

void InputFeed::Release(int fingerId) { State().reports.push_back({fingerId, TouchPhase::Ended, {}}); }

void InputFeed::Scroll(Vec2 position, Vec2 notches) {
  State().reportedScroll += notches;
  State().reportedScrollPosition = position;
}

// Fingers already shown end as Canceled, which PointerUp does not count; presses still queued
// vanish unseen. Axes and gyro keep their values.
void InputFeed::CancelAll() {
  InputState& state = State();
  state.reports.clear();
  for (const Touch& touch : state.touches)
    state.reports.push_back({touch.fingerId, TouchPhase::Canceled, {}});
  state.reportedDown.reset();
  state.reportedHeld.reset();
  state.reportedScroll = Vec2(0);
}

void InputFeed::SetAxis(std::string_view name, float value) {
  const float clamped = std::clamp(value, -1.f, 1.f);
  if (name == "Horizontal") State().axes.x = clamped;
  if (name == "Vertical") State().axes.y = clamped;
}

void InputFeed::SetGyro(bool enabled, Vec3 rotationRate) {
  State().gyroEnabled = enabled;
  State().gyroRate = enabled ? rotationRate : Vec3(0);
}

void InputFeed::PressKey(Key key) {
  if (key == Key::None) return;
  State().reportedDown.set(static_cast<size_t>(key));
  State().reportedHeld.set(static_cast<size_t>(key));
}

void InputFeed::ReleaseKey(Key key) {
  // reportedDown is left alone, so that a quick tap still shows.
  if (key != Key::None) State().reportedHeld.reset(static_cast<size_t>(key));
}

}  // namespace toepoke
