/*
 * Puts on the ball and defender skins at start and stores the name of the worn one.
 * `InitSkinsSystem` runs once per target and goes through `SkinService`, which holds the worn skin
 * in the meta context. The two savers take the skin from that context and write its name under the
 * same key that the start reads.
 */
#include "progression/skins/skin_systems.h"

#include "framework/storage/save_keys.h"
#include "progression/progress_saver.h"
#include "progression/skins/skin_service.h"

namespace toepoke {
namespace {

class InitSkinsSystem : public ecs::System {
 public:
  explicit InitSkinsSystem(SkinTarget target) : _target(target) {}

  void Inject(SkinService& skinService, IStorageService& storage) {
    _skinService = &skinService;
    _storage = &storage;
  }

  void Initialize() override {
    const Skin standard = _skinService->GetDefaultSkin(_target);
    // The default skin is unlocked first, so there is an owned one to fall back on. Being put on
    // here is only temporary, as the last line of this method picks the final skin.
    if (!_skinService->IsUnlocked(_target, standard)) _skinService->UnlockSkin(_target, standard, true);
    const char* key = _target == SkinTarget::Ball ? SaveKeys::currentSkin : SaveKeys::currentDefenderSkin;
    // A stored name that matches no skin gives null, and the default is worn instead.
    const Skin saved = _skinService->GetSkinByName(_target, _storage->GetString(key));
    _skinService->ChangeSkin(_target, saved ? saved : standard);
  }

 private:
  SkinTarget _target;
  SkinService* _skinService = nullptr;
  IStorageService* _storage = nullptr;
};

class SaveCurrentSkinSystem : public ProgressSaver {
 public:
  explicit SaveCurrentSkinSystem(Contexts& contexts) : ProgressSaver(contexts, MetaMatcher::CurrentSkin) {}

 private:
  void Write(const MetaEntity& entity, IStorageService& storage) const override {
    // The name is what `GetSkinByName` looks up at the next start, so renaming a skin loses the
    // player's choice of it.
    storage.SetString(SaveKeys::currentSkin, entity.currentSkin().value->name);
  }
};

class SaveCurrentDefenderSkinSystem : public ProgressSaver {
 public:
  explicit SaveCurrentDefenderSkinSystem(Contexts& contexts)
      : ProgressSaver(contexts, MetaMatcher::CurrentDefenderSkin) {}

 private:
  void Write(const MetaEntity& entity, IStorageService& storage) const override {
    storage.SetString(SaveKeys::currentDefenderSkin, entity.currentDefenderSkin().value->name);
  }
};

}  // namespace

SkinSystems::SkinSystems(Contexts& contexts) : InjectableFeature("Skin Systems") {
  Add<InitSkinsSystem>(SkinTarget::Ball);
  Add<InitSkinsSystem>(SkinTarget::Defender);
  Add<SaveCurrentSkinSystem>(contexts);
  Add<SaveCurrentDefenderSkinSystem>(contexts);
}

}  // namespace toepoke
