#include "app/game.h"

namespace toepoke {

void StartGame() {}

}  // namespace toepoke
