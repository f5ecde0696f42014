/*
 * Plays random touches through `Playtest` until the simulated time is up or the game quits. Each
 * act is complete in itself, with the finger up again at its end, and runs at least a frame, so
 * the clock that the loop watches moves on.
 */
#include "playtest/monkey.h"

#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer.h"
#include "playtest/playtest.h"

namespace toepoke {
namespace {

class Monkey {
 public:
  // The frame count makes a second run in the same script differ from the first, while a repeat of
  // the whole script stays the same.
  explicit Monkey(Playtest& game) : _game(game), _random(game.options().seed * 7919 + Time::frameCount()) {}

  void Act() {
    // The limits add up: 35% drags, 20% flicks, 30% button taps, 7% taps anywhere and 8% waits.
    const float choice = _random.value();
    if (choice < 0.35f) {
      Drag();
    } else if (choice < 0.55f) {
      Flick();
    } else if (choice < 0.85f) {
      TapButton();
    } else if (choice < 0.92f) {
      TapAt(Anywhere());
    } else {
      _game.RunSeconds(_random.Range(0.1f, 1.f));
    }
  }

 private:
  Vec2 Anywhere() { return {_random.value(), _random.value()}; }
  /// Clear of the buttons along the edges.
  Vec2 OnThePitch() { return {_random.Range(0.2f, 0.8f), _random.Range(0.25f, 0.5f)}; }

  void Drag() {
    _game.Press(OnThePitch());
    for (int legs = _random.Range(1, 4); legs > 0; --legs) {
      const Vec2 target = Anywhere();
      _game.Move(target, _random.Range(0.1f, 0.6f));
    }
    _game.RunSeconds(_random.Range(0.f, 0.3f));
    _game.Release();
  }

  void Flick() {
    const Vec2 from = OnThePitch();
    const Vec2 stroke{_random.Range(-0.2f, 0.2f), _random.Range(0.1f, 0.45f)};
    _game.Swipe(from, from + stroke, _random.Range(0.04f, 0.15f));
  }

  void TapButton() {
    const std::vector<ui::TapTarget> buttons = ui::TappableButtons();
    if (buttons.empty()) return _game.RunFrames();
    const Vec2 position =
        buttons[_random.Range(0, static_cast<int>(buttons.size()))].position / Screen::size();
    TapAt(position);
    // The second tap goes to the same place even if the first has changed what is there.
    if (_random.value() < 0.25f) TapAt(position);  // an impatient double tap
  }

  void TapAt(Vec2 position) {
    _game.Press(position);
    _game.Release();
  }

  Playtest& _game;
  RandomSource _random;
};

}  // namespace

void RunMonkey(Playtest& game, double seconds) {
  Monkey monkey(game);
  // Looked at between acts, so the last one may run past the end.
  const double end = game.clock.Seconds() + seconds;
  while (game.clock.Seconds() < end && !game.hasQuit()) monkey.Act();
}

}  // namespace toepoke
