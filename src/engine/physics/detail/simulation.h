#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/detail/bullet.h"
#include "engine/physics/detail/contacts.h"

namespace toepoke::physics {

class Body;
class Shape;

/// The run's physics. Only solid shapes are in Bullet's world; triggers are kept in a list beside it and are
/// posed only when something could meet them.
class Simulation : public Object {
 public:
  Simulation();
  ~Simulation() override;

  void Add(Shape& shape);
  void Remove(Shape& shape);
  void Add(Body& body);
  void Remove(Body& body);
  /// Has the shape's layer, kind and body looked at again before they are next needed.
  void NoteChange(Shape& shape);
  /// The same for every shape on `root` or beneath it.
  void NoteChangeBeneath(const Transform& root);
  void NoteHierarchyChange() { _bodiesInOrder = false; }
  /// Has every body put together anew.
  void DismantleAll();

  void Step(float seconds);

  /// The enabled shapes, by id, each with its layer and body up to date.
  const std::vector<Shape*>& Shapes();

  void AddToWorld(btRigidBody& rigid, LayerMask layers, LayerMask meets);
  /// Wakes whatever sleeps on or against a body that moves or goes.
  void WakeNeighbours(const Body& body) const;
  bool MayTouch(const Shape& a, const Shape& b) const;
  btDiscreteDynamicsWorld& dynamics() const;

  Vec3 gravity{0, -9.81f, 0};
  std::array<LayerMask, 32> layerMatrix;

 private:
  struct World;

  void Regroup(Shape& shape);
  void Release(Shape& shape);
  void SortBodies();
  bool SplitBySlices(float seconds);
  void StepPart(bool sliced, float seconds, int slices);
  void RunSlices(float seconds, int slices);
  void CollectTriggers();
  void FindOverlaps(bool continuousOnly);
  void FindTriggersInTriggers();
  void NoteOverlap(Shape& trigger, Shape& visitor);

  std::unique_ptr<World> _world;
  Contacts _contacts;
  std::vector<Shape*> _shapes;
  std::vector<Body*> _bodies;  ///< Those higher in the hierarchy first.
  std::vector<Shape*> _triggers;
  struct Reach {
    Body* body;
    btVector3 min, max;
  };
  std::vector<Reach> _reaches;  ///< Of the bodies that a step moves or may wake, when it is sliced.
  std::vector<size_t> _spread;
  uint32_t _lastId = 0;
  bool _hasChanges = false;
  bool _bodiesInOrder = true;
};

}  // namespace toepoke::physics
