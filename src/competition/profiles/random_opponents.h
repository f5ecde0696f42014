#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/picture.h"

namespace toepoke {

class TweenAnimation;
class UniversalBackground;
namespace di {
class Container;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

/// Words that made-up opponents' names are built from.
struct NamesConfig {
  std::vector<std::string> names;
  /// Appended as they are.
  std::vector<std::string> addons;
};

struct OpponentData {
  std::string opponentName;
  /// None when the opponent has no picture.
  std::optional<ui::Picture> sprite;
};

/// Makes up opponents for a head-to-head.
class OpponentsManager : public Behaviour {
 public:
  std::shared_ptr<NamesConfig> namesConfig;
  std::vector<ui::Picture> pictures;
  std::vector<OpponentData> opponentData;

  /// A name, a suffix in 49 of 100 and a picture in 49 of 100; an empty list skips its draw.
  OpponentData GetOpponentData() const;
  std::vector<OpponentData> GetOpponentDataList(int amount) const;
  /// Adds `amount` − 1.
  void CreateAvatars(int amount);
};

/// Binds the scene's opponents manager.
struct OpponentManagerInstaller {
  Ref<OpponentsManager> manager;
  void InstallBindings(di::Container& container) const;
};

/// A tag over an opponent in the world: avatar, name, crown and idle animations.
class OpponentDisplay : public Behaviour {
 public:
  Ref<GameObject> displayParent;
  Ref<ui::Text> displayText;
  Ref<ui::Image> avatarImage;
  std::vector<Ref<TweenAnimation>> animations;
  Ref<GameObject> crownObject;

  /// Without a sprite the avatar keeps the one it had.
  void SetDisplayer(const std::string& name, const std::optional<ui::Picture>& sprite);
  void SetDisplayer(const OpponentData& data) { SetDisplayer(data.opponentName, data.sprite); }
  void TurnOnCrown(bool value);
  /// Reseeds the game's shared random source, then plays the animations after a random wait.
  void TurnOnGlissaAnimations(bool value);

 private:
  void Awake() override;
  Routine PlayAnimations();
};

class VersusModeSkinDisplayer : public Behaviour {
 public:
  Ref<ui::Image> renderer;
  void SetSkin(const ui::Picture& sprite);
};

/// Flashes made-up opponents and settles on the last. The scene calls `NextRoulette` for each further roll.
class VersusOpponentRoulette : public Behaviour {
 public:
  Ref<TweenAnimation> punchAnimation, moveAnimation, opponentAvatarAnimation;
  int RollCount = 5;
  Ref<ui::Text> opponentNameText;
  Ref<ui::Image> opponentAvatar;
  ui::Picture defaultAvatar;
  Ref<VersusModeSkinDisplayer> playerSkin, opponentSkin;
  /// Hidden when the roulette is over.
  Ref<UniversalBackground> universalBackground;
  Ref<OpponentsManager> opponentsManager;

  int countIndex = -1;
  std::vector<OpponentData> rolled;
  OpponentData opponentData;
  Event<OpponentData&> OnFinalOpponentSelected;
  Event<> OnStartHidingRoulette;

  /// With nothing to roll it does nothing.
  void StartRoulette();
  /// Past the last roll it does nothing.
  void NextRoulette();
  void StartHiding();
  void SetPlayerSkin() {}

 private:
  void Awake() override;
  void Show(const OpponentData& data);
  bool _isSettled = false;
};

}  // namespace toepoke
