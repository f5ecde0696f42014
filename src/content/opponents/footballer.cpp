/*
 * Assembles a footballer on a given root: the figure first, then its ragdoll, emote bubble and
 * name tag, each of which builds on what came before. The role decides the look and whether he can
 * tumble. AddCosmetics is a separate step that works on the finished parts, and the installer
 * binds the data that emotes and nicknames draw on.
 */
#include "content/opponents/footballer.h"

#include "content/opponents/emotes.h"
#include "content/opponents/footballer_body.h"
#include "content/opponents/footballer_figure.h"
#include "content/opponents/name_tag.h"
#include "engine/animation/animator.h"
#include "engine/di/container.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "framework/scene_helpers/state_behaviours.h"
#include "model/layers.h"
#include "opponents/cosmetics/enemy_cosmetic_npc.h"
#include "opponents/emotes/emote_systems.h"
#include "opponents/emotes/nicknames.h"
#include "opponents/ragdoll/ragdoll_get_up.h"

namespace toepoke {
namespace {

constexpr float kHeight = 3;
constexpr float kHeadAboveHips = 1.9f;

/// Follows the hips, too slowly to bob with every step.
class OverHead : public Component {
 public:
  Ref<Transform> hips;

 private:
  void LateUpdate() override {
    constexpr float kCatchUpSeconds = 0.5f;
    const Vec3 goal = hips->position() + kHeadAboveHips * hips->lossyScale() * kUp;
    // Only the height is smoothed; sideways the object stays right above the hips. The first
    // update jumps straight to the goal, as easing from 0 would make the label rise out of the
    // ground.
    _height = _started ? Lerp(_height, goal.y, Damp(kCatchUpSeconds, Time::deltaTime())) : goal.y;
    _started = true;
    transform().position(WithY(goal, _height));
  }

  float _height = 0;
  bool _started = false;
};

class Bobbing : public Component {
  void Start() override {
    // Relative to where the arrow was placed, so it sways between 1.35 and 1.8. The position has
    // to be set before this starts.
    LocalMoveYTo(transform(), 0.45f, 0.4f).Relative().Ease(Ease::InOutSine).Yoyo();
    LocalRotateTo(transform(), {0, 360, 0}, 2.4f).Relative().Ease(Ease::Linear).Loops(kLoopForever);
  }
};

FootballerLook LookOf(FootballerRole role) {
  // Returns early, so a boss takes no member from the squad's sequence.
  if (role == FootballerRole::Boss) return BossLook();
  return {role == FootballerRole::Goalkeeper ? GoalkeeperKit() : DefenderKit(), NextSquadMember()};
}

void VaryFidgets(Animator& animator) {
  // Picks a new idle animation through the "Move" state, and not the same one twice in a row.
  auto& pick = animator.AddStateBehaviour<SetRandomInt>("Move");
  pick.propertyName = "idleAnimation";
  pick.max = 2;
  pick.dontRepeat = true;
}

std::shared_ptr<Mesh> ArrowMesh() {
  MeshBuilder mesh;
  mesh.Lathe({{0, 0},
              {0.62f, 0.7f},
              {0.62f, 0.7f},
              {0.27f, 0.7f},
              {0.27f, 0.7f},
              {0.27f, 1.25f},
              {0.27f, 1.25f},
              {0, 1.25f}},
             6)
      .Faceted()
      .Paint(Rgb(0xff9d1c), Rgb(0xffe93d))
      .Glow(0.55f);
  return mesh.Build();
}

}  // namespace

FootballerParts BuildFootballer(GameObject& root, FootballerRole role) {
  root.layer(Layers::kRagdolls);
  auto& figure = FootballerFigure::AddTo(root, LookOf(role));
  VaryFidgets(*figure.animator);
  RagdollGetUp& ragdoll = AddFootballerBody(figure);
  root.AddComponent<AddRagdollComponent>();
  // The boss is too soon on his way up again to be thrown into the air.
  if (role != FootballerRole::Boss) AddTumble(figure);

  GameObject& bubble = AddEmoteBubble(root, *figure.hips);
  root.AddComponent<AddNicknameComponent>();
  GameObject& holder = AddOverhead(figure, "Nickname");
  // The tag also needs the bubble's transform, which is why the bubble is built before it. The
  // result holds references into `root`, so it must not outlive that object.
  return {figure, *figure.skin, ragdoll, holder.transform(), AddNameTag(holder, figure, bubble.transform())};
}

void AddCosmetics(const FootballerParts& parts) {
  FootballerFigure& figure = parts.figure;
  // The slots are handed over as they are on the figure, so hats follow the head and props the
  // hand through every animation and fall.
  auto& npc = figure.gameObject().AddComponent<EnemyCosmeticNpc>();
  npc._skin = parts.skin;
  npc._bodyTransform = figure.bodySlot;
  npc._headTransform = figure.headSlot;
  npc._handTransfrom = figure.handSlot;
  npc._faceTransform = figure.faceSlot;

  // Starts hidden; the NPC component holds on to it so that it can be shown later.
  npc.uiArrow = AddOverhead(figure, "Arrow").SetActive(false);
  // The bobbing shape is a child, because OverHead sets the parent's position on every update and
  // would overwrite the movement.
  GameObject& arrow = npc.uiArrow->AddChild("Shape", {0, 1.35f, 0});
  arrow.AddComponent<MeshRenderer>(SharedMesh("marker arrow", ArrowMesh)).castShadows = false;
  arrow.AddComponent<Bobbing>();
}

GameObject& AddOverhead(FootballerFigure& figure, std::string name) {
  // The height of 3 is just a starting place, until OverHead takes over with the hips as its
  // guide.
  GameObject& overhead = figure.gameObject().AddChild(std::move(name), kHeight * kUp);
  overhead.AddComponent<OverHead>().hips = figure.hips;
  return overhead;
}

void FootballerInstaller::InstallBindings(di::Container& container) const {
  // The installer and the emote entries must share this one object; a second one would leave the
  // moods tied to an attitude that was never installed.
  const auto cheeky = std::make_shared<AttitudeConfig>();
  container.Install(EmoteInstaller{{cheeky}});
  container.BindShared(Emotes(cheeky));
  container.BindShared(LoadConfig<NicknamesDatabase>("nicknames"));
}

}  // namespace toepoke
