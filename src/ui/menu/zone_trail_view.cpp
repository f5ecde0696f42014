/*
 * Redraws the whole trail at each change of stage, showing the zones in runs as long as the row of
 * stops.
 */
#include "ui/menu/zone_trail_view.h"

#include "gameplay/levels/level_service.h"

namespace toepoke {

void ZoneTrailView::Inject(Contexts& contexts, LevelService& levelService) {
  _levelService = &levelService;
  contexts.meta.CreateEntity(this)->AddAnyCurrentStageListener(this);
}

void ZoneTrailView::OnAnyCurrentStage(MetaEntity&, int, const std::shared_ptr<LevelSet>&) {
  const int stage = _levelService->ZoneInPlay();
  const int count = static_cast<int>(stops.size());
  // Needs at least one stop. With five stops, stage 7 gives place 2, numbers 6 to 10, and a path
  // filled to 2 / 4 = 0.5.
  const int place = stage % count;
  for (int i = 0; i < count; ++i) {
    const Stop& stop = stops[i];
    stop.done->SetActive(i < place);
    stop.current->SetActive(i == place);
    stop.ahead->SetActive(i > place);
    for (const Ref<ui::Text>& number : stop.numbers) {
      number->text(std::to_string(int64_t{stage} - place + i + 1));
    }
  }
  path->fillAmount = InverseLerp(0, count - 1, place);
}

}  // namespace toepoke
