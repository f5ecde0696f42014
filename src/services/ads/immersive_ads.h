#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "model/context_systems.h"
#include "ui/activators/go_activator.h"

namespace toepoke {

class Camera;
namespace di {
class Container;
}
namespace ui {
class Text;
}

/// What the mobile-ads kit reports of a paid impression.
struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode;
  std::string precisionType;
};

/// A 3D display ad of the mobile-ads kit: an object of the scene, shown once placed.
class InGameAd : public Behaviour {
 public:
  void SetCamera(Ref<Camera> camera) { _camera = camera; }
  void ShowAd() { gameObject().SetActive(true); }
  /// A tap on the ad: it counts, and immerses the player in it.
  void Click();

  Event<> clicked;
  Event<> impression;
  Event<const AdValue&> paid;
  Event<> nativeAdClosed;
  Event<> nativeAdOpening;

 private:
  Ref<Camera> _camera;
};

/// Loads immersive ads for one unit. This stand-in builds the game's own placeholder.
class ImmersiveAdLoader : public Object {
 public:
  ImmersiveAdLoader(std::string adUnit, std::vector<Ref<GameObject>> friendlyObjects)
      : adUnit(std::move(adUnit)), friendlyObjects(std::move(friendlyObjects)) {}

  /// The placeholder that every load builds; set by the scene.
  static std::function<Ref<InGameAd>()>& BuildAd();

  void LoadAd();

  Event<Ref<InGameAd>> loaded;
  Event<const std::string&> loadFailed;
  std::string adUnit;
  std::vector<Ref<GameObject>> friendlyObjects;
};

/// The mobile-ads kit's start-up.
struct MobileAds {
  static void SetTestDeviceIds(std::vector<std::string> ids);
  static void Initialize(std::function<void()> onInitialized);
  static bool isImmersiveModuleInitialized();
};

/// Starts the mobile-ads kit behind its switch.
class InitializeGoogleMobileAdsSystem : public ecs::System {
 public:
  void Initialize() override;
};

/// Loads one square ad ahead and parks it, unseen, until a spawner takes it.
class GoogleImmersiveAdsPreloader : public Behaviour {
 public:
  static Event<const std::string&>& AdStatusUpdated();

  void Preload(std::vector<Ref<GameObject>> uiObjects);
  /// Does nothing before `Preload`.
  void CallNewAdRequest();
  /// At full size.
  Ref<InGameAd> GetAd();
  void DespawnAd(Ref<InGameAd> ad);
  void DestroyAd(Ref<InGameAd> ad);
  bool IsPreloaded() const { return _isPreloaded; }

 private:
  void Awake() override;
  void OnAdLoaded(Ref<InGameAd> ad);

  Ref<InGameAd> _inGameAd;
  bool _isPreloaded = false;
  std::shared_ptr<ImmersiveAdLoader> adLoader;
  std::string adUnit;
};

struct GoogleImmersiveAdsInstaller {
  Ref<GoogleImmersiveAdsPreloader> preloader;
  void InstallBindings(di::Container& container) const;
};

/// The UI through which the ad may still be tapped; it starts the preload.
class GoogleImmersiveAdsUIFriendlyGameObjects : public Behaviour {
 public:
  std::vector<Ref<GameObject>> gameObjects;

  void Inject(GoogleImmersiveAdsPreloader& preloader) { _preloader = &preloader; }

 private:
  void Start() override;

  Ref<GoogleImmersiveAdsPreloader> _preloader;
};

struct GoogleImmersiveAdsFriendlyGameObjectsInstaller {
  Ref<GoogleImmersiveAdsUIFriendlyGameObjects> friendlyGameObjects;
  void InstallBindings(di::Container& container) const;
};

/// Places the preloaded ad on its object, once there is one.
class GoogleImmersiveAdsSpawner : public Behaviour {
 public:
  void Inject(GoogleImmersiveAdsPreloader& preloader) { _adsPreloader = &preloader; }
  Ref<InGameAd> ad() const { return _inGameAd; }

 private:
  void Start() override;
  void OnDestroy() override;
  Routine Spawn();

  Ref<GoogleImmersiveAdsPreloader> _adsPreloader;
  Ref<InGameAd> _inGameAd;
};

/// Keeps the ad's last status for the developers' ads panel: it is no reading for players.
class GoogleImmersiveAdsStatusOverlay : public Behaviour {
 public:
  /// Empty until the first status comes.
  const std::string& status() const { return _text; }

 private:
  void Awake() override;

  std::string _text;
};

/// Shows its object while immersive ads are on, and asks for a fresh ad when it starts, if the switches say
/// so.
class GoogleImmersiveAdsABTestActivator : public GOActivator {
 public:
  /// A zone's activator, which refreshes with `refreshEveryZone`.
  bool ForceRefresh = false;

  void Inject(Contexts& contexts) override;
  bool ShouldEnable() const override;
  void RefreshAd();

 private:
  void Start() override;

  Ref<GoogleImmersiveAdsPreloader> _preloader;
};

struct GoogleImmersiveAdsLogger {
  static void OnAdClicked();
};

}  // namespace toepoke
