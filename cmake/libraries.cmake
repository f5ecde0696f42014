find_package(PkgConfig REQUIRED)

# Bullet and Recast come from Debian's sources, built with our floating-point flags, so that the game plays
# the same on every processor. They are cached by machine outside the build folder: a new build reuses them.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(library_cache $ENV{XDG_CACHE_HOME}/toepoke)
else()
  set(library_cache $ENV{HOME}/.cache/toepoke)
endif()
set(LIBRARY_PREFIX ${library_cache}/libraries/${CMAKE_LIBRARY_ARCHITECTURE}
    CACHE PATH "Where the physics and path-finding libraries are built")
if(CMAKE_TOOLCHAIN_FILE)
  set(library_compilers -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
else()
  set(library_compilers -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER})
endif()
foreach(step fetch build)
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/libraries ${step} ${library_cache} ${LIBRARY_PREFIX}
                          ${library_compilers} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(PLATFORM REQUIRED sdl2 SDL2_image glesv2 egl openal freetype2 imgui stb)
# Loaded by the first request rather than linked: only its header is needed here.
pkg_check_modules(CURL REQUIRED libcurl)

# What any file may include.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_SILENT_WARNINGS)

# What only the engine's source files include.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${LIBRARY_PREFIX}/include ${LIBRARY_PREFIX}/include/bullet
                                                                ${PLATFORM_INCLUDE_DIRS} ${CURL_INCLUDE_DIRS})
target_link_libraries(platform_libraries INTERFACE ${PLATFORM_LINK_LIBRARIES} ${CMAKE_DL_LIBS})
# By their paths, so that no system copy of the same library can take their place.
foreach(library DetourCrowd Detour Recast BulletDynamics BulletCollision LinearMath)
  target_link_libraries(platform_libraries INTERFACE ${LIBRARY_PREFIX}/lib/lib${library}.a)
endforeach()

# Precompiled. None of the project's own, so that editing a header rebuilds only its users.
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
