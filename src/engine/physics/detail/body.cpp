#include "engine/physics/detail/body.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/physics/detail/link.h"
#include "engine/physics/detail/shape.h"
#include "engine/physics/detail/simulation.h"

namespace toepoke::physics {
namespace {

/// A continuous body moves at most this share of its half thickness in a slice, so that its middle stays on
/// the near side of whatever it meets.
constexpr float kTravelPerSlice = 0.6f;
/// Enough for a football at 500 m/s, which a low aimed kick can reach.
constexpr int kMostSlices = 32;

/// Far beyond any kick. Without it an absurd force would take the solver out of the finite numbers.
constexpr btScalar kTopSpeed = 2000;

/// A kinematic body that is put farther than this in one step has jumped, and flings nothing aside.
constexpr btScalar kLongestShove = 2;

/// Slim limbs spin too easily for the joint solver. Giving them the same, larger inertia about every axis is
/// what keeps a ragdoll calm.
constexpr btScalar kLimbInertiaFactor = 3;
constexpr btScalar kLimbTopSpeed = 45;

/// A body that rises faster than this has left the ground that it rolled on.
constexpr btScalar kFastestClimb = 2;

/// What has fallen this far is put to sleep, or it would go ever faster and cost ever more.
constexpr float kLowestFall = -100;

/// What a body's reach adds to its travel: more than the broadphase's own padding, so that two bodies that
/// stay out of each other's reach never share an island.
constexpr btScalar kReachMargin = 0.2;

constexpr btScalar kSleepSpeed = 0.2;
constexpr btScalar kSleepSpin = 0.5;

btScalar DampingOf(float drag) { return 1 - std::exp(-drag); }

void Limit(btVector3& vector, btScalar length) {
  if (vector.length2() > length * length) vector *= length / vector.length();
}

}  // namespace

Body::Body(Component& owner, const Rigidbody* settings)
    : settings(settings), rigid(0, nullptr, nullptr), _owner(owner) {
  rigid.setUserPointer(this);
  rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
  rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

Body::~Body() {
  while (!_shapes.empty()) Detach(*_shapes.back());
  Dismantle();
  while (!links.empty()) links.back()->Disconnect();
}

void Body::Attach(Shape& shape) {
  Dismantle();
  _shapes.push_back(&shape);
  shape.body = this;
}

void Body::Detach(Shape& shape) {
  Dismantle();
  std::erase(_shapes, &shape);
  shape.body = nullptr;
}

void Body::Dismantle() {
  if (!_world) return;
  for (Link* link : links) link->Dismantle();
  _world->WakeNeighbours(*this);
  _world->dynamics().removeRigidBody(&rigid);
  _world = nullptr;
}

void Body::FollowTransform() {
  const Transform& source = transform();
  if (_hasPose && source.version() == _version) return;
  _version = source.version();

  // Each half on its own: turning an interpolated transform must not pull the body back to where it is shown.
  const Pose now{source.position(), source.rotation()};
  const bool moved = !_hasPose || now.position != _shown.position;
  const bool turned = !_hasPose || now.rotation != _shown.rotation;
  if (moved) _pose.position = _previous.position = now.position;
  if (turned) _pose.rotation = _previous.rotation = now.rotation;
  _shown = now;
  _hasPose = true;
  _displaced |= moved || turned;
}

void Body::Teleport(Vec3 position, Quat rotation) {
  _pose = _previous = {position, rotation};
  _displaced = true;
  Write(_pose);
}

void Body::Wake() {
  if (isDynamic()) rigid.activate(true);
}

void Body::Prepare(Simulation& simulation) {
  if (!isDynamic() && _shapes.empty()) return;
  for (Shape* shape : _shapes) shape->Refresh();
  FollowTransform();
  if (_world && settings && ShapesHaveShifted()) Dismantle();
  if (!_world) Assemble(simulation);

  _previous = _pose;
  _moving = false;
  if (!std::exchange(_displaced, false)) return;

  const btTransform target = CentreInWorld();
  _stepStart = rigid.getWorldTransform();
  _moving = !isDynamic();
  if (_moving) simulation.WakeNeighbours(*this);
  if (!settings || isDynamic() || target.getOrigin().distance(_stepStart.getOrigin()) > kLongestShove) {
    PutRigidAt(_stepStart = target);
    simulation.dynamics().updateSingleAabb(&rigid);
  }
  Wake();
  if (!isDynamic()) simulation.WakeNeighbours(*this);
}

bool Body::ShapesHaveShifted() const {
  return std::any_of(_shapes.begin(), _shapes.end(), [&](const Shape* shape) {
    if (&shape->collider.transform() == &transform()) return false;
    const btTransform now =
        (ToBullet(_shown.position, _shown.rotation) * _centre).inverseTimes(shape->pose());
    return now.getOrigin().distance2(shape->offset.getOrigin()) > 1e-5 ||
           std::abs(now.getRotation().dot(shape->offset.getRotation())) < 1 - 1e-5;
  });
}

void Body::Assemble(Simulation& simulation) {
  btCollisionShape& geometry = ComposeGeometry();
  rigid.setCollisionShape(&geometry);
  ApplySettings(geometry);
  PutRigidAt(CentreInWorld());

  LayerMask layers = 0, meets = 0;
  for (const Shape* shape : _shapes) {
    layers |= MaskOf(shape->layer);
    meets |= simulation.layerMatrix[shape->layer];
  }
  simulation.AddToWorld(rigid, layers, meets);
  _world = &simulation;
  _displaced = false;
  if (isDynamic()) {
    rigid.forceActivationState(ACTIVE_TAG);
    rigid.setDeactivationTime(0);
  }
}

btCollisionShape& Body::ComposeGeometry() {
  const btTransform frame = ToBullet(_shown.position, _shown.rotation);
  if (_shapes.size() == 1) {
    _centre = frame.inverseTimes(_shapes[0]->pose());
    _shapes[0]->offset.setIdentity();
    return *_shapes[0]->geometry;
  }
  _centre.setIdentity();
  if (_shapes.empty()) return *(_composite = std::make_unique<btSphereShape>(0.5));

  btVector3 moment(0, 0, 0);
  btScalar volume = 0;
  for (const Shape* shape : _shapes) {
    const btVector3 size = shape->max - shape->min;
    moment += shape->pose().getOrigin() * (size.x() * size.y() * size.z());
    volume += size.x() * size.y() * size.z();
  }
  _centre.setOrigin(frame.invXform(moment / volume));

  auto compound = std::make_unique<btCompoundShape>(false);
  for (Shape* shape : _shapes) {
    shape->offset = (frame * _centre).inverseTimes(shape->pose());
    compound->addChildShape(shape->offset, shape->geometry.get());
  }
  return *(_composite = std::move(compound));
}

void Body::ApplySettings(const btCollisionShape& geometry) {
  if (!isDynamic()) {
    rigid.setMassProps(0, {0, 0, 0});
    rigid.setCollisionFlags(settings ? btCollisionObject::CF_KINEMATIC_OBJECT
                                     : btCollisionObject::CF_STATIC_OBJECT);
    rigid.forceActivationState(ISLAND_SLEEPING);
    return;
  }
  btVector3 inertia;
  geometry.calculateLocalInertia(settings->mass(), inertia);
  if (!links.empty()) inertia = btVector3(1, 1, 1) * inertia[inertia.maxAxis()] * kLimbInertiaFactor;
  rigid.setMassProps(settings->mass(), settings->freezeRotation() ? btVector3(0, 0, 0) : inertia);
  rigid.setCollisionFlags(0);
  rigid.setLinearFactor({1, settings->freezeHeight() ? btScalar(0) : btScalar(1), 1});
  rigid.setDamping(DampingOf(settings->drag()), DampingOf(settings->angularDrag()));

  btVector3 min, max;
  geometry.getAabb(btTransform::getIdentity(), min, max);
  _thickness = float((max - min)[(max - min).minAxis()]);
}

void Body::PutRigidAt(const btTransform& pose) {
  rigid.setWorldTransform(pose);
  rigid.setInterpolationWorldTransform(pose);
  rigid.updateInertiaTensor();
}

void Body::ApplyForces() {
  if (!_world || !isDynamic()) return;
  if (settings->useGravity()) acceleration += _world->gravity;
  rigid.setGravity(ToBullet(std::exchange(acceleration, Vec3(0))));
  rigid.setLinearVelocity((rigid.getLinearVelocity() + ToBullet(std::exchange(velocityChange, Vec3(0)))) *
                          rigid.getLinearFactor());
  if (torque != Vec3(0))
    rigid.applyTorqueImpulse(ToBullet(std::exchange(torque, Vec3(0)) * Time::kFixedStep));
}

int Body::SlicesNeeded(float seconds) const {
  if (!isDynamic() || !isAwake() || !settings->continuous()) return 1;
  const float travel = float(rigid.getLinearVelocity().length()) * seconds;
  return Clamp(CeilToInt(travel / (kTravelPerSlice * _thickness / 2)), 1, kMostSlices);
}

bool Body::OutrunsItself(float seconds) const {
  return isDynamic() && isAwake() && float(rigid.getLinearVelocity().length()) * seconds > _thickness;
}

void Body::BeginSlice(btScalar progress, btScalar seconds) {
  if (!_world || !settings) return;
  btVector3 velocity(0, 0, 0), spin(0, 0, 0);
  if (isDynamic()) {
    if (!rigid.isActive()) return;
    velocity = rigid.getLinearVelocity();
    spin = rigid.getAngularVelocity();
    if (std::exchange(isRolling, false) && velocity.y() < kFastestClimb) {
      const btScalar kept = std::exp(-settings->rollingDrag() * seconds);
      velocity *= kept;
      spin *= kept;
    }
    Limit(velocity, links.empty() ? kTopSpeed : kLimbTopSpeed);
    Limit(spin, settings->freezeRotation() ? 0 : settings->maxAngularVelocity());
  } else {
    rigid.forceActivationState(_moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (_moving) {
      const btTransform target = CentreInWorld();
      const btTransform pose(_stepStart.getRotation().slerp(target.getRotation(), progress),
                             _stepStart.getOrigin().lerp(target.getOrigin(), progress));
      btTransformUtil::calculateVelocity(rigid.getWorldTransform(), pose, seconds, velocity, spin);
      PutRigidAt(pose);
    }
  }
  rigid.setLinearVelocity(velocity);
  rigid.setAngularVelocity(spin);
}

void Body::FinishStep() {
  if (!_world || !isDynamic()) return;
  // A sleeping body is written too when a body above it has just dragged its transform along.
  if (!rigid.isActive() && transform().version() == _version) return;

  const btTransform frame = rigid.getWorldTransform() * _centre.inverse();
  _pose = {ToVec3(frame.getOrigin()), ToQuat(frame.getRotation())};
  Pose shown = _pose;
  for (const Link* link : links) {
    if (const std::optional<Vec3> socket = link->SocketFor(*this)) shown.position = *socket;
  }
  Write(shown);
  if (_pose.position.y < kLowestFall) {
    rigid.setLinearVelocity({0, 0, 0});
    rigid.forceActivationState(ISLAND_SLEEPING);
  }
}

void Body::Show(float blend) {
  if (!_world || !isDynamic() || !settings->interpolate()) return;
  FollowTransform();
  if (_previous.position == _pose.position && _previous.rotation == _pose.rotation) return;
  Write({Lerp(_previous.position, _pose.position, blend), Slerp(_previous.rotation, _pose.rotation, blend)});
}

void Body::Freeze() {
  _frozen = Frozen{rigid.getActivationState(), rigid.getDeactivationTime(), rigid.getLinearVelocity(),
                   rigid.getAngularVelocity(), rigid.getInterpolationWorldTransform()};
  rigid.forceActivationState(ISLAND_SLEEPING);
}

void Body::Thaw() {
  // One that the world woke after all has taken part in the step, and keeps what it got there.
  if (rigid.getActivationState() == ISLAND_SLEEPING) {
    rigid.forceActivationState(_frozen->activation);
    rigid.setDeactivationTime(_frozen->deactivationTime);
    rigid.setLinearVelocity(_frozen->velocity);
    rigid.setAngularVelocity(_frozen->spin);
    rigid.setInterpolationWorldTransform(_frozen->interpolated);
  }
  _frozen.reset();
}

void Body::Reach(btScalar seconds, btVector3& min, btVector3& max) const {
  rigid.getAabb(min, max);
  const btScalar radius = (max - min).length() / 2;
  btScalar travel = 0;
  if (isDynamic()) {
    travel = (rigid.getLinearVelocity().length() + rigid.getAngularVelocity().length() * radius) * seconds;
  } else if (_moving) {
    // A point at `radius` moves 2 r sin(a / 2) as the body turns by a, and sin(a / 2) is the square root of
    // 1 - cos²(a / 2), which the quaternions' dot product gives.
    const btTransform target = CentreInWorld();
    const btScalar halfCosine =
        std::min<btScalar>(std::abs(target.getRotation().dot(_stepStart.getRotation())), 1);
    travel = target.getOrigin().distance(_stepStart.getOrigin()) +
             2 * radius * std::sqrt((1 - halfCosine) * (1 + halfCosine));
  }
  const btVector3 pad(travel + kReachMargin, travel + kReachMargin, travel + kReachMargin);
  min -= pad;
  max += pad;
}

void Body::Write(Pose pose) {
  Transform& target = transform().SetPositionAndRotation(pose.position, pose.rotation);
  _shown = {target.position(), target.rotation()};
  _version = target.version();
  _hasPose = true;
}

Shape& Body::ShapeAt(int childIndex) const {
  return *_shapes[_shapes.size() == 1 ? 0 : Clamp(childIndex, 0, static_cast<int>(_shapes.size()) - 1)];
}

}  // namespace toepoke::physics
