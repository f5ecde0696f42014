/*
 * Builds the ads that the game shows by itself: a banner, an interstitial, a rewarded video and a
 * backup ad, with a loading screen. AddFullscreen makes the look that the three with a card share,
 * and the functions after it add a close button, a timer or a video and pass these to the
 * behaviour on the root. The banner, the interstitial and the rewarded video are handed to
 * FakeMediationBehaviour, while the loading screen and the backup ad carry behaviours of their
 * own. Everything starts hidden.
 */
#include "content/kit/kit_object.h"
#include "services/kit/ads/fake_mediation.h"

namespace toepoke {
namespace {

using namespace theme;

constexpr float kVideoSeconds = 3;
// What a card leaves between a large gap on either side. The poster, the texts and the progress
// bar all keep to it.
constexpr float kPosterWidth = kCardWidth - 2 * kLargeGap;

/// Rocks its object in real time, since the game's stands still behind an ad.
class Sway : public Behaviour {
  // Swings 12 degrees to either side, and a full swing takes 2π / 3, about 2.1 seconds. The
  // rotation is set anew in each update, so any other tilt given to the object is lost.
  void Update() override { transform().localEulerAngles({0, 0, 12 * std::sin(3 * Time::unscaledTime())}); }
};

/// The small "AD" mark that every ad carries. Until an ad network is named, the ads are the game's own.
Widget AddAdTag(Widget parent, const Tone& tone) {
  const Widget tag = AddImage(parent, "AdTag", ui::Rounded(18), tone.base).Size({104, 64});
  AddLabel(tag, "ADS_TAG", {.size = 40, .weight = ui::FontWeight::Black});
  return tag;
}

Widget AddBanner(Widget canvas) {
  const Widget banner = AddBox(canvas, "AdBanner").With<ui::SafeArea>().Hidden();
  const ImageWidget strip = AddImage(banner, "Strip", {}, kInk).Dock(ui::kBottom, kBannerHeight);
  // Stops touches on the strip from reaching the game behind it.
  strip->raycastTarget = true;
  const Widget frame =
      AddImage(strip, "Frame", ui::Rounded(24), kBlue.base).Size({900, kBannerHeight - kGap});
  const LayoutWidget row = AddRow(frame, "Content");
  AddAdTag(row, kGold);
  AddIcon(row, "trophy", 72);
  // The tag, the icon and the longest text take 104 + 72 + 660 = 836 of the frame's 900, which
  // leaves 64 for the gaps.
  AddLabel(row, "ADS_BANNER", Outlined(40))->maxWidth(660);
  return banner;
}

// The places where an ad adds its own parts: behaviours on the root, which is also what is hidden,
// corner buttons in the frame, a progress bar in the card and captions on the poster.
struct Fullscreen {
  Widget root;
  /// Inside the safe area.
  Widget frame;
  LayoutWidget card;
  Widget poster;
};

/// A card with an icon for a picture, on a backdrop that hides the game.
Fullscreen AddFullscreen(Widget canvas, const std::string& name, const std::string& icon, const Tone& tone,
                         const std::string& titleCode, const std::string& textCode) {
  const Widget root = AddBox(canvas, name).Hidden();
  const ImageWidget backdrop = AddImage(root, "Backdrop", {}, kNavy.light);
  // The quotient is the factor that leads from kNavy.light to kInk, so a new base colour has to be
  // put in both lines.
  backdrop->shade = kInk / kNavy.light;
  backdrop->raycastTarget = true;
  const Widget frame = AddBox(root, "Frame").With<ui::SafeArea>();

  const LayoutWidget card = AddCard(frame, "Card").With<PopIn>();
  const Widget poster = AddPanel(card, "Poster", tone).Size({kPosterWidth, 640});
  // Added before the icon, so the rays lie behind it.
  AddRays(poster, 580, WithAlpha(kWhite, 0.45f));
  AddIcon(poster, icon, 320).With<Sway>();
  AddAdTag(poster, kPaper).At(ui::kTopLeft, {kGap, -kGap});
  AddLabel(card, titleCode, kInkHeading)->maxWidth(kPosterWidth);
  AddParagraph(card, textCode, kPosterWidth);
  return {root, frame, card, poster};
}

ButtonWidget AddClose(const Fullscreen& screen, const std::string& name) {
  return AddIconButton(screen.frame, name, "close", kRed).At(ui::kTopRight, Vec2(-kMargin));
}

/// A round badge for the seconds that are left.
TextWidget AddTimer(const Fullscreen& screen, Vec2 corner) {
  const Widget badge = AddImage(screen.frame, "Timer", ui::Rounded(), kGlass).Size(kIconButton);
  // Works for the two top corners only: y goes down in both cases, and x goes right from the top
  // left corner and left from any other.
  badge.At(corner, {corner == ui::kTopLeft ? kMargin : -kMargin, -kMargin});
  return AddText(badge, "Seconds", "", kHeading);
}

// The video is no more than a length and a bar that fills. The countdown is left to the caller, as
// the backup ad has a timer text of its own.
PlaceholderVideo& AddVideo(const Fullscreen& screen) {
  PlaceholderVideo& video = screen.root.Add<PlaceholderVideo>();
  video.length = kVideoSeconds;
  video.progressBar = AddBar(screen.card, "Progress", {kPosterWidth, 56}).fill;
  return video;
}

FakeAd& AddInterstitial(Widget canvas) {
  const Fullscreen screen = AddFullscreen(canvas, "InterstitialAd", "target", kGreen,
                                          "ADS_INTERSTITIAL_TITLE", "ADS_INTERSTITIAL_TEXT");
  FakeAd& ad = screen.root.Add<FakeAd>();
  ad.closeButton = AddClose(screen, "InterstitialClose");
  return ad;
}

FakeAd& AddRewardedVideo(Widget canvas) {
  const Fullscreen screen =
      AddFullscreen(canvas, "RewardedAd", "present", kGold, "ADS_REWARDED_TITLE", "ADS_REWARDED_TEXT");
  FakeAd& ad = screen.root.Add<FakeAd>();
  ad.video = AddVideo(screen);
  // The countdown belongs to the video, so the video has to be set first. It takes the left corner
  // because the close button has the right one.
  ad.video->countdown = AddTimer(screen, ui::kTopLeft);
  ad.closeButton = AddClose(screen, "RewardedClose");
  return ad;
}

void AddLoadingAdScreen(Widget canvas) {
  const Widget screen = AddBox(canvas, "LoadingAd").With<LoadingAdScreen>().Hidden();
  AddDim(screen, kNavy.light);
  const LayoutWidget column = AddColumn(screen, "Content");
  AddIcon(column, "ball", 200).With<Sway>();
  AddLabel(column, "ADS_LOADING", kHeading);
}

void AddBackupAd(Widget canvas) {
  const Fullscreen screen =
      AddFullscreen(canvas, "BackupAd", "trophy", kPurple, "ADS_BACKUP", "ADS_BACKUP_TEXT");
  BackupAdsCanvas& backup = screen.root.Add<BackupAdsCanvas>();
  backup.videoPlayer = AddVideo(screen);
  backup.endScreen = AddLabel(screen.poster, "ADS_BACKUP_END", kHeading).At(ui::kBottom, {0, kLargeGap});
  // Shares the top right corner with the close button, since the mute button holds the left one.
  // The close button is added later and so lies above the timer.
  backup.timerText = AddTimer(screen, ui::kTopRight);
  backup.closeButton = AddClose(screen, "BackupAdClose");

  const ButtonWidget mute =
      AddIconButton(screen.frame, "BackupAdMute", "sound").At(ui::kTopLeft, {kMargin, -kMargin});
  backup.muteButton = mute;
  backup.soundOnIcon = mute.Part("sound");
  // The second icon goes into the same content at the size of the first, so nothing shifts when
  // one takes the place of the other.
  backup.soundOffIcon = AddIcon(mute.Part("Content"), "sound_off", mute.Part("sound").rect().size().x);
}

}  // namespace

void AddPlaceholderAds(Widget canvas) {
  FakeMediationBehaviour& mediation = canvas.Add<FakeMediationBehaviour>();
  mediation.banner = AddBanner(canvas);
  // Added before the ads that cover the screen, so an ad that opens lies over the loading screen.
  AddLoadingAdScreen(canvas);
  mediation.interstitial = AddInterstitial(canvas);
  mediation.rewardedVideo = AddRewardedVideo(canvas);
  AddBackupAd(canvas);
}

}  // namespace toepoke
