/*
 * Advances the physics one step at a time and reports what touched. Changes to colliders are just
 * flagged, and shapes are regrouped into bodies when the list of shapes is next asked for, at the
 * latest when a step begins. The step then readies the bodies, assembles their joints and runs the
 * Bullet world, whole or cut into slices. Contacts are filtered and recorded inside each slice,
 * trigger overlaps are tested after it, and the callbacks go out last. Shapes are kept by id and
 * bodies by depth in the hierarchy, which makes the order of the work repeatable.
 */
#include "engine/physics/detail/simulation.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/contact_filter.h"
#include "engine/physics/detail/link.h"
#include "engine/physics/detail/shape.h"

namespace toepoke::physics {
namespace {

constexpr btScalar kWorldReach = 400;
constexpr btScalar kWakeReach = 0.1;
constexpr int kMostBodies = 4000;
/// The solver's passes over a whole step. Short slices converge sooner, so they share these.
constexpr int kPassesPerStep = 12;
constexpr int kFewestPasses = 6;

/// Only a pair with a dynamic body in it can have a contact.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const auto isFixed = [](const btBroadphaseProxy* proxy) {
      return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && !(isFixed(a) && isFixed(b));
  }
};

struct OverlapResult : btCollisionWorld::ContactResultCallback {
  bool overlaps = false;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // A point at a positive distance is a near miss and does not count.
    overlaps |= point.getDistance() <= 0;
    return 0;
  }
};

// Bullet allocates from the heap once a pool is full, so these are sizes to start with and not
// limits.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 512;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return pools;
}

/// What Bullet's world is made of, and has to outlive it.
struct WorldParts {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  // Sweep and prune, because the tree broadphase balances itself by address and so is not repeatable.
  btAxisSweep3 broadphase{{-kWorldReach, -kWorldReach, -kWorldReach},
                          {kWorldReach, kWorldReach, kWorldReach},
                          kMostBodies,
                          nullptr,
                          true};
  btSequentialImpulseConstraintSolver solver;
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
  PairFilter filter;
};

}  // namespace

// The order of the bases matters: WorldParts is built before Bullet's world, which is handed
// pointers into it, and is destroyed after it.
struct Simulation::World : WorldParts, btDiscreteDynamicsWorld {
  explicit World(Simulation& owner)
      : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), owner(owner) {
    // One algorithm serves both orders of the pair, and this tells it that the sphere comes
    // second.
    boxSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then updates the boxes of active objects alone, which spares scenery and sleeping
    // bodies the work.
    setForceUpdateAllAabbs(false);

    btContactSolverInfo& info = getSolverInfo();
    // Lets the solver stop before its last pass once the remaining error is this small.
    info.m_leastSquaresResidualThreshold = 1e-8;
    info.m_restitutionVelocityThreshold = kSlowestBounce;
    // Push overlapping bodies apart by position alone, so that no overlap turns into speed.
    info.m_splitImpulsePenetrationThreshold = 0;
    info.m_erp2 = 0.6;
  }

  // Bullet calls this in each slice before it solves, so whatever the filter removes or changes
  // already holds for the solver.
  void performDiscreteCollisionDetection() override {
    ForgetSphereContacts(dispatcher);
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    FilterContacts(dispatcher, owner, owner._contacts);
  }

  /// Bodies work out their own kinematic velocities.
  void saveKinematicState(btScalar) override {}

  Simulation& owner;
};

Simulation::Simulation() : _world(std::make_unique<World>(*this)) {
  layerMatrix.fill(kAllLayers);
  OnPhase(Phase::Update).Add(this, [this] {
    // The share of a step that has passed since the last one: at time 2.01, with the last step at
    // 2.00 and steps of 0.02, it is 0.5.
    const float blend = (Time::time() - Time::fixedTime()) / Time::kFixedStep;
    for (Body* body : _bodies) body->Show(blend);
  });
}

Simulation::~Simulation() = default;

btDiscreteDynamicsWorld& Simulation::dynamics() const { return *_world; }

void Simulation::Add(Shape& shape) {
  // An id is given once and kept, so a shape that is enabled again returns to its old place in the
  // order.
  if (shape.id == 0) shape.id = ++_lastId;
  const auto byId = [](const Shape* a, const Shape* b) { return a->id < b->id; };
  _shapes.insert(std::upper_bound(_shapes.begin(), _shapes.end(), &shape, byId), &shape);
  shape.enabled = true;
  NoteChange(shape);
}

void Simulation::Remove(Shape& shape) {
  Release(shape);
  _contacts.Forget(shape);
  std::erase(_shapes, &shape);
  shape.enabled = false;
}

void Simulation::Add(Body& body) {
  _bodies.push_back(&body);
  NoteHierarchyChange();
}

void Simulation::Remove(Body& body) {
  body.Dismantle();
  std::erase(_bodies, &body);
}

void Simulation::NoteChange(Shape& shape) { shape.changed = _hasChanges = true; }

void Simulation::NoteChangeBeneath(const Transform& root) {
  for (const Ref<Collider>& collider : root.gameObject().GetComponentsInChildren<Collider>()) {
    NoteChange(collider->shape());
  }
}

void Simulation::DismantleAll() {
  for (Body* body : _bodies) body->Dismantle();
}

const std::vector<Shape*>& Simulation::Shapes() {
  // Without a flagged change this is just a getter. Regrouping may add and remove bodies, but it
  // leaves `_shapes` alone, so the loop can go on.
  if (!std::exchange(_hasChanges, false)) return _shapes;
  for (Shape* shape : _shapes) {
    if (std::exchange(shape->changed, false)) Regroup(*shape);
  }
  return _shapes;
}

void Simulation::Regroup(Shape& shape) {
  // The shape has to leave its old body before `rigidbody` is overwritten and a new body takes it.
  Release(shape);
  shape.layer = shape.collider.gameObject().layer();
  Rigidbody* rigidbody = shape.collider.attachedRigidbody();
  if (rigidbody != shape.rigidbody.get()) shape.Invalidate();
  shape.rigidbody = rigidbody;
  // A trigger keeps a null `body`, which is how the rest of this code tells it from a solid shape.
  if (shape.collider.isTrigger()) return;

  if (!rigidbody) Add(*(shape.scenery = std::make_unique<Body>(shape.collider, nullptr)));
  (rigidbody ? rigidbody->body() : *shape.scenery).Attach(shape);
}

// The order matters: the shape leaves its body, then the simulation drops its pointer to the
// scenery body, and only then is that body destroyed.
void Simulation::Release(Shape& shape) {
  if (shape.body) shape.body->Detach(shape);
  if (shape.scenery) Remove(*shape.scenery);
  shape.scenery.reset();
}

void Simulation::SortBodies() {
  if (std::exchange(_bodiesInOrder, true)) return;
  for (Body* body : _bodies) {
    body->depth = 0;
    // Counts the ancestors, so a root has depth 0 and its child 1. Sorting by it puts parents
    // before their children, and being stable it leaves equals in their former order.
    for (Ref<Transform> above = body->transform().parent(); above; above = above->parent()) ++body->depth;
  }
  std::stable_sort(_bodies.begin(), _bodies.end(), [](Body* a, Body* b) { return a->depth < b->depth; });
}

void Simulation::AddToWorld(btRigidBody& rigid, LayerMask layers, LayerMask meets) {
  // Tested before adding, because the broadphase was built for a fixed number of objects. With
  // 3999 in the world the next one is refused.
  if (_world->getNumCollisionObjects() >= kMostBodies - 1) throw std::length_error("Too many solid bodies");
  _world->addRigidBody(&rigid, static_cast<int>(layers), static_cast<int>(meets));
}

void Simulation::WakeNeighbours(const Body& body) const {
  btVector3 min, max, otherMin, otherMax;
  body.rigid.getAabb(min, max);
  // Widens the box on every side, so that sleepers which merely lie close are woken too.
  const btVector3 reach(kWakeReach, kWakeReach, kWakeReach);
  for (Body* other : _bodies) {
    if (!other->isSimulated() || !other->isDynamic() || other->isAwake()) continue;
    other->rigid.getAabb(otherMin, otherMax);
    if (TestAabbAgainstAabb2(min - reach, max + reach, otherMin, otherMax)) other->Wake();
  }
}

bool Simulation::MayTouch(const Shape& a, const Shape& b) const {
  // Reads one row of the matrix and the list of `a` alone, so both must be kept alike in the two
  // directions if the order of the arguments is not to matter.
  return (layerMatrix[a.layer] & MaskOf(b.layer)) && !a.Ignores(b);
}

void Simulation::Step(float seconds) {
  // Regrouping may create bodies, so it comes before sorting and before every loop over them.
  Shapes();
  SortBodies();
  int slices = 1;
  for (Body* body : _bodies) {
    body->Prepare(*this);
    body->ApplyForces();
    slices = std::max(slices, body->SlicesNeeded(seconds));
  }
  // A loop of its own, because a link can be assembled only when the bodies at both its ends have
  // been prepared.
  for (Body* body : _bodies) {
    if (!body->isSimulated()) continue;
    for (Link* link : body->links) link->Assemble(*_world);
  }
  CollectTriggers();

  if (slices > 1 && SplitBySlices(seconds)) {
    // What no fast body can reach takes the step whole, as it would were nothing fast, and the fast ones
    // and all that they may meet take it in slices.
    StepPart(false, seconds, 1);
    StepPart(true, seconds, slices);
  } else {
    RunSlices(seconds, slices);
  }
  // Done once, after all slices, since these pairs are looked for at the end of the step and not
  // along the way.
  FindTriggersInTriggers();
  for (Body* body : _bodies) body->FinishStep();
  _contacts.Report();
}

// Marks the fast bodies and spreads the mark to whatever they may reach or are joined to, and on
// from there. If fast A may reach B, and B is joined to C while D is far off, three of four are
// marked and the result is true. If all are marked there is nothing to step separately, and the
// result is false.
bool Simulation::SplitBySlices(float seconds) {
  _reaches.clear();
  _spread.clear();
  for (Body* body : _bodies) {
    body->isSliced = false;
    // Scenery and kinematic bodies at rest are left out, so they are never frozen and stand in the
    // way in both parts.
    if (!body->isSimulated() || !body->settings || !(body->isDynamic() || body->isAwake())) continue;
    body->isSliced = body->SlicesNeeded(seconds) > 1 || body->OutrunsItself(seconds);
    // Stored as an index, because `_reaches` is still growing and may move its elements.
    if (body->isSliced) _spread.push_back(_reaches.size());
    Reach& reach = _reaches.emplace_back(Reach{body, {}, {}});
    body->Reach(seconds, reach.min, reach.max);
  }
  // `_spread` is list and queue in one and grows while it is walked. A marked body is skipped
  // below, so each enters once and the loop ends.
  for (size_t next = 0; next < _spread.size(); ++next) {
    const Reach& from = _reaches[_spread[next]];
    for (size_t i = 0; i < _reaches.size(); ++i) {
      Body& other = *_reaches[i].body;
      if (other.isSliced) continue;
      const bool isLinked =
          std::any_of(from.body->links.begin(), from.body->links.end(),
                      [&](const Link* link) { return link->OtherEnd(*from.body) == &other; });
      if (isLinked || TestAabbAgainstAabb2(from.min, from.max, _reaches[i].min, _reaches[i].max)) {
        other.isSliced = true;
        _spread.push_back(i);
      }
    }
  }
  return _spread.size() < _reaches.size();
}

// Bodies of the other part are frozen for the duration and then thawed, so each body on the list
// advances by `seconds` exactly once over the two calls.
void Simulation::StepPart(bool sliced, float seconds, int slices) {
  for (const Reach& reach : _reaches) {
    if (reach.body->isSliced != sliced) reach.body->Freeze();
  }
  RunSlices(seconds, slices);
  for (const Reach& reach : _reaches) {
    if (reach.body->isFrozen()) reach.body->Thaw();
  }
}

void Simulation::RunSlices(float seconds, int slices) {
  const btScalar sliceSeconds = btScalar(seconds) / slices;
  // One slice gets 12 passes and two get 6 each; four would get 3 and are raised to 6.
  _world->getSolverInfo().m_numIterations = std::max(kPassesPerStep / slices, kFewestPasses);
  for (int slice = 1; slice <= slices; ++slice) {
    _contacts.BeginSlice(slice);
    for (Body* body : _bodies) {
      // In the second of four slices the progress is 0.5.
      if (!body->isFrozen()) body->BeginSlice(btScalar(slice) / slices, sliceSeconds);
    }
    // With no substeps allowed, Bullet advances by exactly the time given instead of saving it up
    // for fixed steps of its own.
    _world->stepSimulation(sliceSeconds, 0);
    // Before the last slice only continuous bodies are tested, so that they cannot skip a thin
    // trigger. The last slice, which may also be the first, tests all.
    FindOverlaps(slice < slices);
  }
}

void Simulation::CollectTriggers() {
  // Collects the layers of all solid parts of rigidbodies, so that triggers which can meet none of
  // them are dropped at once.
  LayerMask visitors = 0;
  for (const Shape* shape : _shapes) {
    if (shape->body && shape->rigidbody) visitors |= MaskOf(shape->layer);
  }
  _triggers.clear();
  for (Shape* shape : _shapes) {
    if (shape->body || !(layerMatrix[shape->layer] & visitors)) continue;
    if (shape->rigidbody && !shape->rigidbody->body().links.empty()) continue;
    // Triggers are placed once here and stay put for all slices, while the visitors are moved.
    shape->Refresh();
    _triggers.push_back(shape);
  }
}

void Simulation::FindOverlaps(bool continuousOnly) {
  if (_triggers.empty()) return;
  for (const Body* body : _bodies) {
    if (!body->settings || !body->isSimulated() || body->isFrozen() ||
        (continuousOnly && !body->settings->continuous()))
      continue;
    for (Shape* visitor : body->shapes()) {
      // The rigid's pose is that of its centre of mass, which is also what `offset` starts from.
      visitor->Place(body->rigid.getWorldTransform() * visitor->offset);
      for (Shape* trigger : _triggers) {
        if (!TestAabbAgainstAabb2(visitor->min, visitor->max, trigger->min, trigger->max)) continue;
        // A trigger beneath the body in the hierarchy does not notice that body's own parts.
        if (!MayTouch(*trigger, *visitor) || trigger->collider.transform().IsChildOf(body->transform()))
          continue;
        NoteOverlap(*trigger, *visitor);
      }
    }
  }
}

void Simulation::FindTriggersInTriggers() {
  for (Shape* watcher : _shapes) {
    // The watcher has to ask for triggers, but the visitor need not. If both do, the pair is found
    // twice and its equal keys merge in Contacts.
    if (watcher->body || !watcher->collider.noticesTriggers()) continue;
    watcher->Refresh();
    for (Shape* visitor : _shapes) {
      if (visitor == watcher || visitor->body || !MayTouch(*watcher, *visitor)) continue;
      visitor->Refresh();
      NoteOverlap(*watcher, *visitor);
    }
  }
}

void Simulation::NoteOverlap(Shape& trigger, Shape& visitor) {
  // The cheap box test spares most pairs the exact one. It relies on both shapes having been
  // placed or refreshed just before.
  if (!TestAabbAgainstAabb2(visitor.min, visitor.max, trigger.min, trigger.max)) return;
  OverlapResult result;
  _world->contactPairTest(&trigger.probe, &visitor.probe, result);
  if (result.overlaps) _contacts.AddOverlap(trigger, visitor);
}

}  // namespace toepoke::physics
