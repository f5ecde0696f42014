#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "framework/events/better_event.h"
#include "framework/lists/scrolled_list.h"

// A row of 3D elements pushed sideways by the finger, which comes to rest with one of them in the middle.
namespace toepoke {

class Camera;
class IObjectPoolService;
class Renderer;
class RenderTarget;
struct Material;

/// What one element of a carousel shows; each kind of element knows its own kind of data.
struct CarouselData {
  virtual ~CarouselData() = default;
};

/// An element over a data asset: it builds its 3D object and can show it grey, as locked. The world's shader
/// greys a material by its "_Desaturate" number, so that number stands for the shader that is swapped.
class CarouselElement : public ScrolledListElement<std::shared_ptr<CarouselData>> {
 public:
  /// How grey the locked look is drawn.
  float grayScaleShader = 1;
  /// For the spawned object.
  Vec3 rotation{0, 180, 0};
  /// Left in colour.
  Ref<Renderer> ignoredRenderer;
  float grayscaleIntensity = 0.8f;
  float blackAndWhiteIntensity = 0.5f;
  bool autoSpawnObject = true;

  void SetData(const std::shared_ptr<CarouselData>& data, Transform& parentTransform) override;
  virtual void Refresh() = 0;
  virtual void CreateObject(const std::shared_ptr<CarouselData>& data) = 0;

  void SetUnlockedMaterial(bool isUnlocked);
  void CacheMaterialsAndShaders(Transform& root);
  void RevertMaterialsAndShaders();

 private:
  /// Each material's own "_Desaturate" when it was cached.
  std::map<std::shared_ptr<Material>, float> _material2Shader;
  std::vector<std::shared_ptr<Material>> _mats;
};

/// Lays its elements out a spacing apart and moves them with drags, arrow keys, inertia and snapping.
class CarouselSwiper : public Behaviour {
 public:
  /// Builds an element; when empty, the first element among its children is copied.
  Template element;
  int prewarmElementsCount = 0;
  /// Between neighbouring slots: x is the sideways spacing, z the depth that each slot adds.
  Vec3 positionDifference{2, 0, 0.5f};
  float scrollSpeed = 2;
  float maxScrollSpeed = 0.4f;
  bool keepVelocity = true;
  float smoothTime = 0.3f;
  float minVelocityForSnapping = 0.25f;
  float snapDuration = 0.6f;
  bool useSmallSwipeChange = false;
  /// Of one spacing.
  float smallSwipeMinChange = 0.2f;
  bool interactable = true;
  bool allowKeyboard = true;
  Key keyboardLeftKey = Key::LeftArrow;
  Key keyboardRightKey = Key::RightArrow;
  bool allowTouch = true;
  bool useRenderTexture = false;
  std::shared_ptr<RenderTarget> SwiperRenderTexture;
  Ref<Camera> assosiatedCamera;

  BetterEvent<Ref<GameObject>> GameObjectSelected;
  BetterEvent<> SwiperMoved;

  Ref<GameObject> currentlySelectedGameObject;
  bool correctTap = false;

  void Inject(IObjectPoolService& pool) { _poolService = &pool; }

  void Init();
  void PopulateContainer(const std::vector<std::shared_ptr<CarouselData>>& data);
  void EraseContainer();
  void CenterSwiperOnObject(Ref<GameObject> object, bool instant);
  void MoveAllRight();
  void MoveAllLeft();
  bool CanSwipeRight() const { return SelectedIndex() > 0; }
  bool CanSwipeLeft() const { return SelectedIndex() >= 0 && SelectedIndex() < std::ssize(_container) - 1; }
  Ref<GameObject> GetCurrentlySelectedObject() const { return currentlySelectedGameObject; }
  std::vector<Ref<GameObject>> GetAllObjects() const { return _container; }

  /// Its slot after snapping, for a local position.
  Vec3 GetTargetPointForObject(Vec3 position, bool smallSwipe) const;
  float currentScrollSpeed() const { return _currentScrollSpeed; }

 private:
  void Update() override;
  void HandleInput(float deltaTime);
  void AdvanceAutomaticMove(float deltaTime);
  void SettleObjectsInContainer();
  float GetRoundedPositionOffset(float offset, bool smallSwipe) const;
  void ShiftAll(float worldX);
  void FixDepths();
  void ClampTooFarMovement();
  void UpdateTargetPositions();
  void SnapObjects(float deltaTime);
  int SelectedIndex() const;

  std::vector<Ref<GameObject>> _container;
  std::vector<Vec3> _targetPositionsForObjects;
  float _currentScrollSpeed = 0;
  float _slowingVelocity = 0;
  float _snapTimer = 0;
  float _previousInputPosition = 0;
  float _inputPositionCurrent = 0;
  float _inputVelocity = 0;
  bool _allowedToMove = false;
  bool _eventSent = false;
  bool _isDragging = false;
  bool _isMovingAutomatically = false;
  bool _isInstantMove = false;
  bool _keyWasHeld = false;
  float _targetDiastnce = 0;
  float _firstElementDragStartPosition = 0;
  IObjectPoolService* _poolService = nullptr;
};

}  // namespace toepoke
