#include "content/skins/skins.h"
#include "content/world/ball_look.h"

namespace toepoke {

SkinStruct BallSkins() {
  const Skin classic =
      std::make_shared<SkinConfig>(SkinConfig{.name = "Classic", .oldGraphics = BallGraphics()});
  return {SkinTarget::Ball, 250, 15, classic, {classic}};
}

}  // namespace toepoke
