/*
 * Models nine trophy cups in code and enters them in the shared trophy database. A Cup row holds
 * proportions and colours; CupMesh turns it into one mesh by stacking plinth, bowl and topper.
 * Model wraps that mesh and a material as a template, and Trophies makes three of these per cup,
 * filling the database on the first call and returning it as it is afterwards.
 */
#include "content/rewards/trophies.h"

#include "content/world/biomes.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"

namespace toepoke {
namespace {

enum class Topper { None, Ball, Star, Crown, Globe };

/// What makes one cup unlike the others.
struct Cup {
  // Also the key of the shared mesh, so two cups of different shape must not have the same name.
  std::string name;
  Color metal;
  Color trim;
  float height;  ///< Of the bowl.
  float width;   ///< Of its rim.
  int tiers;     ///< Steps of the plinth.
  bool handles;
  Topper topper;
};

const Color kBronze = Rgb(0xd98a4e);
const Color kSilver = Rgb(0xdfe8f4);
const Color kGold = Rgb(0xffc933);
const Color kPlinth = Rgb(0x3b2a5c);
const Color kRuby = Rgb(0xff3d6e);
const Color kSky = Rgb(0x6fe3ff);

// Each step is 0.45 high and 0.45 narrower than the one below: three tiers give widths of 2.4,
// 1.95 and 1.5. A seventh would have a negative width.
void Plinth(MeshBuilder& m, const Cup& cup) {
  float top = 0;
  for (int tier = 0; tier < cup.tiers; ++tier) {
    const float width = 2.4f - 0.45f * tier, height = 0.45f;
    m.RoundedBox({width, height, width}, 0.08f)
        .At({0, top + height / 2, 0})
        .Paint(Shade(kPlinth, 1 + 0.25f * tier));
    top += height;
  }
  m.Lathe({{0.5f, top}, {0.5f, top + 0.08f}}, 12).Paint(cup.trim);
}

// Must agree with the step height in Plinth, or the bowl floats above the plinth or sinks into it.
float PlinthTop(const Cup& cup) { return 0.45f * cup.tiers; }

void Bowl(MeshBuilder& m, const Cup& cup) {
  const float base = PlinthTop(cup), h = cup.height, w = cup.width;
  // The profile runs as radius and height from the foot up the stem to the rim, then back to the
  // axis at 85% of the bowl's height, which closes it with a shallow dish. The stem takes 1.2, so
  // the Kick-Off Cup's rim is at 0.45 + 1.2 + 1.6 = 3.25.
  m.Lathe({{0.75f, base},
           {0.22f, base + 0.35f},
           {0.2f, base + 0.8f},
           {0.55f, base + 1.05f},
           {w * 0.6f, base + 1.2f + h * 0.2f},
           {w * 0.95f, base + 1.2f + h * 0.65f},
           {w, base + 1.2f + h},
           {w, base + 1.2f + h},
           {0, base + 1.2f + h * 0.85f}},
          14)
      .Paint(Shade(cup.metal, 0.8f), Shade(cup.metal, 1.1f));
  m.Torus(w, 0.07f, 18, 5).At({0, base + 1.2f + h, 0}).Paint(cup.trim).Glow(0.3f);
  m.Torus(0.3f, 0.06f, 12, 4).At({0, base + 0.9f, 0}).Paint(cup.trim);
  if (!cup.handles) return;
  const float y = base + 1.2f + h * 0.5f;
  m.Tube({{w * 0.9f, y + h * 0.35f, 0},
          {w * 1.45f, y + h * 0.3f, 0},
          {w * 1.4f, y - h * 0.2f, 0},
          {w * 0.75f, y - h * 0.35f, 0}},
         0.1f, 5)
      .MirrorX()
      .Paint(cup.metal);
}

void Top(MeshBuilder& m, const Cup& cup) {
  // The rim's height, by the same sum as in Bowl; a change to the 1.2 there has to be made here
  // too.
  const float y = PlinthTop(cup) + 1.2f + cup.height;
  switch (cup.topper) {
    case Topper::None: break;
    case Topper::Ball: m.Icosphere(0.42f, 1).At({0, y + 0.3f, 0}).Paint(kWhite, Shade(kWhite, 0.8f)); break;
    case Topper::Star: {
      std::vector<Vec2> outline;
      for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, alternating between radius 0.6 and 0.25; starting at 90
        // degrees puts a tip at the top.
        const float angle = (90 + 36.f * i) * kDegToRad, radius = i % 2 ? 0.25f : 0.6f;
        outline.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
      }
      m.Extrude(outline, 0.2f).At({0, y + 0.65f, 0}).Paint(kGold).Glow(0.4f);
      break;
    }
    case Topper::Crown:
      m.Lathe({{0.55f, y}, {0.6f, y + 0.45f}}, 10).Paint(kGold);
      for (int i = 0; i < 5; ++i) {
        const float angle = 72.f * i * kDegToRad;
        m.Icosphere(0.12f, 0)
            .At({std::cos(angle) * 0.58f, y + 0.55f, std::sin(angle) * 0.58f})
            .Paint(kRuby)
            .Glow(0.5f);
      }
      break;
    case Topper::Globe:
      m.Icosphere(0.7f, 1).At({0, y + 0.55f, 0}).Paint(Shade(kSky, 0.85f), Shade(kSky, 1.2f)).Glow(0.35f);
      break;
  }
}

std::shared_ptr<Mesh> CupMesh(const Cup& cup) {
  // The cup is captured by value, as it is in Model, because the builders may run after the local
  // table in Trophies is gone.
  return SharedMesh("trophy/" + cup.name, [cup] {
    MeshBuilder m;
    Plinth(m, cup);
    Bowl(m, cup);
    Top(m, cup);
    return m.Build();
  });
}

Template Model(const Cup& cup, const std::string& look, std::shared_ptr<Material> material) {
  return {cup.name + " " + look,
          [cup, material](GameObject& model) { model.AddComponent<MeshRenderer>(CupMesh(cup), material); }};
}

}  // namespace

TrophyDatabase& Trophies() {
  TrophyDatabase& database = Module<TrophyDatabase>();
  if (!database.trophies.empty()) return database;
  const Cup cups[] = {
      {"Kick-Off Cup", kBronze, kSilver, 1.6f, 0.9f, 1, false, Topper::None},
      {"Park Cup", kBronze, kGold, 1.9f, 1.0f, 1, true, Topper::None},
      {"Town Cup", kSilver, kBronze, 2.0f, 1.05f, 2, true, Topper::Ball},
      {"County Cup", kSilver, kGold, 2.3f, 1.1f, 2, true, Topper::Star},
      {"City Cup", kSilver, kRuby, 2.5f, 1.2f, 2, true, Topper::Crown},
      {"League Cup", kGold, kSilver, 2.6f, 1.2f, 2, true, Topper::Ball},
      {"Continental Cup", kGold, kRuby, 2.9f, 1.3f, 3, true, Topper::Star},
      {"Crystal Globe", kGold, kSky, 2.7f, 1.1f, 3, false, Topper::Globe},
      {"World Crown", kGold, kRuby, 3.2f, 1.4f, 3, true, Topper::Crown},
  };
  // Indexed in step with cups, so both need the same length and order: the County Cup, id 3, gets
  // zone 6.
  constexpr int kZones[] = {0, 1, 3, 6, 9, 13, 17, 22, 29};
  const auto won = MakeMaterial({.gloss = 0.9f, .rim = 0.45f, .receiveShadows = false});
  const auto notYet = MakeMaterial(
      {.color = {0.16f, 0.18f, 0.34f, 1}, .gloss = 0.2f, .rim = 0.6f, .glow = 0.6f, .receiveShadows = false});
  for (int id = 0; id < std::ssize(cups); ++id) {
    const Cup& cup = cups[id];
    auto trophy = std::make_shared<TrophyConfig>();
    trophy->name = cup.name;
    trophy->normalGraphics = Model(cup, "won", won);
    trophy->lockedGraphic = Model(cup, "not yet", notYet);
    // No material here: one shelf model serves both states, and the two materials below go with
    // it.
    trophy->TrophyAchievedModel = trophy->TrophyLockedModel = Model(cup, "shelf", nullptr);
    trophy->V2UnlockedMaterial = won;
    trophy->V2LockedMaterial = notYet;
    trophy->unlockAfterZone = kZones[id];
    trophy->id = id;
    database.trophies.push_back(std::move(trophy));
  }
  return database;
}

}  // namespace toepoke
