#include "content/scenes/scenes.h"

namespace toepoke {

void BuildUiScene(Scene&) {}

}  // namespace toepoke
