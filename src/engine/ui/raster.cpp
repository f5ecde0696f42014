/*
 * Produces bitmaps from SVG icons, PNG assets and computed discs, and resamples them or changes
 * their alpha. SDL surfaces are copied row by row, because their rows may be padded while a
 * bitmap's are not. Images that cannot be decoded throw.
 */
#include "engine/ui/raster.h"

#include <SDL_image.h>

#include "engine/platform/assets.h"

namespace toepoke::ui {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A height of 0 lets SDL_image derive it from the proportions. The stream reads straight from
// `svg`, which must outlive it.
Surface LoadSvg(const std::string& name, int width) {
  const std::string path = "icons/" + name + ".svg";
  const std::string svg = ReadAsset(path);
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  Surface surface(IMG_LoadSizedSVG_RW(stream, width, 0), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!surface || surface->h == 0) throw std::runtime_error(path + ": " + IMG_GetError());
  return surface;
}

}  // namespace

// Skips the first two numbers of the viewBox, which sscanf does not count, hence the 2: "0 0 48
// 24" gives 2.
float IconAspect(const std::string& name) {
  const std::string svg = ReadAsset("icons/" + name + ".svg");
  const size_t at = svg.find("viewBox=");
  float width = 0;
  float height = 0;
  if (at == std::string::npos ||
      std::sscanf(svg.c_str() + at, "viewBox=\"%*f %*f %f %f", &width, &height) != 2 || width <= 0 ||
      height <= 0) {
    throw std::runtime_error("icons/" + name + ".svg has no viewBox");
  }
  return width / height;
}

// The height follows the viewBox: 100 wide at an aspect of 3 gives 33 rows, and a 34th from the
// rasteriser is dropped. A very flat icon keeps at least one row.
Bitmap RasteriseIcon(const std::string& name, int width) {
  const Surface surface = LoadSvg(name, width);
  // Rounding inside the rasteriser can add a nearly empty row or column.
  Bitmap bitmap(std::min(surface->w, width), Clamp(RoundToInt(width / IconAspect(name)), 1, surface->h));
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint8_t* to = &bitmap.rgba[size_t{4} * y * bitmap.width];
    for (int x = 0; x < bitmap.width; ++x, from += 4, to += 4) {
      // Premultiplies: 200 at alpha 128 becomes 100.
      for (int channel = 0; channel < 3; ++channel) to[channel] = from[channel] * from[3] / 255;
      to[3] = from[3];
    }
  }
  return bitmap;
}

std::optional<Bitmap> ReadPicture(const std::string& path) {
  const std::optional<std::string> png = TryReadAsset(path);
  if (!png) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(png->data(), static_cast<int>(png->size()));
  const Surface loaded(IMG_Load_RW(stream, /*freesrc=*/1), SDL_FreeSurface);
  // RGBA32 means bytes in the order r, g, b, a on any machine, as the bitmap stores them.
  const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
  if (!surface) throw std::runtime_error(path + ": " + IMG_GetError());
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    std::copy_n(row, size_t{4} * bitmap.width, &bitmap.rgba[size_t{4} * y * bitmap.width]);
  }
  return bitmap;
}

Bitmap RasteriseDisc(int radius, float thickness, float blur) {
  const int side = 2 * (radius + 2);
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Distance from a core of 2 x 2 pixels in the middle, which makes the two middle rows and
      // columns alike. Radius 10 gives a side of 24, with one clear pixel all round.
      const Vec2 fromCore = glm::abs(Vec2(x, y) + 0.5f - side / 2.f) - 1.f;
      const float outside = Length(glm::max(fromCore, 0.f)) + std::min(std::max(fromCore.x, fromCore.y), 0.f);
      const float depth = radius - outside;
      float cover = blur > 0 ? SmoothStep(0, 1, depth / blur) : Clamp01(depth + 0.5f);
      // Cuts away what lies deeper than the rim: with thickness 3, depth 2 stays whole and depth 4
      // vanishes.
      if (thickness > 0) cover *= Clamp01(thickness - depth + 0.5f);
      std::fill_n(&bitmap.rgba[size_t{4} * (y * side + x)], 4, static_cast<uint8_t>(cover * 255 + 0.5f));
    }
  }
  return bitmap;
}

Bitmap Resampled(const Bitmap& source, int width, int height) {
  constexpr int kSamples = 4;
  const Vec2 step = Vec2(source.width, source.height) / Vec2(width, height);
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Color sum(0);
      for (int i = 0; i < kSamples * kSamples; ++i) {
        // Sixteen evenly spread samples: shrinking 8 pixels to 2 makes the step 4, and samples
        // fall at 0.5, 1.5, 2.5 and 3.5.
        const Vec2 at = (Vec2(x, y) + (Vec2(i % kSamples, i / kSamples) + 0.5f) / float{kSamples}) * step;
        sum += source.at(static_cast<int>(at.x), static_cast<int>(at.y));
      }
      result.Set(x, y, sum / float{kSamples * kSamples});
    }
  }
  return result;
}

Bitmap Unpremultiplied(const Bitmap& source) {
  Bitmap result(source.width, source.height);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const Color pixel = source.at(x, y);
      Color sum = pixel;
      // Runs only for clear pixels and adds up the 3 x 3 neighbourhood, clamped at the border.
      // Dividing by the summed alpha weights each colour by its cover, while the pixel itself
      // stays clear.
      for (int i = 0; i < 9 && pixel.a == 0; ++i) {
        sum +=
            source.at(Clamp(x + i % 3 - 1, 0, source.width - 1), Clamp(y + i / 3 - 1, 0, source.height - 1));
      }
      if (sum.a > 0) result.Set(x, y, WithAlpha(sum / sum.a, pixel.a));
    }
  }
  return result;
}

}  // namespace toepoke::ui
