#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "model/economy.h"

namespace toepoke {

struct SkinConfig {
  /// Saves hold it, so it must never change.
  std::string name;
  /// For menus; optional.
  Template previewGraphics{};
  Template oldGraphics{};
  Template newGraphics{};
  SkinType type = SkinType::Common;
  /// How many draws unlock it.
  int unlockTokens = 1;
  bool isNewGraphicsActive = false;

  /// What is worn in play.
  const Template& graphics() const { return isNewGraphicsActive && newGraphics ? newGraphics : oldGraphics; }
};

using Skin = std::shared_ptr<SkinConfig>;

/// All that one target can wear.
struct SkinStruct {
  SkinTarget target = SkinTarget::Ball;
  int baseSkinPrice = 0;
  int skinRVDelayMinutes = 0;
  /// Owned from the start.
  Skin defaultSkin{};
  /// In the order in which a shop lists them.
  std::vector<Skin> skins{};
};

struct SkinDatabase {
  SkinStruct ballSkins;
  SkinStruct defenderSkins;
};

/// The props of one kind of opponent.
struct EnemySkinConfig {
  int enemyType = 0;
  std::vector<Template> props;
};

struct EnemiesSkinsConfig {
  std::vector<EnemySkinConfig> skins;
};

}  // namespace toepoke
