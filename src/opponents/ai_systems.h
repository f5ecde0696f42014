#pragma once

#include "engine/core/fields.h"
#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

struct AICollisionConfig {
  bool changeLayerOnDie = false;
  FIELDS(changeLayerOnDie, "The ball and the other opponents pass through a beaten one.");
};

/// Puts the goalkeeper in front of his goal for the main menu, and the beaten opponents on their own layer.
class AISystems : public InjectableFeature {
 public:
  explicit AISystems(Contexts& contexts);
};

}  // namespace toepoke
