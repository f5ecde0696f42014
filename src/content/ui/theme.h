#pragma once

#include "engine/ui/text.h"

/// The one look of every screen. Lengths are canvas units, of which a phone is 1080 wide.
namespace toepoke::theme {

/// Outlines, and writing on paper. The icons use it too.
inline const Color kInk = Rgb(0x1c2257);
inline const Color kDim = Rgb(0x10143c, 0.72f);
/// The deep blue behind the leaderboards, through which the stadium still shows.
inline const Color kBoardBackdrop = Rgb(0x0c2fb0, 0.88f);
/// Behind writing that stands over the pitch.
inline const Color kGlass = Rgb(0x1c2257, 0.76f);

/// The colours of one raised surface, from its lit top to its lip.
struct Tone {
  Color light, base, lip;
};
/// Go on.
inline const Tone kGreen{Rgb(0x8bf03c), Rgb(0x43cb2c), Rgb(0x23922c)};
/// Rewards and videos.
inline const Tone kGold{Rgb(0xffe04a), Rgb(0xffad1a), Rgb(0xd9730d)};
/// Everything ordinary.
inline const Tone kBlue{Rgb(0x58c8ff), Rgb(0x2b8cf5), Rgb(0x1f5bc9)};
/// Failure, and closing.
inline const Tone kRed{Rgb(0xff7d7d), Rgb(0xf53f57), Rgb(0xb82048)};
/// Bonus levels and the rare.
inline const Tone kPurple{Rgb(0xd284ff), Rgb(0x9f4df2), Rgb(0x6c2cc0)};
/// Switched off.
inline const Tone kSlate{Rgb(0xb4bddc), Rgb(0x8e99c2), Rgb(0x616b9c)};
/// Bars along the edges of the screen.
inline const Tone kNavy{Rgb(0x3a49ad), Rgb(0x2b3588), Rgb(0x222a6e)};
/// The league tiers that have no tone above: bronze, silver and jade.
inline const Tone kBronze{Rgb(0xf5c08e), Rgb(0xcd7f32), Rgb(0x8a4b1a)};
inline const Tone kSilver{Rgb(0xffffff), Rgb(0xc3cce0), Rgb(0x6f7b96)};
inline const Tone kJade{Rgb(0xb5f7e9), Rgb(0x3fd0b6), Rgb(0x1e8c7e)};
/// Cards.
inline const Tone kPaper{Rgb(0xffffff), Rgb(0xeaf1ff), Rgb(0xb3c2ea)};

inline ui::TextStyle Outlined(float size) {
  return {
      .size = size, .weight = ui::FontWeight::Black, .outline = 0.1f, .drop = 0.07f, .outlineColor = kInk};
}
/// White with a heavy outline: these read on anything.
inline const ui::TextStyle kHeadline = Outlined(156);
inline const ui::TextStyle kTitle = Outlined(96);
inline const ui::TextStyle kHeading = Outlined(68);
inline const ui::TextStyle kBody = Outlined(52);
/// The smallest type: no words that the player must read are drawn smaller, shrunk to fit or not.
inline constexpr float kSmallestType = 40;
inline const ui::TextStyle kCaption = Outlined(kSmallestType);
/// Plain ink, for paper.
inline const ui::TextStyle kInkHeading{.size = 58};
inline const ui::TextStyle kInkBody{.size = 44, .weight = ui::FontWeight::Bold};

inline constexpr float kSmallGap = 16;
inline constexpr float kGap = 32;
inline constexpr float kLargeGap = 64;
/// From the edge of the screen.
inline constexpr float kMargin = 32;

inline constexpr float kRadius = 44;
inline constexpr float kCardRadius = 62;
inline constexpr float kRim = 7;
inline constexpr float kLip = 16;

inline const Vec2 kLargeButton{680, 190};
inline const Vec2 kButton{540, 156};
inline const Vec2 kSmallButton{380, 132};
inline const Vec2 kIconButton{132, 132};
inline constexpr float kCardWidth = 880;

inline constexpr float kTopBarHeight = 176;
inline constexpr float kBannerHeight = 124;

}  // namespace toepoke::theme
