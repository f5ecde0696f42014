#include "app/launch_end.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/code_pages.h"
#include "gameplay/flow/match_queries.h"
#include "model/contexts.h"

namespace toepoke {

void LaunchEnd::Inject(Contexts& contexts) {
  OnPhase(Phase::Input).Add(this, [this, &meta = contexts.meta] {
    if (!MenuTakesInput(meta)) return;
    Log::Debug("The launch's code let go: {} KiB", ReleaseCodePages());
    OnPhase(Phase::Input).Remove(this);
  });
}

}  // namespace toepoke
