/*
 * Shows the player what happens with cosmetics: confetti and a text when a defender falls, the
 * items in the collection window and the button that leads there. The first two and the button's
 * bubble follow bus events while enabled. The item and shelf views follow the opening and closing
 * of the window above them, which must exist when they are injected.
 */
#include "opponents/cosmetics/enemy_cosmetic_views.h"

#include "engine/core/saturating.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/features.h"
#include "framework/sound/sound_player.h"
#include "framework/windows/window.h"
#include "model/layers.h"
#include "opponents/ai_injector.h"
#include "opponents/cosmetics/enemy_cosmetic_npc.h"

namespace toepoke {

void EnemyCosmeticConfettiView::OnEnable() {
  BusSystem::OnEnemyDown().AddWhileEnabled(this, [this] { Burst(); });
}

Task<> EnemyCosmeticConfettiView::Burst() {
  confetti->SetActive(true);
  // Waits in real time, so a change of game speed does not stretch the burst.
  co_await RealSeconds(ps->settings.duration);
  confetti->SetActive(false);
}

void EnemyCosmeticNotificationView::OnEnable() {
  if (FeatureManager::Config().EnemyCosmetic) {
    BusSystem::OnEnemyDown().AddWhileEnabled(this, &EnemyCosmeticNotificationView::OnEnemyDown);
  } else {
    notificationText->SetActive(false);
  }
}

void EnemyCosmeticNotificationView::Start() {
  // Shrunk beforehand, so that the first announcement grows from nothing.
  ScaleTo(*text, 0, 0.01f);
  notificationText->SetActive(false);
}

void EnemyCosmeticNotificationView::OnEnemyDown(AIInjector& enemy) {
  const auto npc = enemy.GetComponent<EnemyCosmeticNpc>();
  // The manager leaves the mark on after a win, so it does not matter which of the two hears of
  // the fall first.
  if (!npc || !npc->isEnemyWithSkin) return;
  // Otherwise the earlier announcement would end its wait and shrink the text of the new one.
  _announcement.Cancel();
  _announcement = Announce();
}

Task<> EnemyCosmeticNotificationView::Announce() {
  constexpr float kScaleSeconds = 0.5f;
  notificationText->SetActive(true);
  // A shrink still running from the last announcement would fight the growth and then hide the
  // text.
  KillTweens(*text);
  ScaleTo(*text, 1, kScaleSeconds).Ease(Ease::OutBack);
  // Counted from the start of the growth, so the text stands at full size for half a second less.
  co_await RealSeconds(disableTimer);
  ScaleTo(*text, 0, kScaleSeconds).Ease(Ease::InBack).OnComplete([hidden = notificationText] {
    hidden->SetActive(false);
  });
}

void EnemyCosmeticItemView::Inject() {
  GUI::Window& window = *GetComponentInParent<GUI::Window>();
  window.Opened().Add(this, &EnemyCosmeticItemView::OnWindowOpened);
  window.Closed().Add(this, &EnemyCosmeticItemView::OnWindowClosed);
}

void EnemyCosmeticItemView::OnWindowOpened() {
  zoneText->gameObject().SetActive(true);
  // The preview is rebuilt only for another cosmetic. It must exist before SetState, which
  // switches it on or off.
  if (_shown != EnemyCosmeticConfig) ShowCosmetic();
  SetState(EnemyCosmeticConfig->GetIsUnlocked() ? State::Unlocked : State::Locked);
}

void EnemyCosmeticItemView::OnWindowClosed() {
  if (_preview) _preview->SetActive(false);
  locked->SetActive(false);
  lockedBG->SetActive(false);
  zoneText->gameObject().SetActive(false);
}

void EnemyCosmeticItemView::ShowCosmetic() {
  Destroy(_preview);
  _shown = EnemyCosmeticConfig;
  // Starts hidden, and SetState shows it only if the cosmetic is unlocked.
  _preview = Instantiate(_shown->normalGraphics, previewPivot)->SetActive(false);
  _preview->transform()
      .localPosition({_shown->offset.x, _shown->offset.y, 0})
      .localEulerAngles(_shown->uiRotation)
      .localScale(_shown->uiScale);
  // Zone indices start at 0 but are shown from 1: index 4 reads "Zone 5". The sum stops at the
  // largest int instead of overflowing.
  zoneText->text(fmt::format("Zone {}", SaturatedSum(_shown->UnlockAfterZone, 1)));

  if (_preview->transform().childCount() == 0) _preview->layer(Layers::kUI);
  // The preview has just been switched off, so a search without inactive objects would miss its
  // renderers.
  for (const auto& renderer : _preview->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    renderer->gameObject().layer(Layers::kUI);
  }
}

void EnemyCosmeticItemView::SetState(State state) {
  const bool isUnlocked = state == State::Unlocked;
  unlocked->SetActive(isUnlocked);
  _preview->SetActive(isUnlocked);
  locked->SetActive(!isUnlocked);
  lockedBG->SetActive(!isUnlocked);
  // Celebrates only when this view showed the item as locked before. A cosmetic won between two
  // openings gets its effect once, not on each later opening.
  if (isUnlocked && _state == State::Locked) {
    unlockedParticle->Play();
    sound->PlayAlternative();
  }
  _state = state;
}

void EnemyCosmeticRoomButton::OnEnable() {
  // The bubble stays until the button is clicked or Start runs.
  BusSystem::OnEnemyCosmeticUnlocked().AddWhileEnabled(this, [this] { notificationBubble->SetActive(true); });
}

void EnemyCosmeticRoomButton::Start() {
  const bool isOn = static_cast<bool>(FeatureManager::Config().EnemyCosmetic);
  buttonContainer->SetActive(isOn);
  enemyCosmeticRoomButton->interactable = isOn;
  enemyCosmeticRoomButton->onClick.Add(this, [this] { notificationBubble->SetActive(false); });
  notificationBubble->SetActive(false);
}

void SelectEnemyCosmeticPage::Inject() {
  GUI::Window& window = *GetComponentInParent<GUI::Window>();
  // The shelf is a separate object, so it is switched along with the window here.
  window.Opened().Add(this, [this] { shelf->SetActive(true); });
  window.Closed().Add(this, [this] { shelf->SetActive(false); });
}

}  // namespace toepoke
