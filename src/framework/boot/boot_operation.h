#pragma once

#include "engine/core/task.h"

namespace toepoke {

/// A step of the start sequence, run once the core and additional scenes have loaded.
class IBootOperation {
 public:
  virtual ~IBootOperation() = default;
  virtual Task<> Invoke() = 0;
};

}  // namespace toepoke
