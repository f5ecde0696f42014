/*
 * Wraps GL objects, shader programs, vertex buffers and draw state. Handles hold a weak reference
 * to the context that `Graphics` owns, so when it goes they read as empty and the next use builds
 * them anew. A program is first sought as a linked binary on disk, under a text made of driver and
 * sources; failing that, it is compiled, linked and written there. Vertex data goes through
 * `Upload`, which records the layout in a vertex array, before `Replace` or either draw call. The
 * draw calls report their triangles back to `Graphics` for the frame's statistics.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <cstring>
#include <functional>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"

namespace toepoke::gl {
namespace {

// GLSL ES wants the version directive before anything else, which is why this precedes the defines
// as well as the source.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

/// Compiles and attaches; the shader goes with the program.
void AttachShader(GLuint program, GLenum stage, std::string_view path, const std::string& source) {
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  GLint compiled = 0;
  char log[1024] = {};
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  // An attached shader is merely marked for deletion here and lives on until the program lets go
  // of it. Marking it before the check means that a failed compile leaves nothing extra to free.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("{}: {}", path, log));
}

/// A linked program as the driver gave it back, behind the text that it was built from: the sources and the
/// driver's name and version. A file of another text, or of none, is not this program's.
struct KeptProgram {
  GLenum format = 0;
  std::string binary;

  // The name is the hash as 16 hex digits. Two texts may share a hash, so `Read` compares the
  // whole text rather than relying on the name.
  static std::string PathFor(const std::string& folder, const std::string& text) {
    return fmt::format("{}/{:016x}.bin", folder, std::hash<std::string>()(text));
  }

  static std::optional<KeptProgram> Read(const std::string& path, const std::string& text) {
    const std::optional<std::string> file = ReadFile(path);
    // The file is the text, a zero byte, the driver's format and then the binary. With a text of
    // 10 bytes, the zero is at 10, the format at 11 to 14 and the binary starts at 15.
    const size_t start = text.size() + 1 + sizeof(GLenum);
    // A file with no byte of binary after the format is turned down too. The comparison takes in
    // the zero byte, so a text that is just the beginning of the stored one does not match.
    if (!file || file->size() <= start ||
        file->compare(0, text.size() + 1, text.c_str(), text.size() + 1) != 0)
      return std::nullopt;
    KeptProgram kept;
    // Copied bytewise because the format follows a text of any length and may not be aligned.
    std::memcpy(&kept.format, file->data() + text.size() + 1, sizeof(GLenum));
    kept.binary = file->substr(start);
    return kept;
  }

  /// Wholly or not at all, also when two games write it at once.
  static void Write(const std::string& path, const std::string& text, GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // A driver that offers no binary reports a length of 0, and then nothing is written.
    if (length <= 0) return;
    std::string file = text + '\0' + std::string(sizeof(GLenum) + length, '\0');
    GLenum format = 0;
    // `length` goes in as the room available and comes back as the bytes written, to which the
    // file is cut below.
    glGetProgramBinary(program, length, &length, &format, file.data() + text.size() + 1 + sizeof(GLenum));
    std::memcpy(file.data() + text.size() + 1, &format, sizeof(GLenum));
    file.resize(text.size() + 1 + sizeof(GLenum) + length);
    // Failing to write costs no more than another compile later, so it is logged and the program
    // just built stays in use.
    if (!Disk().Replace(path, file)) Log::Warning("Could not keep {}", path);
  }
};

int keptProgramsLoaded = 0;

/// The cache folder that has been rid of the drafts of killed games, once in each engine.
struct SweptProgramCache {
  std::string folder;
};

// Remembers one folder, the last swept, so changing `programCache` to another sweeps that one at
// its first use.
void SweepOnce(const std::string& folder) {
  std::string& swept = Module<SweptProgramCache>().folder;
  if (folder.empty() || swept == folder) return;
  Disk::RemoveAbandonedDrafts(folder);
  swept = folder;
}

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

// Copies no id, since two owners would delete the same object twice. The target gives up what it
// held and ends empty.
Handle& Handle::operator=(const Handle&) {
  Reset();
  return *this;
}

unsigned Handle::Create(Kind kind) {
  // This has to come before `_kind` changes, because `Reset` picks the delete call by the old
  // kind.
  Reset();
  _kind = kind;
  _context = Module<Graphics>().context();
  if (_context.expired()) throw std::logic_error("There is no graphics context");
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
    case Kind::Texture: glGenTextures(1, &_id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
    case Kind::Program: _id = glCreateProgram(); break;
  }
  return _id;
}

void Handle::Reset() {
  // With its context gone `id()` is 0, so no GL call is made. The stale number could by then name
  // an unrelated object in a newer context.
  if (!id()) return;
  switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
    case Kind::Texture: glDeleteTextures(1, &_id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
    case Kind::Program: glDeleteProgram(_id); break;
  }
  _id = 0;
}

void CompileAndLink(unsigned program, const std::string& name, const std::string& vertex,
                    const std::string& fragment) {
  AttachShader(program, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), vertex);
  AttachShader(program, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), fragment);
  glLinkProgram(program);
  GLint linked = 0;
  char log[1024] = {};
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  if (!linked) throw std::runtime_error(fmt::format("shaders/{}: {}", name, log));
}

std::pair<std::string, std::string> Program::Sources() const {
  const auto sourceOf = [&](std::string_view stage) {
    return fmt::format("{}{}\n#line 1\n{}", kPreamble, _defines,
                       ReadAsset(fmt::format("shaders/{}.{}", _name, stage)));
  };
  return {sourceOf("vert"), sourceOf("frag")};
}

// Needs a current context for the driver's strings. As they are part of the text, a driver update
// changes the file name and the old binary is no longer looked up.
std::string Program::KeptText(const std::string& vertex, const std::string& fragment) {
  const auto driverText = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
  return fmt::format("{}\n{}\n{}\n{}", driverText(GL_RENDERER), driverText(GL_VERSION), vertex, fragment);
}

bool Program::IsKept() const {
  const std::string& folder = Module<Graphics>().programCache;
  if (folder.empty()) return false;
  const auto [vertex, fragment] = Sources();
  // The file's name is a hash of the text, which names the driver.
  return FileExists(KeptProgram::PathFor(folder, KeptText(vertex, fragment)));
}

void Program::Use() {
  if (!_program) {
    // Uniform locations belong to one linked program, so those found in an earlier context are
    // dropped before the new build.
    _locations.clear();
    const auto [vertex, fragment] = Sources();
    const std::string& folder = Module<Graphics>().programCache;
    SweepOnce(folder);
    const std::string text = folder.empty() ? "" : KeptText(vertex, fragment);
    const std::string path = folder.empty() ? "" : KeptProgram::PathFor(folder, text);
    if (!path.empty() && LoadKept(path, text)) {
      ++keptProgramsLoaded;
    } else {
      const GLuint id = _program.Create(Handle::Kind::Program);
      // The hint takes effect at the next link, so it must be set before `CompileAndLink`.
      if (!path.empty()) glProgramParameteri(id, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
      CompileAndLink(id, _name, vertex, fragment);
      if (!path.empty()) KeptProgram::Write(path, text, id);
    }
  }
  glUseProgram(_program.id());
}

int Program::loadedCount() { return keptProgramsLoaded; }

bool Program::LoadKept(const std::string& path, const std::string& text) {
  const std::optional<KeptProgram> kept = KeptProgram::Read(path, text);
  if (!kept) return false;
  const GLuint id = _program.Create(Handle::Kind::Program);
  // Loading a binary sets the link status just as linking would, so no `glLinkProgram` follows.
  glProgramBinary(id, kept->format, kept->binary.data(), static_cast<GLsizei>(kept->binary.size()));
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  // The driver refuses a program of another version or a damaged one, and then it is compiled again.
  if (!linked) _program.Reset();
  return linked;
}

// Looks a name up in the driver once and then finds it in the list. A uniform that the shaders
// lack is kept as -1, which the `glUniform` calls ignore.
int Program::Location(std::string_view uniform) {
  for (const auto& [name, location] : _locations) {
    if (name == uniform) return location;
  }
  const std::string name(uniform);
  return _locations.emplace_back(name, glGetUniformLocation(_program.id(), name.c_str())).second;
}

void Program::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
void Program::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
void Program::Set(std::string_view uniform, Vec2 value) { glUniform2fv(Location(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, const Mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

// The bound array buffer is recorded with each input, so bind the vertex array and buffer first.
// `bytes` also serves as the normalise flag: a byte of 255 reads as 1.0. The count returned is the
// first location free for instance inputs.
int SetLayout(std::span<const Attribute> layout, size_t stride) {
  int location = 0;
  for (const Attribute& attribute : layout) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, attribute.bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          attribute.bytes, stride, Offset(attribute.offset));
  }
  return location;
}

// With `firstLocation` 3 and `vectorsEach` 4, the inputs are 3 to 6, each one `Vec4` further into
// a stride of four. The divisor of 1 moves them on once per instance instead of once per vertex.
void SetInstanceLayout(int firstLocation, int vectorsEach) {
  for (int i = 0; i < vectorsEach; ++i) {
    const int location = firstLocation + i;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, vectorsEach * sizeof(Vec4),
                          Offset(i * sizeof(Vec4)));
    glVertexAttribDivisor(location, 1);
  }
}

void VertexBuffer::Upload(std::span<const std::byte> vertices, size_t stride,
                          std::span<const uint32_t> indices, std::span<const Attribute> layout) {
  // Decided before the handles are created, as `uploaded()` turns true with the first of them. A
  // second upload is taken as a sign of data that changes often.
  const GLenum usage = uploaded() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  if (!uploaded()) {
    _array.Create(Handle::Kind::VertexArray);
    _vertices.Create(Handle::Kind::Buffer);
    _indices.Create(Handle::Kind::Buffer);
  }
  // Bound first because the vertex array records the index buffer's binding; otherwise that would
  // land in whichever array was bound before.
  glBindVertexArray(_array.id());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
  glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.id());
  // Every index of a mesh of up to 65,536 vertices fits in 16 bits, and the GPU's copy takes half the room.
  _wideIndices = vertices.size() / stride > 65536;
  if (_wideIndices) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
  } else {
    // Each index must be below the vertex count; a larger one would wrap round in 16 bits.
    const std::vector<uint16_t> narrow(indices.begin(), indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, narrow.size() * sizeof(uint16_t), narrow.data(), usage);
  }
  _indexCount = indices.size();
  _attributeCount = SetLayout(layout, stride);
}

// The vertex array refers to the buffer by id, so new storage under the same id needs no new
// layout. The vertices must still cover every index uploaded earlier.
void VertexBuffer::Replace(std::span<const std::byte> vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
  glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), GL_STREAM_DRAW);
}

// `firstIndex` counts indices while GL wants bytes: 6 becomes 12 with 16-bit indices and 24 with
// 32-bit ones.
void VertexBuffer::Draw(size_t firstIndex, size_t indexCount) {
  glBindVertexArray(_array.id());
  glDrawElements(GL_TRIANGLES, indexCount, _wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                 Offset(firstIndex * (_wideIndices ? sizeof(uint32_t) : sizeof(uint16_t))));
  Module<Graphics>().CountDraw(indexCount / 3);
}

void VertexBuffer::DrawInstanced(std::span<const Vec4> instances, int vectorsEach) {
  glBindVertexArray(_array.id());
  const bool first = !_instances;
  glBindBuffer(GL_ARRAY_BUFFER, first ? _instances.Create(Handle::Kind::Buffer) : _instances.id());
  glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
  // The instance layout is recorded once, after the mesh's own inputs, so later calls must pass
  // the same `vectorsEach`. Twelve vectors at 4 each draw 3 instances.
  if (first) SetInstanceLayout(_attributeCount, vectorsEach);
  const size_t count = instances.size() / vectorsEach;
  glDrawElementsInstanced(GL_TRIANGLES, _indexCount, _wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                          nullptr, count);
  Module<Graphics>().CountDraw(_indexCount / 3 * count);
}

// Sets every part each time, so a draw does not inherit state from the one before.
void RenderState::Apply() const {
  Switch(GL_BLEND, blend != Blend::Off);
  // Alpha has a source factor of its own, ONE, so coverage adds up properly: 0.5 over 0.5 gives
  // 0.75, where GL_SRC_ALPHA would give 0.5.
  glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, depthTest);
  glDepthFunc(GL_LEQUAL);
  // The mask governs depth clears too, so a clear after a state without `depthWrite` leaves the
  // depth buffer as it was.
  glDepthMask(depthWrite);
  Switch(GL_CULL_FACE, cull != Cull::Off);
  glFrontFace(GL_CW);
  glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void Scissor(int x, int y, int width, int height) {
  glEnable(GL_SCISSOR_TEST);
  // GL rejects a negative size and would keep the previous box; a size of 0 clips everything
  // instead.
  glScissor(x, y, std::max(width, 0), std::max(height, 0));
}

void NoScissor() { glDisable(GL_SCISSOR_TEST); }

}  // namespace toepoke::gl
