/*
 * Shows a row of pooled objects that is dragged, moved by keys or sent to a chosen object, and
 * greys out locked elements through their material values. Populating lays the objects out from
 * the local origin, which is the middle where the selected one comes to rest. After that a frame
 * either advances an automatic move or turns input into a scroll speed; both shift the whole row,
 * redo the depths and recompute the resting points, from which the selection follows. Once nothing
 * is held, the row eases to those points. Init must run before populating if the template element
 * is to be found among the children.
 */
#include "ui/carousel/carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "framework/pools/object_pool.h"

namespace toepoke {
namespace {

constexpr int kGrayScaleId = PropertyToId("_GSF");
constexpr int kIntensityId = PropertyToId("_Intensity");
constexpr int kDesaturateId = PropertyToId("_Desaturate");

/// Critically damped, as a spring that just fails to overshoot.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The division by deltaTime further down needs a step above zero.
  if (deltaTime <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: for x = 1 this is 1 / 2.715, about 0.368.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Passing zero ends the motion: from 0.2, a result of -0.01 becomes the target and the velocity
  // drops to 0. The signs are tested against zero, so this fits a target of 0, which is what the
  // swiper passes.
  if ((0 - current > 0) == (result > 0)) {
    result = target;
    velocity = (result - target) / deltaTime;
  }
  return result;
}

}  // namespace

void CarouselElement::SetData(const std::shared_ptr<CarouselData>& data, Transform& parentTransform) {
  ScrolledListElement::SetData(data, parentTransform);
  _material2Shader.clear();
  _mats.clear();
  _mats.reserve(5);
  if (!autoSpawnObject) return;
  CreateObject(data);
  // Comes after CreateObject, since it finds only renderers that already exist under this
  // transform.
  CacheMaterialsAndShaders(transform());
  Refresh();
}

void CarouselElement::CacheMaterialsAndShaders(Transform& root) {
  // Restores the recorded values before reading them again; otherwise a greyed material would have
  // its grey value recorded as the original.
  RevertMaterialsAndShaders();
  for (const auto& renderer : root.gameObject().GetComponentsInChildren<Renderer>(Inactive::Include)) {
    const std::shared_ptr<Material>& material = renderer->material();
    const bool skipped = renderer->GetComponent<ParticleSystem>() || renderer == ignoredRenderer ||
                         std::ranges::find(_mats, material) != _mats.end();
    if (!skipped) _mats.push_back(material);
    // Skipped renderers are recorded too, and emplace keeps the first value when several share a
    // material. Reverting therefore writes to all recorded materials, while greying touches only
    // those in _mats.
    _material2Shader.emplace(material, material->GetFloat(kDesaturateId));
  }
}

void CarouselElement::SetUnlockedMaterial(bool isUnlocked) {
  for (const std::shared_ptr<Material>& material : _mats) {
    if (isUnlocked) {
      // The lookup finds an entry, because a material put into _mats is recorded in the map in the
      // same pass.
      material->SetFloat(kDesaturateId, _material2Shader[material]);
    } else {
      material->SetFloat(kDesaturateId, grayScaleShader);
      material->SetFloat(kGrayScaleId, grayscaleIntensity);
      material->SetFloat(kIntensityId, blackAndWhiteIntensity);
    }
  }
}

// Afterwards SetUnlockedMaterial has nothing to change until the materials are cached again.
void CarouselElement::RevertMaterialsAndShaders() {
  for (const auto& [material, desaturate] : _material2Shader) material->SetFloat(kDesaturateId, desaturate);
  _material2Shader.clear();
  _mats.clear();
}

void CarouselSwiper::Init() {
  // With no template set, the first element among the children provides it through its source, and
  // the placed one is hidden so that it does not stand in the row.
  if (!element) {
    const auto first = GetComponentInChildren<CarouselElement>(Inactive::Include);
    if (first) {
      element = first->gameObject().source();
      first->gameObject().SetActive(false);
    }
  }
  if (element && prewarmElementsCount > 0) _poolService->Prewarm(element, prewarmElementsCount);
  // A texture that is already set is kept, so a second call makes no other one.
  if (useRenderTexture && !SwiperRenderTexture && assosiatedCamera) {
    SwiperRenderTexture = std::make_shared<RenderTarget>(1024, 1024);
    assosiatedCamera->target = SwiperRenderTexture;
  }
}

void CarouselSwiper::PopulateContainer(const std::vector<std::shared_ptr<CarouselData>>& data) {
  EraseContainer();
  for (const auto& asset : data) {
    // Missing data leaves no gap, as the slots are counted in the container: the second of three
    // entries being null gives slots 0 and 1.
    if (!asset) continue;
    const Ref<GameObject> object = _poolService->Create(element);
    object->SetActive(true);
    object->GetComponent<CarouselElement>()->SetData(asset, transform());
    _container.push_back(object);
  }
  // Centring reads local positions, so the slots must be laid out first. The first object already
  // stands at 0, so the instant move shifts nothing but announces the selection.
  SettleObjectsInContainer();
  if (!_container.empty()) CenterSwiperOnObject(_container.front(), true);
}

void CarouselSwiper::EraseContainer() {
  for (const Ref<GameObject>& object : _container) _poolService->Destroy(object);
  _container.clear();
  _targetPositionsForObjects.clear();
  currentlySelectedGameObject = nullptr;
}

void CarouselSwiper::SettleObjectsInContainer() {
  _targetPositionsForObjects.clear();
  for (size_t i = 0; i < _container.size(); ++i) {
    Transform& slot = _container[i]->transform();
    slot.SetParent(transform(), false);
    slot.localPosition(positionDifference * static_cast<float>(i));
    _targetPositionsForObjects.push_back(GetTargetPointForObject(slot.localPosition(), false));
  }
  FixDepths();
  currentlySelectedGameObject = _container.empty() ? nullptr : _container.front();
}

float CarouselSwiper::GetRoundedPositionOffset(float offset, bool smallSwipe) const {
  // The offset counts slots from the middle. A small swipe still turns a whole slot: dragged
  // right, 0.2 becomes 1, and dragged left, -0.2 becomes -1. Otherwise the nearest slot wins and
  // both become 0.
  if (useSmallSwipeChange && smallSwipe) {
    const float dragDifference =
        _container.empty() ? 0
                           : _container.front()->transform().position().x - _firstElementDragStartPosition;
    return dragDifference >= 0 ? std::ceil(offset) : std::floor(offset);
  }
  return std::nearbyint(offset);  // halves to the even neighbour
}

Vec3 CarouselSwiper::GetTargetPointForObject(Vec3 position, bool smallSwipe) const {
  // Without sideways spacing there are no slots to count, and the division below would be by zero.
  if (positionDifference.x == 0) return Vec3(0);
  const float k = GetRoundedPositionOffset(position.x / positionDifference.x, smallSwipe);
  // Depth is the same on both sides of the middle. With a spacing of (300, 0, 50), an object at x
  // = -290 gives k = -1 and rests at (-300, 0, 50).
  return {k * positionDifference.x, k * positionDifference.y, std::abs(k * positionDifference.z)};
}

// Works in world units, so callers multiply local distances by the lossy scale.
void CarouselSwiper::ShiftAll(float worldX) {
  for (const Ref<GameObject>& object : _container) {
    Transform& slot = object->transform();
    slot.position(slot.position() + Vec3(worldX, 0, 0));
  }
}

void CarouselSwiper::FixDepths() {
  // A slope with no sideways spacing has no depth to give.
  const float slope = positionDifference.x == 0 ? 0 : positionDifference.z / positionDifference.x;
  for (const Ref<GameObject>& object : _container) {
    Transform& slot = object->transform();
    const Vec3 local = slot.localPosition();
    // With 50 of depth per 300 of width, an object at x = -150 gets a depth of 25.
    slot.localPosition({local.x, local.y, std::abs(local.x) * slope});
  }
}

void CarouselSwiper::ClampTooFarMovement() {
  if (_container.empty()) return;
  const float first = _container.front()->transform().localPosition().x;
  const float spacing = positionDifference.x;
  const float count = static_cast<float>(_container.size());
  // Only a speed leading further out is stopped, so the row can still be scrolled back. With five
  // objects 300 apart, the first may reach -1215 on the left, which puts the last at -15, and 15
  // on the right.
  if ((_currentScrollSpeed < 0 && first < -(count - 0.95f) * spacing) ||
      (_currentScrollSpeed > 0 && first > 0.05f * spacing)) {
    _currentScrollSpeed = 0;
    _slowingVelocity = 0;
  }
}

void CarouselSwiper::UpdateTargetPositions() {
  if (_container.empty()) return;
  const float dragDifference = _container.front()->transform().position().x - _firstElementDragStartPosition;
  const bool outOfBounds = _container.front()->transform().localPosition().x > 0 ||
                           _container.back()->transform().localPosition().x < 0;
  const float spacing = std::abs(positionDifference.x);
  // With a spacing of 300 and a smallSwipeMinChange of 0.2, drags from about 60 to just under 300
  // count. Past either end they do not, or rounding outwards would choose a slot beyond the row.
  const bool smallSwipe = std::abs(dragDifference) < spacing &&
                          std::abs(dragDifference) >= smallSwipeMinChange * spacing && !outOfBounds;
  _targetPositionsForObjects.resize(_container.size());
  for (size_t i = 0; i < _container.size(); ++i) {
    _targetPositionsForObjects[i] =
        GetTargetPointForObject(_container[i]->transform().localPosition(), smallSwipe);
    // The object whose resting point is the origin is the selected one, even while the row still
    // moves. Comparing with the current selection limits the event to changes.
    if (Dot(_targetPositionsForObjects[i], _targetPositionsForObjects[i]) < 1e-10f &&
        currentlySelectedGameObject != _container[i]) {
      currentlySelectedGameObject = _container[i];
      GameObjectSelected.Invoke(currentlySelectedGameObject);
    }
  }
}

void CarouselSwiper::SnapObjects(float deltaTime) {
  // Leaves a thrown row to its momentum until it is slow enough.
  if (keepVelocity && std::abs(_currentScrollSpeed) > minVelocityForSnapping) return;
  // Letting go resets the timer and the flag, so this runs once at the start of a snap. The
  // squared distance must exceed 10, so a row within about 3.16 units of rest announces no move.
  if (_snapTimer == 0 && !_eventSent && currentlySelectedGameObject && !_container.empty()) {
    _eventSent = true;
    const Vec3 away = _container.front()->transform().localPosition() - _targetPositionsForObjects.front();
    if (Dot(away, away) > 10) SwiperMoved.Invoke();
  }
  _snapTimer += deltaTime;
  // The share is taken of the distance still left, so the row arrives exactly when it reaches 1.
  // With a duration of 0.2 and steps of 0.05, the shares 0.25, 0.5, 0.75 and 1 leave 0.75, 0.375,
  // 0.094 and 0 of the way.
  const float share = std::clamp(_snapTimer / snapDuration, 0.f, 1.f);
  for (size_t i = 0; i < _container.size(); ++i) {
    Transform& slot = _container[i]->transform();
    slot.localPosition(Lerp(slot.localPosition(), _targetPositionsForObjects[i], share));
  }
}

int CarouselSwiper::SelectedIndex() const {
  const auto found = std::ranges::find(_container, currentlySelectedGameObject);
  return found == _container.end() ? -1 : static_cast<int>(found - _container.begin());
}

void CarouselSwiper::CenterSwiperOnObject(Ref<GameObject> object, bool instant) {
  if (!object) return;
  _eventSent = false;
  SwiperMoved.Invoke();
  // The middle is local x = 0, so an object at 600 needs a shift of -600.
  _targetDiastnce = -object->transform().localPosition().x;
  _isInstantMove = instant;
  _isMovingAutomatically = true;
  currentlySelectedGameObject = object;
  GameObjectSelected.Invoke(object);
  // Finished within the call, so it also works while interactable is off and Update does nothing.
  if (instant) AdvanceAutomaticMove(0);
}

void CarouselSwiper::MoveAllRight() {
  // Moving the row right brings the previous object to the middle. The index is not checked here,
  // so CanSwipeRight has to rule out the first object and a missing selection.
  if (CanSwipeRight()) CenterSwiperOnObject(_container[SelectedIndex() - 1], false);
}

void CarouselSwiper::MoveAllLeft() {
  if (CanSwipeLeft()) CenterSwiperOnObject(_container[SelectedIndex() + 1], false);
}

void CarouselSwiper::AdvanceAutomaticMove(float deltaTime) {
  const float scale = transform().lossyScale().x;
  if (_isInstantMove) {
    ShiftAll(_targetDiastnce * scale);
    _isMovingAutomatically = false;
  } else {
    // A share of what is left, so the move slows towards its end: at scrollSpeed 1 and 0.02
    // seconds a frame it is a tenth, and 600 becomes 540, then 486. The clamp keeps a long frame
    // from passing the goal.
    const float step = _targetDiastnce * std::clamp(deltaTime * 5 * scrollSpeed, 0.f, 1.f);
    ShiftAll(step * scale);
    // The remainder is compared by its size, so that a move to the left ends as surely as one to the right.
    if (std::round(std::abs(_targetDiastnce - step) * 100) / 100 <= 0) {
      _isMovingAutomatically = false;
      // Less than 0.005 units are left; placing the objects on their nearest slots removes that
      // and the rounding errors of the steps.
      for (size_t i = 0; i < _container.size(); ++i) {
        Transform& slot = _container[i]->transform();
        slot.localPosition(GetTargetPointForObject(slot.localPosition(), false));
      }
    } else {
      _targetDiastnce -= step;
    }
  }
  FixDepths();
  UpdateTargetPositions();
}

void CarouselSwiper::Update() {
  if (!interactable) return;
  const float deltaTime = Time::deltaTime();
  // Input is not read during an automatic move, so a touch whose first frame falls into it starts
  // no drag.
  if (_isMovingAutomatically) return AdvanceAutomaticMove(deltaTime);
  HandleInput(deltaTime);
}

void CarouselSwiper::HandleInput(float deltaTime) {
  if (_container.empty()) return;
  const bool leftHeld = allowKeyboard && Input::KeyHeld(keyboardLeftKey);
  const bool rightHeld = allowKeyboard && Input::KeyHeld(keyboardRightKey);
  if (leftHeld) _currentScrollSpeed = -scrollSpeed * deltaTime;
  // Written second, so the right key wins when both are held.
  if (rightHeld) _currentScrollSpeed = scrollSpeed * deltaTime;
  // Releasing the keys starts a new snap, as the end of a touch does below.
  if (_keyWasHeld && !leftHeld && !rightHeld) {
    _snapTimer = 0;
    _eventSent = false;
  }
  _keyWasHeld = leftHeld || rightHeld;

  const float width = static_cast<float>(std::max(Screen::width(), 1));
  const auto& touches = Input::touches();
  if (allowTouch && !touches.empty()) {
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
      const Vec2 at = touch.position / Vec2(width, static_cast<float>(std::max(Screen::height(), 1)));
      // A drag starts only in the middle of the screen, on a width of 1080 between 270 and 810.
      // Elsewhere correctTap stays off, so the later phases of that touch are ignored.
      if (!(at.x > 0.25f && at.x < 0.75f && at.y > 0.2f && at.y < 0.8f)) return;
      correctTap = true;
      _previousInputPosition = touch.position.x;
      _inputVelocity = 0;
      _isDragging = true;
      _firstElementDragStartPosition = _container.front()->transform().position().x;
    } else if (touch.phase == TouchPhase::Moved && correctTap) {
      _inputPositionCurrent = Input::pointerPosition().x;
      const float moved = _inputPositionCurrent - _previousInputPosition;
      _currentScrollSpeed = moved * scrollSpeed * deltaTime / width * 100;
      // A running average that favours the newest movement: two moves of 10 give 8, then 9.6. On
      // release it is added to the speed as the throw.
      _inputVelocity += 0.8f * (moved - _inputVelocity);
      _previousInputPosition = _inputPositionCurrent;
    } else if ((touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) && correctTap) {
      _snapTimer = 0;
      _eventSent = false;
      correctTap = false;
      _isDragging = false;
      _currentScrollSpeed += _inputVelocity * scrollSpeed / width;
    }
  }

  // Movement starts only above 0.01 but then goes on at lower speeds until the speed is exactly 0,
  // so a slight tremble does not set the row going.
  if (std::abs(_currentScrollSpeed) > 0.01f) _allowedToMove = true;
  if (_currentScrollSpeed == 0) _allowedToMove = false;
  if (_currentScrollSpeed != 0) {
    _currentScrollSpeed = std::clamp(_currentScrollSpeed, -maxScrollSpeed, maxScrollSpeed);
    // Must come before the shift, because it may set the speed to 0 at either end.
    ClampTooFarMovement();
    // The speed counts slots per frame: 0.1 with a spacing of 300 is 30 local units.
    if (_allowedToMove) ShiftAll(_currentScrollSpeed * positionDifference.x * transform().lossyScale().x);
    FixDepths();
    UpdateTargetPositions();
  }

  // Damping only approaches zero, so a speed of 0.001 or less is cut to exactly 0. Without
  // keepVelocity the speed lasts a single frame.
  if (keepVelocity && std::abs(_currentScrollSpeed) > 0.001f) {
    _currentScrollSpeed = SmoothDamp(_currentScrollSpeed, 0, _slowingVelocity, smoothTime, deltaTime);
  } else {
    _currentScrollSpeed = 0;
  }

  // The mouse is the first finger, so a held button is a touch; a turning wheel holds the row as a finger
  // would.
  const bool held = leftHeld || rightHeld || !touches.empty() || Input::scrollDelta().y != 0;
  if (!held) SnapObjects(deltaTime);
}

}  // namespace toepoke
