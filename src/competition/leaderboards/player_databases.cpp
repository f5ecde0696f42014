/*
 * Rebuilds a leaderboard table around the player after a rewarded ad, and fills the database such
 * a table draws from. OnDoubleRvClick starts the ad, and a successful result leads to
 * OnRVComplete, which adds the round score to the stored total, makes up the other entries, sorts
 * them and creates rows near the player's place. ScrollToPlayer then runs over those rows, so it
 * needs at least one. Populate is separate and only writes to the new database.
 */
#include "competition/leaderboards/player_databases.h"

#include <algorithm>

#include "engine/core/ascii.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "model/contexts.h"
#include "services/ads/marlet_ad_service.h"
#include "ui/counters/counters.h"

namespace toepoke {
namespace {

// The list must not be empty, since at() throws then; callers check first. Returns a reference
// into the list.
template <class List>
const auto& Draw(const List& list) {
  return list.at(Random::Range(0, static_cast<int>(list.size())));
}

}  // namespace

void GlobalLeaderBoard::Inject(Contexts& contexts, MarletAdService& adService) {
  _contexts = &contexts;
  _adService = &adService;
}

// Deactivated before the bus call, so the window is already off when the close is announced.
void GlobalLeaderBoard::CloseWindow() {
  if (container) container->SetActive(false);
  gameObject().SetActive(false);
  BusSystem::CallWindowClose();
}

void GlobalLeaderBoard::OnDoubleRvClick() {
  _adService->ShowRewardedOrUseSkipit(this, adPlacement, [this](bool result) { OnRVComplete(result); });
}

// Compares names without regard to case. An unknown country gets a random flag, which can differ
// between calls, and an empty database gives an empty Flag.
Flag GlobalLeaderBoard::GetPlayerFlag() const {
  const std::string country = LowerCase(Prefs::GetString(kPlayerCountry));
  for (const Flag& flag : leaderBoardDatabase->flags) {
    if (LowerCase(flag.name) == country) return flag;
  }
  return leaderBoardDatabase->flags.empty() ? Flag{} : Draw(leaderBoardDatabase->flags);
}

void GlobalLeaderBoard::OnRVComplete(bool result) {
  if (!result) return;
  // The exchange empties the list before the new rows are built, which matters because its size
  // sets each new row's position.
  for (const Ref<GameObject>& row : std::exchange(leaderboardEntryTransformList, {})) Destroy(row);
  _offset = 10;
  const LeaderBoardDatabase& database = *leaderBoardDatabase;
  int total = 0;
  if (Prefs::HasKey(kPlayerTotalScore)) {
    total = Prefs::GetInt(kPlayerTotalScore);
  } else {
    Prefs::SetInt(kPlayerTotalScore, 0);
    playerPlace = static_cast<int>(database.nicknames.size()) - 1;
  }
  const int roundScore = _contexts->meta.hasRoundScore() ? _contexts->meta.roundScore().value : 0;
  playerTotalScore = SaturatedSum(total, roundScore);
  // Keeps the flag found here for both the table and the player's own row, since a second
  // GetPlayerFlag call could draw another.
  const LeaderboardEntry player{playerName, static_cast<float>(playerTotalScore), GetPlayerFlag()};
  Prefs::SetInt(kPlayerTotalScore, playerTotalScore);

  leaderboardEntryList.clear();
  leaderboardEntryListWithPlayer = {player};
  // Limits the configured size to the scores there are, so scores[i] stays in range; a negative
  // size gives no entries.
  const int size = std::clamp(database.sizeOfTDatabase, 0, static_cast<int>(database.scores.size()));
  for (int i = 0; i < size && !database.nicknames.empty(); ++i) {
    const LeaderboardEntry entry{Draw(database.nicknames), static_cast<float>(database.scores[i]),
                                 database.flags.empty() ? Flag{} : Draw(database.flags)};
    leaderboardEntryList.push_back(entry);
    leaderboardEntryListWithPlayer.push_back(entry);
  }
  // An exchange sort, as the table has always been sorted: equal scores keep no particular order.
  for (auto* list : {&leaderboardEntryList, &leaderboardEntryListWithPlayer}) {
    for (size_t i = 0; i < list->size(); ++i) {
      for (size_t j = i + 1; j < list->size(); ++j) {
        if ((*list)[j].score > (*list)[i].score) std::swap((*list)[i], (*list)[j]);
      }
    }
  }
  const auto found = std::ranges::find(leaderboardEntryListWithPlayer, playerName, &LeaderboardEntry::name);
  // The index equals the number of entries sorted ahead of the player, and the player is in the
  // list, so the search finds a match.
  playerPlace = static_cast<int>(found - leaderboardEntryListWithPlayer.begin());

  // Near either end of the table the window of rows is cut to what the table has.
  const int first = std::max(playerPlace - _offset, 0);
  // Up to 20 rows: place 50 gives 40 to 59, while place 3 gives 0 to 12. An empty table makes last
  // -1 and the loop does not run.
  const int last = std::min(playerPlace + _offset - 1, static_cast<int>(leaderboardEntryList.size()) - 1);
  for (int place = first; place <= last; ++place) {
    const LeaderboardEntry& entry = leaderboardEntryList[place];
    const Ref<GameObject> row = Instantiate(entryTemplate, entryContainer->transform());
    // The list's size before the row is added serves as the row's index, so the first row sits at
    // 0 and the next one entryHeight lower.
    ui::RectOf(*row).anchoredPosition(
        {0, -entryHeight * static_cast<float>(leaderboardEntryTransformList.size())});
    row->SetActive(true);
    if (const auto parts = row->GetComponent<LeaderboardEntryComponents>()) {
      parts->placeTxt->text(std::to_string(place + 1));
      parts->nameTxt->text(entry.name);
      parts->scoreTxt->text(std::to_string(static_cast<int>(entry.score)));
      if (!database.flags.empty()) parts->playerFlag->sprite = Draw(database.flags).picture;
    }
    leaderboardEntryTransformList.push_back(row);
  }
  if (playerEntry) {
    if (const auto parts = playerEntry->GetComponent<LeaderboardPlayerEntryComponenets>()) {
      parts->nameTxt->text(playerName);
      parts->playerFlag->sprite = player.flag.picture;
      parts->roundScoreTxt->text("+" + std::to_string(roundScore));
      // Counted from 1, as the rows around it are.
      parts->placeTxt->text(std::to_string(playerPlace + 1));
      glissaAnimation = parts->punchAnimation;
      if (const auto counter = parts->scoreTxt->GetComponent<AnimatedCounter>())
        counter->Set(playerTotalScore, 0.8f);
    }
  }
  if (doubleRVButton) doubleRVButton->SetActive(false);
  // ScrollToPlayer reads row positions, and RowY has no valid index when there are no rows.
  if (!leaderboardEntryTransformList.empty() && isActiveAndEnabled()) StartRoutine(ScrollToPlayer());
}

// Rows outside the list are clamped to its ends, so short tables can be asked for count - 7. The y
// is zero or negative for rows laid out downwards, and callers negate it to lift the container.
float GlobalLeaderBoard::RowY(int row) const {
  const int count = static_cast<int>(leaderboardEntryTransformList.size());
  return ui::RectOf(*leaderboardEntryTransformList.at(Clamp(row, 0, count - 1))).anchoredPosition().y;
}

Routine GlobalLeaderBoard::ScrollToPlayer() {
  const int count = static_cast<int>(leaderboardEntryTransformList.size());
  entryContainer->SetAnchoredY(-RowY(count - 7));
  co_await RealSeconds(1);
  // In a full window of 20 rows the middle row, 10, is the one at the player's place;
  // lerpPlaceOffset stops the scroll that many rows earlier.
  const float from = entryContainer->anchoredPosition().y, to = -RowY(count / 2 - lerpPlaceOffset);
  if (glissaAnimation) glissaAnimation->tween().Play();
  TweenValue(*entryContainer, from, to, 2.5f, [this](float y) { entryContainer->SetAnchoredY(y); })
      .RealTime()
      .OnComplete([this] {
        // Checked again because this runs when the scroll ends, well after the check before Play.
        if (glissaAnimation) glissaAnimation->tween().Pause();
      });
}

// Replaces the names, flags and scores of the new database, so running it again does not add to
// them. The names come from the old database and the flags from flagSprites. The scores are left
// in the order drawn, as OnRVComplete sorts its entries itself.
void FillLeaderBoardDatabase::Populate() {
  if (!leaderBoardDatabase || !newleaderBoardDatabase) return;
  newleaderBoardDatabase->nicknames = leaderBoardDatabase->nicknames;
  newleaderBoardDatabase->flags = flagSprites;
  newleaderBoardDatabase->scores.clear();
  for (int i = 0; i < sizeOfDatabase; ++i)
    newleaderBoardDatabase->scores.push_back(Random::Range(minScore, maxScore));
}

}  // namespace toepoke
