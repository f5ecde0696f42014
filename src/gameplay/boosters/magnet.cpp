/*
 * Keeps the magnet at the ball, switches its parts together and draws in what enters its trigger.
 * Each level load switches it off, registers it with the game manager, where the offers find it,
 * and looks for a ball if it has none.
 */
#include "gameplay/boosters/magnet.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/boosters/booster_offers.h"

namespace toepoke {
namespace {

constexpr float kPullSeconds = 0.25f;

}  // namespace

void Magnet::OnEnable() { BusSystem::OnNewLevelLoad().AddWhileEnabled(this, &Magnet::HandleLevelLoad); }

void Magnet::HandleLevelLoad() {
  DisableMagnet();
  GameManager& registry = GameManager::Instance();
  registry.magnet = this;
  if (!ballTransform) {
    if (const auto ball = FindObjectOfType<BallBehaviour>()) SetBallTransform(ball->transform());
  }
  for (const Ref<Kestwin::Window>& screen : registry.magnetScreens) {
    if (const auto popup = screen.As<MagnetUI>()) popup->magnetButton->SetActive(registry.isBonusLevel);
  }
}

void Magnet::SetBallTransform(Transform& ball) {
  ballTransform = ball;
  // The constraint moves the magnet only in LateUpdate, so it is placed at the ball right away.
  transform().position(ball.position());
  constraint->source = ball;
  constraint->enabled(true);
}

// The constraint is left running, so a magnet that is off still follows and is in place when
// switched on.
void Magnet::Switch(bool on) {
  GetComponent<Collider>()->enabled(on);
  magnetModel->SetActive(on);
  for (const Ref<GameObject>& particles : magnetParticles) particles->SetActive(on);
}

void Magnet::OnTriggerEnter(Collider& other) {
  if (!ballTransform) return;
  // It homes in: a dribbled ball is three metres further on by the time the pull ends.
  Transform& pulled = other.transform();
  // The start is fixed but the ball's position is read at every step: at progress 0.5 the object
  // is midway between its start and where the ball is now.
  const auto pull = [&pulled, from = pulled.position(), ball = ballTransform](float progress) {
    pulled.position(Lerp(from, ball->position(), progress));
  };
  // Each step reads the ball's transform, so the tween must not outlive it.
  TweenProgress(pulled, kPullSeconds, pull).EndsWith(ballTransform);
}

}  // namespace toepoke
