#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"

namespace toepoke::ui {

struct Region;

/// Collects the triangles of a tree of rectangles. Masks, fills and wipes cut the triangles themselves, so
/// that only a change of texture starts another draw. Places are in the space of the object being painted.
class Painter {
 public:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    uint8_t color[4];  ///< Premultiplied.
  };
  static constexpr gl::Attribute kLayout[] = {
      {3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color), true}};
  struct Batch {
    std::shared_ptr<Texture> texture;
    bool straightAlpha = false;
    bool onTop = false;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  /// Keeps everything on one side of a line while it lives.
  class Clip {
   public:
    Clip(Painter& painter, Vec2 point, Vec2 inward);
    ~Clip() { _painter._planes.pop_back(); }
    Clip(const Clip&) = delete;

   private:
    Painter& _painter;
  };

  void Clear();
  /// `toView` takes world space to the space of the vertices, which is pixels when `snap` is set.
  void PaintTree(GameObject& root, float pixelsPerUnit, bool snap, const Mat4* toView = nullptr);

  const std::vector<Vertex>& vertices() const { return _vertices; }
  const std::vector<uint32_t>& indices() const { return _indices; }
  const std::vector<Batch>& batches() const { return _batches; }

  /// How finely to rasterise.
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  /// The nearest place that lies on the grid of pixels, unless the object is turned or scaled.
  Vec2 Snap(Vec2 point) const;
  /// The colour of what follows, which fades from `top` to `bottom` over `span`.
  void SetColor(Color top, Color bottom, Rect span);
  void SetColor(Color color) { SetColor(color, color, {}); }

  void Draw(const Picture& picture, Rect where);
  /// A picture of `size` around the origin, then moved, turned and scaled by `pose`.
  void DrawPosed(const Picture& picture, Vec2 size, const Mat4& pose);
  void Draw(const Region& region, Rect where);
  /// `uv` runs from the bottom left to the top right corner of `where`.
  void Draw(const std::shared_ptr<Texture>& texture, Rect uv, Rect where);

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Color color;
  };
  /// A quad gains at most one corner for each plane that cuts it.
  static constexpr size_t kMostCorners = 24;

  void Visit(GameObject& object, Color tint);
  void Enter(const RectTransform& rect, Color tint);
  void PaintGraphic(Graphic& graphic);
  void PushPlane(Vec2 point, Vec2 inward);
  void DrawShape(const Picture& picture, Rect where);
  void DrawIcon(const Picture& picture, Rect where);
  void Quad(const std::shared_ptr<Texture>& texture, bool straightAlpha, Rect uv, Rect where);

  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<Vec4> _planes;
  std::array<Corner, 2 * kMostCorners> _corners;  // a polygon before and after a cut

  const Mat4* _toView = nullptr;
  float _pixelsPerUnit = 1;
  bool _snapTree = false;
  Mat4 _matrix{1};
  bool _snap = false;
  bool _onTop = false;
  Color _tint{1}, _top{1}, _bottom{1};
  Rect _span;
};

}  // namespace toepoke::ui
