/*
 * Listens in the input phase until the menu takes input, then once releases the launch's code
 * pages and has the kinds found by the constructor compiled ahead.
 */
#include "app/launch_end.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/code_pages.h"
#include "engine/render/graphics.h"
#include "gameplay/flow/match_queries.h"
#include "model/contexts.h"

namespace toepoke {

LaunchEnd::LaunchEnd() {
  // Without attached graphics the list stays empty.
  if (Module<Graphics>().attached()) _kindsAhead = CompileAhead::Unkept({{.depthOnly = true}});
}

void LaunchEnd::Inject(Contexts& contexts) {
  OnPhase(Phase::Input).Add(this, [this, &meta = contexts.meta] {
    if (!MenuTakesInput(meta)) return;
    OnPhase(Phase::Input).Remove(this);
    Log::Debug("The launch's code let go: {} KiB", ReleaseCodePages());
    Module<Graphics>().CompileAheadUnkept(_kindsAhead);
  });
}

}  // namespace toepoke
