find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(PLATFORM REQUIRED sdl2 SDL2_image glesv2 egl bullet openal freetype2 libcurl imgui stb)

# What any file may include.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_SILENT_WARNINGS)

# What only the engine's source files include.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(platform_libraries INTERFACE ${PLATFORM_LINK_LIBRARIES} Recast Detour DetourCrowd)

# Precompiled. None of the project's own, so that editing a header rebuilds only its users.
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
