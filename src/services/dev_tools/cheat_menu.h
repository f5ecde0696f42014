#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"
#include "model/contexts.h"

namespace toepoke {

class FreeKickMarketingConfig;
class LevelService;
class MarletAdService;
class ResourceService;
class SkinService;
struct Material;
namespace GUI {
class Window;
}
namespace ui {
class CanvasGroup;
}

/// An invisible spot that opens the cheat menu when a finger rests on it for `timeToHold` real seconds.
class CheatMenuButton : public Behaviour, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
 public:
  static Event<>& CheatMenuRequested();

  float timeToHold = 10;

  void OnPointerDown(ui::PointerEvent&) override;
  void OnPointerUp(ui::PointerEvent&) override;

 private:
  Routine Hold();

  float _timeHold = 0;
  Task<> _holding;
};

/// One block of the cheat menu, drawn in its window.
class CheatMenuWidget : public Behaviour {
 public:
  virtual void OnGui() = 0;
};

/// The cheat menu: a window of the widgets on its object. Open, it keeps the banner away.
class CheatMenuView : public Behaviour {
 public:
  void Inject(MarletAdService& ads) { _marletAds = &ads; }

  void OpenMQDebugger();
  void ShowMarketingMenu() { OnCheatMenuCommandInput(); }
  void OnCheatMenuCommandInput();
  bool isOpen() const;

 private:
  void Awake() override;
  void OnClosing(GUI::Window& window);
  void Draw();

  Ref<GUI::Window> _window;
  MarletAdService* _marletAds = nullptr;
};

class CheatMenuAddMoney : public CheatMenuWidget {
 public:
  void Inject(ResourceService& resources) { _resources = &resources; }
  void OnGui() override;
  /// A text that is no whole number adds nothing.
  void Add(int resource, const std::string& amount);

 private:
  void Awake() override;

  ResourceService* _resources = nullptr;
  std::vector<std::string> _resourceNames;
  int _resource = 0;
  std::string _amount = "100";
};

class CheatMenuCameraPosition : public CheatMenuWidget {
 public:
  void Inject(FreeKickMarketingConfig& marketing) { _marketing = &marketing; }
  void OnGui() override;
  void SetFieldOfView(const std::string& text);

 private:
  FreeKickMarketingConfig* _marketing = nullptr;
  std::string _fieldOfView = "70";
};

/// Dresses the level's coins in another look: the templates, the particles' colours and the icons are
/// parallel lists.
class CheatMenuChangeCoinSkin : public CheatMenuWidget {
 public:
  std::vector<Template> coinSkinTemplates;
  std::vector<std::vector<Color>> particleColors;
  std::vector<std::string> icons;

  void OnGui() override;
  /// How many coin pickups took the look.
  int Apply(size_t index);

 private:
  int _current = -1;
};

class CheatMenuChangeSkin : public CheatMenuWidget {
 public:
  SkinTarget target = SkinTarget::Ball;

  void Inject(SkinService& skins) { _skins = &skins; }
  void OnGui() override;

 private:
  void Start() override;

  SkinService* _skins = nullptr;
  std::vector<std::string> _skinNames;
  int _current = -1;
};

/// Dresses the defenders of the level in another skin, for this level only.
class CheatMenuChangeDefender : public CheatMenuWidget {
 public:
  /// The skin database writes a suffix of this length after each defender skin's name.
  static constexpr size_t kSuffixLength = 12;
  /// Without its suffix; a name too short to have one stays whole.
  static std::string ShownName(const std::string& skinName);

  void Inject(Contexts& contexts, SkinService& skins);
  void OnGui() override;

 private:
  Contexts* _contexts = nullptr;
  SkinService* _skins = nullptr;
  std::vector<std::string> _skinNames;
  int _current = -1;
};

class CheatMenuGroundColor : public CheatMenuWidget {
 public:
  void Inject(FreeKickMarketingConfig& marketing);
  void OnGui() override;
  /// Six hexadecimal digits without "#"; anything else is ignored.
  bool SetColor(const std::string& text);

 private:
  FreeKickMarketingConfig* _marketing = nullptr;
  std::string _text;
};

class CheatMenuGroundScale : public CheatMenuWidget {
 public:
  LayerMask groundLayerMask = 0;
  void OnGui() override;
  bool Scale(const std::string& text);

 private:
  std::string _text = "1";
};

class CheatMenuHideCanvasGroup : public CheatMenuWidget {
 public:
  Ref<ui::CanvasGroup> gameCanvasGroup;
  void OnGui() override;

 private:
  void Start() override { Apply(); }
  void Apply();
  bool _hidden = false;
};

class CheatMenuHidePlayer : public CheatMenuWidget {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void OnGui() override;

 private:
  void Apply();

  Contexts* _contexts = nullptr;
  bool _playerHidden = false;
  bool _shadowHidden = false;
};

class CheatMenuLoadLevel : public CheatMenuWidget {
 public:
  void Inject(LevelService& levels) { _levels = &levels; }
  void OnGui() override;
  /// Both counted from 1. A place that does not exist loads nothing, and says so.
  bool Load(const std::string& stage, const std::string& level);
  const std::string& message() const { return _message; }

 private:
  LevelService* _levels = nullptr;
  std::string _stage = "1", _level = "1", _message;
};

class CheatMenuRemoveObstacles : public CheatMenuWidget {
 public:
  LayerMask layerMask = 0;
  void OnGui() override;

 private:
  bool _removed = false;
};

class CheatMenuShootCameraZoom : public CheatMenuWidget {
 public:
  void OnGui() override;
};

class CheatMenuSkyboxColor : public CheatMenuWidget {
 public:
  void Inject(FreeKickMarketingConfig& marketing);
  void OnGui() override;

 private:
  FreeKickMarketingConfig* _marketing = nullptr;
  bool _skyboxDisabled = false;
  std::string _text = "3aa8ff";
};

/// Marks each touch with a small square, for films of the game.
class CheatMenuTouchFollow : public CheatMenuWidget {
 public:
  void OnGui() override;

 private:
  void Update() override;
  bool _track = false;
};

}  // namespace toepoke
