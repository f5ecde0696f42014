/*
 * Builds the defender skins, each a football kit with optional gear worn over it. A skin's
 * template, placed below a footballer, changes his kit on waking and adds a skinned mesh for the
 * gear, whose parts are tied to bones by index. PreviewOf builds a footballer for the menus, puts
 * the skin on him and lends the gear his skeleton. Unlike the balls, the figures here face +z.
 */
#include "content/opponents/footballer_figure.h"
#include "content/opponents/footballer_skeleton.h"
#include "content/skins/skins.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"

namespace toepoke {
namespace {

using enum ShirtPattern;

constexpr int kChest = static_cast<int>(HumanBone::Chest);
constexpr int kHips = static_cast<int>(HumanBone::Hips);
/// How far the shirt's front is from the spine.
constexpr float kShirtFront = 0.42f;

const Color kCharcoal = Rgb(0x262a3b);
const Color kScarlet = Rgb(0xf0323f);
const Color kGold = Rgb(0xffc72e);
const Color kSteel = Rgb(0xc3cde3);

/// Models what is worn over the kit, on the footballer's rest pose. The head stays free for his cosmetics.
using Gear = void (*)(MeshBuilder&);

/// Dresses the footballer above it. The kit is part of his own mesh, so it costs no draw.
class KitChange : public Component {
 public:
  explicit KitChange(FootballerKit kit) : _kit(kit) {}

 private:
  // Needs a FootballerFigure on this object or above it by the time it wakes, as the result is
  // used unchecked.
  void Awake() override { GetComponentInParent<FootballerFigure>()->Wear(_kit); }

  FootballerKit _kit;
};

// The belt is a ring flattened to 0.8 in depth, so its front lies at about 0.45, just outside the
// shirt at 0.42. The buckle is centred at 0.46 and at y = 1.16, halfway up the belt.
void AddBelt(MeshBuilder& gear, Color color) {
  gear.Lathe({{0.56f, 1.08f}, {0.57f, 1.24f}}, 12).Scale({1, 1, 0.8f}).Paint(color).Bone(kHips);
  gear.Box({0.26f, 0.22f, 0.08f}).At({0, 1.16f, kShirtFront + 0.04f}).Paint(kGold).Bone(kHips);
}

void AddShoulderPlates(MeshBuilder& gear, float radius, Color color) {
  // Loops over the sides where other gear uses MirrorX, because each plate has to follow the bone
  // of its own arm. The sign makes the plates tilt in opposite directions.
  for (const BodySide side : kBothSides) {
    gear.Dome(radius, 8)
        .Rotate({0, 0, -25 * side.sign})
        .At(side({0.6f, 1.76f, 0}))
        .Paint(color)
        .Bone(static_cast<int>(side(HumanBone::RightUpperArm)));
  }
}

void Whistle(MeshBuilder& gear) {
  const Vec3 whistle(0, 1.5f, kShirtFront + 0.07f);
  // The strand ends on the whistle at x = 0, so it and its mirror image meet there.
  gear.Tube({{0.26f, 2.02f, 0.15f}, {0.2f, 1.85f, kShirtFront}, whistle}, 0.04f, 4)
      .Paint(kScarlet)
      .MirrorX()
      .Bone(kChest);
  gear.Sphere(0.13f, 6).At(whistle).Paint(kGold).Bone(kChest);
}

void ShirtFrontAndBowTie(MeshBuilder& gear) {
  gear.Extrude({{-0.27f, 1.9f}, {0.27f, 1.9f}, {0, 1.25f}}, 0.14f)
      .At({0, 0, kShirtFront - 0.04f})
      .Bone(kChest);
  // Half a bow, with its point at x = 0; the mirrored half completes it. It lies 0.09 further
  // forward than the shirt front, which would otherwise cover it.
  gear.Extrude({{0, 1.82f}, {0.26f, 1.96f}, {0.26f, 1.68f}}, 0.1f)
      .At({0, 0, kShirtFront + 0.05f})
      .Paint(kScarlet)
      .MirrorX()
      .Bone(kChest);
}

void LifeRing(MeshBuilder& gear) {
  gear.Torus(0.62f, 0.2f, 12, 6)
      .PaintFaces([](Vec3 p, Vec3) {
        // Splits the circle into six bands of 60 degrees. An angle of 90 degrees gives 1.5,
        // floored to 1: white. One of -30 degrees gives -0.5, floored to -1, whose remainder of -1
        // still counts as true, so the bands keep alternating on the negative side.
        return FloorToInt(std::atan2(p.x, p.z) * 3 / kPi) % 2 ? kWhite : Rgb(0xff7a1f);
      })
      .Scale({0.95f, 1, 1})
      .At({0, 1.15f, 0})
      .Bone(kHips);
}

void CapeAndEmblem(MeshBuilder& gear) {
  // Here v runs from the hem at 0 to the shoulders at 1, and u from side to side. The squared term
  // brings the edges forward round the body: at the hem the middle lies at z = -0.95 and the edges
  // at -0.75.
  const auto cloth = [](float u, float v) {
    const float across = 2 * u - 1;
    return Vec3(across * Lerp(1.05f, 0.45f, v), Lerp(0.55f, 2.02f, v),
                Lerp(-0.95f, -0.42f, v) + 0.2f * across * across);
  };
  gear.Surface(4, 3, cloth).TwoSided().Paint(kScarlet).Bone(kChest);
  gear.Extrude(
          {{0.1f, 1.88f}, {-0.2f, 1.56f}, {-0.02f, 1.56f}, {-0.1f, 1.3f}, {0.22f, 1.66f}, {0.04f, 1.66f}},
          0.12f)
      .At({0, 0, kShirtFront - 0.02f})
      .Paint(kGold)
      .Bone(kChest);
  AddBelt(gear, kGold);
}

void Armour(MeshBuilder& gear) {
  AddShoulderPlates(gear, 0.36f, kWhite);
  AddBelt(gear, Rgb(0x7a4424));
  gear.Extrude({{-0.24f, 1.85f}, {0.24f, 1.85f}, {0.24f, 1.55f}, {0, 1.34f}, {-0.24f, 1.55f}}, 0.14f)
      .At({0, 0, kShirtFront - 0.03f})
      .Paint(Rgb(0x2447d6))
      .Bone(kChest);
}

void ShoulderPads(MeshBuilder& gear) { AddShoulderPlates(gear, 0.44f, Rgb(0x1c2f7a)); }

// Without gear the skin is a change of kit alone. The gear's renderer gets a mesh here but no
// bones, so whoever puts the skin on a footballer has to supply them, as PreviewOf does.
Skin MakeSkin(const std::string& name, SkinType type, const FootballerKit& kit, Gear gear = nullptr) {
  const auto build = [name, kit, gear](GameObject& object) {
    object.AddComponent<KitChange>(kit);
    if (!gear) return;
    object.AddComponent<SkinnedMeshRenderer>().mesh = SharedMesh("defender skin/" + name, [gear] {
      MeshBuilder mesh;
      gear(mesh);
      return mesh.Build();
    });
  };
  return std::make_shared<SkinConfig>(SkinConfig{.name = name, .oldGraphics = {name, build}, .type = type});
}

/// For menus: a footballer who wears the skin, with the middle of his body on the origin.
Template PreviewOf(const Skin& skin) {
  // Captures the graphics and not the skin, which will own this template and would otherwise keep
  // itself alive.
  return {skin->name + " preview", [graphics = skin->oldGraphics](GameObject& root) {
            auto& figure = FootballerFigure::AddTo(root.AddChild("Figure", {0, -1.5f, 0}),
                                                   {DefenderKit(), SquadMember(0)});
            figure.animator->realTime = true;
            // Placed below the figure's own mesh, so that KitChange finds the figure among its
            // parents.
            const Ref<GameObject> worn = Instantiate(graphics, figure.skin->transform());
            // Gear refers to bones by index, so the bones and bind poses must come from the same
            // figure, in the same order.
            for (const auto& part : worn->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
              part->rootBone = figure.skin->rootBone;
              part->bones = figure.skin->bones;
              part->bindPoses = figure.skin->bindPoses;
              part->localBounds = figure.skin->localBounds;
            }
          }};
}

}  // namespace

SkinStruct DefenderSkins() {
  using enum SkinType;
  const Color sky = Rgb(0x2fb4ff), pink = Rgb(0xff5fa2), royal = Rgb(0x2456f0), orange = Rgb(0xff7a1f);
  const Color mail = Rgb(0x6d7796);
  // Kits read: shirt, trim, pattern, shorts, socks, boots, long sleeves, gloves.
  const std::vector<Skin> skins = {
      MakeSkin("RedStripes", Common, DefenderKit()),
      MakeSkin("SkyHoops", Common, {sky, kWhite, Hoops, Rgb(0x1c2f7a), sky, kCharcoal, false, {}}),
      MakeSkin("Referee", Common, {kCharcoal, kWhite, Stripes, kCharcoal, kCharcoal, kCharcoal, false, {}},
               Whistle),
      MakeSkin("Gridiron", Common, {orange, kWhite, Band, kWhite, orange, kCharcoal, false, {}},
               ShoulderPads),
      MakeSkin("Lifeguard", Common, {pink, Rgb(0x3fe0d0), Halves, pink, kWhite, kGold, false, {}}, LifeRing),
      MakeSkin("Tuxedo", Epic, {kCharcoal, kWhite, Plain, kCharcoal, kCharcoal, kCharcoal, true, kWhite},
               ShirtFrontAndBowTie),
      MakeSkin("Hero", Epic, {royal, kGold, Plain, kScarlet, royal, kScarlet, true, kScarlet}, CapeAndEmblem),
      MakeSkin("Knight", Epic, {kSteel, mail, Plain, mail, kSteel, mail, true, mail}, Armour),
  };
  // The list is const but holds pointers, so the previews can still be filled in.
  for (const Skin& skin : skins) skin->previewGraphics = PreviewOf(skin);
  return {.target = SkinTarget::Defender,
          .baseSkinPrice = 20,
          .skinRVDelayMinutes = 30,
          .defaultSkin = skins.front(),
          .skins = skins};
}

}  // namespace toepoke
