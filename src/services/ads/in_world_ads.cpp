/*
 * Runs in-world ads: starts the kit when its feature is on, reports what its placements show, and
 * flies the aircraft that carries one. Placements test each frame whether they are on the screen
 * and raise the kit's events, which the start-up system turns into analytics. The aircraft sets
 * itself up once `MarletPennon` has initialised, then follows the game state: `Update` picks the
 * target and `LateUpdate` moves and turns it there. It also decides each frame whether its
 * placement takes clicks.
 */
#include "services/ads/in_world_ads.h"

#include "engine/render/camera.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/features.h"
#include "services/kit/ads/ads_manager.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

/// The in-world ad account's placement.
constexpr char kPlacementId[] = "toepoke_floating_ad";

Json AdProperties() {
  Json properties = Json::Object();
  properties.Set("adunit_format", "igads");
  properties.Set("network_name", "Gadsme");
  properties.Set("placement_id", kPlacementId);
  return properties;
}

class InitGadsmeSystem : public ecs::System {
 public:
  void Initialize() override {
    // With the feature off the kit is never initialised here, and placements then return early
    // from `Update` and raise nothing.
    if (!FeatureManager::Config().Gadsme) return;
    GadsmeSdk& kit = GadsmeSdk::Instance();
    kit.SetMainCamera(Camera::main());
    kit.Init();
    kit.contentVisible.Add(this, [] { MarletPennon::TrackCustomEvent("igads_shown", AdProperties()); });
    kit.contentViewable.Add(this, [] { MarletPennon::TrackCustomEvent("igads_watched", AdProperties()); });
    kit.contentClicked.Add(this, [] { MarletPennon::TrackCustomEvent("igads_clicked", AdProperties()); });
    kit.impression.Add(this, [] {
      // Every impression is worth the same to the game, whatever the kit reports.
      Json properties = Json::Object();
      properties.Set("adunit_format", "igads");
      properties.Set("network_name", "Gadsme");
      properties.Set("network_placement_id", kPlacementId);
      properties.Set("publisher_revenue", 0.01f);
      MarletPennon::TrackCustomEvent("ad_revenue ", properties);
    });
  }
};

bool IsAnyFullscreenAdShowing() {
  return AdsManager::Interstitial().IsShowing() || AdsManager::RewardedVideo().IsShowing() ||
         AdsManager::RewardedInterstitialVideo().IsShowing();
}

}  // namespace

GadsmeSdk& GadsmeSdk::Instance() { return Module<GadsmeSdk>(); }

Ref<Camera> GadsmeSdk::mainCamera() const { return _camera ? _camera : Camera::main(); }

// `_isVisible` dates from the last `Update`, so a tap on a placement that was off the screen then
// is dropped.
void GadsmePlacement::Click() {
  if (interactionsEnabled && _isVisible) GadsmeSdk::Instance().contentClicked.Invoke();
}

void GadsmePlacement::Update() {
  GadsmeSdk& kit = GadsmeSdk::Instance();
  const Ref<Camera> camera = kit.mainCamera();
  if (!kit.isInitialized() || !camera) return;
  // Viewport coordinates run from 0 to 1 across the screen, and z is positive in front of the
  // camera. Only the object's position is tested: at x = 1.02 it counts as unseen, even if its
  // edge shows.
  const Vec3 point = camera->WorldToViewportPoint(transform().position());
  const bool onScreen = point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
  if (onScreen && !_isVisible) kit.contentVisible.Invoke();
  _isVisible = onScreen;
  // The second must be unbroken. Seen for 0.6 s, gone, then seen for 0.6 s again, it raises
  // `contentVisible` twice but is not yet viewed.
  _secondsSeen = onScreen ? _secondsSeen + Time::deltaTime() : 0;
  if (_secondsSeen >= kViewableSeconds && !_isViewed) {
    // Never reset, so a placement gives one view and one impression in its life, however often it
    // returns.
    _isViewed = true;
    kit.contentViewable.Invoke();
    kit.impression.Invoke();
  }
}

GadsmeSystem::GadsmeSystem(Contexts&) : InjectableFeature("GadsmeSystem") { Add<InitGadsmeSystem>(); }

void ActivateIfGadsmeABTest::Awake() {
  gameObject().SetActive(static_cast<bool>(FeatureManager::Config().Gadsme));
}

void FloatingAd::Awake() {
  onMQInitialized = [this] { SetUp(); };
  // Dropped with this object, should it go before the kit is ready.
  MarletPennon::SubscribeOnInitFinishedEvent(this, [this](const MarletPennonInitCallbackResult&) {
    isMQInit = true;
    // Emptied before it is called, so a second initialisation event cannot run `SetUp` again and
    // add the state listener twice.
    if (const std::function<void()> setUp = std::exchange(onMQInitialized, {})) setUp();
  });
}

void FloatingAd::SetUp() {
  if (!MainCamera) MainCamera = Camera::main();
  // Unless served, the aircraft stays parked at `StartOffset`, whose default x of 1.3 lies beyond
  // the right edge of the viewport.
  _isLoaded = isServedByInGameAdsKit;
  if (MainCamera) transform().position(ViewportPoint(StartOffset));
  moveStartPosition = transform().position();
  BusSystem::OnGameStateChange().Add(this, &FloatingAd::OnGameStateChange);
}

// Other states only switch the clicks off; the target and any flight under way go on.
void FloatingAd::OnGameStateChange(GameState state) {
  canClickInCurrentGameState = false;
  if (state == GameState::Dribble) {
    // The start rotation is that of the place being left: the display place here, the goal on the
    // way back to the menu.
    StartFlight(RotationOffset);
    // Without a gate the target is null, and the aircraft heads for `DisplayOffset` as in the
    // menu.
    targetObject = FindObject("Gate");
    if (targetObject) actualGoalScaleY = targetObject->transform().lossyScale().y;
  } else if (state == GameState::MainMenu) {
    StartFlight(TargetObjectRotationOffset);
    targetObject = {};
    canClickInCurrentGameState = true;
  }
}

// Starts from the present position, so a change of state in mid-flight causes no jump.
void FloatingAd::StartFlight(Vec3 rotation) {
  moveStartRotation = rotation;
  moveStartPosition = transform().position();
  moveTimer = 0;
}

Vec3 FloatingAd::ViewportPoint(Vec3 offset) const { return MainCamera->ViewportToWorldPoint(offset); }

void FloatingAd::Update() {
  const bool interactions = canClickInCurrentGameState && !IsAnyFullscreenAdShowing();
  if (interactions != enableInteractions) {
    enableInteractions = interactions;
    Log::Info("Gadsme placement interactions enabled: {}", interactions ? "True" : "False");
  }
  if (placement) placement->interactionsEnabled = enableInteractions;
  if (!MainCamera && isMQInit) {
    // The cameras may wake after this object.
    MainCamera = Camera::main();
    if (MainCamera) moveStartPosition = ViewportPoint(StartOffset);
  }
  for (const Ref<GameObject>& propeller : {PropellerLeft, PropellerRight}) {
    if (propeller) propeller->transform().Rotate(-kForward * PropellerSpeed);
  }
  if (!MainCamera) return;
  if (!_isLoaded) {
    // Repeated each frame, so that it stays off the screen when the camera moves.
    transform().position(ViewportPoint(StartOffset));
    return;
  }
  if (!targetObject) {
    targetPosition = ViewportPoint(DisplayOffset);
  } else {
    // Only the height follows the goal's scale: with a base of 1.02, a goal at 2.04 doubles
    // `TargetObjectOffset.y`.
    const Vec3 offset{TargetObjectOffset.x, TargetObjectOffset.y * actualGoalScaleY / baseGoalScaleY,
                      TargetObjectOffset.z};
    targetPosition = targetObject->transform().position() + offset;
  }
}

// The time shifts keep the axes out of step. At time 0 with the default settings, x adds 0, y
// about 0.32 and z about 0.61.
Vec3 FloatingAd::SwayingDestination(float time) const {
  const Vec3 destination = targetObject ? TargetObjectRotationOffset : RotationOffset;
  const float w = RotationAnimationSpeed;
  return destination + Vec3{RotationAnimation.x * std::sin(time * w),
                            RotationAnimation.y * std::sin((time + 0.33f) * w),
                            RotationAnimation.z * std::sin((time + 0.66f) * w)};
}

void FloatingAd::LateUpdate() {
  if (!_isLoaded || !MainCamera) return;
  const float step = Time::deltaTime();
  Vec3 destination = SwayingDestination(Time::time());
  if (moveTimer < MovementTime) {
    moveTimer += step;
    // Both limits keep the flight from passing its target, on a last step beyond `MovementTime` or
    // with a curve that overshoots.
    const float p = Clamp01(MoveCurve.Evaluate(std::min(moveTimer / MovementTime, 1.0f)));
    const Vec3 camera = MainCamera->transform().position();
    const float before = Distance(transform().position(), camera);
    transform().position(Lerp(moveStartPosition, targetPosition, p));
    const float after = Distance(transform().position(), camera);
    // Tilts by the change in distance to the camera during this move, so it must be measured on
    // both sides of it. At intensity 50, receding by 0.1 adds 5 degrees, and by 0.5 the limit of
    // 20 instead of 25.
    destination.x += Clamp((after - before) * MoveRotationIntensity, -20.0f, 20.0f);
    rotationOffset = Lerp(moveStartRotation, destination, p);
  } else {
    moveStartPosition = targetPosition;
    transform().position(targetPosition);
    // The clamp matters on long frames: at speed 8, a step of 0.2 s gives 1.6, cut to 1, which
    // lands on the goal rather than beyond it.
    rotationOffset = Lerp(rotationOffset, destination, Clamp01(RotationSpeed * step));
  }
  const Transform& eye = MainCamera->transform();
  // The offset is applied in the camera's frame, so the aircraft keeps its angle to the viewer as
  // the camera turns.
  const Quat wanted = LookRotation(eye.forward(), eye.up()) * Euler(rotationOffset);
  transform().rotation(Nlerp(transform().rotation(), wanted, Clamp01(RotationSpeed * step)));
}

}  // namespace toepoke
