/*
 * Dresses a defender by hanging cosmetic parts on his bones and changing his mesh, and can undo
 * all of it. Each change starts from the plain look, so nothing of an earlier cosmetic shows
 * through. He registers with the manager in Start and leaves it when destroyed.
 */
#include "opponents/cosmetics/enemy_cosmetic_npc.h"

#include "engine/render/renderer.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/features.h"
#include "opponents/cosmetics/enemy_cosmetic_manager.h"

namespace toepoke {

// Taken by value, so the cosmetic outlives Undress, which drops the one he holds.
void EnemyCosmeticNpc::ChangeSkin(Cosmetic cosmetic) {
  Undress();
  _cosmetic = std::move(cosmetic);
  EnableArrow(true);

  const auto putOn = [this](const Template& part, Ref<Transform> slot) {
    // A part that the cosmetic leaves out gives an empty handle, and its slot stays bare.
    Ref<GameObject> worn = part ? Instantiate(part, slot) : nullptr;
    if (worn) worn->name(_cosmetic->enemyCosmeticName);
    return worn;
  };
  const Kestwin::EnemySkinConfig& parts = _cosmetic->EnemySkinConfig;
  if (parts.bodyMaterial) _skin->material(parts.bodyMaterial);
  _bodyGraphics = putOn(parts.bodySkin, _bodyTransform);
  _headGraphics = putOn(parts.headSkin, _headTransform);
  _handGraphics = putOn(parts.handSkin, _handTransfrom);
  _faceGraphics = putOn(parts.faceSkin, _faceTransform);
  if (parts.isFat) _skin->blendShapeWeight = 100;
}

void EnemyCosmeticNpc::ResetSkin() {
  Undress();
  isEnemyWithSkin = false;
  EnableArrow(false);
}

void EnemyCosmeticNpc::EnableArrow(bool shown) {
  if (uiArrow) uiArrow->SetActive(shown);
}

void EnemyCosmeticNpc::SetupBones(SkinnedMeshRenderer& mesh) const {
  mesh.rootBone = _skin->rootBone;
  mesh.bones = _skin->bones;
}

// Must be read before the first ChangeSkin, since Undress restores this material.
void EnemyCosmeticNpc::Awake() { defaultMaterial = _skin->sharedMaterial; }

void EnemyCosmeticNpc::Start() {
  EnableArrow(false);
  if (!FeatureManager::Config().EnemyCosmetic) return;
  _manager = GameManager::Instance().enemyCosmeticManager;
  if (_manager) _manager->RegisterEnemy(*this);
}

void EnemyCosmeticNpc::OnDestroy() {
  if (_manager) _manager->UnregisterEnemy(*this);
}

void EnemyCosmeticNpc::Undress() {
  _cosmetic = nullptr;
  // Removed at once, so old and new parts never share a slot.
  for (const auto& part : {_bodyGraphics, _headGraphics, _handGraphics, _faceGraphics})
    DestroyImmediate(part);
  if (!_skin) return;
  _skin->material(defaultMaterial);
  _skin->blendShapeWeight = 0;
}

}  // namespace toepoke
