#pragma once

#include "content/world/biomes.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

// The models of the scenery. They are seen from afar, so each makes do with a hundred triangles or so.
namespace toepoke {

/// About 5 m tall, standing on the origin and facing -z.
MeshBuilder PropModel(Prop prop, const Biome& biome, RandomSource& random);
/// A bare floating island with its top at y = 0.
MeshBuilder IslandModel(float radius, const Biome& biome, RandomSource& random);
/// A flat mark on the turf, a hand or two across.
MeshBuilder SpeckModel(const Biome& biome, RandomSource& random);
/// About 14 m long.
MeshBuilder CloudModel(const Biome& biome, RandomSource& random);
MeshBuilder BalloonModel(Color first, Color second);
/// A waving pennant on a pole.
MeshBuilder FlagModel(float height, float length, Color color, float phase);

}  // namespace toepoke
