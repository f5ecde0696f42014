#pragma once

#include "engine/ui/rect_transform.h"

namespace toepoke {

/// Brings its widget in, in real time, whenever it is enabled or the window around it opens.
class Entrance : public ui::Element {
 public:
  void Play();

 protected:
  explicit Entrance(float delay) : _delay(delay) {}
  /// Ends with the widget as it stands now.
  virtual Tween Create() = 0;

 private:
  void Awake() override;
  void OnEnable() override { Play(); }
  void OnDisable() override { _tween.Kill(true); }

  float _delay;
  Tween _tween;
};

/// Springs up from nothing. Not for an object whose scale something else animates: wrap that one in a box.
class PopIn : public Entrance {
 public:
  explicit PopIn(float delay = 0) : Entrance(delay) {}

 private:
  Tween Create() override;
};

/// Glides in from an offset. Not for a child of a row or column, which puts it straight back.
class SlideIn : public Entrance {
 public:
  explicit SlideIn(Vec2 from, float delay = 0) : Entrance(delay), _from(from) {}

 private:
  Tween Create() override;

  Vec2 _from;
};

class FadeIn : public Entrance {
 public:
  explicit FadeIn(float delay = 0) : Entrance(delay) {}

 private:
  Tween Create() override;
};

}  // namespace toepoke
