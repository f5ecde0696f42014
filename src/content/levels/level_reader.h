#pragma once

#include "engine/scene/scene.h"

namespace toepoke {

/// Builds the scene from assets/levels/<its name>.json. Throws an error naming the file and the field.
///
///     {"idea": "What the level is about.",
///      "objects": [{"template": "Pitch", "at": [0, 0, 25], "size": [20, 60]},
///                  {"template": "Group", "at": [4, 0, 20], "yaw": 90, "children": [...]}]}
///
/// Besides its template's own settings, every entry may have "name", "at", "yaw" or "rotation" (degrees),
/// "scale" (a number or three), "children" (placed relative to it), and "repeat" with "step" for a row of
/// copies, whose middle "bow" pushes aside into an arc. See docs/levels.md.
void BuildLevelScene(Scene& scene);

}  // namespace toepoke
