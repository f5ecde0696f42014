/*
 * Gives opponents their names and keeps the labels in step. AddNicknameComponent stores a name on
 * the entity, and a random one is drawn with regard to the names already in the game context.
 * NicknameBehaviour and GoalieNicknameLabel show the stored name and listen for changes.
 */
#include "opponents/emotes/nicknames.h"

#include <algorithm>
#include <iterator>

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "framework/remote_config/opponents.h"

namespace toepoke {

std::string NicknamesDatabase::GetRandomNickname() const {
  return nicknames.empty() ? "" : Random::Pick(nicknames);
}

// With the names A, B and C, of which A and C are taken, the result is B. With all three taken any
// of them may come back, so a name can then appear twice.
std::string NicknamesDatabase::GetRandomNickname(const std::vector<std::string>& taken) const {
  std::vector<std::string> free;
  std::ranges::copy_if(nicknames, std::back_inserter(free), [&](const std::string& name) {
    return std::ranges::find(taken, name) == taken.end();
  });
  return free.empty() ? GetRandomNickname() : Random::Pick(free);
}

void AddNicknameComponent::OnEntityCreated(Contexts& contexts, GameEntity& entity) {
  if (!useRandom) {
    entity.AddNickname(value);
    return;
  }
  // The game context holds this level's opponents only.
  std::vector<std::string> taken;
  for (const GameEntity* other : contexts.game.GetGroup(GameMatcher::Nickname)) {
    taken.push_back(other->nickname().value);
  }
  entity.AddNickname(_nicknamesDatabase->GetRandomNickname(taken));
}

void NicknameBehaviour::OnEntityCreated(Contexts&, GameEntity& entity) {
  // The listener hears of later changes; a name added before this point has to be drawn here.
  entity.AddNicknameListener(*this);
  if (entity.hasNickname()) UpdateLabel(entity, entity.nickname().value);
}

void NicknameBehaviour::UpdateLabel(const GameEntity& entity, const std::string& value) {
  const bool hidden =
      Remote<FakePVPConfig>().hideFieldDefenderNames && entity.isDefender() && !entity.isGoalie();
  label->text(hidden ? "" : value);
}

void GoalieNicknameLabel::Inject(Contexts& contexts) {
  // The old pointer is null on the first injection only, so a repeated one does not register a
  // second listener.
  if (std::exchange(_contexts, &contexts)) return;
  _label = GetComponent<ui::Text>();
  contexts.meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
}

void GoalieNicknameLabel::OnAnyGameResult(MetaEntity&, GameResult) {
  // The game context loses all its entities with each level.
  if (!_gameListener) {
    _gameListener = _contexts->game.CreateEntity(*this);
    _gameListener->AddAnyGoalieListener(*this);
  }
  ShowFirstGoalie();
}

// If no goalie has a name yet, the label keeps its previous text.
void GoalieNicknameLabel::ShowFirstGoalie() {
  for (GameEntity* goalie : _contexts->game.GetGroup(GameMatcher::Goalie)) {
    if (!goalie->hasNickname()) continue;
    _label->text(goalie->nickname().value);
    return;
  }
}

}  // namespace toepoke
