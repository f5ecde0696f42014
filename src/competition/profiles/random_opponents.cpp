/*
 * Makes up opponents from lists of names, suffixes and pictures, shows one on a tag, and runs the
 * roulette that presents a row of them. StartRoulette draws the row and shows the first entry;
 * each NextRoulette call moves one entry on. The last entry becomes the chosen opponent, is
 * announced through OnFinalOpponentSelected, and starts the hiding after a short delay.
 */
#include "competition/profiles/random_opponents.h"

#include "engine/core/random.h"
#include "engine/di/container.h"
#include "engine/platform/date_time.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/kits/universal_background.h"

namespace toepoke {
namespace {

constexpr int kChanceBound = 50;
constexpr double kHidingDelay = 1;

template <class List>
int DrawIndex(const List& list) {
  // The list must not be empty: callers test that first, as there would be no index to draw.
  return Random::Range(0, static_cast<int>(list.size()));
}

void Restart(const Ref<TweenAnimation>& animation) {
  if (animation) animation->tween().Restart();
}

}  // namespace

OpponentData OpponentsManager::GetOpponentData() const {
  // Both chances are rolled before any list is looked at, so these two draws happen even with
  // empty lists.
  const int nameChance = Random::Range(0, 100), pictureChance = Random::Range(0, 100);
  OpponentData data;
  if (namesConfig && !namesConfig->names.empty())
    data.opponentName = namesConfig->names[DrawIndex(namesConfig->names)];
  if (nameChance > kChanceBound && namesConfig && !namesConfig->addons.empty())
    data.opponentName += namesConfig->addons[DrawIndex(namesConfig->addons)];
  if (pictureChance > kChanceBound && !pictures.empty()) data.sprite = pictures[DrawIndex(pictures)];
  return data;
}

std::vector<OpponentData> OpponentsManager::GetOpponentDataList(int amount) const {
  std::vector<OpponentData> list;
  for (int i = 0; i < amount; ++i) list.push_back(GetOpponentData());
  return list;
}

void OpponentsManager::CreateAvatars(int amount) {
  // Counts from 1, so 4 adds three entries and 1 or less adds none. Entries already in
  // opponentData stay.
  for (int i = 1; i < amount; ++i) opponentData.push_back(GetOpponentData());
}

void OpponentManagerInstaller::InstallBindings(di::Container& container) const {
  container.BindInstance(*manager);
}

void OpponentDisplay::Awake() {
  // The tag stays hidden until SetDisplayer gives it a name.
  if (displayParent) displayParent->SetActive(false);
  if (crownObject) crownObject->SetActive(false);
}

void OpponentDisplay::SetDisplayer(const std::string& name, const std::optional<ui::Picture>& sprite) {
  if (displayText) displayText->text(name);
  if (sprite && avatarImage) avatarImage->sprite = *sprite;
  if (displayParent) displayParent->SetActive(true);
}

void OpponentDisplay::TurnOnCrown(bool value) {
  if (crownObject) crownObject->SetActive(value);
}

void OpponentDisplay::TurnOnGlissaAnimations(bool value) {
  if (!value) return;
  // The new seed is the low 32 bits of the clock's ticks and affects each later draw from the
  // shared source, not just the wait in PlayAnimations.
  Random::source() = RandomSource(static_cast<uint32_t>(DateTime::Now().ticks));
  StartRoutine(PlayAnimations());
}

Routine OpponentDisplay::PlayAnimations() {
  co_await Seconds(Random::Range(0.1f, 1.f));
  for (const Ref<TweenAnimation>& animation : animations) {
    if (animation) animation->tween().Play();
  }
}

void VersusModeSkinDisplayer::SetSkin(const ui::Picture& sprite) {
  if (renderer) renderer->sprite = sprite;
}

void VersusOpponentRoulette::Awake() {
  if (!opponentsManager) opponentsManager = GetComponent<OpponentsManager>();
}

// Clears the state of an earlier run and takes the first step at once. With RollCount 5 this shows
// entry 0, so four more NextRoulette calls reach the final one.
void VersusOpponentRoulette::StartRoulette() {
  rolled = opponentsManager->GetOpponentDataList(RollCount);
  countIndex = -1;
  _isSettled = false;
  NextRoulette();
}

void VersusOpponentRoulette::Show(const OpponentData& data) {
  if (opponentNameText) opponentNameText->text(data.opponentName);
  // An opponent without a picture gets the default, or the previous one's face would remain.
  if (opponentAvatar) opponentAvatar->sprite = data.sprite.value_or(defaultAvatar);
}

void VersusOpponentRoulette::NextRoulette() {
  if (rolled.empty() || _isSettled) return;
  ++countIndex;
  const int last = static_cast<int>(rolled.size()) - 1;
  // With a single entry last is 0, so the first step already settles.
  if (countIndex < last) {
    if (punchAnimation) punchAnimation->tween().Restart();
    Show(rolled[countIndex]);
    return;
  }
  // Set before the event goes out, so a listener that calls NextRoulette again returns at the
  // guard above.
  _isSettled = true;
  opponentData = rolled[last];
  Show(opponentData);
  Restart(opponentAvatarAnimation);
  Restart(moveAnimation);
  OnFinalOpponentSelected.Invoke(opponentData);
  if (punchAnimation) punchAnimation->tween().Kill();
  After(this, Seconds(kHidingDelay), [this] { StartHiding(); });
}

void VersusOpponentRoulette::StartHiding() {
  if (universalBackground) universalBackground->HideWithAnimation();
  OnStartHidingRoulette.Invoke();
}

}  // namespace toepoke
