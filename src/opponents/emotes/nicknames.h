#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "framework/actors/game_object_entity.h"

namespace toepoke {

namespace ui {
class Text;
}

struct NicknamesDatabase {
  std::vector<std::string> nicknames = {"Unknown"};
  FIELDS(nicknames);

  /// Empty when there are none.
  std::string GetRandomNickname() const;
  /// One of those not `taken`, or of all once every one is.
  std::string GetRandomNickname(const std::vector<std::string>& taken) const;
};

/// Names an opponent, with a name that nobody else on the pitch has while the list holds enough.
class AddNicknameComponent : public Component, public IGameObjectEntityProcessor {
 public:
  bool useRandom = true;
  std::string value = "Unknown";

  void Inject(NicknamesDatabase& nicknames) { _nicknamesDatabase = &nicknames; }
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;

 private:
  const NicknamesDatabase* _nicknamesDatabase = nullptr;
};

/// The name over an opponent's head.
class NicknameBehaviour : public Component, public IGameObjectEntityProcessor, public INicknameListener {
 public:
  Ref<ui::Text> label;

  void Init(NicknamesDatabase& nicknames) { gameObject().SetActive(!nicknames.nicknames.empty()); }
  static constexpr auto kInjectionMethod = &NicknameBehaviour::Init;

  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
  void OnNickname(GameEntity& entity, const std::string& value) override { UpdateLabel(entity, value); }
  void UpdateLabel(const GameEntity& entity, const std::string& value);
};

/// Puts the goalkeeper's name in the screen label of its object.
class GoalieNicknameLabel : public Component, public IAnyGameResultListener, public IAnyGoalieListener {
 public:
  void Inject(Contexts& contexts);
  void OnAnyGameResult(MetaEntity& entity, GameResult result) override;
  void OnAnyGoalie(GameEntity&) override { ShowFirstGoalie(); }

 private:
  void ShowFirstGoalie();

  Ref<ui::Text> _label;
  Contexts* _contexts = nullptr;
  Ref<GameEntity> _gameListener;
};

}  // namespace toepoke
