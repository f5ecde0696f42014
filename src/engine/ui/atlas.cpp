#include "engine/ui/atlas.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace toepoke::ui {
namespace {

constexpr int kLargestPicture = 512;
/// Clear pixels between neighbours.
constexpr int kGap = 2;
constexpr int kColumnWidth = 4;
/// The rows that it has as it grows, in 32nds of its columns: play's pictures take less than half of the
/// first, and the heaviest level's menu fills less than 640 of 1000. A texture between the first two would
/// come from the heap and leave a hole there. Neither side may be a power of two, which would take the
/// rasteriser another shader.
constexpr int kRows[] = {5, 22, 32};
/// How often it looks at what was drawn, in frames.
constexpr int kTidyFrames = 60;

int Quarters(float pixels) { return Clamp(RoundToInt(pixels * 4), 0, 1023); }

int FirstRows(int columns) { return columns * kRows[0] / 32; }

/// The first step with more than `rows` rows, or a square.
int MoreRows(int rows, int columns) {
  for (const int step : kRows) {
    if (columns * step / 32 > rows) return columns * step / 32;
  }
  return columns;
}

}  // namespace

template <class Make>
Region Atlas::Find(Kind kind, uint32_t what, int size, int detail, Make make) {
  if (_texture->isLost()) Reset();
  if (Time::frameCount() >= _nextTidy) LetGoOfWhatIsUnused();
  const uint64_t key =
      static_cast<uint64_t>(kind) << 60 | uint64_t{what} << 32 | uint64_t(size) << 22 | detail;
  if (const auto found = _regions.find(key); found != _regions.end()) {
    found->second.drawnFrame = Time::frameCount();
    return InTexture(found->second.inPixels);
  }
  const Region region = Pack(make());
  _regions[key] = {region, Time::frameCount()};
  return InTexture(region);
}

void Atlas::LetGoOfWhatIsUnused() {
  const int64_t now = Time::frameCount();
  _nextTidy = now + kTidyFrames;
  const glm::ivec2 first(Smallest(), FirstRows(Smallest()));
  if (_size == first) return;
  int64_t drawn = 0;
  for (const auto& [key, placed] : _regions) {
    if (now - placed.drawnFrame > kTidyFrames) continue;
    const Vec2 size = placed.inPixels.size + Vec2(kGap);
    drawn += static_cast<int64_t>(size.x * size.y);
  }
  if (drawn * 2 < int64_t{first.x} * first.y) Reset(Start::First);
}

Region Atlas::InTexture(Region inPixels) const {
  const Vec2 size(_size);
  inPixels.uv = {inPixels.uv.min / size, inPixels.uv.max / size};
  return inPixels;
}

Region Atlas::White() {
  Region region = Find(Kind::White, 0, 0, 0, [] { return GlyphBitmap{RasteriseDisc(2, 0, 0)}; });
  region.uv = Rect::Around(region.uv.center(), Vec2(0));
  return region;
}

Region Atlas::Disc(int radius, float thickness, float blur) {
  return Find(Kind::Disc, radius, 0, Quarters(thickness) << 10 | Quarters(blur / 4),
              [&] { return GlyphBitmap{RasteriseDisc(radius, thickness, blur)}; });
}

const Atlas::IconInfo& Atlas::Info(const std::string& name) {
  const auto [entry, isNew] = _icons.try_emplace(name, IconInfo{static_cast<uint32_t>(_icons.size())});
  IconInfo& info = entry->second;
  if (isNew) Guarded({}, [&] { info.aspect = ui::IconAspect(name); });
  return info;
}

float Atlas::IconAspect(const std::string& name) {
  const float aspect = Info(name).aspect;
  return aspect > 0 ? aspect : 1;
}

Region Atlas::Icon(const std::string& name, int width) {
  const IconInfo& info = Info(name);
  if (info.aspect == 0) return {};
  width = Clamp(width, 1, static_cast<int>(kLargestPicture * std::min(info.aspect, 1.9f)));
  return Find(Kind::Icon, info.id, width, 0, [&] { return GlyphBitmap{RasteriseIcon(name, width)}; });
}

Region Atlas::Emoji(char32_t codePoint, int pixels) {
  pixels = Clamp(pixels, 1, 128);
  return Find(Kind::Emoji, codePoint, pixels, 0,
              [&] { return GlyphBitmap{Module<Fonts>().RasteriseEmoji(codePoint, pixels)}; });
}

Region Atlas::Glyph(FontWeight weight, char32_t codePoint, int pixels, float outline, int drop) {
  return Find(Kind::Glyph, codePoint << 2 | static_cast<uint32_t>(weight), pixels,
              Quarters(outline) << 10 | drop,
              [&] { return Module<Fonts>().Rasterise(weight, codePoint, pixels, outline, drop); });
}

Region Atlas::Pack(const GlyphBitmap& bitmap) {
  const Bitmap& pixels = bitmap.pixels;
  const int columns = (pixels.width + kGap + kColumnWidth - 1) / kColumnWidth;
  const int height = pixels.height + kGap;
  if (pixels.rgba.empty() || columns > std::ssize(_skyline) || height + kGap > _size.x) return {};

  auto place = _skyline.begin();
  int y = _size.y;
  for (auto first = _skyline.begin(); first <= _skyline.end() - columns; ++first) {
    const int top = *std::max_element(first, first + columns);
    if (top < y) std::tie(place, y) = std::pair(first, top);
  }
  if (y + height > _size.y) {
    if (_size.y < _size.x) {
      // Copied on the GPU: what it holds stays where it is, but every region's place in it changes.
      _size.y = MoreRows(std::max(_size.y, std::min(y + height, _size.x) - 1), _size.x);
      _texture->GrowTo(_size.y);
      ++_generation;
    } else {
      Reset(Start::Larger);
    }
    return Pack(bitmap);
  }
  std::fill_n(place, columns, y + height);
  const int x = kGap + static_cast<int>(place - _skyline.begin()) * kColumnWidth;
  _texture->Update(x, y, pixels);
  const Vec2 corner(x, y);
  const Vec2 size(pixels.width, pixels.height);
  return {{corner + Vec2(0, size.y), corner + Vec2(size.x, 0)}, size, bitmap.topLeft};
}

int Atlas::Largest() { return Canvas::scaleFactor() > 0.6f ? 2048 : 1280; }
int Atlas::Smallest() { return Largest() * 25 / 32; }

void Atlas::Reset(Start start) {
  // Most screens fill less than half of the largest side, so it starts smaller and grows once it has filled.
  const int side = start == Start::First    ? Smallest()
                   : start == Start::Larger ? Largest()
                                            : Clamp(_size.x, Smallest(), Largest());
  _size = {side, side == Smallest() ? FirstRows(side) : side};
  // Twice in one frame means that the frame needs more than one texture holds, so the full one is kept.
  const bool isAgain = std::exchange(_resetFrame, Time::frameCount()) == Time::frameCount();
  if (_texture && _texture->width() == _size.x && _texture->height() == _size.y && !_texture->isLost() &&
      !isAgain) {
    _texture->Clear();
    ++_generation;
  } else {
    // What was painted this frame went into the old texture, and is painted again in the new one.
    if (_texture && !isAgain) ++_generation;
    _texture = std::make_shared<Texture>(_size.x, _size.y);
  }
  _skyline.assign((_size.x - kGap) / kColumnWidth, kGap);
  _regions.clear();
}

}  // namespace toepoke::ui
