#pragma once

#include <memory>
#include <string>

#include "engine/platform/prefs.h"
#include "engine/scene/game_object.h"

namespace toepoke {

struct Material;

namespace Kestwin {

/// The parts that a defender wears for a cosmetic. Each may be left out.
struct EnemySkinConfig {
  Template bodySkin{};
  Template headSkin{};
  Template handSkin{};
  Template faceSkin{};
  std::shared_ptr<Material> bodyMaterial{};
  bool isFat = false;
};

/// A collectible look, won by bringing down the defender who wears it.
struct EnemyCosmeticConfig {
  /// Also the key of its unlock flag in the store.
  std::string enemyCosmeticName;
  Kestwin::EnemySkinConfig EnemySkinConfig;

  /// How it appears in the room.
  Template normalGraphics;
  Template lockedGraphic;
  Vec3 offset{0};
  Vec3 uiScale{1};
  Vec3 uiRotation{0};

  /// The first zone index in which it may be worn.
  int UnlockAfterZone = 0;

  bool GetIsUnlocked() const { return Prefs::GetInt(enemyCosmeticName) != 0; }
  void SaveIsUnlocked(int value) const { Prefs::SetInt(enemyCosmeticName, value); }
};

}  // namespace Kestwin

using Cosmetic = std::shared_ptr<Kestwin::EnemyCosmeticConfig>;

}  // namespace toepoke
