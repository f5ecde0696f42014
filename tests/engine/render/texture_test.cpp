/*
 * Compares the mipmaps that a texture gets with those the driver generates from the same pixels.
 * Both textures are read back level by level through a framebuffer, so the comparison covers what
 * the GPU really holds. The reading works on whichever texture is bound, so each one must be bound
 * just before its levels are read.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <random>

#include "engine/platform/app_window.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

class TextureTest : public EngineTest {
 protected:
  /// Each level of the texture bound now, largest first.
  static std::vector<Image> Levels(int width, int height) {
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<Image> levels;
    // A full chain halves the longer side down to 1: for 6 by 10 that is 10, 5, 2, 1, and the bit
    // width of 10 is 4.
    const int count = std::bit_width(static_cast<unsigned>(std::max(width, height)));
    for (int level = 0; level < count; ++level) {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
      // The shorter side reaches 0 first, so it is held at 1, as in the last level of 6 by 10.
      Image image(std::max(width >> level, 1), std::max(height >> level, 1));
      glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
      levels.push_back(std::move(image));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return levels;
  }

  std::optional<AppWindow> window{AppWindow::Offscreen{}};
};

TEST_F(TextureTest, MipmapsAreTheDriversOwnWithWhatWasWrittenBeforeTheFirstDraw) {
#if defined(__x86_64__)
  // On this processor the driver's halving is ours, byte for byte.
  const auto allowed = [](size_t) { return 0; };
#else
  // Elsewhere the driver rounds its two halvings a level otherwise, by up to one each, and makes each level
  // from its own last.
  const auto allowed = [](size_t level) { return 2 * static_cast<int>(level); };
#endif
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (const auto& [width, height] : {std::pair(32, 32), {256, 128}, {4, 16}, {6, 10}, {5, 3}, {7, 9}}) {
    Image painted(width, height);
    for (uint8_t& byte : painted.rgba) byte = static_cast<uint8_t>(random());
    Texture texture([&] { return painted; }, {.mipmaps = true});
    Image patch(2, 1);
    for (uint8_t& byte : patch.rgba) byte = static_cast<uint8_t>(random());
    texture.Update(width - 2, height - 1, patch);
    // The patch covers the last two pixels of the last row, which are the final 8 bytes, so the
    // reference is made from the patched picture.
    std::copy(patch.rgba.begin(), patch.rgba.end(), painted.rgba.end() - 8);
    texture.Bind();
    const std::vector<Image> ours = Levels(width, height);

    GLuint reference = 0;
    glGenTextures(1, &reference);
    glBindTexture(GL_TEXTURE_2D, reference);
    glTexStorage2D(GL_TEXTURE_2D, std::bit_width(static_cast<unsigned>(std::max(width, height))), GL_RGBA8,
                   width, height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, painted.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    const std::vector<Image> drivers = Levels(width, height);
    glDeleteTextures(1, &reference);

    ASSERT_EQ(ours.size(), drivers.size());
    for (size_t level = 0; level < ours.size(); ++level) {
      ASSERT_EQ(ours[level].rgba.size(), drivers[level].rgba.size());
      // The largest difference of any byte in the level; the subtraction is done in int, so it
      // cannot wrap.
      int most = 0;
      for (size_t i = 0; i < ours[level].rgba.size(); ++i)
        most = std::max(most, std::abs(ours[level].rgba[i] - drivers[level].rgba[i]));
      EXPECT_LE(most, allowed(level)) << width << "x" << height << ", level " << level;
    }
  }
}

}  // namespace
}  // namespace toepoke
