#pragma once

#include "engine/di/container.h"
#include "engine/scene/scene.h"

// The three scenes that stay loaded for the whole run, in the order in which they load.
namespace toepoke {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kCoreScene = "Core";
inline constexpr const char* kUiScene = "UI";

/// The publisher's kit and the designers' configuration.
void BuildBootScene(Scene& scene);
/// The managers, the pools and the cameras.
void BuildCoreScene(Scene& scene);
/// The canvas and every screen.
void BuildUiScene(Scene& scene);

/// Adds an installer to the scene's list.
template <class Installer>
void Install(Scene& scene, Installer installer = {}) {
  scene.Install([installer](di::Container& container) { container.Install(installer); });
}

}  // namespace toepoke
