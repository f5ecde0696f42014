#include "content/opponents/name_tag.h"

#include "content/opponents/footballer_figure.h"
#include "content/ui/theme.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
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
  Ref<FootballerFigure> figure;
  Ref<Transform> emoteBubble;

 private:
  struct Squad {
    std::vector<Ref<NameTag>> tags;
    uint64_t joined = 0;
  };

  void OnEnable() override {
    Squad& squad = Module<Squad>();
    squad.tags.emplace_back(this);
    _rank = ++squad.joined;
  }
  void OnDisable() override { std::erase(Module<Squad>().tags, Ref<NameTag>(this)); }

  void LateUpdate() override {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    if (!Place(*camera)) {
      // Pushed back onto the screen, it would float over nobody.
      _name = _head = _bubble = Patch();
      _isWanted = false;
      group->alpha = 0;
      return;
    }
    _name = Patch(camera->transform(), label->transform(), label->rectTransform().size() * Vec2(0.5f, 0.4f));
    _head = Patch(camera->transform(), *figure->headSlot, Vec2(kHeadRadius));
    _bubble = Patch(camera->transform(), *emoteBubble, Vec2(kBubbleRadius));
    _isWanted = IsStandingInSight() && _name.depth > kNearestDistance && _name.depth < kReadableDistance &&
                !label->text().empty() && !IsInTheWay();
    // Two names are never seen as one: a name comes in once those that it would cross have gone, and one
    // that has to go goes at once if it crosses another.
    if (CrossesAShownName()) {
      if (!_isWanted) group->alpha = 0;
      return;
    }
    group->alpha = MoveTowards(group->alpha, _isWanted ? 1.f : 0.f, Time::deltaTime() / kFadeSeconds);
  }

  /// Never smaller than the smallest type of the screens, resting on the head, and wholly on the screen.
  /// False while his head is out of the picture.
  bool Place(const Camera& camera) {
    const Transform& lens = camera.transform();
    const float halfView = std::tan(glm::radians(camera.fieldOfView) / 2);  // one metre ahead
    const Vec3 face = lens.InverseTransformPoint(figure->headSlot->position());
    const Vec2 halfFrame = Vec2(halfView * camera.aspect(), halfView) * face.z;
    if (face.z <= 0 || std::abs(face.x) > halfFrame.x || std::abs(face.y) > halfFrame.y) return false;

    const Vec3 head = transform().parent()->position();
    const float depth = lens.InverseTransformPoint(head).z;
    if (depth <= 0) return false;
    const float smallest = 2 * halfView * theme::kCaption.size / ui::kReferenceSize.y;
    const float scale = std::max(1.f, smallest * depth / kLetterHeight);
    transform().localScale(scale);

    Vec3 seen = lens.InverseTransformPoint(head + (kGapOverHead + scale * kLetterHeight / 2) * kUp);
    if (seen.z <= 0) return false;
    const float width = std::max(label->rectTransform().size().x, label->preferredSize().x);
    const float halfWidth = width / 2 * label->transform().lossyScale().x / seen.z;
    // Clear of the edge by a little, as a label that faces the camera looks a little wider towards the sides.
    const float room = std::max(0.95f * halfView * camera.aspect() - 1.15f * halfWidth, 0.f) * seen.z;
    seen.x = Clamp(seen.x, -room, room);
    transform().position(lens.TransformPoint(seen));
    return true;
  }

  /// On his feet, and drawn: a limp body has its name back once he stands.
  bool IsStandingInSight() const {
    const Ref<SkinnedMeshRenderer>& body = figure->skin;
    return body && body->enabled() && body->gameObject().activeInHierarchy() && figure->animator &&
           figure->animator->enabled();
  }

  /// Nearer names go first; of two as near, the older.
  bool IsOutrankedBy(const NameTag& other) const {
    constexpr float kAsNear = 0.01f;
    if (std::abs(other._name.depth - _name.depth) > kAsNear) return other._name.depth < _name.depth;
    return other._rank < _rank;
  }

  bool IsInTheWay() const {
    for (const Ref<NameTag>& other : Module<Squad>().tags) {
      if (_name.Overlaps(other->_bubble)) return true;
      if (other.get() == this) continue;
      const bool outranks = other->_isWanted && IsOutrankedBy(*other);
      if (_name.Overlaps(other->_head) || (outranks && _name.Overlaps(other->_name))) return true;
    }
    return false;
  }

  /// Another name that it crosses can be seen, if only fading.
  bool CrossesAShownName() const {
    for (const Ref<NameTag>& other : Module<Squad>().tags) {
      if (other.get() != this && other->group->alpha > 0 && _name.Overlaps(other->_name)) return true;
    }
    return false;
  }

  Patch _name;
  Patch _head;
  Patch _bubble;
  bool _isWanted = false;
  uint64_t _rank = 0;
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

Transform& AddNameTag(GameObject& holder, FootballerFigure& figure, Transform& emoteBubble) {
  const ui::TextStyle style{.outline = 0.12f, .drop = 0.05f, .outlineColor = Rgb(0x1d2447)};
  GameObject& object = holder.AddChild("Label", {0, kGapOverHead + kLetterHeight / 2, 0});
  auto& tag = object.AddComponent<NameTag>();
  tag.label = ui::AddWorldText(object, "", kLetterHeight, style);
  tag.group = tag.label->gameObject().AddComponent<ui::CanvasGroup>();
  tag.group->alpha = 0;
  tag.figure = figure;
  tag.emoteBubble = emoteBubble;
  holder.AddComponent<NicknameBehaviour>().label = tag.label;
  return object.transform();
}

}  // namespace toepoke
