#pragma once

#include "model/contexts.h"
#include "opponents/ragdoll/bone.h"

namespace toepoke {

/// The body to push to throw the whole man. Empty if he has no such bone.
inline Ref<Rigidbody> HipsOf(const GameEntity& opponent) {
  if (!opponent.hasBones()) return nullptr;
  for (const Ref<Bone>& bone : opponent.bones().values) {
    if (bone && bone->type == Bone::BoneType::Hips) return bone->rigidbodyCached();
  }
  return nullptr;
}

}  // namespace toepoke
