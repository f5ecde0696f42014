/*
 * Walks agents over a navigation mesh by means of a Detour crowd. Scene changes, new layers and
 * obstacles only mark the mesh stale; it is baked when next needed, along with a new crowd. In the
 * navigation phase Update readies the members through Steer, steps the crowd once and lets Move
 * copy the result to the transforms. A member outlives a rebake, but its slot and planned path
 * belong to one crowd, so they must be freed while that crowd still exists.
 */
#include "engine/navigation/crowd.h"

#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"
#include "engine/navigation/mesh_baker.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace toepoke::navigation {
namespace {

// Detour refuses agents beyond this number; those stand still, and Steer tries again for them in
// the next frame.
constexpr int kMaxAgents = 64;
/// Also sets how far from the mesh an agent may stand: twice this.
constexpr float kMaxAgentRadius = 1;
/// A moving destination is planned for again after this many metres.
constexpr float kReplanDistance = 0.2f;
/// An object further than this from its agent was moved by something else.
constexpr float kDriftTolerance = 0.01f;
// Half sizes of the box searched round a point: feet at height 2 find ground between 1 and 3.
const Vec3 kFootReach{1.5f, 1, 1.5f};
const Vec3 kDestinationReach{30, 30, 30};

struct MeshPoint {
  dtPolyRef polygon = 0;
  Vec3 position{0};
};

MeshPoint Nearest(const dtCrowd& crowd, Vec3 position, Vec3 reach) {
  MeshPoint point;
  crowd.getNavMeshQuery()->findNearestPoly(glm::value_ptr(position), glm::value_ptr(reach),
                                           crowd.getFilter(0), &point.polygon,
                                           glm::value_ptr(point.position));
  return point;
}

bool IsWalking(const NavMeshAgent& agent) {
  return agent.destination() && !agent.isStopped && agent.speed > 0;
}

dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
  dtCrowdAgentParams params{};
  params.radius = std::max(agent.radius, 0.05f);
  params.height = 2;
  params.maxAcceleration = agent.acceleration;
  params.maxSpeed = agent.speed;
  params.collisionQueryRange = params.radius * 4;
  params.pathOptimizationRange = 30;
  params.separationWeight = 2;
  params.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  return params;
}

}  // namespace

Crowd::Crowd() {
  OnPhase(Phase::Navigation).Add(this, &Crowd::Update);
  Scenes::OnLoaded().Add(this, &Crowd::Invalidate);
  Scenes::OnUnloaded().Add(this, &Crowd::Invalidate);
}

void Crowd::SetLayers(LayerMask ground, LayerMask blocking) {
  _ground = ground;
  _blocking = blocking;
  Invalidate();
}

void Crowd::Invalidate() {
  _stale = true;
  _staleSince = Time::frameCount();
}

void Crowd::Add(NavMeshAgent& agent) { _members.emplace_back().agent = agent; }

void Crowd::Remove(NavMeshAgent& agent) {
  const auto leaves = [&](const Member& member) { return !member.agent || member.agent.get() == &agent; };
  // Slots are freed first, as erasing a member loses the only note of its slot number. Members
  // whose agent is gone leave as well.
  for (Member& member : _members) {
    if (leaves(member)) FreeSlot(member);
  }
  std::erase_if(_members, leaves);
}

bool Crowd::IsOnMesh(Vec3 position) {
  BakeIfStale();
  return _crowd && Nearest(*_crowd, position, kFootReach).polygon != 0;
}

std::optional<Vec3> Crowd::NearestPoint(Vec3 position) {
  BakeIfStale();
  const MeshPoint point = _crowd ? Nearest(*_crowd, position, kDestinationReach) : MeshPoint();
  return point.polygon != 0 ? std::optional(point.position) : std::nullopt;
}

void Crowd::BakeIfStale() {
  // The mark is cleared before baking, so a bake that finds nowhere to walk is not tried again
  // until the next Invalidate.
  if (!std::exchange(_stale, false)) return;
  for (Member& member : _members) FreeSlot(member);
  // The crowd points to the mesh and has to go before _mesh is replaced.
  _crowd.reset();

  Scenery scenery{Physics::StaticTriangles(_ground), Physics::StaticTriangles(_blocking), {}};
  for (const Ref<NavMeshObstacle>& obstacle : FindObjectsOfType<NavMeshObstacle>()) {
    if (obstacle->enabled())
      scenery.cutouts.push_back({obstacle->transform().position(), obstacle->worldRadius()});
  }
  _mesh = BakeMesh(scenery);
  if (!_mesh) return;
  _crowd.reset(dtAllocCrowd(), dtFreeCrowd);
  if (!_crowd->init(kMaxAgents, kMaxAgentRadius, _mesh.get())) _crowd.reset();
}

void Crowd::Update() {
  const float seconds = Time::deltaTime();
  if (_members.empty() || seconds <= 0) return;
  // The frame in which a level loads is full already, and baking takes several milliseconds: unless someone
  // walks or asks at once, the mesh waits for the next frame.
  if (Time::frameCount() > _staleSince) BakeIfStale();
  bool anyWalks = false;
  for (Member& member : _members) {
    if (IsWalking(*member.agent)) {
      anyWalks = true;
    } else {
      member.agent->_velocity = Vec3(0);
    }
  }
  if (!anyWalks) return;
  BakeIfStale();
  if (!_crowd) return;

  // Standing agents are put in too, so that walkers steer round them, but only walkers are moved
  // afterwards.
  for (Member& member : _members) Steer(member);
  _crowd->update(seconds, nullptr);
  for (Member& member : _members) {
    if (member.slot != kNoSlot && IsWalking(*member.agent)) Move(member, seconds);
  }
}

void Crowd::Steer(Member& member) {
  const NavMeshAgent& agent = *member.agent;
  const Vec3 position = agent.transform().position();
  const dtCrowdAgentParams params = ParamsOf(agent);
  // One that stands is put back every frame, as the others would shove it about otherwise.
  if (!IsWalking(agent) || Distance(position, member.position) > kDriftTolerance) FreeSlot(member);
  if (member.slot == kNoSlot) member.slot = _crowd->addAgent(glm::value_ptr(position), &params);
  member.position = position;
  if (member.slot == kNoSlot || !IsWalking(agent)) return;

  _crowd->updateAgentParameters(member.slot, &params);
  // A slot just taken starts at rest; handing over the agent's own velocity lets it keep its pace
  // through a rebake.
  std::copy_n(glm::value_ptr(agent._velocity), 3, _crowd->getEditableAgent(member.slot)->vel);
  // Measured from the destination last planned for, not from last frame's, so that slow creep
  // counts: a target moving 0.06 a frame is left alone at 0.18 and planned for at 0.24.
  if (member.heading && Distance(*member.heading, *agent._destination) < kReplanDistance) return;
  member.heading = agent._destination;
  const MeshPoint target = Nearest(*_crowd, *member.heading, kDestinationReach);
  if (target.polygon != 0)
    _crowd->requestMoveTarget(member.slot, target.polygon, glm::value_ptr(target.position));
}

void Crowd::Move(Member& member, float seconds) {
  NavMeshAgent& agent = *member.agent;
  Transform& transform = agent.transform();
  const dtCrowdAgent& walker = *_crowd->getAgent(member.slot);
  agent._velocity = WithY(glm::make_vec3(walker.vel), 0);
  // Limited, so that an object that stood beside the mesh walks onto it rather than jumps.
  member.position = MoveTowards(member.position, WithY(glm::make_vec3(walker.npos), member.position.y),
                                2 * agent.speed * seconds);
  transform.position(member.position);
  // Below 0.1 m a second the direction is too uncertain to turn to.
  if (agent.angularSpeed > 0 && SqrLength(agent._velocity) > 0.01f) {
    // At 360 degrees a second and 0.02 s a frame, a turn of 90 degrees goes in steps of 7.2 and
    // takes 13 frames.
    const float turn = SignedAngle(WithY(transform.forward(), 0), agent._velocity, kUp);
    transform.rotation(AngleAxis(MoveTowards(0.f, turn, agent.angularSpeed * seconds), kUp) *
                       transform.rotation());
  }
}

void Crowd::FreeSlot(Member& member) {
  if (member.slot != kNoSlot) _crowd->removeAgent(member.slot);
  member.slot = kNoSlot;
  // The path went with the slot, so a new slot must ask for its target again.
  member.heading.reset();
}

}  // namespace toepoke::navigation
