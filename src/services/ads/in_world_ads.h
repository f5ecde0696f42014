#pragma once

#include <functional>
#include <string>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "framework/boot/injectable_feature.h"
#include "model/contexts.h"

namespace toepoke {

class Camera;

/// The in-world ads kit: it draws ads on placements in the scene and reports what the player sees of them.
/// This stand-in draws the game's own pictures, and reports a placement seen once it has been on the screen.
class GadsmeSdk {
 public:
  static GadsmeSdk& Instance();

  void SetMainCamera(Ref<Camera> camera) { _camera = camera; }
  /// The one given, or else the main camera of the moment.
  Ref<Camera> mainCamera() const;
  void Init() { _isInitialized = true; }
  bool isInitialized() const { return _isInitialized; }

  Event<> contentVisible;
  Event<> contentViewable;
  Event<> contentClicked;
  Event<> impression;

 private:
  Ref<Camera> _camera;
  bool _isInitialized = false;
};

/// A surface of the scene that carries an in-world ad. Seen for a second, it counts as viewed and paid.
class GadsmePlacement : public Behaviour {
 public:
  static constexpr float kViewableSeconds = 1;

  bool interactionsEnabled = false;

  /// A tap on the ad, which counts only while interactions are enabled.
  void Click();

 private:
  void Update() override;

  float _secondsSeen = 0;
  bool _isVisible = false;
  bool _isViewed = false;
};

/// Starts the in-world ads kit behind its switch, and reports what it sees.
class GadsmeSystem : public InjectableFeature {
 public:
  explicit GadsmeSystem(Contexts& contexts);
};

/// Keeps its object only while in-world ads are switched on.
class ActivateIfGadsmeABTest : public Behaviour {
  void Awake() override;
};

/// A small aircraft with an ad. It waits off the screen until its ad is served, flies to its place in the
/// main menu, then beside the goal during play, and takes clicks only in the menu while no full-screen ad is
/// up.
class FloatingAd : public Behaviour {
 public:
  Ref<Camera> MainCamera;
  Vec3 StartOffset{1.3f, 0.7f, 18};
  Vec3 DisplayOffset{0.87f, 0.7f, 18};
  Vec3 RotationOffset{-16.3f, 38.6f, -2.7f};
  Vec3 RotationAnimation{1, 1, 1};
  Curve MoveCurve{{0, 0}, {1, 1}};
  float MoveRotationIntensity = 50;
  float RotationAnimationSpeed = 1;
  float XMin = 0;
  float MovementTime = 4;
  float RotationSpeed = 8;
  float baseGoalScaleY = 1.02f;
  Vec3 TargetObjectOffset{0};
  Vec3 TargetObjectRotationOffset{0};
  Ref<GameObject> PropellerLeft;
  Ref<GameObject> PropellerRight;
  float PropellerSpeed = 28;
  /// The placement is served by the in-game ads kit.
  bool isServedByInGameAdsKit = false;
  Ref<GadsmePlacement> placement;

  bool isLoaded() const { return _isLoaded; }
  bool isFlying() const { return moveTimer < MovementTime; }
  bool interactionsEnabled() const { return enableInteractions; }
  Ref<GameObject> followed() const { return targetObject; }

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  void SetUp();
  void OnGameStateChange(GameState state);
  void StartFlight(Vec3 rotation);
  Vec3 ViewportPoint(Vec3 offset) const;
  Vec3 SwayingDestination(float time) const;

  bool _isLoaded = false;
  Vec3 targetPosition{0};
  Vec3 rotationOffset{0};
  bool canClickInCurrentGameState = false;
  bool enableInteractions = false;
  float actualGoalScaleY = 1.02f;
  /// The goal: it goes with its level, and gone counts as none.
  Ref<GameObject> targetObject;
  float moveTimer = 0;
  Vec3 moveStartPosition{0};
  Vec3 moveStartRotation{0};
  /// Set-up, kept until the kit has finished initialising.
  std::function<void()> onMQInitialized;
  bool isMQInit = false;
};

}  // namespace toepoke
