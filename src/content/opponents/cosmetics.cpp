/*
 * Turns a table of costumes into the cosmetic configs that the game hands out. Each costume's
 * shapes become templates, and the same set of parts serves the worn skin, the dancing preview and
 * the dark preview of a locked look. The table is built in the constructor of Wardrobe, and
 * callers get a reference to its list. Position in the table matters, because it also picks the
 * squad member who models the costume.
 */
#include "content/opponents/cosmetics.h"

#include "content/opponents/cosmetic_parts.h"
#include "content/opponents/footballer_figure.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"

namespace toepoke {
namespace {

using Shape = void (*)(MeshBuilder&);

// One row of the table. A shape left null means that nothing is worn in that place, and a null
// material that the costume brings none for the body.
struct Costume {
  std::string name;
  Shape head = nullptr;
  Shape face = nullptr;
  Shape body = nullptr;
  Shape hand = nullptr;
  std::shared_ptr<Material> material{};
  bool muscles = false;
};

/// Keeps its wearer's hair in for as long as it is worn.
class Hat : public Component {
  // Tied to enabling rather than to creation, so the hair comes back when the hat is switched off.
  // With no figure among its parents, as when a hat stands alone, nothing happens.
  void OnEnable() override { Worn(true); }
  void OnDisable() override { Worn(false); }
  void Worn(bool worn) {
    if (const auto figure = GetComponentInParent<FootballerFigure>()) figure->wearsHat(worn);
  }
};

class Dancer : public Component {
  // Looks for the animator at once and uses it unchecked, so the figure must already be a child
  // when this is added.
  void OnEnable() override {
    const auto animator = GetComponentInChildren<Animator>();
    animator->SetInteger("dancingAnimation", 1);
    animator->Play("Dance");
  }
};

// Without a shape the result is an empty template, which BuildPreview tests for before it adds a
// child.
Template PartTemplate(const std::string& name, Shape shape, bool isHat = false) {
  if (!shape) return {};
  return {name, [=](GameObject& part) {
            // The name goes to SharedMesh along with the shape, so it has to differ for each
            // costume and slot, as in "Cowboy head". The lambda copies name and shape because it
            // runs after this function has returned.
            part.AddComponent<MeshRenderer>(SharedMesh(name, [shape] {
              MeshBuilder mesh;
              shape(mesh);
              return mesh.Build();
            }));
            if (isHat) part.AddComponent<Hat>();
          }};
}

/// A defender in the costume, with the middle of his body on the origin.
void BuildPreview(GameObject& root, const Kestwin::EnemySkinConfig& costume, int person) {
  auto& figure =
      FootballerFigure::AddTo(root.AddChild("Figure", {0, -1.9f, 0}), {DefenderKit(), SquadMember(person)});
  // Lets the preview go on moving when game time is slowed or stopped.
  figure.animator->realTime = true;
  figure.skin->material(costume.bodyMaterial);
  // The mesh has one blend shape for bulk, used here as all or nothing.
  figure.skin->blendShapeWeight = costume.isFat ? 100 : 0;
  const auto wear = [](const Template& part, Transform& slot) {
    if (part) slot.gameObject().AddChild(part);
  };
  wear(costume.headSkin, *figure.headSlot);
  wear(costume.faceSkin, *figure.faceSlot);
  wear(costume.bodySkin, *figure.bodySlot);
  wear(costume.handSkin, *figure.handSlot);
}

void MakeSilhouette(GameObject& root) {
  const auto shadow = MakeMaterial({.color = {0.03f, 0.04f, 0.12f, 1}, .gloss = 0, .rim = 0, .glow = 1});
  // Inactive renderers are included, so a part that is switched on later doesn't give the colours
  // away.
  for (const auto& renderer : root.GetComponentsInChildren<Renderer>(Inactive::Include))
    renderer->material(shadow);
}

Cosmetic MakeCosmetic(const Costume& costume, int person) {
  const std::string& name = costume.name;
  // Only `head` is marked as a hat, since that is the part that has to hold the hair in. `muscles`
  // travels on as `isFat`.
  const Kestwin::EnemySkinConfig parts{.bodySkin = PartTemplate(name + " body", costume.body),
                                       .headSkin = PartTemplate(name + " head", costume.head, true),
                                       .handSkin = PartTemplate(name + " hand", costume.hand),
                                       .faceSkin = PartTemplate(name + " face", costume.face),
                                       .bodyMaterial = costume.material,
                                       .isFat = costume.muscles};
  auto cosmetic = std::make_shared<Kestwin::EnemyCosmeticConfig>();
  cosmetic->enemyCosmeticName = name + " Cosmetic";
  cosmetic->EnemySkinConfig = parts;
  cosmetic->normalGraphics = {name, [=](GameObject& root) {
                                BuildPreview(root, parts, person);
                                root.AddComponent<Dancer>();
                              }};
  cosmetic->lockedGraphic = {name + " locked", [=](GameObject& root) {
                               // The parts must be in place first: the silhouette repaints only
                               // the renderers it finds at that moment.
                               BuildPreview(root, parts, person);
                               MakeSilhouette(root);
                             }};
  cosmetic->uiRotation = {-6, 195, 0};
  return cosmetic;
}

struct Wardrobe {
  Wardrobe() {
    using namespace CosmeticParts;
    const auto green = MakeMaterial({.color = Rgb(0x7dff8a), .gloss = 0.5f});
    const Costume costumes[] = {
        {.name = "Cowboy", .head = CowboyHat, .body = Neckerchief, .hand = Lasso},
        {.name = "Pirate", .head = PirateHat, .face = EyePatch, .hand = Cutlass},
        {.name = "Chef", .head = ChefHat, .face = CurlyMoustache, .hand = FryingPan},
        {.name = "Tourist", .head = SunHat, .face = Sunglasses, .body = RubberDuckRing},
        {.name = "Viking", .head = HornedHelmet, .face = RedBeard, .hand = RoundShield, .muscles = true},
        {.name = "Clown", .head = ClownWig, .face = ClownNose, .body = BowTie},
        {.name = "Alien", .head = Antennae, .face = ThirdEye, .body = JetPack, .material = green},
        {.name = "Wizard", .head = WizardHat, .face = WhiteBeard, .hand = Wand},
        {.name = "King", .head = Crown, .body = RoyalCape, .hand = Sceptre},
    };
    for (const Costume& costume : costumes) {
      // The size before the push is the costume's index, so the Cowboy gets person 0 and the King
      // person 8.
      cosmetics.push_back(MakeCosmetic(costume, static_cast<int>(cosmetics.size())));
    }
  }

  std::vector<Cosmetic> cosmetics;
};

}  // namespace

const std::vector<Cosmetic>& Cosmetics() { return Module<Wardrobe>().cosmetics; }

}  // namespace toepoke
