#include "content/opponents/name_tag.h"

#include "content/ui/theme.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "opponents/emotes/nicknames.h"

namespace toepoke {
namespace {

constexpr float kLetterHeight = 0.56f;
/// From the point over the head to the foot of the letters.
constexpr float kGapOverHead = 0.1f;
constexpr float kHeadRadius = 0.5f;
constexpr float kBubbleRadius = 0.75f;
/// Any nearer, and the name of a beaten defender would fill the screen.
constexpr float kNearestDistance = 12;
constexpr float kReadableDistance = 44;
constexpr float kFadeSeconds = 0.15f;

/// What something covers of the camera's view, measured one metre in front of the lens.
struct Patch {
  Patch() = default;
  Patch(const Transform& camera, const Transform& thing, Vec2 localHalfSize) {
    const Vec3 seen = camera.InverseTransformPoint(thing.position());
    if (seen.z <= 0 || !thing.gameObject().activeInHierarchy()) return;
    depth = seen.z;
    middle = Vec2(seen) / depth;
    halfSize = localHalfSize * thing.lossyScale().y / depth;
  }

  bool Overlaps(const Patch& other) const {
    const Vec2 gap = glm::abs(middle - other.middle) - halfSize - other.halfSize;
    return depth > 0 && other.depth > 0 && gap.x < 0 && gap.y < 0;
  }

  /// Zero for what cannot be seen.
  float depth = 0;
  Vec2 middle{0};
  Vec2 halfSize{0};
};

class NameTag : public Component {
 public:
  Ref<ui::Text> label;
  Ref<ui::CanvasGroup> group;
  Ref<Transform> head;
  Ref<Transform> emoteBubble;

 private:
  struct Squad {
    std::vector<Ref<NameTag>> tags;
  };

  void OnEnable() override { Module<Squad>().tags.emplace_back(this); }
  void OnDisable() override { std::erase(Module<Squad>().tags, Ref<NameTag>(this)); }

  void LateUpdate() override {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    Place(*camera);
    _name = Patch(camera->transform(), label->transform(), label->rectTransform().size() * Vec2(0.5f, 0.4f));
    _head = Patch(camera->transform(), *head, Vec2(kHeadRadius));
    _bubble = Patch(camera->transform(), *emoteBubble, Vec2(kBubbleRadius));
    _isWanted = _name.depth > kNearestDistance && _name.depth < kReadableDistance && !label->text().empty() &&
                !IsInTheWay();
    group->alpha = MoveTowards(group->alpha, _isWanted ? 1.f : 0.f, Time::deltaTime() / kFadeSeconds);
  }

  /// Never smaller than the smallest type of the screens, resting on the head, and wholly on the screen.
  void Place(const Camera& camera) {
    const Transform& lens = camera.transform();
    const Vec3 head = transform().parent()->position();
    const float depth = lens.InverseTransformPoint(head).z;
    if (depth <= 0) return;
    const float halfView = std::tan(glm::radians(camera.fieldOfView) / 2);  // one metre ahead
    const float smallest = 2 * halfView * theme::kCaption.size / ui::kReferenceSize.y;
    const float scale = std::max(1.f, smallest * depth / kLetterHeight);
    transform().localScale(scale);

    Vec3 seen = lens.InverseTransformPoint(head + (kGapOverHead + scale * kLetterHeight / 2) * kUp);
    if (seen.z <= 0) return;
    const float width = std::max(label->rectTransform().size().x, label->preferredSize().x);
    const float halfWidth = width / 2 * label->transform().lossyScale().x / seen.z;
    // Clear of the edge by a little, as a label that faces the camera looks a little wider towards the sides.
    const float room = std::max(0.95f * halfView * camera.aspect() - 1.15f * halfWidth, 0.f) * seen.z;
    seen.x = Clamp(seen.x, -room, room);
    transform().position(lens.TransformPoint(seen));
  }

  bool IsInTheWay() const {
    for (const Ref<NameTag>& other : Module<Squad>().tags) {
      if (_name.Overlaps(other->_bubble)) return true;
      if (other.get() == this) continue;
      const bool outranks = other->_isWanted && other->_name.depth <= _name.depth;
      if (_name.Overlaps(other->_head) || (outranks && _name.Overlaps(other->_name))) return true;
    }
    return false;
  }

  Patch _name;
  Patch _head;
  Patch _bubble;
  bool _isWanted = false;
};

class NeverLooms : public Component {
  /// About as far as the ball.
  static constexpr float kFullSizeDistance = 15;

  void LateUpdate() override {
    if (const Ref<Camera> camera = Camera::main()) {
      const float depth = camera->transform().InverseTransformPoint(transform().position()).z;
      transform().localScale(Clamp(depth / kFullSizeDistance, 0.1f, 1.f));
    }
  }
};

}  // namespace

void KeepFromLooming(GameObject& sign) { sign.AddComponent<NeverLooms>(); }

Transform& AddNameTag(GameObject& holder, Transform& head, Transform& emoteBubble) {
  const ui::TextStyle style{.outline = 0.12f, .drop = 0.05f, .outlineColor = Rgb(0x1d2447)};
  GameObject& object = holder.AddChild("Label", {0, kGapOverHead + kLetterHeight / 2, 0});
  auto& tag = object.AddComponent<NameTag>();
  tag.label = ui::AddWorldText(object, "", kLetterHeight, style);
  tag.group = tag.label->gameObject().AddComponent<ui::CanvasGroup>();
  tag.group->alpha = 0;
  tag.head = head;
  tag.emoteBubble = emoteBubble;
  holder.AddComponent<NicknameBehaviour>().label = tag.label;
  return object.transform();
}

}  // namespace toepoke
