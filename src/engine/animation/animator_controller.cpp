/*
 * Turns a controller's JSON and its clips into one constant AnimatorController for animators to
 * share, and answers what they ask of it as they play. Load runs a ControllerReader the first time
 * a name is asked for and hands out the stored result after that. Reading resolves the names of
 * parameters, states and targets to indices into the controller's vectors, so the order of those
 * vectors must not change afterwards. Condition::Holds and State::Weigh then work on plain
 * numbers, without looking up a name.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/animation/humanoid.h"
#include "engine/core/engine.h"
#include "engine/core/enum_names.h"
#include "engine/platform/assets.h"

namespace toepoke {
namespace {

using Comparison = AnimatorController::Comparison;

template <class Named>
int IndexOf(const std::vector<Named>& items, std::string_view name) {
  // The first match wins, so of two items with the same name the later one is never found.
  const auto found = std::find_if(items.begin(), items.end(), [&](const Named& i) { return i.name == name; });
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

class ControllerReader {
 public:
  explicit ControllerReader(std::string_view name) : _folder(fmt::format("clips/{}/", name)) {}

  AnimatorController Read() {
    const Json json = ReadJsonAsset(_folder + "controller.json");
    json.AllowOnly({"humanoid", "parameters", "states", "fromAnyState", "fromMachine"});
    json.Read("humanoid", _controller.humanoid);
    // Bones go in before any clip is read, so that a bone's index equals its enumerator's value.
    // AddTarget later finds them by name and adds to their flags.
    if (_controller.humanoid) {
      for (const HumanBone bone : EnumValues<HumanBone>()) {
        _controller.targets.push_back({EnumName(bone), true, true});
      }
    }
    for (const auto& [name, type] : json["parameters"].Members()) {
      // The order of this list must match ParameterType, because the index is cast straight to it:
      // "bool" gives 2, which is Bool. Parameters are read before states, whose conditions and
      // blends look them up.
      const int index = type.OneOf({"float", "int", "bool", "trigger"});
      _controller.parameters.push_back({name, static_cast<AnimatorController::ParameterType>(index)});
    }

    const auto states = json["states"].Members();
    if (states.empty()) json["states"].Fail("expected at least one state");
    // All names go in before any body is read, so that a transition can lead to a state further
    // down. The vector does not grow after this, which keeps the reference given to ReadState
    // valid.
    for (const auto& [name, state] : states) _controller.states.emplace_back().name = name;
    for (size_t i = 0; i < states.size(); ++i) ReadState(states[i].second, _controller.states[i]);
    _controller.fromAnyState = ReadTransitions(json["fromAnyState"]);
    for (const auto& [machine, list] : json["fromMachine"].Members()) {
      const auto shared = ReadTransitions(list);
      for (auto& state : _controller.states) {
        if (state.machine != machine) continue;
        // A state's own transitions stay ahead of those it shares with its machine.
        state.transitions.insert(state.transitions.end(), shared.begin(), shared.end());
      }
    }
    // This moves the result out of the reader, so each reader serves for one Read.
    return std::move(_controller);
  }

 private:
  void ReadState(const Json& json, AnimatorController::State& state) {
    json.AllowOnly({"clip", "mirror", "blendBy", "motions", "speed", "tag", "machine", "transitions"});
    json.Read("speed", state.speed);
    json.Read("tag", state.tag);
    json.Read("machine", state.machine);
    state.transitions = ReadTransitions(json["transitions"]);
    // Without "motions" the state's own object is read as its single motion, and `blendBy` keeps
    // -1 on both axes.
    if (!json.Has("motions")) {
      state.motions.push_back(ReadMotion(json));
      return;
    }
    const auto axes = json["blendBy"].Items();
    if (axes.empty() || axes.size() > 2) json["blendBy"].Fail("expected one or two parameters");
    for (size_t i = 0; i < axes.size(); ++i) state.blendBy[i] = Parameter(axes[i].As<std::string>(), axes[i]);
    for (const Json& item : json["motions"].Items()) {
      item.AllowOnly({"clip", "mirror", "at"});
      // With one parameter "at" is a plain number, placed on x with y at 0, so that Weigh handles
      // one and two parameters alike.
      const Vec2 at = axes.size() == 1 ? Vec2(item.Get<float>("at"), 0) : item.Get<Vec2>("at");
      // Weigh divides by the squared distance between two motions, which would be zero for a
      // shared point.
      for (const auto& other : state.motions) {
        if (other.at == at) item["at"].Fail("another motion is already there");
      }
      state.motions.emplace_back(ReadMotion(item)).at = at;
    }
    if (state.motions.empty()) json["motions"].Fail("expected at least one motion");
  }

  /// A state without a clip holds the rest pose.
  AnimatorController::Motion ReadMotion(const Json& json) {
    AnimatorController::Motion motion;
    if (!json.Has("clip")) return motion;
    // The clip is either written out in place or named; the name "run" leads to run.json in the
    // controller's folder.
    const Json clip = json["clip"];
    motion.clip = AnimationClip::Parse(
        clip.IsObject() ? clip : ReadJsonAsset(_folder + clip.As<std::string>() + ".json"),
        json.Get("mirror", false));
    for (const AnimationTrack& track : motion.clip.tracks) motion.trackTargets.push_back(AddTarget(track));
    return motion;
  }

  // Flags add up over all clips: a Turn track and a Move track for "Hips" get the same index, and
  // that target ends with both `turns` and `moves` set.
  int AddTarget(const AnimationTrack& track) {
    auto& targets = _controller.targets;
    if (IndexOf(targets, track.target) < 0) targets.push_back({track.target});
    const int index = IndexOf(targets, track.target);
    targets[index].turns |= track.channel == Channel::Turn;
    targets[index].moves |= track.channel == Channel::Move;
    targets[index].scales |= track.channel == Channel::Scale;
    return index;
  }

  std::vector<AnimatorController::Transition> ReadTransitions(const Json& list) const {
    std::vector<AnimatorController::Transition> transitions;
    for (const Json& json : list.Items()) {
      json.AllowOnly({"to", "when", "after", "fade"});
      auto& transition = transitions.emplace_back();
      transition.to = _controller.FindState(json.Get<std::string>("to"));
      if (transition.to < 0) json["to"].Fail("no such state");
      json.Read("fade", transition.fade);
      if (json.Has("after")) transition.after = json.Get<float>("after");
      for (const Json& item : json["when"].Items()) transition.conditions.push_back(ReadCondition(item));
      // An "after" of 0 is accepted, since the test is whether it was given, not its value.
      if (!transition.after && transition.conditions.empty()) json.Fail(R"(expected "when" or "after")");
    }
    return transitions;
  }

  /// "Tackle", "!IsNearGoal", "speed > 0.5" or "dance == 2".
  AnimatorController::Condition ReadCondition(const Json& json) const {
    const auto text = json.As<std::string>();
    // "!" asks for a value equal to 0 and a bare name for one other than 0, both through the
    // default `value` of Condition.
    if (text.starts_with('!')) return {Parameter(text.substr(1), json), Comparison::Equal};
    for (const auto& [sign, comparison] :
         {std::pair{" == ", Comparison::Equal}, std::pair{" != ", Comparison::NotEqual},
          std::pair{" < ", Comparison::Less}, std::pair{" > ", Comparison::Greater}}) {
      // The signs include their spaces. In "speed > 0.5" the sign is found at 5, so the name is
      // the first five characters and the number starts at 8. "speed>0.5" matches no sign and is
      // looked up whole as a parameter name.
      const size_t at = text.find(sign);
      if (at == std::string::npos) continue;
      float value = 0;
      const char* end = text.data() + text.size();
      const auto parsed = std::from_chars(text.data() + at + std::string_view(sign).size(), end, value);
      // The number must reach the end of the text, so "0.5x" is refused.
      if (parsed.ec != std::errc() || parsed.ptr != end) json.Fail("expected a number to compare with");
      return {Parameter(text.substr(0, at), json), comparison, value};
    }
    return {Parameter(text, json), Comparison::NotEqual};
  }

  int Parameter(const std::string& name, const Json& source) const {
    const int index = _controller.FindParameter(name);
    if (index < 0) source.Fail("no such parameter");
    return index;
  }

  std::string _folder;
  AnimatorController _controller;
};

struct LoadedControllers {
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> byName;
};

}  // namespace

bool AnimatorController::Condition::Holds(float actual) const {
  switch (comparison) {
    case Comparison::Equal: return actual == value;
    case Comparison::NotEqual: return actual != value;
    case Comparison::Less: return actual < value;
    case Comparison::Greater: return actual > value;
  }
  return false;
}

// Each motion fades out along the line to every other one, and keeps the least of these shares.
void AnimatorController::State::Weigh(Vec2 point, std::vector<float>& weights) const {
  constexpr float kNegligible = 0.01f;
  weights.clear();
  float total = 0;
  for (const Motion& motion : motions) {
    float weight = 1;
    for (const Motion& other : motions) {
      if (&other == &motion) continue;
      const Vec2 span = other.at - motion.at;
      // The quotient is how far the point lies along the way to the other motion, 0 here and 1
      // there. With motions at 0 and 1, a point at 0.25 gives 0.75 and 0.25. A point at 1.5 gives
      // 0 and 1, because a weight starts at 1 and can only shrink.
      weight = std::min(weight, 1 - glm::dot(point - motion.at, span) / glm::dot(span, span));
    }
    total += weights.emplace_back(weight > kNegligible ? weight : 0);
  }
  // The motion nearest to the point is at most half way to any other, so it keeps at least 0.5 and
  // the total is not zero.
  for (float& weight : weights) weight /= total;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
  auto& loaded = Module<LoadedControllers>().byName;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  auto controller = std::make_shared<const AnimatorController>(ControllerReader(name).Read());
  loaded.emplace(name, controller);
  return controller;
}

int AnimatorController::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

int AnimatorController::FindState(std::string_view name) const { return IndexOf(states, name); }

}  // namespace toepoke
