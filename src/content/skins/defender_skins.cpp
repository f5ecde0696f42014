#include "content/skins/skins.h"

namespace toepoke {

SkinStruct DefenderSkins() {
  const Skin stripes = std::make_shared<SkinConfig>(SkinConfig{.name = "RedStripes"});
  return {SkinTarget::Defender, 20, 30, stripes, {stripes}};
}

}  // namespace toepoke
