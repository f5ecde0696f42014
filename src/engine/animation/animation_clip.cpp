/*
 * Turns the JSON of a clip into tracks of smooth keys and samples them. Parse expands each pose
 * into values per target and channel, gathers these into one key list per track, and then gives
 * the keys their slopes, which Sample uses to interpolate. The slopes divide by the time between
 * keys, so the strictly rising pose times that Parse insists on are essential.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/curve.h"
#include "engine/core/json.h"

namespace toepoke {
namespace {

using Key = AnimationTrack::Key;
using TrackId = std::pair<std::string, Channel>;
using KeyPose = std::map<TrackId, Vec3>;

/// The same value seen in a mirror that stands on the body's middle.
std::pair<TrackId, Vec3> Mirrored(const TrackId& id, Vec3 value) {
  auto [target, channel] = id;
  if (target.starts_with("Left")) {
    target.replace(0, 4, "Right");
  } else if (target.starts_with("Right")) {
    target.replace(0, 5, "Left");
  }
  // The mirror flips x, so a turn about x survives and turns about y and z change sign: LeftArm at
  // (10, 20, 30) becomes RightArm at (10, -20, -30). Scales stay as they are. Targets without a
  // side keep their name but are still flipped.
  if (channel == Channel::Turn) value *= Vec3(1, -1, -1);
  if (channel == Channel::Move) value.x = -value.x;
  return {{target, channel}, value};
}

KeyPose Mirrored(const KeyPose& pose) {
  KeyPose mirrored;
  for (const auto& [id, value] : pose) mirrored.insert(Mirrored(id, value));
  return mirrored;
}

TrackId ParseTrackId(const std::string& name) {
  // "Head.move" gives the Move channel of "Head", a bare ".move" that of the animator's own
  // object, and a name without a suffix is a turn.
  for (const auto& [suffix, channel] : {std::pair{std::string_view(".move"), Channel::Move},
                                        std::pair{std::string_view(".scale"), Channel::Scale}}) {
    if (!name.ends_with(suffix)) continue;
    return {name == suffix ? "." : name.substr(0, name.size() - suffix.size()), channel};
  }
  return {name, Channel::Turn};
}

const KeyPose& EarlierPose(const Json& index, const std::vector<KeyPose>& earlier) {
  const int i = index.As<int>();
  if (i < 0 || i >= std::ssize(earlier)) index.Fail("expected the index of an earlier pose");
  return earlier[i];
}

KeyPose ParsePose(const Json& json, const std::vector<KeyPose>& earlier) {
  KeyPose pose;
  // A pose starts as a copy of the earlier one, a mirror taking precedence over a like, and the
  // members below then override single tracks.
  if (json.Has("like")) pose = EarlierPose(json["like"], earlier);
  if (json.Has("mirror")) pose = Mirrored(EarlierPose(json["mirror"], earlier));
  for (const auto& [name, member] : json.Members()) {
    if (name == "at" || name == "like" || name == "mirror") continue;
    TrackId id = ParseTrackId(name);
    const Vec3 value = member.As<Vec3>();
    // The value is written for the right side, and the left one gets its mirror image.
    if (id.first.starts_with("Both")) {
      id.first.replace(0, 4, "Right");
      const auto [leftId, leftValue] = Mirrored(id, value);
      pose[leftId] = leftValue;
    }
    pose[id] = value;
  }
  return pose;
}

/// With this slope a limb neither jerks at a key nor swings past it.
Vec3 SlopeAt(const Key& before, const Key& key, const Key& after) {
  const Vec3 in = (key.value - before.value) / (key.time - before.time);
  const Vec3 out = (after.value - key.value) / (after.time - key.time);
  return {SlopeBetween(in.x, out.x), SlopeBetween(in.y, out.y), SlopeBetween(in.z, out.z)};
}

/// Makes the keys reach round both ends of a loop. A track keyed at both ends, like a spin, keeps its own.
void CloseLoop(std::vector<Key>& keys, float duration) {
  // Copies, since the insertions below would invalidate references.
  const Key first = keys.front();
  const Key last = keys.back();
  if (last.time - first.time >= duration) {
    const Vec3 lap = last.value - first.value;
    // The key before the start is the last but one, moved back a lap in time and value. For a spin
    // keyed 0, 180, 360 at times 0, 0.5, 1 it is -180 at -0.5, so the slope is 360 on both sides
    // and the spin runs evenly through the seam.
    const Key before{keys[keys.size() - 2].time - duration, keys[keys.size() - 2].value - lap};
    keys.front().slope = keys.back().slope = SlopeAt(before, first, keys[1]);
    return;
  }
  // Keys at 0.2 and 0.6 in a clip of length 1 gain copies at -0.4 and 1.2, so any time within the
  // clip lies between two keys.
  keys.insert(keys.begin(), Key{last.time - duration, last.value});
  keys.push_back(Key{first.time + duration, first.value});
  const size_t end = keys.size() - 1;
  keys[1].slope = keys[end].slope = SlopeAt(keys[0], keys[1], keys[2]);
  keys[end - 1].slope = keys[0].slope = SlopeAt(keys[end - 2], keys[end - 1], keys[end]);
}

void Smooth(std::vector<Key>& keys, const AnimationClip& clip) {
  // The end keys keep a slope of 0, so a clip that does not loop eases in and out.
  for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeAt(keys[i - 1], keys[i], keys[i + 1]);
  if (clip.loop && keys.size() > 1) CloseLoop(keys, clip.duration);
}

float ParseTime(const Json& json, float duration) {
  const float time = json.As<float>();
  if (time < 0 || time > duration) json.Fail("expected a time within the clip");
  return time;
}

}  // namespace

Vec3 AnimationTrack::Sample(float time) const {
  // Finds the first key strictly later than the time, so the span below is never 0. Outside the
  // keys the nearest value is held.
  const auto next =
      std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  // A cubic Hermite curve: with both slopes 0, going from 0 to 10 gives 1.5625 a quarter of the
  // way.
  return from.value + (next->value - from.value) * (t * t * (3 - 2 * t)) +
         (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
}

AnimationClip AnimationClip::Parse(const Json& json, bool mirrored) {
  json.AllowOnly({"duration", "loop", "poses", "events"});
  AnimationClip clip;
  clip.duration = json.Get<float>("duration");
  if (clip.duration <= 0) json["duration"].Fail("expected a time above 0");
  json.Read("loop", clip.loop);

  std::vector<KeyPose> poses;
  std::map<TrackId, std::vector<Key>> keysByTrack;
  float previousTime = -1;
  for (const Json& pose : json["poses"].Items()) {
    const float time = ParseTime(pose["at"], clip.duration);
    if (time <= previousTime) pose["at"].Fail("expected a time after the previous pose");
    previousTime = time;
    // Stored as written even for a mirrored clip, because later poses refer to it by index;
    // mirroring happens only as the keys are collected.
    poses.push_back(ParsePose(pose, poses));
    for (const auto& [id, value] : mirrored ? Mirrored(poses.back()) : poses.back()) {
      keysByTrack[id].push_back({time, value});
    }
  }
  for (auto& [id, keys] : keysByTrack) {
    Smooth(keys, clip);
    clip.tracks.push_back({id.first, id.second, std::move(keys)});
  }

  for (const Json& event : json["events"].Items()) {
    event.AllowOnly({"at", "name"});
    clip.events.push_back({ParseTime(event["at"], clip.duration), event.Get<std::string>("name")});
  }
  return clip;
}

}  // namespace toepoke
