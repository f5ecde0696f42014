/*
 * Keeps zone labels, level markers and the looks of a bonus level in step with the meta context.
 * The components register on listener entities during injection, and later events either carry the
 * new value or prompt a fresh read of the context. Labels with a placeholder remember their
 * format, because writing the number destroys it. Stages and levels count from 0 inside and from 1
 * on screen.
 */
#include "ui/stage/stage_views.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/localization/localization_service.h"
#include "framework/remote_config/features.h"
#include "gameplay/levels/level_service.h"
#include "gameplay/levels/levels_database.h"

namespace toepoke {

void StageNumberLabel::OnAnyCurrentStage(MetaEntity&, int stage, const std::shared_ptr<LevelSet>&) {
  // Stage 4 reads as 5 with no zones ahead, and as 6 with one.
  GetComponent<ui::Text>()->text(std::to_string(stage + 1 + _zonesAhead));
}

void StageMainMenuLabel::Inject(Contexts& contexts, LocalizationService& localization,
                                LevelService& levelService) {
  _contexts = &contexts;
  _localization = &localization;
  _levelService = &levelService;
  contexts.meta.CreateEntity(this)->AddAnyCurrentStageListener(this);
}

void StageMainMenuLabel::Start() {
  Write();
  // A new translation brings the "{0}" back into the label, so Write picks up the new format and
  // fills it in again.
  _localization->OnLanguageChange.Add(this, &StageMainMenuLabel::Write);
}

void StageMainMenuLabel::Write() {
  ui::Text& label = *GetComponent<ui::Text>();
  // The label holds the format until it is first written, and again whenever it has been translated.
  if (label.text().find("{0}") != std::string::npos) _text = label.text();
  // Before the first stage the format stays in the label; the stage event calls again.
  if (_text.empty() || !_contexts->meta.hasCurrentStage()) return;
  label.text(fmt::format(fmt::runtime(_text), int64_t{_levelService->ZoneInPlay()} + 1));
}

void LevelOfZoneLabel::Inject(Contexts& contexts) {
  _contexts = &contexts;
  const Ref<MetaEntity> listener = contexts.meta.CreateEntity(this);
  listener->AddAnyCurrentLevelListener(this);
  listener->AddAnyCurrentStageListener(this);
}

void LevelOfZoneLabel::Write() {
  ui::Text& label = *GetComponent<ui::Text>();
  // After a write the label holds plain numbers, so the remembered format is kept until a text
  // with "{0}" appears.
  if (label.text().find("{0}") != std::string::npos) _text = label.text();
  const MetaContext& meta = _contexts->meta;
  // Level and stage arrive as separate events. Whichever comes first finds the other missing and
  // leaves the label alone, and the second one writes it.
  if (_text.empty() || !meta.hasCurrentStage() || !meta.hasCurrentLevel() || !meta.currentStage().levelSet)
    return;
  // With the format "{0}/{1}", level 2 in a set of 10 gives "3/10".
  label.text(fmt::format(fmt::runtime(_text), meta.currentLevel().value + 1,
                         meta.currentStage().levelSet->LevelCount()));
}

void StageWidgetView::SetState(State state) {
  current->enabled(state == State::Current);
  previous->enabled(state == State::Previous);
  next->enabled(state == State::Next);
}

void StageWidgetView::AnimatePrevious() {
  previous->enabled(true);
  // A tween still running on this transform would fight over the scale.
  KillTweens(previous->transform());
  // The one second of delay and the 0.3 of growth end 1.3 seconds after the win.
  ScaleTo(previous->transform(), 1, 0.3f).From(0).Ease(Ease::OutBack, 10).Delay(1);
}

void StageWidgetsContainerView::Inject(Contexts& contexts) {
  _contexts = &contexts;
  const Ref<MetaEntity> listener = contexts.meta.CreateEntity(this);
  listener->AddAnyCurrentLevelListener(this);
  listener->AddAnyCurrentStageListener(this);
  listener->AddAnyGameResultListener(this);
}

void StageWidgetsContainerView::OnEnable() {
  BusSystem::OnZoneCompleted().AddWhileEnabled(this, &StageWidgetsContainerView::FillContainer);
}

void StageWidgetsContainerView::FillContainer() {
  for (const Ref<StageWidgetView>& widget : stageWidgets) widget->SetState(StageWidgetView::State::Previous);
}

void StageWidgetsContainerView::OnAnyCurrentLevel(MetaEntity&, int level, const std::string&) {
  using enum StageWidgetView::State;
  for (int i = 0; i < std::ssize(stageWidgets); ++i) {
    // At level 2 of five markers, 0 and 1 are previous, 2 is current, 3 and 4 are next.
    stageWidgets[i]->SetState(i < level ? Previous : i == level ? Current : Next);
  }
}

void StageWidgetsContainerView::OnAnyCurrentStage(MetaEntity&, int,
                                                  const std::shared_ptr<LevelSet>& levelSet) {
  // With five markers and a set of three levels, the last two are hidden. A set longer than the
  // list shows every marker.
  for (int i = 0; i < std::ssize(stageWidgets); ++i) stageWidgets[i]->Show(i < levelSet->LevelCount());
}

void StageWidgetsContainerView::OnAnyGameResult(MetaEntity&, GameResult result) {
  if (!IsWin(result)) return;
  const int level = _contexts->meta.currentLevel().value;
  // A zone may have more levels than there are markers, so a win beyond the last one animates
  // nothing.
  if (level >= 0 && level < std::ssize(stageWidgets)) stageWidgets[level]->AnimatePrevious();
}

void BonusLevelSwitch::Init(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(this)->AddAnyCurrentLevelListener(this);
}

// The kind of level is read from the context, not from the event, so the bonus level has to be set
// or removed before the current level changes.
void BonusLevelSwitch::OnAnyCurrentLevel(MetaEntity&, int, const std::string&) {
  const bool isBonus = _contexts->meta.hasBonusLevel();
  // Without a diorama object this is false, and a bonus level falls back to `bonusLevel`.
  const bool isDiorama = bonusLevelDiorama && FeatureManager::Config().Diorama;
  normalLevel->SetActive(!isBonus);
  bonusLevel->SetActive(isBonus && !isDiorama);
  if (bonusLevelDiorama) bonusLevelDiorama->SetActive(isBonus && isDiorama);
}

void BonusLevelResourceSwitch::Init(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(this)->AddAnyCurrentLevelListener(this);
  // Applied at once, so the choice does not wait for the first level event.
  Apply();
}

void BonusLevelResourceSwitch::Apply() {
  const MetaContext& meta = _contexts->meta;
  const bool paysCoins = !meta.hasBonusLevel() || meta.bonusLevel().bonusType == ResourceType::Coin;
  coinLevel->SetActive(paysCoins);
  gemLevel->SetActive(!paysCoins);
}

}  // namespace toepoke
