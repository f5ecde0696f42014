#pragma once

#include "engine/core/math.h"

namespace toepoke {

enum class AmbientMode { Trilight, Flat };
enum class FogMode { Linear, Exponential, ExponentialSquared };

/// The light, air and sky of the world: `Module<Lighting>()`. The defaults are a neutral daylight.
struct Lighting {
  /// The way in which the light travels.
  Vec3 sunDirection{0.45f, -0.8f, 0.4f};
  Color sunColor{0.5f, 0.48f, 0.42f, 1};

  AmbientMode ambientMode = AmbientMode::Trilight;
  /// The ambient light on surfaces that face up, sideways and down.
  Color skyColor{0.6f, 0.63f, 0.7f, 1};
  Color equatorColor{0.64f, 0.64f, 0.7f, 1};
  Color groundColor{0.48f, 0.48f, 0.52f, 1};
  /// The ambient light of the flat mode.
  Color ambientColor{0.6f, 0.6f, 0.6f, 1};
  float ambientIntensity = 1;

  bool fogEnabled = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor = Rgb(0xcdeeff);
  float fogStart = 60;
  float fogEnd = 260;
  float fogDensity = 0.005f;

  /// The backdrop, well above, at and well below the horizon.
  Color zenith = Rgb(0x3d9bf5);
  Color horizon = Rgb(0xcdeeff);
  Color nadir = Rgb(0x59b8ff);
};

}  // namespace toepoke
