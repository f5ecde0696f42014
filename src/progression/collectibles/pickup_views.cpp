/*
 * Plays the reaction to a pickup's collection, then destroys the object after a delay.
 */
#include "progression/collectibles/pickup_views.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "framework/remote_config/features.h"

namespace toepoke {

void PickupAnimationView::OnCollected(GameEntity&) {
  ScaleTo(transform(), 0, 0.1f);
  if (particleSystem) particleSystem->Play();
  // The shrinking takes a tenth of a second; the object outlives it so that the particles on it
  // can finish.
  Destroy(gameObject(), duration);
}

void ChestPickupAnimationView::OnCollected(GameEntity&) {
  chestAnimator->SetTrigger("Open");
  Destroy(gameObject(), duration);
}

void ActivateIfAdditionalCoinsOnLevelsEnabled::Awake() {
  gameObject().SetActive(static_cast<bool>(FeatureManager::Config().AdditionalCoinsOnLevels));
}

}  // namespace toepoke
