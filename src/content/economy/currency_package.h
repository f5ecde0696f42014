#pragma once

namespace toepoke {

class Scene;

/// The publisher's currency package, with its one currency: the skip tickets that it keeps for itself.
void AddCurrencyPackage(Scene& scene);

}  // namespace toepoke
