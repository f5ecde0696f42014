/*
 * Picks the ball's upgrade list by a variant name taken from the remote configuration and, at
 * initialization, puts it in the meta context, where the systems that apply upgrades read it.
 */
#include "progression/upgrades/ball_meta_upgrades_config.h"

#include "engine/core/log.h"
#include "framework/remote_config/progression.h"

namespace toepoke {

std::shared_ptr<BallMetaUpgradesConfig> BallMetaUpgradesConfigVariants::GetVariant(
    std::string_view name) const {
  if (variants.empty()) {
    Log::Error("No meta upgrades config variants found!");
    return nullptr;
  }
  for (const auto& variant : variants) {
    if (variant->name == name) return variant;
  }
  Log::Error("Variant {} not found! Returning first variant", name);
  return variants.front();
}

void InitBallMetaUpgradeConfigSystem::Initialize() {
  const std::string name =
      KnownVariantName(_variants->variants, "MetaUpgradesConfig.ballMetaUpgradesConfigVariant",
                       Remote<MetaUpgradesConfig>().ballMetaUpgradesConfigVariant,
                       MetaUpgradesConfig().ballMetaUpgradesConfigVariant);
  // With no variants this stores null, so readers must test the value as well as the component's
  // presence.
  _contexts.meta.ReplaceBallMetaUpgradesConfig(_variants->GetVariant(name));
}

}  // namespace toepoke
