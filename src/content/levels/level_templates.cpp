/*
 * Fills the table that turns a template name in a level file into a builder and the fields it
 * accepts. The constructor registers the plain templates itself and passes the table to the
 * features' functions, which add their own.
 */
#include "content/levels/level_templates.h"

#include "content/ball.h"
#include "content/modes/interludes.h"
#include "content/modes/stars.h"
#include "content/modes/timer.h"
#include "content/opponents/opponent_templates.h"
#include "content/pickups/pickup_templates.h"
#include "content/world/world_templates.h"
#include "gameplay/levels/board_randomization.h"

namespace toepoke {

LevelTemplates::LevelTemplates() {
  Add("Group", [](GameObject&) {});
  AddWorldTemplates(*this);
  Add("OneOf", [](GameObject& object) { object.AddComponent<PickOneRandomChild>(); });
  AddBallTemplates(*this);
  AddOpponentTemplates(*this);
  AddPickupTemplates(*this);
  AddInterludeTemplates(*this);
  AddLevelTimerTemplates(*this);
  Add("Star", BuildLevelStar);
}

void LevelTemplates::Add(std::string name, std::vector<std::string_view> settings, Builder build) {
  _entries[std::move(name)] = {std::move(settings), std::move(build)};
}

// Registers no settings, so an entry of such a template may have just the common fields.
void LevelTemplates::Add(std::string name, Template::Builder build) {
  Add(std::move(name), {}, [build](GameObject& object, const Json&) { build(object); });
}

}  // namespace toepoke
