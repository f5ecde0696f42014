/*
 * Shows the worn skins on scene objects and adapts skin graphics to the place they are shown in.
 * The wearers listen to the meta context, and `Wear` swaps the child model when the skin changes.
 * A defender's new model is then tied to the skeleton of the defender's own mesh. The other
 * behaviours act once, at their start.
 */
#include "progression/skins/skin_views.h"

#include <algorithm>

#include "engine/core/ascii.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "framework/remote_config/features.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

// Makes a part move with the skeleton by sharing its bones. Skin weights refer to bones by index,
// so the part must be made for the same bone order. A part without a skinned mesh is left as it
// is.
void Rig(const GameObject& part, const SkinnedMeshRenderer& skeleton) {
  const auto mesh = part.GetComponent<SkinnedMeshRenderer>();
  if (!mesh) return;
  mesh->rootBone = skeleton.rootBone;
  mesh->bones = skeleton.bones;
  mesh->bindPoses = skeleton.bindPoses;
  mesh->localBounds = skeleton.localBounds;
}

}  // namespace

void MovePreviewToLayer(GameObject& preview, int layer) {
  if (preview.transform().childCount() == 0) {
    preview.layer(layer);
    return;
  }
  // Inactive parts are included, or a part switched on later would be missing from the preview.
  for (const auto& renderer : preview.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    renderer->gameObject().layer(layer);
  }
  for (const auto& particles : preview.GetComponentsInChildren<ShopParticleLayerChanger>(Inactive::Include)) {
    particles->gameObject().layer(layer);
  }
}

Ref<GameObject> SkinWearer::Wear(const SkinConfig& skin) {
  // The object's name records which skin is shown, which works because the copy is renamed after
  // the skin below.
  if (_graphics && _graphics->name() == skin.name) return {};
  // The old model goes before the check for a new one, so a skin without graphics leaves the
  // object bare.
  DestroyImmediate(_graphics);
  if (!skin.graphics()) return {};
  _graphics = Instantiate(skin.graphics(), transform());
  _graphics->name(skin.name).transform().localPosition(Vec3(0)).localEulerAngles(Vec3(0)).localScale(1);
  return _graphics;
}

void SkinBehaviour::Awake() {
  MetaContext& meta = _contexts->meta;
  meta.CreateEntity(this)->AddAnyCurrentSkinListener(this);
  // The listener hears later changes; a skin set before this object awoke has to be put on here.
  if (meta.hasCurrentSkin()) Wear(*meta.currentSkin().value);
}

void DefenderSkinBehaviour::Awake() {
  MetaContext& meta = _contexts->meta;
  meta.CreateEntity(this)->AddAnyCurrentDefenderSkinListener(this);
  if (meta.hasCurrentDefenderSkin()) {
    OnAnyCurrentDefenderSkin(*meta.currentDefenderSkinEntity(), meta.currentDefenderSkin().value);
  }
}

void DefenderSkinBehaviour::OnAnyCurrentDefenderSkin(MetaEntity&, const Skin& value) {
  const Ref<GameObject> graphics = Wear(*value);
  if (!graphics) return;
  const SkinnedMeshRenderer& skeleton = *GetComponent<SkinnedMeshRenderer>();
  // A model without children is a single mesh on its root. Otherwise only the direct children are
  // rigged, not anything nested deeper.
  if (graphics->transform().childCount() == 0) Rig(*graphics, skeleton);
  for (const Transform* part : graphics->transform().children()) Rig(part->gameObject(), skeleton);
}

void SkinManager::Start() {
  for (const Skin& skin : skins) {
    skin->isNewGraphicsActive = static_cast<bool>(FeatureManager::Config().NewSkins);
  }
}

void SkinShaderSwithcer::Start() {
  // Case is ignored and any part of the name counts, so a scene called "MenuUI" matches.
  if (LowerCase(gameObject().scene().name()).find("ui") == std::string::npos) return;
  for (const auto& [renderer, material] : renderers) renderer->material(material);
}

}  // namespace toepoke
