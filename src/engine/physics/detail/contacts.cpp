/*
 * Gathers the touches of a step and compares them with those of the step before, to tell
 * behaviours what began, goes on or ended. Touches are added slice by slice while the world runs,
 * and one report at the end of the step sorts them by key, drops repeats, works out each one's
 * stage and calls both sides. The sorted list is then kept as the basis for the next comparison.
 */
#include "engine/physics/detail/contacts.h"

#include "engine/physics/collision.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/shape.h"
#include "engine/scene/behaviour.h"

namespace toepoke::physics {
namespace {

bool IsAwake(const Collider& collider) {
  const Body* body = collider.shape().body;
  return body && body->isAwake();
}

}  // namespace

Contacts::Touch& Contacts::Add(const Shape& a, const Shape& b, bool isTrigger) {
  Touch& touch = _current.emplace_back();
  // The smaller id goes first, so a pair has one key whichever way round it was found. Ids 3 and 5
  // give 3 << 32 | 10 for a collision and 3 << 32 | 11 for a trigger. Ids must stay below 2^31, or
  // the shifted one would run into the upper half.
  touch.key = uint64_t{std::min(a.id, b.id)} << 32 | uint64_t{std::max(a.id, b.id)} << 1 | isTrigger;
  touch.slice = _slice;
  touch.isTrigger = isTrigger;
  touch.a = a.collider;
  touch.b = b.collider;
  return touch;
}

void Contacts::AddCollision(const Shape& a, const Shape& b, Vec3 point, Vec3 normal, Vec3 velocity) {
  Touch& touch = Add(a, b, false);
  touch.point = point;
  touch.normal = normal;
  touch.velocity = velocity;
}

void Contacts::AddOverlap(const Shape& trigger, const Shape& visitor) { Add(trigger, visitor, true); }

void Contacts::Forget(const Shape& shape) {
  const Ref<Collider> gone = shape.collider;
  std::erase_if(_last, [&](const Touch& touch) { return touch.a == gone || touch.b == gone; });
}

std::vector<Contacts::Touch> Contacts::TakeNews() {
  const auto byKey = [](const Touch& a, const Touch& b) { return a.key < b.key; };
  // Being stable, the sort keeps equal keys in the order they were added, so `unique` keeps the
  // first touch of a pair.
  std::stable_sort(_current.begin(), _current.end(), byKey);
  const auto sameKey = [](const Touch& a, const Touch& b) { return a.key == b.key; };
  _current.erase(std::unique(_current.begin(), _current.end(), sameKey), _current.end());

  std::vector<Touch> news;
  for (const Touch& old : _last) {
    if (std::binary_search(_current.begin(), _current.end(), old, byKey)) continue;
    const auto velocityOf = [](const Collider& collider) {
      const Body* body = collider.shape().body;
      return body ? ToVec3(body->rigid.getLinearVelocity()) : Vec3(0);
    };
    // Slices count from 1, so -1 puts endings ahead of all that began or went on in this step.
    news.push_back({.key = old.key,
                    .slice = -1,
                    .stage = Stage::Exit,
                    .isTrigger = old.isTrigger,
                    .a = old.a,
                    .b = old.b,
                    .velocity = velocityOf(*old.b) - velocityOf(*old.a)});
  }
  for (Touch& touch : _current) {
    if (std::binary_search(_last.begin(), _last.end(), touch, byKey)) touch.stage = Stage::Stay;
    // A collision between two sleeping sides is not told again, but it stays in the list, so
    // waking up does not count as a new touch.
    const bool atRest = !touch.isTrigger && !IsAwake(*touch.a) && !IsAwake(*touch.b);
    if (touch.stage == Stage::Enter || !atRest) news.push_back(touch);
  }
  std::stable_sort(news.begin(), news.end(),
                   [](const Touch& a, const Touch& b) { return a.slice < b.slice; });

  // What was just sorted becomes `_last`, which the binary searches of the next step rely on.
  _last.swap(_current);
  _current.clear();
  return news;
}

void Contacts::Report() {
  for (const Touch& touch : TakeNews()) {
    Tell(touch, true);
    Tell(touch, false);
  }
}

void Contacts::Tell(const Touch& touch, bool tellA) {
  const Ref<Collider>& self = tellA ? touch.a : touch.b;
  const Ref<Collider>& other = tellA ? touch.b : touch.a;
  if (!self || !other) return;
  if (touch.stage == Stage::Exit && self->shape().Ignores(other->shape())) return;
  // Each side gets the normal pointing towards itself and the velocity of the other relative to
  // itself, so both flip for `b`.
  const float sign = tellA ? 1.f : -1.f;
  const Collision collision{*other, touch.point, touch.normal * sign, touch.velocity * sign};

  const auto call = [&](Behaviour& behaviour) {
    switch (touch.stage) {
      case Stage::Enter:
        return touch.isTrigger ? behaviour.OnTriggerEnter(*other) : behaviour.OnCollisionEnter(collision);
      case Stage::Stay:
        return touch.isTrigger ? behaviour.OnTriggerStay(*other) : behaviour.OnCollisionStay(collision);
      case Stage::Exit:
        return touch.isTrigger ? behaviour.OnTriggerExit(*other) : behaviour.OnCollisionExit(collision);
    }
  };

  const Ref<Rigidbody> rigidbody = self->shape().rigidbody;
  const Ref<GameObject> own = self->gameObject();
  const Ref<GameObject> carrier = rigidbody ? &rigidbody->gameObject() : nullptr;
  for (const Ref<GameObject>& object : {own, carrier == own ? nullptr : carrier}) {
    // A callback may destroy either collider or change the component list, so everything is tested
    // again before each call, and an index is used because iterators could dangle.
    for (size_t i = 0; object && self && other && i < object->components().size(); ++i) {
      auto* behaviour = dynamic_cast<Behaviour*>(object->components()[i].get());
      if (behaviour && behaviour->isActiveAndEnabled()) Guarded(behaviour, [&] { call(*behaviour); });
    }
  }
}

}  // namespace toepoke::physics
