#pragma once

#include "engine/core/math.h"

/// The paint of the ball skins. Each gives the colour at a point of the unit sphere, whose front is -z.
namespace toepoke::BallPatterns {

using Pattern = Color (*)(Vec3 point);

Color Basketball(Vec3 p);
Color Tennis(Vec3 p);
Color Baseball(Vec3 p);
Color Beach(Vec3 p);
Color Volleyball(Vec3 p);
Color Watermelon(Vec3 p);
Color EightBall(Vec3 p);
Color Strawberry(Vec3 p);
Color Lava(Vec3 p);
Color Globe(Vec3 p);
Color GasGiant(Vec3 p);
Color Galaxy(Vec3 p);
Color Bullseye(Vec3 p);
Color Chequers(Vec3 p);
Color Panda(Vec3 p);
Color Piglet(Vec3 p);
Color Ladybird(Vec3 p);
Color Bee(Vec3 p);
Color Eyeball(Vec3 p);
Color Smiley(Vec3 p);
Color Pumpkin(Vec3 p);
Color Lollipop(Vec3 p);
Color Apple(Vec3 p);
Color HamsterShell(Vec3 p);

}  // namespace toepoke::BallPatterns
