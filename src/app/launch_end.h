#pragma once

#include "engine/core/object.h"

namespace toepoke {

class Contexts;

/// The launch ends as the menu first takes a tap. Play needs little of the code that ran until then, the
/// building of the scenes and the driver's compiling of the menu's shaders, so its pages go
/// (`ReleaseCodePages`).
class LaunchEnd : public Object {
 public:
  void Inject(Contexts& contexts);
};

}  // namespace toepoke
