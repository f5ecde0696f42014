/*
 * Small scene components that switch objects by platform, keep a single persistent object, look up
 * components through a cache and draw objects off screen ahead of use.
 */
#include "framework/scene_helpers/scene_objects.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "framework/events/base.h"

namespace toepoke {
namespace {

constexpr int kPreloadTargetSize = 32;
constexpr float kPreloadDistance = 2;

struct FirstPersistent {
  Ref<Persistent> instance;
};

}  // namespace

void PlatformEnable::Awake() {
  const bool isListed = std::ranges::count(platforms, Device::info().platform) > 0;
  // With `enable` false the list works as an exclusion: a listed platform turns the object off,
  // and an empty list leaves it on.
  gameObject().SetActive(isListed == enable);
}

void Persistent::Awake() {
  // Shared by every `Persistent`, so the first to wake stays and later ones go, whatever object
  // they sit on.
  Ref<Persistent>& first = Module<FirstPersistent>().instance;
  if (first) {
    Destroy(gameObject().SetActive(false));
  } else {
    first = this;
    DontDestroyOnLoad(gameObject());
  }
}

Ref<Base> BaseCache::GetCached(const Collider& collider) { return GetCached(collider.gameObject()); }

Ref<Base> BaseCache::GetCached(const GameObject& object) { return _cache.GetComponent<Base>(object); }

void AssetGPULoader::PreLoadObject(const GameObject& object) {
  const Vec3 position = object.transform().position();
  transform().position(position + kForward * kPreloadDistance).LookAt(position);
  GetComponent<Camera>()->Render();
}

void AssetGPULoader::Initialize() {
  Camera& camera = *GetComponent<Camera>();
  // Leaves drawing to the explicit `Render()` in `PreLoadObject`, which goes to the 32 by 32
  // target set here.
  camera.enabled(false);
  camera.target = std::make_shared<RenderTarget>(kPreloadTargetSize, kPreloadTargetSize);
}

}  // namespace toepoke
