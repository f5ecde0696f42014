/*
 * Registers the builders of the pitch, goal, obstacles, toys and critters under the names by which
 * levels ask for them. Where a builder has settings, their names are listed beside it.
 */
#include "content/world/world_templates.h"

#include "content/boosters/blades.h"
#include "content/levels/level_templates.h"
#include "content/world/critters.h"
#include "content/world/fence.h"
#include "content/world/goal.h"
#include "content/world/level_settings.h"
#include "content/world/obstacles.h"
#include "content/world/pitch.h"
#include "content/world/toys.h"
#include "gameplay/goal/goal_views.h"

namespace toepoke {

void AddWorldTemplates(LevelTemplates& templates) {
  templates.Add("Pitch", {"size"}, BuildPitch);
  templates.Add("RoundPitch", {"radius"}, BuildRoundPitch);
  templates.Add("Goal", {"target", "backstop"}, BuildGoal);
  templates.Add("ChestBoard", BuildChestBoard);
  templates.Add("Wall", {"size"}, BuildWall);
  templates.Add("Fence", {"length", "net"}, BuildFence);
  templates.Add("Bumper", {"radius"}, BuildBumper);
  templates.Add("Cone", BuildCone);
  templates.Add("Ramp", {"size"}, BuildRamp);
  templates.Add("Hole", {"radius"}, BuildHole);
  templates.Add("Forcefield", {"size", "force", "lift"}, BuildForcefield);
  templates.Add("Crate", BuildCrate);
  templates.Add("Barrel", BuildBarrel);
  // The listed names have to match what the builder reads: BuildBreakable looks up "bricks", and
  // BuildTrampoline "range" and "angle". A setting added to a builder needs adding here too.
  templates.Add("Breakable", {"bricks"}, BuildBreakable);
  templates.Add("Trampoline", {"range", "angle"}, BuildTrampoline);
  templates.Add("AirConditioner", {"vertical", "reach", "force"}, BuildAirConditioner);
  templates.Add("Walker", {"to", "speed"}, BuildWalker);
  templates.Add("Cow", {"to", "speed"}, BuildCow);
  templates.Add("Cactus", BuildCactus);
  templates.Add("WeaponPickup", BuildWeaponPickup);
  // Built in place because it takes just two steps: a volume, 10 along each axis unless "size"
  // says otherwise, and the behaviour that reacts to it.
  templates.Add("Out", {"size"}, [](GameObject& object, const Json& settings) {
    MakeOutVolume(object, ReadSize(settings, "size", Vec3(10)));
    object.AddComponent<OutTriggerBehaviour>();
  });
}

}  // namespace toepoke
