#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "model/listeners.h"
#include "progression/skins/skin_database.h"

namespace toepoke {

class Contexts;
class Renderer;
struct Material;

/// Keeps the graphics of the worn skin as a child of its object.
class SkinWearer : public Behaviour {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }

 protected:
  /// Returns the new graphics: none if the skin is shown already, or has none.
  Ref<GameObject> Wear(const SkinConfig& skin);

  Contexts* _contexts = nullptr;

 private:
  Ref<GameObject> _graphics;
};

/// On the ball.
class SkinBehaviour : public SkinWearer, public IAnyCurrentSkinListener {
 public:
  void OnAnyCurrentSkin(MetaEntity&, const Skin& value) override { Wear(*value); }

 private:
  void Awake() override;
};

/// On a defender's skinned mesh, whose bones the skinned meshes of the graphics then follow.
class DefenderSkinBehaviour : public SkinWearer, public IAnyCurrentDefenderSkinListener {
 public:
  void OnAnyCurrentDefenderSkin(MetaEntity&, const Skin& value) override;

 private:
  void Awake() override;
};

/// Gives the listed skins their new graphics, or their old ones, as the remote switch says.
class SkinManager : public Behaviour {
 public:
  /// Every ball skin.
  std::vector<Skin> skins;

  void Inject(SkinDatabase& database) { skins = database.ballSkins.skins; }

 private:
  void Start() override;
};

/// Gives a skin's graphics other materials when they are shown in a scene with "ui" in its name.
class SkinShaderSwithcer : public Behaviour {
 public:
  struct RndererMapper {
    Ref<Renderer> renderer;
    std::shared_ptr<Material> material;
  };
  std::vector<RndererMapper> renderers;

 private:
  void Start() override;
};

/// Marks the particles of a skin that a menu's preview must move to its own layer.
class ShopParticleLayerChanger : public Behaviour {};

/// Puts a skin's preview on the layer that a menu's camera sees: the root of a model without parts, or else
/// every part that draws and every `ShopParticleLayerChanger`.
void MovePreviewToLayer(GameObject& preview, int layer);

}  // namespace toepoke
