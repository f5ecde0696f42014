#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "model/contexts.h"

namespace toepoke {

class LevelService;

/// A row of stops, one for each zone of the current run of zones: done, being played, or still to come.
class ZoneTrailView : public Behaviour, public IAnyCurrentStageListener {
 public:
  struct Stop {
    Ref<GameObject> done;
    Ref<GameObject> current;
    Ref<GameObject> ahead;
    std::vector<Ref<ui::Text>> numbers;
  };
  std::vector<Stop> stops;
  /// Filled from the first stop to the current one.
  Ref<ui::Image> path;

  void Inject(Contexts& contexts, LevelService& levelService);
  void OnAnyCurrentStage(MetaEntity&, int, const std::shared_ptr<LevelSet>&) override;

 private:
  LevelService* _levelService = nullptr;  // services outlive every scene
};

}  // namespace toepoke
