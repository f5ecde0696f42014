/*
 * Keeps each pose in local form and works out the world pose only when it is read. Setters store
 * local values and mark the subtree as moved; world setters first convert into the parent's space
 * and then use the local ones. Readers go through `Refresh`, which brings the ancestors up to date
 * first, so no unmarked transform lies beneath a marked one. Re-parenting also moves the object
 * between sibling lists and scenes and runs the hooks that follow.
 */
#include "engine/scene/transform.h"

#include "engine/core/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace toepoke {
namespace {

// Works per axis: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2), with no infinity from the flat axis.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
  return value;
}

}  // namespace

Transform& Transform::localPosition(Vec3 position) {
  if (std::exchange(_localPosition, position) != position) MarkMoved();
  return *this;
}

Transform& Transform::localRotation(Quat rotation) {
  if (rotation == _localRotation) return *this;
  // Normalised so that rounding does not build up over repeated calls to `Rotate`.
  _localRotation = glm::normalize(rotation);
  MarkMoved();
  return *this;
}

Transform& Transform::localScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) MarkMoved();
  return *this;
}

Vec3 Transform::position() const { return _parent ? Vec3(localToWorld()[3]) : _localPosition; }

Quat Transform::rotation() const {
  Refresh();
  return _worldRotation;
}

Vec3 Transform::lossyScale() const {
  Refresh();
  return _worldScale;
}

Transform& Transform::position(Vec3 position) {
  return localPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Transform& Transform::rotation(Quat rotation) {
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  return localRotation(_parent ? Inverse(_parent->rotation()) * rotation : rotation);
}

Transform& Transform::forward(Vec3 direction) {
  return Normalized(direction) == Vec3(0) ? *this : rotation(LookRotation(direction));
}

Transform& Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
  return this->position(position).rotation(rotation);
}

Transform& Transform::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - position());
  return direction == Vec3(0) ? *this : rotation(LookRotation(direction, up));
}

const Mat4& Transform::localToWorld() const {
  Refresh();
  return _world;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return localToWorld() * Vec4(local, 1); }

// Undoes each ancestor's move, turn and scale from the root down, without inverting a matrix.
// Under an unrotated root at x = 10 with scale 2, world x = 14 becomes (14 - 10) / 2 = 2.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  return DivideOrZero(Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

uint32_t Transform::version() const {
  Refresh();
  return _version;
}

Transform& Transform::root() { return _parent ? _parent->root() : *this; }

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
  Transform* const newParent = parent.get();
  if (newParent == _parent || _gameObject._dying) return;
  if (newParent && newParent->IsChildOf(*this))
    throw std::logic_error("An object cannot be its own ancestor");
  // Read before the link changes, since afterwards these would be worked out against the new
  // parent.
  const Vec3 oldPosition = position(), oldScale = lossyScale();
  const Quat oldRotation = rotation();

  // Must come before `_parent` changes, because `Siblings` follows it. `MoveToScene` then appends
  // to the new list, even when the scene stays the same.
  std::erase(Siblings(), this);
  _parent = newParent;
  Module<World>().MoveToScene(_gameObject, (newParent ? newParent : this)->_gameObject.scene());
  MarkMoved();
  if (keepWorldPose) {
    SetPositionAndRotation(oldPosition, oldRotation);
    localScale(newParent ? DivideOrZero(oldScale, newParent->lossyScale()) : oldScale);
  }
  // Handles, because a hook may destroy components later in the list. The active flags are
  // refreshed only after these hooks.
  for (const Ref<Component>& component : _gameObject.ComponentsBeneath()) {
    if (component && component->_woken) component->Call(&Component::OnParentChanged);
  }
  _gameObject.RefreshActive();
}

void Transform::DestroyChildren() const {
  for (const Ref<Transform>& child : ChildList()) Destroy(child->gameObject());
}

void Transform::DestroyChildrenImmediate() const {
  const std::vector<Ref<Transform>> children = ChildList();
  // Each handle is checked because destroying one child can run hooks that destroy another.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (*child) DestroyImmediate((*child)->gameObject());
  }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int Transform::GetSiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& siblings = Siblings();
  if (!alive() || !std::erase(siblings, this)) return;
  // The index counts the list without this transform: moving A to 2 in A, B, C gives B, C, A.
  // Larger values clamp to the end.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
  Module<World>().HierarchyChanged();
}

std::string Transform::Describe() const { return _gameObject.Describe(); }

std::vector<Transform*>& Transform::Siblings() const {
  return _parent ? _parent->_children : _gameObject.scene()._roots;
}

void Transform::MarkMoved() {
  // Whatever lies beneath a moved transform is marked already.
  if (std::exchange(_moved, true)) return;
  for (Transform* child : _children) child->MarkMoved();
}

void Transform::Refresh() const {
  if (!_moved) return;
  _moved = false;
  // Counted here and not in the setters, so several moves between two reads raise it once.
  ++_version;
  _world = Compose(_localPosition, _localRotation, _localScale);
  _worldRotation = _localRotation;
  _worldScale = _localScale;
  if (!_parent) return;
  // This call refreshes the parent, which is why the two lines below may read its cached fields
  // directly.
  _world = _parent->localToWorld() * _world;
  _worldRotation = _parent->_worldRotation * _worldRotation;
  _worldScale *= _parent->_worldScale;
}

}  // namespace toepoke
