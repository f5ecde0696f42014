/*
 * Keeps track of which ball and defender skins are owned and worn, and what the next one costs.
 * Ownership, draw counts, price multipliers and video delays go to storage, under keys made of a
 * prefix for the target and the name of a skin or type; the worn skin lives in the meta context.
 * Draws and console commands both end in UnlockSkin, which raises a signal for a newly owned skin.
 */
#include "progression/skins/skin_service.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/enum_names.h"
#include "engine/core/saturating.h"
#include "engine/di/container.h"
#include "engine/platform/console.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

using enum SkinTarget;

// A ball skin and a defender skin of the same name are told apart by the prefix alone.
std::string OwnedKey(SkinTarget target, const Skin& skin) {
  return (target == Ball ? SaveKeys::unlockedSkin : SaveKeys::unlockedDefenderSkin) + skin->name;
}

std::string TokensKey(SkinTarget target, const Skin& skin) {
  return (target == Ball ? SaveKeys::skinUnlockTokens : SaveKeys::defenderSkinUnlockTokens) + skin->name;
}

// Built from the enumerator's name, so renaming one would cut it off from the multiplier already
// saved.
std::string MultiplierKey(SkinTarget target, SkinType type) {
  return (target == Ball ? SaveKeys::skinPriceMultiplier : SaveKeys::defenderSkinPriceMultiplier) +
         std::string(EnumName(type));
}

std::string DelayKey(SkinTarget target, SkinType type) {
  return (target == Ball ? SaveKeys::skinRVDelay : SaveKeys::defenderSkinRVDelay) +
         std::string(EnumName(type));
}

/// The database that the console lists names from.
struct ListedSkins {
  // Holds its own copy of the lists, though the entries still point to the same skins as the
  // injected database.
  SkinDatabase database;
};

std::vector<std::string> NamesOf(const SkinStruct& entry) {
  std::vector<std::string> names;
  for (const Skin& skin : entry.skins) names.push_back(skin->name);
  return names;
}

}  // namespace

void SkinService::Inject(SkinDatabase& database, Contexts& contexts, IStorageService& storage) {
  _database = &database;
  _contexts = &contexts;
  _storage = &storage;
}

const SkinStruct& SkinService::GetStruct(SkinTarget target) const {
  return target == Ball ? _database->ballSkins : _database->defenderSkins;
}

// Gives the first match in list order, or an empty Skin when no name fits. The result is the
// database's own object, so callers can compare it by identity.
Skin SkinService::GetSkinByName(SkinTarget target, std::string_view name) const {
  const std::vector<Skin>& skins = GetStruct(target).skins;
  const auto found = std::ranges::find(skins, name, &SkinConfig::name);
  return found == skins.end() ? nullptr : *found;
}

std::vector<Skin> SkinService::GetSkinsWithType(SkinTarget target, SkinType skinType) const {
  std::vector<Skin> skins = GetStruct(target).skins;
  std::erase_if(skins, [skinType](const Skin& skin) { return skin->type != skinType; });
  return skins;
}

std::vector<Skin> SkinService::GetNotOwnedSkinsWithType(SkinTarget target, SkinType skinType) const {
  std::vector<Skin> skins = GetSkinsWithType(target, skinType);
  std::erase_if(skins, [&](const Skin& skin) { return IsUnlocked(target, skin); });
  return skins;
}

int SkinService::LockedSkinCount(SkinTarget target, SkinType skinType) const {
  return static_cast<int>(GetNotOwnedSkinsWithType(target, skinType).size());
}

// Looks at the save alone: the default skin, too, counts as owned only after its key has been set.
bool SkinService::IsUnlocked(SkinTarget target, const Skin& skin) const {
  return _storage->GetBool(OwnedKey(target, skin));
}

void SkinService::UnlockSkin(SkinTarget target, const Skin& skin, bool autoChange) {
  // Must be decided before the key is written, or the skin would look owned already and no signal
  // would come. The default skin and skins already owned raise none.
  if (skin != GetDefaultSkin(target) && !IsUnlocked(target, skin)) {
    _contexts->meta.CreateEntity()->AddSignalSkinUnlocked(target, skin);
  }
  _storage->SetBool(OwnedKey(target, skin), true);
  if (autoChange) ChangeSkin(target, skin);
}

bool SkinService::IsCurrent(SkinTarget target, const Skin& skin) const {
  const MetaContext& meta = _contexts->meta;
  // GetCurrent reads the component without asking whether it is there, so this test has to come
  // first.
  return (target == Ball ? meta.hasCurrentSkin() : meta.hasCurrentDefenderSkin()) &&
         GetCurrent(target) == skin;
}

Skin SkinService::GetCurrent(SkinTarget target) const {
  const MetaContext& meta = _contexts->meta;
  return target == Ball ? meta.currentSkin().value : meta.currentDefenderSkin().value;
}

void SkinService::ChangeSkin(SkinTarget target, const Skin& skin) {
  if (target == Ball) {
    _contexts->meta.ReplaceCurrentSkin(skin);
  } else {
    _contexts->meta.ReplaceCurrentDefenderSkin(skin);
  }
}

void SkinService::ChangeSkin(SkinTarget target, std::string_view name) {
  if (const Skin skin = GetSkinByName(target, name)) ChangeSkin(target, skin);
}

int SkinService::GetSkinCost(SkinTarget target, SkinType skinType) const {
  // With no multiplier saved it counts as 1, so the first price is the base price.
  return SaturatedProduct(_storage->GetInt(MultiplierKey(target, skinType), 1),
                          GetStruct(target).baseSkinPrice);
}

void SkinService::IncrementSkinConst(SkinTarget target, SkinType skinType) {
  const std::string key = MultiplierKey(target, skinType);
  // Doubles the price for the whole type: the multiplier goes 1, 2, 4, so a base of 100 costs 100,
  // 200, then 400. The saturated product holds it at a limit instead of overflowing.
  _storage->SetInt(key, SaturatedProduct(_storage->GetInt(key, 1), 2));
}

void SkinService::AddUnlockToken(SkinTarget target, const Skin& skin, bool isRV) {
  // A draw earned by a video leaves the price alone.
  if (!isRV) IncrementSkinConst(target, skin->type);
  const int tokens = GetUnlockTokens(target, skin) + 1;
  // With unlockTokens at 3 and a saved count of 0, the first two draws store 1 and 2, and the
  // third makes 3 and unlocks. That last count is not written, so storage stays at 2.
  if (skin->unlockTokens > 1 && tokens < skin->unlockTokens) {
    _storage->SetInt(TokensKey(target, skin), tokens);
  } else {
    UnlockSkin(target, skin, true);
  }
}

int SkinService::GetUnlockTokens(SkinTarget target, const Skin& skin) const {
  return _storage->GetInt(TokensKey(target, skin));
}

void SkinService::SetRVDelay(SkinTarget target, SkinType skinType) {
  // The end of the wait is stored, not its start: 30 minutes set at 12:00 give 12:30.
  _storage->SetDate(DelayKey(target, skinType),
                    DateTime::Now().AddMinutes(GetStruct(target).skinRVDelayMinutes));
}

// Although const, this writes to storage when the capped end differs from the saved one.
DateTime SkinService::GetRVDelay(SkinTarget target, SkinType skinType) const {
  const std::string key = DelayKey(target, skinType);
  const DateTime stored = _storage->GetDate(key);
  const DateTime end =
      CappedEndOfWait(stored, TimeSpan::FromMinutes(GetStruct(target).skinRVDelayMinutes), DateTime::Now());
  // Kept, or the wait would start again at every look.
  if (end != stored) _storage->SetDate(key, end);
  return end;
}

SkinCommands::SkinCommands(SkinDatabase& database, SkinService& skinService) : _skinService(skinService) {
  Module<ListedSkins>().database = database;
  Console::Register(this, "UnlockAllSkins", "Unlocks every ball and defender skin", [this] {
    UnlockAll(Ball);
    UnlockAll(Defender);
  });
  Console::Register(this, "UnlockAllBallSkins", "Unlocks them, and wears the last",
                    [this] { UnlockAll(Ball); });
  Console::Register(this, "UnlockAllDefenderSkins", "Unlocks them, and wears the last",
                    [this] { UnlockAll(Defender); });
  Console::Register(this, "ChangeBallSkin", "Wears the skin of that name",
                    [this](std::string skin) { _skinService.ChangeSkin(Ball, skin); });
  Console::Register(this, "ChangeDefenderSkin", "Wears the skin of that name",
                    [this](std::string skin) { _skinService.ChangeSkin(Defender, skin); });
  Console::Register(this, "UnlockBallSkin", "Unlocks and wears the skin of that name",
                    [this](std::string skinName) { Unlock(Ball, skinName); });
  Console::Register(this, "UnlockDefenderSkin", "Unlocks and wears the skin of that name",
                    [this](std::string skinName) { Unlock(Defender, skinName); });
}

std::vector<std::string> SkinCommands::BallSkinNames() {
  return NamesOf(Module<ListedSkins>().database.ballSkins);
}

std::vector<std::string> SkinCommands::DefenderSkinNames() {
  return NamesOf(Module<ListedSkins>().database.defenderSkins);
}

void SkinCommands::UnlockAll(SkinTarget target) {
  // Each unlock also puts the skin on, so the list's last one stays worn; skins already owned
  // raise no new signal.
  for (const Skin& skin : _skinService.GetStruct(target).skins) _skinService.UnlockSkin(target, skin, true);
}

void SkinCommands::Unlock(SkinTarget target, std::string_view skinName) {
  if (const Skin skin = _skinService.GetSkinByName(target, skinName)) {
    _skinService.UnlockSkin(target, skin, true);
  }
}

void SkinInstaller::InstallBindings(di::Container& container) const {
  container.Bind<SkinService>();
  // NonLazy builds the commands without waiting for a request; their constructor is what registers
  // them with the console.
  container.Bind<SkinCommands>().NonLazy();
}

}  // namespace toepoke
