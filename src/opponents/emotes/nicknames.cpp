#include "opponents/emotes/nicknames.h"

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "framework/remote_config/opponents.h"

namespace toepoke {

std::string NicknamesDatabase::GetRandomNickname() const {
  return nicknames.empty() ? "" : Random::Pick(nicknames);
}

void AddNicknameComponent::OnEntityCreated(Contexts&, GameEntity& entity) {
  entity.AddNickname(useRandom ? _nicknamesDatabase->GetRandomNickname() : value);
}

void NicknameBehaviour::OnEntityCreated(Contexts&, GameEntity& entity) {
  entity.AddNicknameListener(*this);
  if (entity.hasNickname()) UpdateLabel(entity, entity.nickname().value);
}

void NicknameBehaviour::UpdateLabel(const GameEntity& entity, const std::string& value) {
  const bool hidden =
      Remote<FakePVPConfig>().hideFieldDefenderNames && entity.isDefender() && !entity.isGoalie();
  label->text(hidden ? "" : value);
}

void GoalieNicknameLabel::Inject(Contexts& contexts) {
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

void GoalieNicknameLabel::ShowFirstGoalie() {
  for (GameEntity* goalie : _contexts->game.GetGroup(GameMatcher::Goalie)) {
    if (!goalie->hasNickname()) continue;
    _label->text(goalie->nickname().value);
    return;
  }
}

}  // namespace toepoke
