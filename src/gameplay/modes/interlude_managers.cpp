#include "gameplay/modes/interlude_managers.h"

#include "framework/managers/game_manager.h"

namespace toepoke {

void PenaltyManager::Start() { GameManager::Instance().penaltyManager = this; }

void FreekickManager::Start() { GameManager::Instance().freekickManager = this; }

Ref<PenaltyManager> ActivePenalty() {
  const auto manager = GameManager::Instance().penaltyManager;
  return manager && manager->isPenaltyLevelActive ? manager : nullptr;
}

Ref<FreekickManager> ActiveFreekick() {
  const auto manager = GameManager::Instance().freekickManager;
  return manager && manager->isFreekickLevelActive ? manager : nullptr;
}

}  // namespace toepoke
