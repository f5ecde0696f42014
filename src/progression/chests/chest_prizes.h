#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/picture.h"
#include "model/economy.h"
#include "progression/skins/skin_database.h"

// How the chest room shows a prize: in a chest once it is open, and up front as the best prize.
namespace toepoke {

class Contexts;
class IObjectPoolService;
class ModelPreview;
namespace GUI {
class Window;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The prize shown inside a chest. It is closed until a chest sets it up. A derived view that is on the same
/// object as a `ModelPreview` comes after it.
class RewardView : public Behaviour {
 public:
  /// Closes it, also while it has never been shown.
  void Inject() { Initialize(); }
  virtual void Close();
  virtual void Setup(const Skin&) {}
  virtual void Setup(Resource) {}

 protected:
  virtual void Initialize();

  Ref<GameObject> _cache;
};

/// A ball, turning in the chest.
class SkinRewardView : public RewardView {
 public:
  void Close() override;
  void Setup(const Skin& skin) override;

 private:
  void Initialize() override;

  Ref<ModelPreview> _modelPreview;
};

/// Coins or gems, and how many.
class ResourceRewardView : public RewardView {
 public:
  ui::Picture gem;
  ui::Picture coin;
  Ref<ui::Text> amount;
  Ref<ui::Image> image;

  void Setup(Resource resource) override;
};

/// Holds one model from the pool under its pivot, shown with its window or on demand.
class ModelPreview : public Behaviour {
 public:
  Ref<GameObject> pivot;
  bool showWithWindow = false;
  int layer = 0;
  Ref<GUI::Window> window;

  void Init(Contexts& contexts, IObjectPoolService& pool);
  static constexpr auto kInjectionMethod = &ModelPreview::Init;

  void SetPreview(const Template& model, bool opensInstant);
  void Open();
  void Close();
  void Reset();
  void SetGameLayerRecursive(GameObject& object);
  Ref<GameObject> model() const;

 private:
  IObjectPoolService* _objectPoolService = nullptr;
  Ref<Transform> _transform;
  int _uiLayer = 0;
};

/// The best prize of the room: the next chest ball, or coins once there is none.
class BestRewardView : public Behaviour {
 public:
  Ref<GameObject> pivot;
  Ref<GameObject> coinReward;
  Ref<GUI::Window> window;

  void Init(IObjectPoolService& pool);
  static constexpr auto kInjectionMethod = &BestRewardView::Init;

  void SetSkinPrize(const Skin& skin);
  void SetCoinPrize();

 private:
  void ReturnModel();

  IObjectPoolService* _objectPoolService = nullptr;
  Ref<Transform> _transform;
  int _uiLayer = 0;
};

/// Puts a chest model back where it stood whenever the window above it opens or closes.
class ResetChestModel : public Behaviour {
 public:
  /// Optional: else the one above it.
  Ref<GUI::Window> window;

 private:
  void Awake() override;
  void Restore();

  Vec3 _initialPos{0};
  Quat _initialRot = kNoRotation;
};

}  // namespace toepoke
