#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace toepoke {

namespace Pashen::Scripts {

/// Steps a material through the cells of a sprite sheet, from the top left, since its level loaded.
class SpriteAnimation : public Behaviour {
 public:
  int uvTieX = 1;
  int uvTieY = 1;
  float fps = 10;
  std::shared_ptr<Material> material;
  int startingFrame = 0;

 private:
  void Awake() override { _loadTime = Time::time(); }
  void Update() override;

  float _loadTime = 0;
  int _lastIndex = -1;
};

}  // namespace Pashen::Scripts

/// Scrolls the texture of the graphic, or else the mesh, on its object. Speeds are tiles a second.
class BgTilingAnimation : public Behaviour {
 public:
  float xSpeed = -0.25f;
  float ySpeed = 0.25f;
  std::shared_ptr<Material> material;

 private:
  void Start() override;
  void Update() override { material->textureOffset = Vec2(xSpeed, ySpeed) * Time::time(); }
};

}  // namespace toepoke
