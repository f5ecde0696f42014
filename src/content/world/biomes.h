#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/renderer.h"

namespace toepoke {

class Contexts;
struct BiomeConfig;

/// What stands on the islands around the pitch.
enum class Prop {
  Tree,
  Pine,
  Bush,
  House,
  Windmill,
  Cactus,
  Mesa,
  Palm,
  Pyramid,
  SnowyPine,
  Snowman,
  Igloo,
  Crystal,
  Lollipop,
  CandyCane,
  Cupcake,
  Doughnut,
  Tower,
  Trophy,
};

/// What is scattered over the turf.
enum class Speck { Sprig, Pebble, Glint, Sprinkle };

/// The palette and scenery of one entry of assets/config/biomes.json.
struct Biome {
  struct Sky {
    Color zenith, horizon, nadir, cloud, sun, ambient;
    FIELDS(zenith, horizon, "Also the colour of the fog", nadir, cloud, sun, ambient);
  };
  struct Pitch {
    Color grass, stripe, line, rim, soil, rock;
    std::optional<Color> land;
    Speck specks = Speck::Sprig;
    FIELDS(grass, stripe, line, rim, soil, rock, land, "The top of the islands, if it is not grass", specks);
  };

  std::string name;
  Sky sky;
  Pitch pitch;
  Color primary, secondary, structure, foliage;
  bool neon = false;
  std::vector<Prop> props;
  Color trail;
  SpriteShape trailSpecks = SpriteShape::Disc;
  Color weather;
  SpriteShape weatherLook = SpriteShape::Disc;

  FIELDS(name, sky, pitch, primary, "Walls, flags and awnings", secondary, structure, "The stand", foliage,
         neon, "Lines and trims glow", props, trail, trailSpecks, weather,
         "What drifts in the air; clear for nothing", weatherLook);
};

/// For a level set. Null for a name that the file does not have.
std::shared_ptr<BiomeConfig> FindBiome(std::string_view name);
/// The look of the zone being played; the first biome until there is one.
const Biome& CurrentBiomeLook(const Contexts& contexts);
/// Sets the world's sky, fog and light.
void ApplyLighting(const Biome& biome);

/// A mesh in the colours of the current biome. Zones share levels, so it is built when it is first drawn, and
/// again if the biome changes.
class BiomeMesh : public MeshRenderer {
 public:
  using Builder = std::function<std::shared_ptr<Mesh>(const Biome&)>;

  explicit BiomeMesh(Builder build, std::shared_ptr<Material> material = nullptr)
      : MeshRenderer(nullptr, std::move(material)), _build(std::move(build)) {}
  /// Those that give the same name share one mesh for each biome.
  BiomeMesh(std::string name, Builder build, std::shared_ptr<Material> material = nullptr);

  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void Submit(DrawList& list) override;

 private:
  Builder _build;
  Contexts* _contexts = nullptr;
  const Biome* _builtFor = nullptr;
};

/// The same hue, darker below 1 and lighter above.
inline Color Shade(Color color, float brightness) { return {Vec3(color) * brightness, color.a}; }

}  // namespace toepoke
