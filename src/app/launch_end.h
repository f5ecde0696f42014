#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/compile_ahead.h"

namespace toepoke {

class Contexts;

/// The launch ends as the menu first takes a tap: the quality is picked, and the launch has built what it
/// needs. On a first launch, what a level may be the first to draw is then drawn ahead on a thread of its
/// own: the lid that cuts a hole writes depth alone, which is another kind to the rasteriser. And play needs
/// little of the code that ran until then, the building of the scenes and the driver's compiling of the
/// menu's shaders, so its pages go (`ReleaseCodePages`).
class LaunchEnd : public Object {
 public:
  /// Whether the lid's program is kept is asked before anything is drawn, since the menu's level compiles
  /// that program for other surfaces.
  LaunchEnd();
  void Inject(Contexts& contexts);

 private:
  std::vector<DrawKind> _kindsAhead;
};

}  // namespace toepoke
