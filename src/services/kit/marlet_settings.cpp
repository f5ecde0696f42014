#include "services/kit/marlet_settings.h"

#include "engine/core/engine.h"
#include "engine/platform/assets.h"

namespace toepoke {
namespace {

struct SettingsCache {
  std::shared_ptr<const MarletSettings> settings;
};

}  // namespace

std::shared_ptr<const MarletSettings> MarletSettings::Get(bool forceReload) {
  auto& cached = Module<SettingsCache>().settings;
  if (forceReload) cached.reset();
  if (!cached) {
    cached = std::make_shared<MarletSettings>(
        FromJson<MarletSettings>(ReadJsonAsset("config/MarletSettings.json")));
  }
  return cached;
}

}  // namespace toepoke
