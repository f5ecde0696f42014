/*
 * Hands a feature's stored injections to the container, to run once it is installed.
 */
#include "framework/boot/injectable_feature.h"

#include "engine/di/container.h"

namespace toepoke {

void InjectableFeature::IncjectSelfAndChildren(di::Container& container) { InjectInChilndren(container); }

void InjectableFeature::InjectOrQueue(di::Container& container, Injection injection) {
  container.WhenInstalled([&container, injection = std::move(injection)] { injection(container); });
}

void InjectableFeature::InjectInChilndren(di::Container& container) {
  // The list is emptied as it is handed over, so a second call repeats nothing.
  for (Injection& injection : std::exchange(_injections, {})) InjectOrQueue(container, std::move(injection));
}

}  // namespace toepoke
