#pragma once

namespace toepoke {

class LevelTemplates;

/// The pitch, the goal and the obstacles.
void AddWorldTemplates(LevelTemplates& templates);

}  // namespace toepoke
