/*
 * Turns a camera's transform and lens into a `View` for drawing and culling, and maps points
 * between world, viewport and screen. `HalfExtent` is the one place where the lens is measured, so
 * projection and point conversions agree. Enabled cameras list themselves in the graphics module,
 * where `main` looks for them.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

namespace toepoke {

View::View(Vec3 position, Quat rotation, const Mat4& projection)
    : position(position),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      viewProjection(projection * glm::inverse(Compose(position, rotation, Vec3(1)))),
      zoom(projection[1][1]),
      perspective(projection[3][3] == 0) {
  // A point is in view when each of its clip coordinates lies in -w..w, so w plus or minus a
  // coordinate gives two planes an axis. They are not normalised: only the sign of a distance
  // counts.
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool View::Sees(const Bounds& box) const {
  const Vec3 centre = box.center(), extents = box.extents();
  return std::all_of(planes.begin(), planes.end(), [&](Vec4 plane) {
    // Tests the box's corner farthest along the plane's normal; if even that one is behind, the
    // whole box is.
    return Dot(Vec3(plane), centre) + Dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
  });
}

float View::HeightShare(const Bounds& box) const {
  const float half = box.extents().y * zoom;
  return perspective ? half / std::max(Dot(box.center() - position, forward), 0.01f) : half;
}

Ref<Camera> Camera::main() {
  Camera* first = nullptr;
  for (Camera* camera : Module<Graphics>()._cameras) {
    // The tag wins even for a camera with a target. Otherwise the earliest enabled one counts, and
    // with none the result is null.
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
    if (!first && !camera->target) first = camera;
  }
  return first;
}

void Camera::OnEnable() { Module<Graphics>()._cameras.push_back(this); }

void Camera::OnDisable() {
  if (Graphics* graphics = FindModule<Graphics>()) std::erase(graphics->_cameras, this);
}

Vec2 Camera::pixelSize() const {
  return glm::max(target ? Vec2(target->width(), target->height()) : Screen::size(), Vec2(1));
}

float Camera::aspect() const { return pixelSize().x / pixelSize().y; }

Vec2 Camera::HalfExtent(float depth) const {
  const float height =
      orthographic ? orthographicSize : depth * std::tan(Clamp(fieldOfView, 1, 179) * kDegToRad / 2);
  return {height * aspect(), height};
}

Mat4 Camera::projection() const {
  const Vec2 half = HalfExtent(nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::perspectiveLH_NO(2 * std::atan(half.y / nearClip), aspect(), nearClip, farClip);
}

View Camera::view() const { return {transform().position(), transform().rotation(), projection()}; }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = transform().InverseTransformDirection(world - transform().position());
  // A point level with the camera would divide by zero. One behind keeps its negative depth, which
  // the returned z shows.
  const Vec2 half = HalfExtent(std::abs(local.z) < 1e-5f ? 1e-5f : local.z);
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z);
  return transform().position() + transform().TransformDirection(local);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(pixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(point / Vec3(pixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, nearClip});
  return {origin, Normalized(ScreenToWorldPoint({point, nearClip + 100}) - origin)};
}

void Camera::Render() {
  if (target) Module<Graphics>().DrawToTarget(*this);
}

}  // namespace toepoke
