#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"
#include "progression/skins/skin_database.h"

namespace toepoke {

class Contexts;
class IStorageService;

/// Owns, equips and prices skins. It remembers nothing itself: the worn skins are in the meta context and the
/// rest is in storage.
class SkinService {
 public:
  void Inject(SkinDatabase& database, Contexts& contexts, IStorageService& storage);

  const SkinStruct& GetStruct(SkinTarget target) const;
  Skin GetDefaultSkin(SkinTarget target) const { return GetStruct(target).defaultSkin; }
  /// Null when there is none.
  Skin GetSkinByName(SkinTarget target, std::string_view name) const;
  std::vector<Skin> GetSkinsWithType(SkinTarget target, SkinType skinType) const;
  std::vector<Skin> GetNotOwnedSkinsWithType(SkinTarget target, SkinType skinType) const;
  int LockedSkinCount(SkinTarget target, SkinType skinType) const;

  bool IsUnlocked(SkinTarget target, const Skin& skin) const;
  /// Signals the first unlock of any skin but the default. With `autoChange` the skin is also put on.
  void UnlockSkin(SkinTarget target, const Skin& skin, bool autoChange);

  bool IsCurrent(SkinTarget target, const Skin& skin) const;
  Skin GetCurrent(SkinTarget target) const;
  /// Whether it is owned or not.
  void ChangeSkin(SkinTarget target, const Skin& skin);
  /// An unknown name changes nothing.
  void ChangeSkin(SkinTarget target, std::string_view name);

  /// Of the next draw. It stops rising at the largest `int`.
  int GetSkinCost(SkinTarget target, SkinType skinType) const;
  /// Doubles that cost.
  void IncrementSkinConst(SkinTarget target, SkinType skinType);
  /// Records a draw of the skin; the last one it needs unlocks it. Only draws paid by a video keep the price.
  void AddUnlockToken(SkinTarget target, const Skin& skin, bool isRV);
  int GetUnlockTokens(SkinTarget target, const Skin& skin) const;

  /// Starts the wait for the next draw paid by a video.
  void SetRVDelay(SkinTarget target, SkinType skinType);
  /// When that wait ends, in local time. An end further off than the whole wait is brought forward, for good.
  DateTime GetRVDelay(SkinTarget target, SkinType skinType) const;

 private:
  SkinDatabase* _database = nullptr;
  Contexts* _contexts = nullptr;
  IStorageService* _storage = nullptr;
};

/// The console's commands for skins.
class SkinCommands : public Object {
 public:
  SkinCommands(SkinDatabase& database, SkinService& skinService);

  static std::vector<std::string> BallSkinNames();
  static std::vector<std::string> DefenderSkinNames();

 private:
  void UnlockAll(SkinTarget target);
  void Unlock(SkinTarget target, std::string_view skinName);

  SkinService& _skinService;
};

struct SkinInstaller {
  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
