/*
 * Turns the rest table into a tree of game objects, hangs the wearing slots on it, and binds a
 * skinned mesh and an animator to the result. The look is stored, and both a change of kit and a
 * change of hat go through one refresh that picks the mesh anew. Bones, slots and animator are
 * untouched by that.
 */
#include "content/opponents/footballer_figure.h"

#include "content/opponents/footballer_mesh.h"
#include "content/opponents/footballer_skeleton.h"
#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/render/renderer.h"

namespace toepoke {

FootballerFigure& FootballerFigure::AddTo(GameObject& root, const FootballerLook& look) {
  std::vector<Ref<Transform>> bones(kHumanBoneCount);
  const auto bone = [&](HumanBone which) -> Ref<Transform>& { return bones[static_cast<int>(which)]; };
  // Table positions are measured from the root, so the parent's is taken off: the chest at 1.62
  // under the spine at 1.32 sits 0.3 up.
  const auto addUnder = [&](HumanBone parent, const std::string& name, Vec3 position) -> Transform& {
    return bone(parent)->gameObject().AddChild(name, position - RestPosition(parent)).transform();
  };
  // Needs the table's parents-first order, as a child is added to a parent object that must
  // already exist.
  for (const RestBone& rest : FootballerSkeleton()) {
    const std::string name = EnumName(rest.bone);
    bone(rest.bone) = rest.bone == HumanBone::Hips ? root.AddChild(name, rest.position).transform()
                                                   : addUnder(rest.parent, name, rest.position);
  }

  auto& figure = root.AddComponent<FootballerFigure>();
  figure._look = look;
  figure.hips = bone(HumanBone::Hips);
  figure.headSlot = addUnder(HumanBone::Head, "HeadSlot", kHeadCentre);
  figure.faceSlot = addUnder(HumanBone::Head, "FaceSlot", kHeadCentre);
  figure.bodySlot = addUnder(HumanBone::Chest, "BodySlot", RestPosition(HumanBone::Chest));
  figure.handSlot =
      addUnder(HumanBone::RightHand, "HandSlot", RestPosition(HumanBone::RightHand) - 0.1f * kUp);

  figure.skin = root.AddChild("Body").AddComponent<SkinnedMeshRenderer>();
  figure.skin->Bind(FootballerMesh(look), bones);
  figure.skin->localBounds = {{-1.8f, -1.6f, -1.8f}, {1.8f, 2.3f, 1.8f}};
  figure.animator = root.AddComponent<Animator>("footballer");
  return figure;
}

void FootballerFigure::Wear(const FootballerKit& kit) {
  _look.kit = kit;
  RefreshMesh();
}

void FootballerFigure::wearsHat(bool value) {
  _wearsHat = value;
  RefreshMesh();
}

void FootballerFigure::RefreshMesh() {
  FootballerLook shown = _look;
  // A reference into the copy, so `_look` keeps the real hair for when the hat comes off.
  Hair& hair = shown.person.hair;
  if (_wearsHat && hair != Hair::Bald) hair = Hair::Crop;
  if (skin) skin->mesh = FootballerMesh(shown);
}

}  // namespace toepoke
