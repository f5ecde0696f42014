#pragma once

#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

/// Puts on the skins that were worn last, and remembers every change.
class SkinSystems : public InjectableFeature {
 public:
  explicit SkinSystems(Contexts& contexts);
};

}  // namespace toepoke
