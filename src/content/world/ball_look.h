#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

// What the ball looks like and what it leaves behind. Sizes are in the ball's own space.
namespace toepoke {

inline constexpr float kBallModelRadius = 0.3f;

struct BallColors {
  Color hexagons = Rgb(0xffffff);
  Color pentagons = Rgb(0x232a45);
  Color seams = Rgb(0xa9b2c9);
};

/// A football of 32 stitched panels.
std::shared_ptr<Mesh> PanelledBall(const BallColors& colors = {});
/// Shells worn over the ball while it is reinforced: studded steel, and fire.
Template ReinforcedLook();
Template ReinforcedLookV2();

/// A TrailRenderer that lies on the ground, with specks thrown up along it.
Template GrassTrail(Color color = Rgb(0xd8ff8a), SpriteShape specks = SpriteShape::Square);
/// A TrailRenderer and a ParticleSystem, either of which can mark the ball's flight.
Template AirTrail();

/// Each is a ParticleSystem that bursts once when played: on a hard bounce, and on hitting an opponent.
Template KickParticles();
Template TackleParticles();
/// A firework that goes off whenever its object is activated.
Template ScoreParticles();
/// Its rival: a fountain of golden sparks.
Template ScoreParticlesV2();

}  // namespace toepoke
