/*
 * Defines the kits and the people that footballers are dressed from, and deals out squad members
 * in turn. The kits and the boss are fixed values built afresh on each call. Only the rotation
 * keeps state: a count held by the module, which grows with each member dealt.
 */
#include "content/opponents/footballer_look.h"

#include <iterator>

#include "engine/core/engine.h"

namespace toepoke {
namespace {

constexpr uint32_t kFair = 0xffd3b0, kPeach = 0xf5bb8e, kTan = 0xdf9c66, kBronze = 0xb9764a, kDeep = 0x8d5636;
constexpr uint32_t kBlackHair = 0x2a2230, kBrownHair = 0x6a3d1f, kBlond = 0xf7cb4d, kGinger = 0xe0672a;

struct SquadRotation {
  int next = 0;
};

}  // namespace

FootballerKit DefenderKit() {
  // The trim keeps its default white, which makes the second colour of the stripes. Empty gloves
  // leave the hands in skin colour and at their normal size.
  return {.shirt = Rgb(0xf0323f), .pattern = ShirtPattern::Stripes, .socks = Rgb(0xf0323f), .gloves = {}};
}

FootballerKit GoalkeeperKit() {
  // Setting a glove colour also makes the hands half as large again when the mesh is built.
  return {.shirt = Rgb(0xffd21f),
          .trim = Rgb(0x2b2f4a),
          .pattern = ShirtPattern::Band,
          .shorts = Rgb(0x2b2f4a),
          .socks = Rgb(0xffd21f),
          .boots = Rgb(0xff6a2b),
          .longSleeves = true,
          .gloves = kWhite};
}

FootballerLook BossLook() {
  return {{.shirt = Rgb(0x7a35d6),
           .trim = Rgb(0xffc72e),
           .pattern = ShirtPattern::Band,
           .shorts = Rgb(0x2c2146),
           .socks = Rgb(0x7a35d6),
           .boots = Rgb(0xffc72e),
           .gloves = {}},
          {Rgb(kTan), Rgb(kBlackHair), Hair::Mohawk, FacialHair::Beard, Expression::Scowl}};
}

FootballerPerson SquadMember(int number) {
  const FootballerPerson squad[] = {
      {Rgb(kPeach), Rgb(kBrownHair), Hair::Quiff, FacialHair::None, Expression::Smile},
      {Rgb(kDeep), Rgb(kBlackHair), Hair::Curls, FacialHair::None, Expression::Grin},
      {Rgb(kFair), Rgb(kGinger), Hair::Crop, FacialHair::Beard, Expression::Grin},
      {Rgb(kTan), Rgb(kBlackHair), Hair::Bun, FacialHair::None, Expression::Scowl},
      {Rgb(kFair), Rgb(kBlond), Hair::Headband, FacialHair::None, Expression::Grin},
      {Rgb(kBronze), Rgb(kBlond), Hair::Mohawk, FacialHair::None, Expression::Smile},
      {Rgb(kPeach), Rgb(kBrownHair), Hair::Bald, FacialHair::Moustache, Expression::Scowl},
      {Rgb(kBronze), Rgb(kBlackHair), Hair::Quiff, FacialHair::Moustache, Expression::Smile},
      {Rgb(kDeep), Rgb(kBlackHair), Hair::Crop, FacialHair::Beard, Expression::Grin},
  };
  // The cast comes before the remainder so that a negative number still gives a valid index: -1
  // becomes 4294967295, and with nine members that is index 3. Number 9 comes round to 0.
  return squad[static_cast<unsigned>(number) % std::size(squad)];
}

// Counts up after use, so the first call gives member 0.
FootballerPerson NextSquadMember() { return SquadMember(Module<SquadRotation>().next++); }

}  // namespace toepoke
