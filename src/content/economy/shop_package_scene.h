#pragma once

namespace toepoke {

class Scene;

inline constexpr const char* kShopPackageScene = "ShopPackageDemo";

/// A shop of ball skins for skip tickets, videos and level requirements, built by the publisher's shop
/// package over the game. No menu leads to it: the console command "ShowShopPackage" opens it.
void RegisterShopPackageScene();
/// The console command, on an object of the core scene.
void AddShopPackageCommand(Scene& scene);

}  // namespace toepoke
