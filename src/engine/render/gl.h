#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

/// Thin wrappers over OpenGL ES 3.0. They may be created and destroyed without a context; every other call
/// needs one (`Graphics::attached`).
namespace toepoke::gl {

/// Owns one GL object. It reads as empty once the context that made it is gone, and a copy starts empty.
class Handle {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  Handle() = default;
  Handle(const Handle&) {}
  Handle& operator=(const Handle&);
  ~Handle() { Reset(); }

  unsigned Create(Kind kind);
  void Reset();
  void Swap(Handle& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    std::swap(_context, other._context);
  }
  unsigned id() const { return _context.expired() ? 0 : _id; }
  explicit operator bool() const { return id() != 0; }

 private:
  Kind _kind = Kind::Buffer;
  unsigned _id = 0;
  std::weak_ptr<void> _context;
};

/// assets/shaders/NAME.vert and NAME.frag, compiled on first use. The files carry no version or precision
/// lines; `defines` is placed before each.
class Program {
 public:
  explicit Program(std::string name, std::string defines = {})
      : _name(std::move(name)), _defines(std::move(defines)) {}

  /// Throws with the compiler's log when the sources do not build. Where `Graphics::programCache` names a
  /// folder, the linked program is kept there, and a later context takes it from there and compiles nothing.
  void Use();

  /// Programs taken from that folder, in all.
  static int loadedCount();

  /// The texts of the two shaders, as `Use` compiles them. Reads the assets.
  std::pair<std::string, std::string> Sources() const;
  /// Whether that folder holds this program as the attached driver built it, for `Use` to take. Reads the
  /// assets.
  bool IsKept() const;

  /// These need the program in use. A uniform that the shaders lack is ignored.
  void Set(std::string_view uniform, int value);
  void Set(std::string_view uniform, float value);
  void Set(std::string_view uniform, Vec2 value);
  void Set(std::string_view uniform, Vec3 value);
  void Set(std::string_view uniform, Vec4 value);
  void Set(std::string_view uniform, const Mat4& value);

 private:
  int Location(std::string_view uniform);
  /// What a kept program is kept under: the driver and the sources.
  static std::string KeptText(const std::string& vertex, const std::string& fragment);
  /// False if there is no kept program for `text` that the driver takes.
  bool LoadKept(const std::string& path, const std::string& text);

  std::string _name;
  std::string _defines;
  Handle _program;
  std::vector<std::pair<std::string, int>> _locations;
};

/// Compiles both shaders into `program` and links it. Throws with the compiler's log, naming `name`. Any
/// thread with a context current may call it.
void CompileAndLink(unsigned program, const std::string& name, const std::string& vertex,
                    const std::string& fragment);

/// One input of a vertex shader; its location is its place in the layout.
struct Attribute {
  int components;
  size_t offset;
  bool bytes = false;  ///< Unsigned bytes read as 0..1, in place of floats.
};

/// Points the inputs from location 0 on at the bound array buffer; returns how many.
int SetLayout(std::span<const Attribute> layout, size_t stride);
/// Then `vectorsEach` vectors of an instance, from the bound array buffer, each instance's in turn.
void SetInstanceLayout(int firstLocation, int vectorsEach);

/// Indexed triangles. Uploading again every frame is cheap. Fewer than 65,537 vertices take 16-bit indices on
/// the GPU.
class VertexBuffer {
 public:
  template <class V>
  void Upload(const std::vector<V>& vertices, std::span<const uint32_t> indices,
              std::initializer_list<Attribute> layout) {
    Upload(std::as_bytes(std::span(vertices)), sizeof(V), indices, std::span(layout.begin(), layout.size()));
  }
  template <class V>
  void Upload(const std::vector<V>& vertices, std::span<const uint32_t> indices,
              std::span<const Attribute> layout) {
    Upload(std::as_bytes(std::span(vertices)), sizeof(V), indices, layout);
  }
  void Upload(std::span<const std::byte> vertices, size_t stride, std::span<const uint32_t> indices,
              std::span<const Attribute> layout);
  bool uploaded() const { return static_cast<bool>(_array); }
  /// New vertices of the same layout, after an `Upload`; the indices stay.
  template <class V>
  void Replace(const std::vector<V>& vertices) {
    Replace(std::as_bytes(std::span(vertices)));
  }
  void Replace(std::span<const std::byte> vertices);

  void Draw(size_t firstIndex, size_t indexCount);
  /// Draws everything once for each `vectorsEach` vectors of `instances`, which follow the layout as inputs.
  void DrawInstanced(std::span<const Vec4> instances, int vectorsEach);

 private:
  Handle _array, _vertices, _indices, _instances;
  size_t _indexCount = 0;
  bool _wideIndices = true;
  int _attributeCount = 0;
};

enum class Blend { Off, Alpha, Premultiplied };
enum class Cull { Off, Back, Front };

/// Everything besides program, textures and scissor that a draw depends on. The default suits flat overlays.
struct RenderState {
  Blend blend = Blend::Premultiplied;
  bool depthTest = false;
  bool depthWrite = false;
  Cull cull = Cull::Off;

  void Apply() const;
};

/// In pixels from the bottom left.
void Scissor(int x, int y, int width, int height);
void NoScissor();

}  // namespace toepoke::gl
