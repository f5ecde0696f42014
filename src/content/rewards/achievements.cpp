/*
 * Builds two separate sets of goals as plain data. MakeAchievements gives six deeds that each pay
 * with a ball skin, found by name in the database it is handed. MakeAchievementTasks turns a table
 * of six rows into eighteen coin-paying tasks, three tiers to a row. Neither keeps state: each
 * call makes fresh objects, and counting progress is left to whoever holds the result.
 */
#include "content/rewards/achievements.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"

namespace toepoke {
namespace {

// The name passed in must match a ball skin's name exactly. With no match, reward keeps its
// default and nothing is reported here; the loop doesn't stop at a hit, so with duplicate names
// the last one wins.
template <class Kind>
std::shared_ptr<Achievement> Make(const SkinDatabase& skins, const std::string& skin, std::string text,
                                  int goal, std::string icon) {
  auto achievement = std::make_shared<Kind>();
  achievement->name = skin + "Achievement";
  achievement->target = SkinTarget::Ball;
  for (const Skin& candidate : skins.ballSkins.skins) {
    if (candidate->name == skin) achievement->reward = candidate;
  }
  achievement->desription = std::move(text);
  achievement->goal = goal;
  achievement->image = std::move(icon);
  return achievement;
}

struct Row {
  AchivementType type;
  AchivementActionType action;
  std::string icon;
  /// "{0}" stands for the target; the first is for a target of one.
  std::string one;
  std::string text;
  // Both arrays are read with the same tier index, so the second target is paid with the second
  // amount.
  int targets[3];
  int coins[3];
};

}  // namespace

std::shared_ptr<Ostrid::AchievementConfig> MakeAchievements(const SkinDatabase& skins) {
  auto config = std::make_shared<Ostrid::AchievementConfig>();
  auto bonus =
      Make<CompleteBonusLevelsAchievement>(skins, "Chequers", "Win {0} coin bonus levels", 2, "coins");
  // Make returns a pointer to the base class, which is why the bonus deed is built apart from the
  // list. The static cast is sound because Make created exactly this class two lines earlier.
  std::static_pointer_cast<CompleteBonusLevelsAchievement>(bonus)->bonusType = ResourceType::Coin;
  config->achivements = {
      Make<CompleteLevelAchievement>(skins, "Golden", "Score in {0} levels", 15, "ball"),
      Make<PerfectAchievement>(skins, "Diamond", "Score {0} perfect goals", 8, "target"),
      Make<KnockAchievement>(skins, "Bullseye", "Knock down {0} defenders", 25, "skull"),
      bonus,
      Make<OpenChestAchievement>(skins, "Ruby", "Open {0} chests", 3, "chest"),
      Make<UnlockSkinsAchievement>(skins, "Emerald", "Unlock {0} ball skins", 4, "badge"),
  };
  return config;
}

// The mission rows of both menus take their key from here, so they agree on a row's tier. Changing
// the wording changes the key.
std::string TierIndexKey(AchivementType row) { return fmt::format("Achievement Tier {}", EnumName(row)); }

std::shared_ptr<AchievementsTaskConfigDatabase> MakeAchievementTasks() {
  using enum AchivementType;
  using Action = AchivementActionType;
  const Row rows[] = {
      {FirstLogin, Action::Login, "heart", "", "Start the game {0} times", {2, 5, 10}, {50, 100, 200}},
      {ScoreGoals, Action::Goal, "ball", "", "Score {0} goals", {5, 15, 40}, {100, 200, 400}},
      {ScorePerfectGoals,
       Action::ScorePerfectGoal,
       "target",
       "",
       "Score {0} perfect goals",
       {3, 10, 25},
       {150, 300, 500}},
      {Tackles, Action::Tackle, "skull", "", "Knock down {0} defenders", {10, 30, 75}, {100, 250, 500}},
      {TournamentWins,
       Action::WinTournament,
       "trophy",
       "Win a tournament",
       "Win {0} tournaments",
       {1, 3, 5},
       {300, 600, 1000}},
      {CompletedZones,
       Action::ReachZone,
       "star",
       "Complete a zone",
       "Complete {0} zones",
       {1, 3, 6},
       {200, 400, 800}},
  };
  auto database = std::make_shared<AchievementsTaskConfigDatabase>();
  for (const Row& row : rows) {
    for (int tier = 0; tier < 3; ++tier) {
      auto task = std::make_shared<AchievementTaskConfig>();
      // Tiers count from 0 in the arrays but from 1 in the keys. The three suffixes added below
      // keep a tier's completed, rewarded and notified marks apart.
      const std::string key = fmt::format("{} {}", EnumName(row.type), tier + 1);
      task->unLockedSprite = row.icon;
      task->achivementName = key + " Completed";
      task->achivementRewardName = key + " Reward Taken";
      task->achivementNotificationName = key + " Notified";
      task->targetActionCount = row.targets[tier];
      task->achivementType = row.type;
      task->achivementActionType = row.action;
      task->resourceType = ResourceType::Coin;
      task->resourceAmount = row.coins[tier];
      // Tournament wins have targets 1, 3 and 5: the first tier reads "Win a tournament", the
      // second "Win 3 tournaments". A row whose targets all exceed 1 can leave the singular empty.
      const std::string& text = row.targets[tier] == 1 && !row.one.empty() ? row.one : row.text;
      // The pattern is picked at run time, so it needs fmt::runtime to get past the compile-time
      // format check. A singular without "{0}" is fine, as fmt ignores an unused argument.
      task->taskComplitionText = fmt::format(fmt::runtime(text), row.targets[tier]);
      database->achivementsTaskConfigs.push_back(std::move(task));
    }
  }
  return database;
}

}  // namespace toepoke
