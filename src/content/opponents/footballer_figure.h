#pragma once

#include "content/opponents/footballer_look.h"
#include "engine/scene/component.h"

namespace toepoke {

class Animator;
class SkinnedMeshRenderer;

/// A footballer as something to look at: skeleton, skin and animator, with no physics and no rules.
class FootballerFigure : public Component {
 public:
  /// Builds the figure on `root`, about three metres tall and facing +z.
  static FootballerFigure& AddTo(GameObject& root, const FootballerLook& look);

  Ref<Animator> animator;
  Ref<SkinnedMeshRenderer> skin;
  Ref<Transform> hips;
  /// Where things are worn: the middle of the head (twice), the middle of the chest, and the right fist.
  Ref<Transform> headSlot, faceSlot, bodySlot, handSlot;

  const FootballerLook& look() const { return _look; }
  /// Changes his kit; he stays the same person.
  void Wear(const FootballerKit& kit);
  /// Flattens hair that would poke through a hat.
  void wearsHat(bool value);

 private:
  void RefreshMesh();

  FootballerLook _look;
  bool _wearsHat = false;
};

}  // namespace toepoke
