#include "services/kit/marlet_pennon.h"

#include <optional>

namespace toepoke {
namespace {

struct StartUp {
  std::optional<MarletPennonInitCallbackResult> result;
  Event<const MarletPennonInitCallbackResult&> finished;
};

}  // namespace

void MarletPennon::SubscribeOnInitFinishedEvent(Owner owner, InitCallback onInitFinished) {
  if (!onInitFinished) return;
  StartUp& startUp = Module<StartUp>();
  if (startUp.result) {
    onInitFinished(*startUp.result);
  } else {
    startUp.finished.Add(owner, std::move(onInitFinished));
  }
}

void MarletPennonBehaviour::Awake() {
  Module<MarletTune>().LoadLocalFile();
  StartUp& startUp = Module<StartUp>();
  startUp.finished.Invoke(startUp.result.emplace());
  startUp.finished.Clear();
}

}  // namespace toepoke
