/*
 * Evaluates curves and gradients and converts them to and from JSON. Both kinds of Evaluate settle
 * times outside the keys first, then search for the segment around the time. A curve joins its two
 * keys with a cubic whose slopes also depend on the neighbouring keys, while a gradient blends
 * linearly. The search needs keys in rising time, and loading keeps them in the order given.
 */
#include "engine/core/curve.h"

#include "engine/core/json.h"

namespace toepoke {
namespace {

/// The index of the last key at or before `time`, which lies between the first and the last.
template <class Key>
size_t SegmentAt(const std::vector<Key>& keys, float time) {
  // Of several keys at one time this finds the last, so the segment that follows has a length
  // above zero to divide by.
  return std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin() - 1;
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// Needs two keys or more, which the early returns of Evaluate ensure. An end key has one neighbour
// and takes the slope towards it.
float Tangent(const std::vector<Curve::Key>& keys, size_t index) {
  if (index == 0) return Slope(keys[0], keys[1]);
  const float before = Slope(keys[index - 1], keys[index]);
  if (index + 1 == keys.size()) return before;
  return SlopeBetween(before, Slope(keys[index], keys[index + 1]));
}

}  // namespace

float SlopeBetween(float before, float after) {
  // Slopes 1 and 3 give 6 / 4 = 1.5. The test also keeps the sum from being 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Written as a negation so that a time that is not a number takes the first value too.
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const size_t i = SegmentAt(keys, time);
  const float span = keys[i + 1].time - keys[i].time;
  const float t = (time - keys[i].time) / span;
  // The second term is 0 at both keys and only bends the line to their tangents. From (0, 0) to
  // (2, 4), t = 0.25 gives 0.625 + 0.375 = 1, which lies on the straight line.
  return SmoothStep(keys[i].value, keys[i + 1].value, t) +
         span * t * (1 - t) * (Tangent(keys, i) * (1 - t) - Tangent(keys, i + 1) * t);
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  if (!(time > keys.front().time)) return keys.front().color;
  if (time >= keys.back().time) return keys.back().color;
  const size_t i = SegmentAt(keys, time);
  return Lerp(keys[i].color, keys[i + 1].color, InverseLerp(keys[i].time, keys[i + 1].time, time));
}

Curve Curve::FromJson(const Json& json) {
  Curve curve;
  for (const Vec2& key : json.As<std::vector<Vec2>>()) curve.keys.push_back({key.x, key.y});
  return curve;
}

Json Curve::ToJson() const {
  Json json = Json::Array();
  for (const Key& key : keys) json.Add(Vec2(key.time, key.value));
  return json;
}

Gradient Gradient::FromJson(const Json& json) {
  Gradient gradient;
  for (const Json& key : json.As<std::vector<Json>>()) {
    const auto pair = key.As<std::vector<Json>>();
    if (pair.size() != 2) key.Fail("expected [time, colour]");
    gradient.keys.push_back({pair[0].As<float>(), pair[1].As<Color>()});
  }
  return gradient;
}

Json Gradient::ToJson() const {
  Json json = Json::Array();
  for (const Key& key : keys) {
    Json pair = Json::Array();
    pair.Add(key.time);
    pair.Add(Json::FromColor(key.color));
    json.Add(pair);
  }
  return json;
}

}  // namespace toepoke
