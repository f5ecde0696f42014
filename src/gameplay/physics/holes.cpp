/*
 * Switches a falling object to the hole's layer while it is inside the volume, and back to its
 * first layer when it leaves. The volume looks for the controller at or above the collider that
 * touched it, and the controller applies the layer to its cached list of transforms. Skin and
 * biome changes make that list out of date, so it is gathered again.
 */
#include "gameplay/physics/holes.h"

#include "engine/physics/collider.h"
#include "framework/common/component_cache.h"
#include "gameplay/input/input_config.h"
#include "gameplay/physics/entity_processors.h"

namespace toepoke {

void ChangeLayerInHole::OnTriggerEnter(Collider& other) {
  if (const auto faller = other.GetComponentInParent<FallInHoleController>()) faller->ChangeLayer(newlayer);
}

void ChangeLayerInHole::OnTriggerExit(Collider& other) {
  if (const auto faller = other.GetComponentInParent<FallInHoleController>()) faller->RestorePosition();
}

void FallInHoleController::Inject(ComponentCache& componentCache, Contexts& contexts,
                                  InputConfig& inputConfig) {
  _componentCache = &componentCache;
  _contexts = &contexts;
  _inputConfig = &inputConfig;
}

void FallInHoleController::Start() {
  _defaultLayer = gameObject().layer();
  _myEntity = _contexts->game.GetEntityWithActor(_componentCache->GetComponentInParent<IActor>(gameObject()));
  const Ref<MetaEntity> listener = _contexts->meta.CreateEntity(*this);
  listener->AddAnyCurrentSkinListener(*this);
  listener->AddAnyCurrentBiomeListener(*this);
  SetupChilds();
}

void FallInHoleController::ChangeLayer(int newLayer) {
  if (gameObject().layer() == newLayer) return;
  // Only the ball blocks input, and only when it leaves its first layer; going back does not.
  if (_myEntity && _myEntity->isBall() && newLayer != _defaultLayer) {
    _contexts->input.ReplaceBlockInput(Time::time(), Time::time() + _inputConfig->blockTimeAfterForce);
  }
  SetLayerRecursively(newLayer);
}

void FallInHoleController::RestorePosition() {
  // A skin change only sets the mark, and the list is gathered again here. The layer is then
  // written without comparing it first, so newly found parts get the default layer too.
  if (_markRebuildChilds) SetupChilds();
  SetLayerRecursively(_defaultLayer);
}

void FallInHoleController::SetupChilds() {
  _childs = TransformsUnder(transform());
  _markRebuildChilds = false;
}

void FallInHoleController::SetLayerRecursively(int layer) { SetLayerOf(_childs, layer); }

}  // namespace toepoke
