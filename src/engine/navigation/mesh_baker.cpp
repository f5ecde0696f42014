/*
 * Turns level triangles into a Detour mesh by the Recast steps: voxels, the open floor above them,
 * an eroded walkable area, regions, contours and polygons. BakeMesh runs them in that order, each
 * on the result of the one before, and ToDetour packs the polygons into a single tile. A step that
 * fails, or leaves nothing to walk on, gives null. Own ties Recast's objects to their free
 * functions, so an early return releases them too.
 */
#include "engine/navigation/mesh_baker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>

namespace toepoke::navigation {
namespace {

constexpr float kCellSize = 0.4f;
constexpr float kCellHeight = 0.2f;
/// Cells grow on a huge level, so that baking stays within a frame.
constexpr float kMaxCells = 40000;
constexpr float kClearance = 0.75f;
constexpr int kHeadroomCells = 14;
constexpr int kClimbCells = 1;
/// Agents keep their height, so a ramp is a wall to them.
constexpr float kFlatEnough = 0.995f;
constexpr int kMinIslandCells = 8;
constexpr float kMaxEdgeErrorCells = 1;

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* allocated, void (*free)(T*)) {
  return {allocated, free};
}

void Rasterise(rcContext& context, const std::vector<Vec3>& triangles, bool isGround, rcHeightfield& field) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec3 &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
    // The normal must point up, so triangles wound the other way do not count; 0.995 allows a
    // slope of about 5.7 degrees. What is not walkable is still drawn into the field, and blocks.
    const bool walkable = isGround && Normalized(Cross(b - a, c - a)).y > kFlatEnough;
    rcRasterizeTriangle(&context, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c),
                        walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, kClimbCells);
  }
}

std::shared_ptr<dtNavMesh> ToDetour(rcPolyMesh& polygons) {
  // Detour's default filter passes over polygons that have no flag set.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.walkableHeight = kHeadroomCells * kCellHeight;
  params.walkableRadius = kClearance;
  params.walkableClimb = kClimbCells * kCellHeight;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = polygons.cs;
  params.ch = polygons.ch;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
  // A mesh that took the data frees it itself; after a failed init it is still ours to free.
  dtFree(data);
  return nullptr;
}

}  // namespace

std::shared_ptr<dtNavMesh> BakeMesh(const Scenery& scenery) {
  if (scenery.ground.empty()) return nullptr;
  Bounds bounds{scenery.ground[0], scenery.ground[0]};
  for (Vec3 point : scenery.ground) bounds.Encapsulate(point);
  bounds.min.y -= kCellHeight;
  // Recast clips to these bounds, so without the headroom a wall on flat ground would be cut off
  // and not block.
  bounds.max.y += kHeadroomCells * kCellHeight;
  // Up to 80 by 80 m the cells stay at 0.4; 200 by 200 m gives 40000 / 40000, a cell of 1.
  const float cell = std::max(kCellSize, std::sqrt(bounds.size().x * bounds.size().z / kMaxCells));
  const float* min = glm::value_ptr(bounds.min);
  const float* max = glm::value_ptr(bounds.max);
  int width = 0, depth = 0;
  rcCalcGridSize(min, max, cell, &width, &depth);
  if (width <= 0 || depth <= 0) return nullptr;

  rcContext context(false);
  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  if (!rcCreateHeightfield(&context, *field, width, depth, min, max, cell, kCellHeight)) return nullptr;
  Rasterise(context, scenery.ground, true, *field);
  Rasterise(context, scenery.blocking, false, *field);
  rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, *field);

  const auto floor = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  if (!rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, *floor)) return nullptr;
  for (const Scenery::Cutout& cutout : scenery.cutouts) {
    // The cylinder is 4 high, from 2 below the centre to 2 above. It is cut before the erosion, so
    // the clearance applies round it as well.
    const Vec3 base = cutout.center - kUp * 2.f;
    rcMarkCylinderArea(&context, glm::value_ptr(base), cutout.radius, 4, RC_NULL_AREA, *floor);
  }

  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  // At the smallest cell, 0.75 / 0.4 rounds up to 2 cells, so edges draw back by 0.8 m.
  const bool built = rcErodeWalkableArea(&context, CeilToInt(kClearance / cell), *floor) &&
                     rcBuildRegionsMonotone(&context, *floor, 0, kMinIslandCells, 0) &&
                     rcBuildContours(&context, *floor, kMaxEdgeErrorCells, 0, *contours) &&
                     contours->nconts > 0 &&
                     rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
  return built ? ToDetour(*polygons) : nullptr;
}

}  // namespace toepoke::navigation
