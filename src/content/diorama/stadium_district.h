#pragma once

#include <memory>

#include "engine/scene/scene.h"
#include "progression/diorama/diorama.h"

namespace toepoke {

inline constexpr const char* kDioramaScene = "Diorama";

/// The stadium district, segment by segment, and the pickup that pays for it.
std::shared_ptr<DioramaControllerConfig> MakeDioramaControllerConfig();

/// The camera and the place where the diorama stands.
void BuildDioramaScene(Scene& scene);

}  // namespace toepoke
