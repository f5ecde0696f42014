#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace toepoke {

class GameObject;

/// An object's pose and its place in the hierarchy. Names without "local" are in world space.
class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner) : _gameObject(owner) {}
  Transform(const Transform&) = delete;

  GameObject& gameObject() const { return _gameObject; }

  Vec3 localPosition() const { return _localPosition; }
  Quat localRotation() const { return _localRotation; }
  Vec3 localEulerAngles() const { return EulerAngles(_localRotation); }
  Vec3 localScale() const { return _localScale; }
  /// Setters return the transform, so that they chain.
  Transform& localPosition(Vec3 position);
  Transform& localRotation(Quat rotation);
  Transform& localEulerAngles(Vec3 degrees) { return localRotation(Euler(degrees)); }
  Transform& localScale(Vec3 scale);
  Transform& localScale(float scale) { return localScale(Vec3(scale)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  /// The product of the scales above it; exact unless a rotated child sits under an uneven scale.
  Vec3 lossyScale() const;
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  Transform& position(Vec3 position);
  Transform& rotation(Quat rotation);
  Transform& eulerAngles(Vec3 degrees) { return rotation(Euler(degrees)); }
  /// A zero direction changes nothing.
  Transform& forward(Vec3 direction);
  Transform& SetPositionAndRotation(Vec3 position, Quat rotation);
  Transform& LookAt(Vec3 point, Vec3 up = kUp);
  /// About its own axes.
  Transform& Rotate(Vec3 degrees) { return localRotation(_localRotation * Euler(degrees)); }
  /// These replace one coordinate of the world or the local position.
  Transform& SetX(float x) { return position(WithX(position(), x)); }
  Transform& SetY(float y) { return position(WithY(position(), y)); }
  Transform& SetZ(float z) { return position(WithZ(position(), z)); }
  Transform& SetLocalX(float x) { return localPosition(WithX(_localPosition, x)); }
  Transform& SetLocalY(float y) { return localPosition(WithY(_localPosition, y)); }
  Transform& SetLocalZ(float z) { return localPosition(WithZ(_localPosition, z)); }
  /// Keeps the local angles about x and y and turns `degrees` about z.
  Transform& SetLocalRotationZ(float degrees) { return localEulerAngles(WithZ(localEulerAngles(), degrees)); }

  const Mat4& localToWorld() const;
  Vec3 TransformPoint(Vec3 local) const;
  /// An axis scaled to zero gives zero.
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(rotation()) * world; }
  /// Changes whenever the world pose may have: a cheap way to notice movement.
  uint32_t version() const;

  /// Empty for a root.
  Ref<Transform> parent() const { return _parent; }
  Transform& root();
  /// An empty handle makes it a root of its scene. It joins its new parent's scene, as the last child.
  void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  /// Throws when out of range.
  Transform& GetChild(int index) const { return *_children.at(index); }
  /// A live view: use `ChildList` to destroy or re-parent children while looping.
  const std::vector<Transform*>& children() const { return _children; }
  std::vector<Ref<Transform>> ChildList() const { return {_children.begin(), _children.end()}; }
  /// Every child goes at the end of the frame.
  void DestroyChildren() const;
  /// Every child goes now, from the last to the first.
  void DestroyChildrenImmediate() const;
  /// True for itself too.
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  std::string Describe() const override;

 private:
  friend class GameObject;
  friend class World;
  std::vector<Transform*>& Siblings() const;
  void MarkMoved();
  void Refresh() const;

  GameObject& _gameObject;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1};
  mutable Mat4 _world{1};
  mutable Quat _worldRotation{1, 0, 0, 0};
  mutable Vec3 _worldScale{1};
  mutable uint32_t _version = 0;
  mutable bool _moved = true;
};

}  // namespace toepoke
