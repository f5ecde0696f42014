#pragma once

#include "engine/scene/game_object.h"

namespace toepoke {

class FootballerFigure;
class RagdollGetUp;
class SkinnedMeshRenderer;

enum class FootballerRole { Defender, Goalkeeper, Boss };

struct FootballerParts {
  FootballerFigure& figure;
  SkinnedMeshRenderer& skin;
  RagdollGetUp& ragdoll;
  /// Stays just over his head, standing or fallen, and holds the name.
  Transform& nicknameHolder;
  Transform& nicknameLabel;
};

/// Builds an opponent without a mind on `root`: figure, animator, main body, ragdoll, nickname and emote. The
/// container needs `FootballerInstaller`.
FootballerParts BuildFootballer(GameObject& root, FootballerRole role);

/// Lets him be the one who wears a cosmetic. Only for defenders whose fall raises `OnEnemyDown`.
void AddCosmetics(const FootballerParts& parts);

/// A child that keeps over the figure's head wherever he falls.
GameObject& AddOverhead(FootballerFigure& figure, std::string name);

/// Binds the emotes, the attitudes and the nicknames.
struct FootballerInstaller {
  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
