/*
 * Keeps the rest pose as one table of bones, parents and positions, and looks positions up in it.
 * The figure's bone objects, the limbs' joints and the mesh all take their measurements from here,
 * so moving a bone affects all three.
 */
#include "content/opponents/footballer_skeleton.h"

#include <algorithm>

namespace toepoke {

const std::array<RestBone, kHumanBoneCount>& FootballerSkeleton() {
  using enum HumanBone;
  // Positions are measured from the ground between the feet, not from the parent. Built on the
  // first call and shared after that.
  static const std::array<RestBone, kHumanBoneCount> skeleton = {{
      {Hips, Hips, {0, 1.15f, 0}},
      {Spine, Hips, {0, 1.32f, 0}},
      {Chest, Spine, {0, 1.62f, 0}},
      {Neck, Chest, {0, 1.98f, 0}},
      {Head, Neck, {0, 2.08f, 0}},
      {LeftShoulder, Chest, {-0.2f, 1.84f, 0}},
      {LeftUpperArm, LeftShoulder, {-0.55f, 1.8f, 0}},
      {LeftLowerArm, LeftUpperArm, {-0.7f, 1.44f, 0}},
      {LeftHand, LeftLowerArm, {-0.76f, 1.16f, 0}},
      {RightShoulder, Chest, {0.2f, 1.84f, 0}},
      {RightUpperArm, RightShoulder, {0.55f, 1.8f, 0}},
      {RightLowerArm, RightUpperArm, {0.7f, 1.44f, 0}},
      {RightHand, RightLowerArm, {0.76f, 1.16f, 0}},
      {LeftUpperLeg, Hips, {-0.26f, 1.02f, 0}},
      {LeftLowerLeg, LeftUpperLeg, {-0.27f, 0.62f, 0}},
      {LeftFoot, LeftLowerLeg, {-0.28f, 0.22f, 0}},
      {LeftToes, LeftFoot, {-0.28f, 0.08f, 0.22f}},
      {RightUpperLeg, Hips, {0.26f, 1.02f, 0}},
      {RightLowerLeg, RightUpperLeg, {0.27f, 0.62f, 0}},
      {RightFoot, RightLowerLeg, {0.28f, 0.22f, 0}},
      {RightToes, RightFoot, {0.28f, 0.08f, 0.22f}},
  }};
  return skeleton;
}

Vec3 RestPosition(HumanBone bone) {
  const auto& skeleton = FootballerSkeleton();
  // Searches by name because the rows are in order of descent, which need not be the enum's order.
  // Each bone must have a row, as the result is used directly.
  return std::find_if(skeleton.begin(), skeleton.end(),
                      [bone](const RestBone& rest) { return rest.bone == bone; })
      ->position;
}

}  // namespace toepoke
