#pragma once

#include <optional>

#include "engine/core/math.h"

namespace toepoke {

enum class ShirtPattern { Plain, Stripes, Hoops, Halves, Band };

/// What a team wears.
struct FootballerKit {
  Color shirt = kWhite;
  /// The pattern, the collar, the cuffs and the tops of the socks.
  Color trim = kWhite;
  ShirtPattern pattern = ShirtPattern::Plain;
  Color shorts = kWhite;
  Color socks = kWhite;
  Color boots = Rgb(0x262a3b);
  bool longSleeves = false;
  std::optional<Color> gloves;

  bool operator==(const FootballerKit&) const = default;
};

enum class Hair { Bald, Crop, Quiff, Curls, Mohawk, Bun, Headband };
enum class FacialHair { None, Moustache, Beard };
enum class Expression { Smile, Grin, Scowl };

/// Who is inside the kit.
struct FootballerPerson {
  Color skin = Rgb(0xf2b98d);
  Color hairColor = Rgb(0x4a2c1a);
  Hair hair = Hair::Crop;
  FacialHair facialHair = FacialHair::None;
  Expression expression = Expression::Smile;

  bool operator==(const FootballerPerson&) const = default;
};

struct FootballerLook {
  FootballerKit kit;
  FootballerPerson person;

  bool operator==(const FootballerLook&) const = default;
};

FootballerKit DefenderKit();
FootballerKit GoalkeeperKit();
FootballerLook BossLook();

/// Any number names one of the squad.
FootballerPerson SquadMember(int number);
/// Goes round the squad, so that neighbours on the pitch differ.
FootballerPerson NextSquadMember();

}  // namespace toepoke
