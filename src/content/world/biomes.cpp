/*
 * Reads the biomes from the config, finds them by name, and colours the light and the meshes with
 * them. BiomeLibrary holds the list; FindBiome hands out a BiomeConfig that carries the name,
 * through which CurrentBiomeLook comes back to the full entry. The address of a Biome in that list
 * tells BiomeMesh and BiomeMeshCache whether the biome has changed, so the list must stay put once
 * it is in use.
 */
#include "content/world/biomes.h"

#include <map>

#include "content/world/ball_look.h"
#include "engine/core/engine.h"
#include "engine/render/lighting.h"
#include "gameplay/levels/levels_database.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

/// Props of this many triangles or more get a coarse copy for where they look small.
constexpr int kCoarseFrom = 150;

struct BiomeFile {
  std::vector<Biome> biomes;
  FIELDS(biomes);
};

struct BiomeLibrary {
  std::shared_ptr<BiomeFile> file = LoadConfig<BiomeFile>("biomes");
  std::map<std::string, std::shared_ptr<BiomeConfig>> configs;

  const Biome* Find(std::string_view name) const {
    for (const Biome& biome : file->biomes) {
      if (biome.name == name) return &biome;
    }
    return nullptr;
  }
};

/// Holds the meshes of one biome at a time, so that memory does not grow from zone to zone.
class BiomeMeshCache {
 public:
  std::shared_ptr<Mesh> Get(const Biome& biome, const std::string& name, const BiomeMesh::Builder& build) {
    // Clearing the map lets go of the cache's own references; a mesh that a BiomeMesh still holds
    // lives on.
    if (std::exchange(_biome, &biome) != &biome) _meshes.clear();
    std::shared_ptr<Mesh>& mesh = _meshes[name];
    if (!mesh) {
      mesh = build(biome);
      // Cells of a twelfth of its middle extent keep the pattern of a long, thin thing.
      Vec3 size = mesh->bounds.size();
      // Sorts x, y and z in place, so that y becomes the middle extent: 12 by 1 by 3 turns into 1,
      // 3, 12 and gives cells of 0.25.
      std::sort(&size.x, &size.x + 3);
      if (mesh->triangleCount() >= kCoarseFrom) mesh->coarse = Coarsened(*mesh, size.y / 12);
    }
    return mesh;
  }

 private:
  const Biome* _biome = nullptr;
  std::map<std::string, std::shared_ptr<Mesh>> _meshes;
};

}  // namespace

std::shared_ptr<BiomeConfig> FindBiome(std::string_view name) {
  BiomeLibrary& library = Module<BiomeLibrary>();
  const Biome* biome = library.Find(name);
  if (!biome) return nullptr;
  std::shared_ptr<BiomeConfig>& config = library.configs[biome->name];
  if (!config) {
    config =
        std::make_shared<BiomeConfig>(BiomeConfig{biome->name, GrassTrail(biome->trail, biome->trailSpecks)});
  }
  return config;
}

const Biome& CurrentBiomeLook(const Contexts& contexts) {
  const BiomeLibrary& library = Module<BiomeLibrary>();
  const BiomeConfig* config =
      contexts.meta.hasCurrentBiome() ? contexts.meta.currentBiome().value.get() : nullptr;
  const Biome* biome = config ? library.Find(config->name) : nullptr;
  // A name that is not in the list also falls back to the first entry; `at` throws if the file
  // lists none.
  return biome ? *biome : library.file->biomes.at(0);
}

void ApplyLighting(const Biome& biome) {
  Lighting& lighting = Module<Lighting>();
  lighting.sunDirection = {0.56f, -0.8f, 0.22f};
  lighting.sunColor = biome.sky.sun;
  lighting.skyColor = biome.sky.ambient;
  lighting.equatorColor = Shade(Lerp(biome.sky.ambient, biome.sky.sun, 0.15f), 1.27f);
  lighting.groundColor = Shade(Lerp(biome.sky.ambient, biome.sky.nadir, 0.2f), 0.95f);
  lighting.zenith = biome.sky.zenith;
  lighting.horizon = biome.sky.horizon;
  lighting.nadir = biome.sky.nadir;
  lighting.fogColor = Lerp(biome.sky.horizon, biome.sky.nadir, 0.25f);
  lighting.fogStart = 60;
  lighting.fogEnd = 330;
}

// The cache is asked when the mesh is drawn, not here, so the biome is the one current by then.
BiomeMesh::BiomeMesh(std::string name, Builder build, std::shared_ptr<Material> material)
    : BiomeMesh([name = std::move(name), build = std::move(build)](
                    const Biome& biome) { return Module<BiomeMeshCache>().Get(biome, name, build); },
                std::move(material)) {}

void BiomeMesh::Submit(DrawList& list) {
  // Inject must have come first, as `_contexts` starts out null.
  const Biome* biome = &CurrentBiomeLook(*_contexts);
  if (std::exchange(_builtFor, biome) != biome) mesh = _build(*biome);
  MeshRenderer::Submit(list);
}

}  // namespace toepoke
