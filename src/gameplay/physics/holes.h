#pragma once

#include <vector>

#include "gameplay/restorable.h"
#include "model/contexts.h"

namespace toepoke {

class ComponentCache;
struct InputConfig;

/// A hole's volume: what is inside it is on a layer that the ground does not hold.
class ChangeLayerInHole : public Behaviour {
 public:
  int newlayer = 0;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Lets its object, with everything under it, fall into holes.
class FallInHoleController : public Behaviour,
                             public IRestorable,
                             public IAnyCurrentSkinListener,
                             public IAnyCurrentBiomeListener {
 public:
  void Inject(ComponentCache& componentCache, Contexts& contexts, InputConfig& inputConfig);
  void Start() override;

  /// A ball that leaves its own layer is hard to steer for a moment.
  void ChangeLayer(int newLayer);
  void RestorePosition() override;
  void SetupChilds();
  void SetLayerRecursively(int layer);

  void OnAnyCurrentSkin(MetaEntity&, const std::shared_ptr<SkinConfig>&) override {
    _markRebuildChilds = true;
  }
  void OnAnyCurrentBiome(MetaEntity&, const std::shared_ptr<BiomeConfig>&) override { SetupChilds(); }

 private:
  ComponentCache* _componentCache = nullptr;
  Contexts* _contexts = nullptr;
  const InputConfig* _inputConfig = nullptr;
  Ref<GameEntity> _myEntity;
  std::vector<Ref<Transform>> _childs;
  int _defaultLayer = 0;
  bool _markRebuildChilds = false;
};

}  // namespace toepoke
