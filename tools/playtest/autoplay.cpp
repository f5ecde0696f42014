#include "playtest/autoplay.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer.h"
#include "framework/storage/save_keys.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/input/drag_detectors.h"
#include "gameplay/modes/interlude_managers.h"
#include "model/contexts.h"
#include "playtest/bot/dribbler.h"
#include "playtest/playtest.h"

namespace toepoke {
namespace {

constexpr double kLongestTrySeconds = 90;
constexpr double kLongestScreenSeconds = 90;
constexpr double kLongestZoneSeconds = 1200;
constexpr size_t kMostLosses = 12;
/// An interlude lasts until the first miss, so the bot shoots wide after this many.
constexpr int kEarnestSetPieces = 2;
constexpr double kSecondsPerGlance = 0.3;
/// After this long on screens it tries the buttons that it does not know.
constexpr double kPatienceSeconds = 15;

/// Parts of the names of the buttons that lead on, best first.
constexpr std::string_view kWaysOn[] = {
    "ConsentAcceptAll", "Close",   "OpenPresent", "BonusCollect", "Continue", "Next",     "TryAgain",
    "Revive",           "Restart", "Build",       "Stadium",      "KickOff",  "NoThanks", "Back"};
/// These cheat, throw away a reward or leave the game. Each is a whole word of the name: the gift of a skip
/// ticket, say, is tapped like any other.
constexpr std::string_view kNeverTapped[] = {"Skip", "RewardedClose", "PrivacyPolicy",
                                             "Data", "Terms",         "Home"};

Contexts& Model() { return Contexts::sharedInstance(); }
bool IsInterlude() { return static_cast<bool>(ActiveInterlude()); }

bool IsLevelReady() {
  return !Model().meta.hasLevelLoading() && Model().game.ballEntity() && Model().game.goalEntity();
}

bool IsBallInPlay() {
  const MetaContext& meta = Model().meta;
  return toepoke::IsInPlay(meta) && IsLevelReady();
}

/// The shops and missions beside the stadium let touches through to the pitch, but a stroke there starts no
/// play: only the stadium's tab leads to it.
bool IsPitchCovered() {
  const MetaContext& meta = Model().meta;
  const bool isOffStadium =
      meta.hasMainMenuV2State() && meta.mainMenuV2State().value != MainMenuV2State::Stadium;
  if (StateIs(meta, GameState::MainMenu) && isOffStadium) return true;
  const Ref<GameObject> touched = ui::HitTest(bot::Thumb::kRest * Screen::size());
  return !touched || !touched->GetComponent<DirectionInputDetector>();
}

bool IsTournament() { return ModeIs(Model().meta, GameMode::Tournament); }

/// An interlude or a tournament counts as the zone that it interrupts.
int Zone() {
  return IsInterlude() || IsTournament() ? Prefs::GetInt(SaveKeys::stage) : Model().meta.currentStage().value;
}

/// Whether `words` stands in the name as whole words: the next letter, if any, begins another.
bool HasWords(std::string_view name, std::string_view words) {
  for (size_t at = name.find(words); at != name.npos; at = name.find(words, at + 1)) {
    const size_t end = at + words.size();
    if (end == name.size() || !std::islower(static_cast<unsigned char>(name[end]))) return true;
  }
  return false;
}

std::vector<std::string> AllowedButtons() {
  std::vector<std::string> names;
  for (const ui::TapTarget& button : ui::TappableButtons()) {
    const auto isInName = [&](std::string_view words) { return HasWords(button.name, words); };
    if (std::none_of(std::begin(kNeverTapped), std::end(kNeverTapped), isInName))
      names.push_back(button.name);
  }
  return names;
}

}  // namespace

Autoplay::Autoplay(Playtest& game)
    : _game(game),
      _random(game.options().seed * 6151 + Time::frameCount()),
      _thumb(game),
      _since(game.clock.Seconds()) {
  game.Release();
}

Autoplay::Autoplay(Playtest& game, bot::AimError error, int seed) : Autoplay(game) {
  _thumb.Misaim(error, seed);
}

Autoplay::~Autoplay() = default;

void Autoplay::PlayZones(int count) {
  for (int done = 0; done < count; ++done) {
    const int zone = Zone();
    const double deadline = _game.clock.Seconds() + kLongestZoneSeconds;
    while (Zone() == zone || !IsLevelReady() || IsInterlude() || IsTournament()) {
      if (_game.hasQuit()) return;
      if (_game.clock.Seconds() > deadline) GiveUp("the zone never ends");
      Step();
    }
  }
}

bool Autoplay::PlayLevel() {
  for (const int tries = _tries; _tries == tries && !_game.hasQuit();) Step();
  return _hasScored;
}

void Autoplay::Step() {
  const double now = _game.clock.Seconds();
  const bool isGlancing = now >= _nextGlance;
  if (isGlancing) {
    _nextGlance = now + kSecondsPerGlance;
    _isPitchCovered = IsPitchCovered();
  }

  if (IsBallInPlay() && !_isPitchCovered) return PlayBall();
  if (_dribbler && !IsBallInPlay()) return EndTry();
  if (now - _since > kLongestScreenSeconds) GiveUp("no button leads back to the pitch");
  if (isGlancing) PressOn();
  _game.RunFrames();
}

void Autoplay::PlayBall() {
  if (!_dribbler) {
    _scene = Model().meta.currentLevel().sceneName;
    _dribbler = std::make_unique<bot::Dribbler>(_thumb, _random, _mishaps[_scene]);
    _since = _game.clock.Seconds();
    _setPieces = IsInterlude() ? _setPieces + 1 : 0;
    if (IsInterlude()) return _game.RunSeconds(1);  // the camera settles
    if (_mishaps[_scene].empty() && !_dribbler->SeesAWay())
      GiveUp("it sees no way from the ball to the goal");
  }
  const double seconds = _game.clock.Seconds() - _since;
  if (seconds > kLongestTrySeconds) GiveUp("the ball finds no way to the goal");
  if (IsInterlude()) {
    _dribbler->TakeSetPiece(_setPieces <= kEarnestSetPieces && seconds < 10);
  } else {
    _dribbler->Play();
  }
}

void Autoplay::EndTry() {
  const MetaContext& meta = Model().meta;
  const GameResult result = meta.gameResult().value;
  const Vec3 spot = _dribbler->lastOnGround();
  Log::Info("autoplay: {} {} after {:.1f} s from ({:.0f}, {:.0f})", _scene, EnumName(result),
            _game.clock.Seconds() - _since, spot.x, spot.z);
  _dribbler.reset();
  ++_tries;
  _hasScored = IsWin(result);
  _since = _game.clock.Seconds();

  std::vector<Vec3>& mishaps = _mishaps[_scene];
  mishaps.push_back(spot);
  if (_hasScored || IsInterlude()) mishaps.clear();
  if (mishaps.size() >= kMostLosses) GiveUp(fmt::format("{} tries in a row were lost", kMostLosses));
  _thumb.Lift();
}

void Autoplay::PressOn() {
  _thumb.Lift();
  const MetaContext& meta = Model().meta;
  const bool isImpatient = _game.clock.Seconds() - _since > kPatienceSeconds;
  const bool isInMenu =
      StateIs(meta, GameState::MainMenu) && IsLevelReady() && !IsInterlude() && !IsTournament();
  const std::vector<std::string> buttons = AllowedButtons();
  if (isImpatient && !buttons.empty() && _random.value() < 0.3f)
    return _game.Tap(buttons[_random.Range(0, static_cast<int>(buttons.size()))]);
  if (isInMenu && !_isPitchCovered) {
    // Too short to be taken for a kick.
    _game.Swipe(bot::Thumb::kRest, bot::Thumb::kRest + Vec2(0, 0.015f), 0.1);
    if (IsBallInPlay()) return;
  }
  for (std::string_view part : kWaysOn) {
    if (part == "Stadium" && !_isPitchCovered) continue;
    for (const std::string& name : buttons) {
      if (name.find(part) != name.npos) return _game.Tap(name);
    }
  }
}

void Autoplay::GiveUp(const std::string& why) const {
  throw PlaytestError(fmt::format("the bot is stuck: {}: {}", why, _game.State().ToJson().Dump()));
}

}  // namespace toepoke
