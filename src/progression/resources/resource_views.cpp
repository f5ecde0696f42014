/*
 * Puts balances and pickups on screen by listening to the meta context. Wallet views redraw from
 * the complete wallet, the purse label reads the round's total at game over, and the pickup
 * animation reacts to single value changes. None of them writes a balance.
 */
#include "progression/resources/resource_views.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "gameplay/effects/move_particles_by_magnet.h"
#include "gameplay/flow/match_queries.h"
#include "progression/resources/resource_systems.h"

namespace toepoke {
namespace {

constexpr int kMostParticles = 100;

void WriteAmount(const Component& label, int amount, const std::string& icon) {
  label.GetComponent<ui::Text>()->text(std::to_string(amount) + icon);
}

/// The first `count` slots get `isActive`, and the others its opposite.
void SwitchSlots(const std::vector<Ref<GameObject>>& slots, int count, bool isActive) {
  // A count below 1 selects no slot and one beyond the end selects them all, so no balance can
  // index outside the list.
  for (int i = 0; i < std::ssize(slots); ++i) {
    if (slots[i]) slots[i]->SetActive((i < count) == isActive);
  }
}

}  // namespace

void WalletView::Inject(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(this)->AddAnyStoredResourcesListener(this);
}

// Draws whatever the wallet holds by now, or zeros before it exists. `Inject` must have run first,
// because the contexts are read here.
void WalletView::Awake() {
  const MetaContext& meta = _contexts->meta;
  Show(meta.hasStoredResources() ? meta.storedResources().values : ResourceAmounts{});
}

void ResourceLabel::Show(const ResourceAmounts& wallet) {
  WriteAmount(*this, wallet[resourceType], iconToAppend);
}

// With 2 keys and 3 slots, the first two `keysOn` objects and the third `keysOff` object are
// active.
void KeyIndicator::Show(const ResourceAmounts& wallet) {
  SwitchSlots(keysOn, wallet[ResourceType::Key], true);
  SwitchSlots(keysOff, wallet[ResourceType::Key], false);
}

void RoundPurseLabel::Inject(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(this)->AddAnyGameStateListener(this);
}

void RoundPurseLabel::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  if (current == GameState::GameOver) WriteAmount(*this, RoundPurse(_contexts->meta)[_type], iconToApped);
}

void ResourceAddedAnimation::PlayParticles(int count) {
  particles->PlayAndMove(startPos->position(), endPos, Clamp(count, 0, kMostParticles));
}

void AnimateResourcePickupInGameplay::Inject(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(this)->AddAnyResourceValueChangeListener(this);
  showOnlyOnAdded->alpha = 0;
  // Both tweens are built once and restarted for later pickups; the yoyo brings the counter back
  // to hidden.
  _fade = showOnlyOnAdded->FadeTo(1, 1).Ease(Ease::OutExpo).Yoyo(2).Reusable();
  _swell = ScaleTo(showOnlyOnAdded->transform(), 1.1f, 0.5f).Ease(Ease::InOutQuart).Yoyo(2).Reusable();
}

void AnimateResourcePickupInGameplay::OnAnyResourceValueChange(MetaEntity&, ResourceType type, int change) {
  if (!StateIs(_contexts->meta, GameState::Dribble) || change <= 0 || type != resourceType) return;
  moveParticles->PlayParticles(1);
  // A pickup during a running flash still sends its icon, but does not start the flash over.
  if (_fade.IsPlaying()) return;
  _fade.Restart();
  _swell.Restart();
}

}  // namespace toepoke
