/*
 * Shows and sounds the kill streak through three independent views. Each checks its switch on
 * injection and only then creates a listener entity, so a view that is switched off is never
 * called back. After that, each change of the streak drives them directly, with the new value as
 * their only input.
 */
#include "gameplay/score/kill_streak_views.h"

#include "engine/audio/audio.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/remote_config/opponents.h"

namespace toepoke {
namespace {

const KillingEnemiesJuiceConfig& Juice() { return Remote<KillingEnemiesJuiceConfig>(); }

}  // namespace

void KilledEnemiesStreakLabel::Inject(Contexts& contexts) {
  // Returning here also skips building the animation, which is needed only by the callback
  // registered below.
  if (!Juice().useKillStreakTexts) {
    gameObject().SetActive(false);
    return;
  }
  contexts.meta.CreateEntity(this)->AddAnyKilledEnemiesStreakListener(this);
  ShowIcons(0);
  killedEnemiesCounterLabel->gameObject().SetActive(false);
  CreateAnimationSequence();
}

// Builds the animation once, for `Restart` to replay. It shrinks from triple size over 0.3 s while
// the text fades in during the first 0.21 s, holds for 1.5 s and fades out over 0.6 s: 2.4 s in
// all. A knock-down in the middle starts it over.
void KilledEnemiesStreakLabel::CreateAnimationSequence() {
  _animationSequence =
      Sequence(this)
          .Append(ScaleTo(transform(), 1, _fadeInDuritation).From(3).Ease(Ease::OutBack))
          .Join(GetComponent<ui::Text>()->FadeTo(1, 0.7f * _fadeInDuritation).From(0))
          .AppendInterval(_displayDuration)
          .Append(GetComponent<ui::CanvasGroup>()->FadeTo(0, _fadeOutDuration).From(1).Ease(Ease::InBack))
          .Reusable();
  _animationSequence.Rewind();
}

void KilledEnemiesStreakLabel::OnAnyKilledEnemiesStreak(MetaEntity&, int value) {
  const auto& texts = Juice().killStreakTexts;
  if (value == 0 || texts.empty()) return;
  // Past the end of the list the last line repeats: with three texts, a streak of 1 takes index 0
  // and a streak of 5 takes index 2. An empty list has no valid index, hence the return above.
  GetComponent<ui::Text>()->text(texts[Clamp(value - 1, 0, static_cast<int>(texts.size()) - 1)]);
  SetIconsCount(value);
  _animationSequence.Restart();
}

void KilledEnemiesStreakLabel::SetIconsCount(int count) {
  if (!Juice().showEnemyIconsBelowText) return;
  // A streak of 10 shows ten icons and no number; 11 shows one icon and "11".
  const bool isCounted = count > kMostIcons;
  ShowIcons(isCounted ? 1 : count);
  killedEnemiesCounterLabel->text(std::to_string(count)).gameObject().SetActive(isCounted);
}

void KilledEnemiesStreakLabel::ShowIcons(int count) {
  // The count drops with each icon: given 3, the first three see 3, 2 and 1 and turn on, and the
  // rest see 0 or less and turn off.
  for (const auto& icon : killedEnemiesIcons) icon->SetActive(count-- > 0);
}

void KilledEnemiesStreakSfxPlayer::Inject(Contexts& contexts) {
  if (Juice().sfxOnEnemyKill) contexts.meta.CreateEntity(this)->AddAnyKilledEnemiesStreakListener(this);
}

void KilledEnemiesStreakSfxPlayer::OnAnyKilledEnemiesStreak(MetaEntity&, int value) {
  if (value == 0) return;
  const auto source = GetComponent<AudioSource>();
  // Each step adds a tenth to the normal pitch: 1.1 for a streak of 1, 1.5 for 5.
  source->pitch = 1 + 0.1f * static_cast<float>(value);
  source->Play();
}

void TopBarKillStreakLabel::Inject(Contexts& contexts) {
  // Set even with the switch off, so the label then stays at "0". Unlike the other two views, this
  // one also shows resets.
  GetComponent<ui::Text>()->text("0");
  if (Juice().showStreakOnTopBarInGameplay)
    contexts.meta.CreateEntity(this)->AddAnyKilledEnemiesStreakListener(this);
}

void TopBarKillStreakLabel::OnAnyKilledEnemiesStreak(MetaEntity&, int value) {
  GetComponent<ui::Text>()->text(std::to_string(value));
}

}  // namespace toepoke
