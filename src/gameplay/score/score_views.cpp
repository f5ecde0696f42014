/*
 * Puts the points of a round on screen. The label in play and the pop-up maker listen to the meta
 * context, while the window's label reads the score once, when its window opens. A pop-up is taken
 * from the pool and given its text by the maker, then runs its own tweens and leaves by itself.
 */
#include "gameplay/score/score_views.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "framework/remote_config/levels.h"
#include "framework/remote_config/progression.h"
#include "framework/windows/window.h"
#include "gameplay/flow/match_queries.h"

namespace toepoke {

void IngameScoreLabel::Inject(Contexts& contexts) {
  MetaContext& meta = contexts.meta;
  meta.CreateEntity(this)->AddAnyRoundScoreListener(this);
  // A score that was set before this label came would not show until its next change, so it is
  // written here once by hand.
  if (meta.hasRoundScore()) OnAnyRoundScore(*meta.roundScoreEntity(), meta.roundScore().value);
}

void IngameScoreLabel::OnAnyRoundScore(MetaEntity&, int value) {
  GetComponent<ui::Text>()->text(fmt::format("{0}", value));
}

void ScoreChangeLabel::Init(Contexts& contexts, IObjectPoolService& poolService) {
  _poolService = &poolService;
  contexts.meta.CreateEntity(this)->AddAnyScoreChangedListener(this);
}

void ScoreChangeLabel::OnAnyScoreChanged(MetaEntity&, int amount, ScoreChangeReason) {
  const Ref<GameObject> popUp = _poolService->Create(prefab);
  popUp->GetComponentInChildren<ui::Text>()->text(Remote<MetaUpgradesConfig>().isEnabled
                                                      ? fmt::format("+{0} <sprite name=\"Trophy\">", amount)
                                                      : fmt::format("+{0}!", amount));
  popUp->transform().SetParent(transform(), false);
  gameObject().SetActive(true);
}

void ScorePopUp::OnEnable() {
  constexpr float kLife = 1.1f, kFade = 0.3f, kRise = 90;
  ui::Text& label = *GetComponentInChildren<ui::Text>();
  KillTweens(this);
  // The fade starts at 1.1 - 0.3 = 0.8 s and ends together with the rise. The From values undo the
  // scale, height and alpha that an earlier use of this pooled object left behind.
  Sequence(this)
      .Append(ScaleTo(label.transform(), 1, 0.3f).From(0).Ease(Ease::OutBack, 3))
      .Join(LocalMoveYTo(label.transform(), kRise, kLife).From(0))
      .Insert(kLife - kFade, label.FadeTo(0, kFade).From(1));
  DespawnIn(kLife);
}

void ScoreLabel::Init(Contexts& contexts) {
  _contexts = &contexts;
  GetComponentInParent<GUI::Window>()->Opened().Add(this, &ScoreLabel::WindowOpned);
}

void ScoreLabel::WindowOpned(GUI::Window&) {
  const MetaContext& meta = _contexts->meta;
  const auto label = GetComponent<ui::Text>();
  const int score = meta.roundScore().value;
  label->text(usePrefix ? fmt::format("Score {0}", score) : fmt::format("{0}", score));
  label->enabled(!ResultIs(meta, GameResult::Out) && !ResultIs(meta, GameResult::TimeOut));
}

void ScoreVFXABTestDestroyer::Awake() {
  // With isV2 set and the remote flag off the two differ and the object goes; when they agree it
  // stays.
  if (isV2 != Remote<GoalSequenceConfig>().useScoreParticleV2) Destroy(gameObject());
}

}  // namespace toepoke
