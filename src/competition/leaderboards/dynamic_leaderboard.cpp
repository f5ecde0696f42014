/*
 * Shows the world leaderboard and plays the player's climb in it. The controller turns a score
 * into a gain in ranks and gives it to the screen with `Show`, which stores the figures and draws
 * the board as it was before the gain. `Play` then sends the added score to the total, schedules
 * the buttons and starts the climb. Every row is worked out from the stored start position, ranks
 * and scores, so `Show` must come before `Play`. The other players are generated profiles, used in
 * a loop.
 */
#include "competition/leaderboards/dynamic_leaderboard.h"

#include <fmt/format.h>

#include <cmath>

#include "competition/leaderboards/dynamic_leaderboard_progress.h"
#include "competition/leagues/legacy_leagues.h"
#include "competition/profiles/player_profiles.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/common/collections.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/marlet_pennon.h"
#include "ui/kits/animation_views.h"
#include "ui/kits/promise_tools.h"

namespace toepoke {
namespace {

// The number of profiles generated for the board. Places further apart than this meet the same
// profiles again.
constexpr int kRows = 18;

// Gives hue, saturation and value, with the hue as a share of the full circle. For (1, 0.5, 0) the
// range is 1 and the hue 0.5 / 6, about 0.083, with saturation and value 1. A grey has no range
// and keeps hue 0.
Vec3 ToHsv(Color c) {
  const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), range = high - low;
  float hue = 0;
  if (range > 0) {
    if (high == c.r)
      hue = std::fmod((c.g - c.b) / range, 6.f);
    else if (high == c.g)
      hue = (c.b - c.r) / range + 2;
    else
      hue = (c.r - c.g) / range + 4;
    hue /= 6;
    // Red with more blue than green comes out negative: (1, 0, 0.5) gives about -0.083, which
    // becomes 0.917.
    if (hue < 0) hue += 1;
  }
  return {hue, high > 0 ? range / high : 0, high};
}

/// Values past 1 are kept, so a brightened colour may be brighter than white.
Color FromHsv(Vec3 hsv, float alpha) {
  // `c` is the spread between the strongest and weakest channel, `x` the middle channel's part of
  // it and `m` the weakest channel, added to all three at the end. Hue 0.25 with saturation and
  // value 1 gives h = 1.5, c = 1, x = 0.5 and m = 0, so the second case returns (0.5, 1, 0).
  const float h = hsv.x * 6, c = hsv.z * hsv.y, x = c * (1 - std::abs(std::fmod(h, 2.f) - 1)), m = hsv.z - c;
  Vec3 rgb(0);
  if (h < 1)
    rgb = {c, x, 0};
  else if (h < 2)
    rgb = {x, c, 0};
  else if (h < 3)
    rgb = {0, c, x};
  else if (h < 4)
    rgb = {0, x, c};
  else if (h < 5)
    rgb = {x, 0, c};
  else
    rgb = {c, 0, x};
  return Color(rgb + m, alpha);
}

// Adds to saturation and value without a clamp and keeps the alpha. A grey has hue 0, so more
// saturation tints it red: white with 0.2 added becomes (1, 0.8, 0.8).
Color Shifted(Color color, float saturation, float value) {
  Vec3 hsv = ToHsv(color);
  hsv.y += saturation;
  hsv.z += value;
  return FromHsv(hsv, color.a);
}

void TrackOffer(const std::string& name) {
  AnalyticsManager::TrackCustomEvent(name, Json::Object().Set("Clicked", "True"));
}

/// Writes `value` in a number pattern of the boards: "#,0" groups the thousands and has no decimals;
/// "0.##" followed by a suffix has as many decimals as it has #s, without trailing zeros.
std::string FormatNumber(float value, std::string_view pattern) {
  if (pattern == "#,0") {
    std::string digits = fmt::format("{:.0f}", std::abs(value));
    // Working from the right keeps the positions still to come valid: 1234567 gets a comma at 4
    // and then at 1, which gives 1,234,567.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    // A small negative that rounds to 0 is written without its sign.
    return (value < 0 && digits != "0" ? "-" : "") + digits;
  }
  const size_t point = pattern.find('.');
  const size_t suffix = pattern.find_first_not_of('#', point + 1);
  // The #s between the point and the suffix give the decimals: in "0.##M" the point is at 1 and
  // the suffix at 4, so there are 4 - 1 - 1 = 2. The pattern needs a suffix, since its position
  // ends the count.
  std::string text = fmt::format("{:.{}f}", value, suffix - point - 1);
  // 1.50 becomes 1.5, and 2.00 loses its zeros and then the point. The check for a point protects
  // the zeros of a whole number such as 100.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text.append(pattern.substr(suffix));
}

}  // namespace

// Takes the largest unit that the number reaches, so 1234 gives 1.23k and 999 stays 999. Negative
// numbers reach none of the thresholds and are written in full with grouping: -5000 gives -5,000.
std::string AbbrevationUtility::AbbreviateNumber(float number, bool abbreviate) {
  if (!abbreviate) return fmt::format("{}", number);
  if (number >= 1e9f) return FormatNumber(number / 1e9f, "0.##B");
  if (number >= 1e6f) return FormatNumber(number / 1e6f, "0.##M");
  if (number >= 1e3f) return FormatNumber(number / 1e3f, "0.##k");
  return FormatNumber(number, "#,0");
}

void AbbrevationUtility::ShowTest() {
  static constexpr std::pair<const char*, float> kSamples[] = {
      {"101 : ", 101.f},
      {"1010 : ", 1010.f},
      {"10100 : ", 10100.f},
      {"101000 : ", 101000.f},
      {"1010000 : ", 1010000.f},
      {"10100000 : ", 10100000.f},
      {"101000000 : ", 101000000.f},
      {"1010000000 : ", 1010000000.f},
      {"10100000000 : ", 10100000000.f},
      {"101000000000 : ", 101000000000.f},
      {"910000000000 : ", 910000000000.f},
  };
  for (const auto& [label, number] : kSamples) Log::Error("{}{}", label, AbbreviateNumber(number, true));
}

namespace Marlet::Optimisation {

void RvButton::Text(const std::string& label) {
  if (text) text->text(label);
}

namespace DynamicLeaderboard {

void DynamicLeaderboardSettingsModel::GenerateRanksPerLevel() {
  rankIncreasePerLevel.assign(std::max(levelsToReachFirst, 0), 0.f);
  // A count of zero or less leaves the list empty and must return here, before the division by it.
  if (levelsToReachFirst < 1) return;
  // The whole-number division drops the remainder: 100 ranks over 3 levels give a share of 33, so
  // 99 are handed out.
  const int share = ranksToReachFirst / levelsToReachFirst;
  for (int i = 0; i < levelsToReachFirst; ++i) {
    // Level `i` keeps `weight` of its share and spreads the rest evenly over the other levels.
    // With 3 levels, a share of 30 and a weight of 0.5, it keeps 15 and gives 7.5 to each of the
    // other two.
    const float weight = rankPerLevelDistribution.Evaluate(static_cast<float>(i) / levelsToReachFirst);
    for (int j = 0; j < levelsToReachFirst; ++j) {
      rankIncreasePerLevel[j] += j == i                   ? weight * share
                                 : levelsToReachFirst > 1 ? (1 - weight) * share / (levelsToReachFirst - 1)
                                                          : 0;
    }
  }
}

// Rows.

ui::RectTransform& LeaderboardListItemView::RectTransform() {
  if (!rectTransform) rectTransform = ui::RectOf(*this);
  return *rectTransform;
}

// Fills the row from the model and skips widgets that are not set, so a row may lack some of them.
void LeaderboardListItemView::UpdateView(const LeaderboardListItemModel& model, bool isPlayer) {
  if (rankText) rankText->text(fmt::format("#{0}", model.rank));
  if (playerText) playerText->text(model.name);
  if (scoreText) scoreText->text(AbbrevationUtility::AbbreviateNumber(static_cast<float>(model.score)));
  if (flagImage) flagImage->sprite = model.flag;
  // `RankUp` later counts from this rank, so the row must have been filled before it climbs.
  rank = model.rank;
  if (backgroundImage) backgroundImage->color = model.backgroundColor;
  for (const auto& image : {leftImage, namePanelImage, rankPanelImage}) {
    if (image) image->color = model.nameBackgroundColor;
  }
  // A row without a positive rank is hidden, except the player's.
  gameObject().SetActive(model.rank > 0 || isPlayer);
  if (pictureGroup) pictureGroup->SetActive(true);
  if (pictureFrameImage) {
    pictureFrameImage->gameObject().SetActive(true);
    pictureFrameImage->color = model.pictureFrameColor;
  }
  if (pictureImage) pictureImage->sprite = model.picture;
  if (pictureFlagImage) {
    pictureFlagImage->gameObject().SetActive(true);
    pictureFlagImage->sprite = model.flag;
  }
}

void LeaderboardListItemView::SetColor(const LeaderboardListItemModel& model, float delay) {
  if (backgroundImage) backgroundImage->ColorTo(model.backgroundHighlightColor, delay);
  for (const auto& image : {leftImage, namePanelImage}) {
    if (image) image->ColorTo(model.nameBackgroundColor, delay);
  }
}

void LeaderboardPlayerListItemView::RankUp(int positions, float time, int finalScore, int originalScore) {
  const int from = rank;
  // The count is shown one higher and held between 1 and 15000. From rank 50, ten positions end
  // the count at 40 and the text at #41; from rank 5 they would end below zero, and the text stops
  // at #1.
  TweenValue(this, from, SaturatedDifference(from, positions), time, [this](int value) {
    if (rankText) rankText->text(fmt::format("#{0}", std::clamp(SaturatedSum(value, 1), 1, 15000)));
  });
  // The count ends one short and the callback adds it back, so a final score of 500 runs to 499
  // and shows 500.
  TweenValue(this, originalScore, SaturatedDifference(finalScore, 1), time, [this](int value) {
    if (scoreText)
      scoreText->text(AbbrevationUtility::AbbreviateNumber(static_cast<float>(SaturatedSum(value, 1))));
  });
}

// The controller.

void DynamicLeaderboardController::Start() { Begin(); }

void DynamicLeaderboardController::Begin() {
  // `Start` and `ShowDynamicLeaderboard` both come here, in either order, and only the first call
  // begins the progress.
  if (std::exchange(_hasBegun, true)) return;
  DynamicLeaderboardProgress::Begin(countryLookup ? *countryLookup : CountryLookupSettings{});
}

int DynamicLeaderboardController::GetCurrentRank() { return DynamicLeaderboardProgress::GetCurrentRank(); }
void DynamicLeaderboardController::SetCurrentRank(int newRank) {
  DynamicLeaderboardProgress::SetCurrentRank(newRank);
}
int DynamicLeaderboardController::GetCurrentScore() { return DynamicLeaderboardProgress::GetCurrentScore(); }
void DynamicLeaderboardController::SetCurrentScore(int newScore) {
  DynamicLeaderboardProgress::SetCurrentScore(newScore);
}
std::string DynamicLeaderboardController::LocalCountryCode() {
  return DynamicLeaderboardProgress::LocalCountryCode();
}

// Prepares the board for the climb, which waits for `Play`. The returned 2 is the duration given
// to the screen. The gain is asked for and the event tracked even when there is no screen.
float DynamicLeaderboardController::ShowDynamicLeaderboard(int score, bool) {
  // A window may open the board in the same start as the board's own scene, before the board has started.
  Begin();
  const DynamicLeaderboardGain gain = DynamicLeaderboardProgress::Gain(score, settings->ScrollRanksMinMax());
  if (dynamicLeaderboardScreen) {
    dynamicLeaderboardScreen->Show(true, gain.oldRank, gain.ranks, 2, score, gain.total, false);
  }
  MarletPennon::TrackCustomEvent("World Leaderboard Open");
  return 2;
}

Task<> DynamicLeaderboardController::Play() {
  return dynamicLeaderboardScreen ? dynamicLeaderboardScreen->Play() : Task<>();
}

void DynamicLeaderboardController::Hide(bool) {
  // The zeros also overwrite the screen's stored ranks and scores. As the score is not above 0,
  // `Show` leaves running tweens alone.
  if (dynamicLeaderboardScreen) dynamicLeaderboardScreen->Show(false, 0, 0, 0, 0, 0, false);
}

void DynamicLeaderboardController::HideRvButton() {
  if (dynamicLeaderboardScreen) dynamicLeaderboardScreen->KillButtons();
}

// The buttons are hidden whether or not the video succeeded, and the result goes on to `RvWatch`,
// whose listeners have to tell the two apart.
void DynamicLeaderboardController::OnMultiplierClick(bool) {
  MarletPennon::ShowRewardedVideo(
      this,
      [this](bool success) {
        if (dynamicLeaderboardScreen) dynamicLeaderboardScreen->HideButtons();
        RvWatch.Invoke(success);
      },
      RvTag);
}

// The screen.

void DynamicLeaderboardScreen::Start() {
  if (multiplierButton && multiplierButton->button) {
    multiplierButton->button->onClick.Add(this, [this] { OnMultiplierClick(); });
  }
  // The screen does not close itself: it only tells the listeners of `Finish`.
  if (noThanksButton) noThanksButton->onClick.Add(this, [this] { Finish.Invoke(); });
}

// Gives null both for a missing button and for one without an animation view, so callers need a
// single check.
AbstractAnimationView* DynamicLeaderboardScreen::View(const Behaviour* button) const {
  return button ? button->GetComponent<AbstractAnimationView>().get() : nullptr;
}

void DynamicLeaderboardScreen::Show(bool show, int currentRank, int ranks_, float duration_, int score_,
                                    int newTotalScore, bool isFirst) {
  if (multipleText) multipleText->gameObject().SetActive(true);
  if (multipleCoinContainer) multipleCoinContainer->SetActive(false);
  // Tweens left from an earlier climb would go on writing the total and moving the list after both
  // are reset below.
  if (score_ > 0) KillTweens(this);
  ranks = ranks_;
  duration = duration_;
  totalScore = newTotalScore;
  score = score_;
  IsFirst = isFirst;
  if (!animationSequenceController) animationSequenceController = GetComponent<AnimationSequenceController>();
  // `PlayRoutine` moves this text to the total, so each show puts it back at its socket first.
  if (plusScoreText && plusSocket) plusScoreText->transform().position(plusSocket->transform().position());
  if (!show) {
    gameObject().SetActive(false);
    return;
  }
  // Drawn once for each show, so that the rows keep the same gaps in score however often they are
  // refilled.
  randomSpacing = Random::Range(0, 4);
  if (score > 0 && plusScoreText) {
    plusScoreText->gameObject().SetActive(true);
    plusScoreText->text("+" + AbbrevationUtility::AbbreviateNumber(static_cast<float>(score)));
    if (content && from) content->anchoredPosition(from->anchoredPosition());
  }
  if (playerProfiles.empty()) playerProfiles = PlayerProfileGenerator::GetRandomProfiles(kRows);
  // The start position, like the ranks and scores above, must be set before the rows are filled,
  // because `GetListItem` works from them.
  startPosition = currentRank;
  playerRanksMoved = 0;
  UpdatePlayerListItem();
  if (totalScoreText) {
    // Shows the total as it was before the gain, from which `Climb` counts up: a new total of 900
    // with a score of 200 starts at 700.
    totalScoreText->text(
        AbbrevationUtility::AbbreviateNumber(static_cast<float>(SaturatedDifference(newTotalScore, score))));
  }
  gameObject().SetActive(true);
  if (score > 0) {
    TrackOffer("Leaderboard_RVOffer");
    if (AbstractAnimationView* view = View(multiplierButton.get())) view->Rewind(true);
    if (AbstractAnimationView* view = View(noThanksButton.get())) view->Rewind(true);
    MarletPennon::OnRewardedVideoButtonShown(DynamicLeaderboardController::RvTag);
  }
  SetRanks(0);
  if (animationSequenceController) animationSequenceController->Play(true);
}

// Makes up the entry that lies `index` places above the start position. Ranks stop at 2, where the
// score is one less than the player's, which leaves the first place to the player. Further down,
// with a total of 1000, a spacing of 2 and 10 ranks gained, index 4 scores 1000 + 3 * (4 - 10 + 1)
// = 985 and index 12 scores 1009.
LeaderboardListItemModel DynamicLeaderboardScreen::GetListItem(int index) const {
  // From position 500, index 3 is rank 497. Near the top this can go below zero, hence the
  // absolute value for picking the profile.
  const int d = startPosition - index;
  LeaderboardListItemModel model;
  const std::shared_ptr<PlayerProfile> profile =
      playerProfiles.empty() ? nullptr : Collections::GetLooped(playerProfiles, std::abs(d));
  model.rank = d >= 2 ? d : 2;
  if (d < 2) {
    model.score = SaturatedDifference(totalScore, 1);
  } else if (index == 0) {
    model.score = totalScore;
  } else {
    // Those the player passes trail by a few points each, and nobody has less than none.
    model.score = std::max(SaturatedSum(totalScore, (1 + randomSpacing) * (index - ranks + 1)), 0);
  }
  if (profile) {
    const Ref<LeaguesManager> leagues = LeaguesManager::Instance;
    model.name = profile->Name.substr(0, leagues ? leagues->maxNameCharacters() : 10);
    if (profile->Country) model.flag = profile->Country->Flag;
    model.picture = profile->Picture;
  }
  const int count = settings ? settings->LeagueCount() : 0;
  // Each colour covers as many ranks as there are leagues, and the colours repeat when they run
  // out: with a count of 10, ranks 2 to 9 take the first and 10 to 19 the second. Without settings
  // or colours the band is white.
  const Color band =
      settings && !settings->LeagueColors().empty()
          ? Collections::GetLooped(settings->LeagueColors(), count > 0 ? model.rank / count : 0)
          : Color(1);
  model.rankBackgroundColor = Shifted(band, 0, settings ? settings->RankColorSaturationAdd() : 0);
  model.nameBackgroundColor = band;
  model.backgroundColor = model.backgroundHighlightColor =
      Shifted(band, settings ? settings->BackgroundColorSaturationAdd() : 0, 0);
  model.pictureFrameColor = Color(1);
  return model;
}

// Fills the rows from the top down, the highest index first. With 18 rows, `SetRanks(0)` gives
// index 17 - i and `SetRanks(135)` gives `ranks` + 1 - i.
void DynamicLeaderboardScreen::SetRanks(int from_) {
  const int b = from_ != 0 ? ranks - 152 : -1;
  const int rows = static_cast<int>(items.size());
  int i = 0;
  for (const auto& item : items) {
    if (item) item->UpdateView(GetListItem(from_ + b + rows - i), false);
    // The counts 2 and 17 are left out to make room for the player's own row. With 18 rows, 17
    // would be index 0, where the player starts, and after the last pass 2 would be index `ranks`
    // - 1, where the climb ends.
    i += (i == 1 || i == 16) ? 2 : 1;
  }
}

void DynamicLeaderboardScreen::UpdatePlayerListItem() {
  if (!playerListItem) return;
  // Index 0 is the player's own place: its rank, score and colours are kept, and the name, flag
  // and picture of the generated profile are replaced below.
  LeaderboardListItemModel model = GetListItem(0);
  const std::string code = DynamicLeaderboardController::LocalCountryCode();
  const auto player = PlayerProfileGenerator::GetProfile("You", code.empty() ? "FR" : code);
  model.name = player->Name;
  model.flag = player->Country ? player->Country->Flag : ui::Picture();
  model.picture = player->Picture;
  const float add = settings ? settings->PlayerColorSaturationAdd() : 0;
  model.rankBackgroundColor = model.nameBackgroundColor = Shifted(model.nameBackgroundColor, add, add);
  // Passing true keeps this row visible whatever its rank.
  playerListItem->UpdateView(model, true);
}

Task<> DynamicLeaderboardScreen::Play() { return StartRoutine(PlayRoutine()); }

// The task ends as the climb starts, about 1.2 seconds in, and not when its two seconds of tweens
// are over.
Routine DynamicLeaderboardScreen::PlayRoutine() {
  co_await Seconds(0.6);
  if (plusScoreText && totalScoreText) {
    MoveTo(plusScoreText->transform(), totalScoreText->transform().position(), 0.6f).EndsWith(this).Play();
    // The delay of 0.4 and the punch of 0.2 seconds end together with the flight of 0.6.
    PunchScale(totalScoreText->transform(), Vec3(0.1f), 0.2f, 10, 1).Delay(0.4f).EndsWith(this).Play();
  }
  co_await Seconds(0.6);
  // Runs as a routine of its own, so the delay of the buttons does not hold up the climb.
  StartRoutine(DelayedButtons());
  Climb();
  playerRanksMoved = ranks;
}

Routine DynamicLeaderboardScreen::DelayedButtons() {
  co_await Seconds(settings ? settings->ShowMultiplierDelay() : 0);
  ShowMultiplierButton();
  // The second button waits on a time that `Update` checks rather than on this routine, so that
  // `OnMultiplierClick` can call it off by clearing the time.
  showNoThanksTimer = Time::time() + (settings ? settings->ShowNoThanksDelay() : 0);
}

void DynamicLeaderboardScreen::ShowMultiplierButton() {
  // `KillButtons` clears `showNoThanks`, so an offer still waiting out its delay then shows
  // nothing.
  if (!showNoThanks || !multiplierButton) return;
  try {
    TrackOffer("Leaderboard_RVOffer");
    if (AbstractAnimationView* view = View(multiplierButton.get())) view->Play(false, true);
  } catch (const std::exception&) {
    // Offering the video is a nicety: the board goes on without it.
  }
}

void DynamicLeaderboardScreen::Update() {
  if (showNoThanksTimer && Time::time() >= *showNoThanksTimer && showNoThanks) {
    if (AbstractAnimationView* view = View(noThanksButton.get())) view->Play(false, true);
    // Cleared so that the button's animation is started once and not again in each later frame.
    showNoThanksTimer.reset();
    multiplierClicked = false;
  }
}

void DynamicLeaderboardScreen::Climb() {
  if (plusScoreText) plusScoreText->gameObject().SetActive(false);
  // Ten passes at once, each refilling the rows fifteen places further on, so that the last shows the places
  // around the player's new rank; the ten counts of the total that they start would all write the same.
  if (totalScoreText) {
    TweenValue(this, SaturatedDifference(totalScore, score), SaturatedDifference(totalScore, 1), 2.f,
               [this](int value) {
                 totalScoreText->text(
                     AbbrevationUtility::AbbreviateNumber(static_cast<float>(SaturatedSum(value, 1))));
               })
        .Play();
  }
  // The passes run without a pause between them, so what stays in the rows is the result of the
  // last, `SetRanks(135)`.
  for (int cont = 1; cont <= 9; ++cont) {
    if (content && from) content->anchoredPosition(from->anchoredPosition());
    SetRanks(cont * 15);
  }
  // The list and the player's row move on the screen's own tweens, so that a new show stops them.
  const auto move = [this](ui::RectTransform& rect, Vec2 to_, float seconds) {
    // The tween refers to the rect instead of holding a copy, so the rect must live as long as the
    // tween runs.
    return TweenProperty(
        this, [&rect] { return rect.anchoredPosition(); }, [&rect](Vec2 at) { rect.anchoredPosition(at); },
        to_, seconds);
  };
  ui::RectTransform* const player = playerListItem ? &ui::RectOf(playerListItem->gameObject()) : nullptr;
  // A player already at the top has nothing to climb, so the list and the row are put in their
  // final places at once.
  if (startPosition < 2) {
    UpdatePlayerListItem();
    if (content && contentRank1) content->anchoredPosition(contentRank1->anchoredPosition());
    if (player && playerItemRank1) player->anchoredPosition(playerItemRank1->anchoredPosition());
  } else {
    // From position 10, nine ranks lead to 1 and count as reaching the top, while eight lead to 2
    // and do not.
    const bool reachesTop = startPosition - ranks < 2;
    const Ref<ui::RectTransform> mark = reachesTop && contentRank2 ? contentRank2 : to;
    // Ten loops of 0.2 seconds take the same 2 seconds as the player's row and its counts, so
    // these must be changed together.
    if (content && mark) {
      // The list rolls by ten times, each time from the start, like the reels of a fruit machine.
      move(*content, mark->anchoredPosition(), 0.2f)
          .Loops(10)
          .OnComplete([this] {
            if (confettiParticles) confettiParticles->SetActive(true);
          })
          .Play();
    }
    // Short of the top the player's row stays where it is and only the list moves behind it.
    if (reachesTop && player && playerItemRank1) move(*player, playerItemRank1->anchoredPosition(), 2).Play();
  }
  if (playerListItem) {
    // `SetColor` reads only the colours of this entry, so its name and score do not matter.
    playerListItem->SetColor(GetListItem(135), 2);
    playerListItem->RankUp(ranks, 2, totalScore, SaturatedDifference(totalScore, score));
  }
}

void DynamicLeaderboardScreen::OnMultiplierClick() {
  TrackOffer("Leaderboard_RVOffer_Clicked");
  multiplierClicked = true;
  // Without this the other button could still appear after the player has chosen the video.
  showNoThanksTimer.reset();
  MultiplierClick.Invoke(IsFirst);
}

// Turns the buttons off for good as far as this class goes: nothing here sets `showNoThanks`
// again. The tweens are stopped before the buttons are deactivated.
void DynamicLeaderboardScreen::KillButtons() {
  showNoThanks = false;
  for (const Behaviour* button : {static_cast<const Behaviour*>(multiplierButton.get()),
                                  static_cast<const Behaviour*>(noThanksButton.get())}) {
    if (!button) continue;
    KillTweens(button->GetComponent<AbstractAnimationView>().get());
    button->gameObject().SetActive(false);
  }
}

// Unlike `KillButtons`, this leaves `showNoThanks` as it is, so a later show can offer the buttons
// again.
void DynamicLeaderboardScreen::HideButtons() {
  if (AbstractAnimationView* view = View(multiplierButton.get())) view->Rewind(false);
  if (AbstractAnimationView* view = View(noThanksButton.get())) view->Rewind(false);
}

void DynamicLeaderboardScreen::SetRvButtonText(const std::string& text) {
  if (multiplierButton) multiplierButton->Text(text);
}

void DynamicLeaderboardScreen::OnPlayerRankMoved(int) { Log::Info("HapticRank"); }

}  // namespace DynamicLeaderboard
}  // namespace Marlet::Optimisation
}  // namespace toepoke
