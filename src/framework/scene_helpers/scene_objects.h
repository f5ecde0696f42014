#pragma once

#include <memory>
#include <vector>

#include "engine/platform/device.h"
#include "engine/scene/behaviour.h"
#include "framework/common/component_cache.h"
#include "framework/common/singletons.h"

namespace toepoke {

class Base;
class Texture;

/// As it wakes, makes its object's active state `enable` on the listed platforms and the opposite elsewhere.
class PlatformEnable : public Behaviour {
 public:
  std::vector<Platform> platforms;
  bool enable = false;

 private:
  void Awake() override;
};

/// Keeps its object across scene loads. Only the first one stays; later ones destroy their objects.
class Persistent : public Behaviour {
 private:
  void Awake() override;
};

/// Remembers which `Base` an object carries, or that it carries none.
class BaseCache : public Manager<BaseCache> {
 public:
  Ref<Base> GetCached(const Collider& collider);
  Ref<Base> GetCached(const GameObject& object);

 private:
  ComponentCache _cache;
};

/// Draws an object once, off the screen, so that its meshes and textures are uploaded before they are needed.
/// It takes over the camera of its own object.
class AssetGPULoader : public Manager<AssetGPULoader> {
 public:
  void PreLoadObject(const GameObject& object);

 private:
  void Initialize() override;
};

/// Marks the root of the developer tools.
class DevTools : public Behaviour {};

/// How touches are to be marked on the screen.
class InputMarkers : public Behaviour {
 public:
  Color color = kWhite;
  float timeToStayOnScreen = 0;
  float size = 0;
  std::shared_ptr<Texture> circleTexture;
};

}  // namespace toepoke
