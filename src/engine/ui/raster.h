#pragma once

#include <optional>
#include <string>

#include "engine/render/texture.h"

// Makes the toolkit's pixels. Every image here has premultiplied alpha.
namespace toepoke::ui {

using Bitmap = toepoke::Image;

/// Width over height of assets/icons/NAME.svg. Both of these throw when there is no such icon.
float IconAspect(const std::string& name);
Bitmap RasteriseIcon(const std::string& name, int width);

/// A white disc in a square of 2 x (radius + 2) pixels, whose two middle rows and columns can be stretched.
/// With a `thickness` it is a ring; with a `blur` its edge fades inwards.
Bitmap RasteriseDisc(int radius, float thickness, float blur);

/// A PNG among the assets, as it is stored; nothing when there is no such asset.
std::optional<Bitmap> ReadPicture(const std::string& path);

/// Averages the source under each pixel.
Bitmap Resampled(const Bitmap& source, int width, int height);
/// Back to straight alpha. Edge colours spread into the clear pixels, so that filtering leaves no fringe.
Bitmap Unpremultiplied(const Bitmap& source);

}  // namespace toepoke::ui
