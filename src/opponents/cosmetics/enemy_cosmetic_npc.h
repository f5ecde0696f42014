#pragma once

#include "engine/scene/behaviour.h"
#include "opponents/cosmetics/enemy_cosmetic_config.h"

namespace toepoke {

class EnemyCosmeticManager;
class SkinnedMeshRenderer;

/// A defender who can be dressed in a cosmetic.
class EnemyCosmeticNpc : public Behaviour {
 public:
  Ref<SkinnedMeshRenderer> _skin;
  Ref<Transform> _bodyTransform;
  Ref<Transform> _headTransform;
  Ref<Transform> _handTransfrom;
  Ref<Transform> _faceTransform;
  Ref<GameObject> uiArrow;

  /// He is the marked one: his fall unlocks what he wears.
  bool isEnemyWithSkin = false;

  /// What he wears, or nothing.
  const Cosmetic& EnemyCosmeticConfig() const { return _cosmetic; }
  /// Replaces whatever he wore, and shows the arrow.
  void ChangeSkin(Cosmetic cosmetic);
  void ResetSkin();
  void EnableArrow(bool shown);
  /// Makes another mesh follow his skeleton.
  void SetupBones(SkinnedMeshRenderer& mesh) const;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Undress();

  Cosmetic _cosmetic;
  Ref<EnemyCosmeticManager> _manager;
  std::shared_ptr<Material> defaultMaterial;
  Ref<GameObject> _bodyGraphics;
  Ref<GameObject> _headGraphics;
  Ref<GameObject> _handGraphics;
  Ref<GameObject> _faceGraphics;
};

}  // namespace toepoke
