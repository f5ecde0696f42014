/*
 * Shows prizes in the chest room, with models taken from the object pool and given back to it. A
 * chest's reward view is closed at injection and shown once a prize is set up; the ball view
 * leaves its model to a ModelPreview on the same object. The best-prize view has its own pivot and
 * swaps between a ball and the coin display. Chest models return to their first pose as their
 * window opens or closes.
 */
#include "progression/chests/chest_prizes.h"

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/pools/object_pool.h"
#include "framework/windows/window.h"
#include "model/layers.h"

namespace toepoke {
namespace {

/// Places a model at the pivot's heart, as it was made.
void PutUnder(Transform& pivot, GameObject& model) {
  // A pooled model may still carry the local transform of its last use, so position, rotation and
  // scale are all set again.
  model.transform().SetParent(pivot, false);
  model.transform().localPosition(Vec3(0)).localRotation(kNoRotation).localScale(1);
}

}  // namespace

void RewardView::Initialize() {
  _cache = gameObject();
  // Close is virtual and runs the derived version, so a derived view must fetch what its Close
  // uses before it calls this.
  Close();
}

void RewardView::Close() { _cache->SetActive(false); }

void SkinRewardView::Initialize() {
  _modelPreview = GetComponent<ModelPreview>();
  RewardView::Initialize();
}

void SkinRewardView::Close() {
  _modelPreview->Reset();
  RewardView::Close();
}

void SkinRewardView::Setup(const Skin& skin) {
  _modelPreview->SetPreview(skin->graphics(), true);
  _cache->SetActive(true);
}

void ResourceRewardView::Setup(Resource resource) {
  image->sprite = resource.resourceType == ResourceType::Coin ? coin : gem;
  amount->text(std::to_string(resource.amount));
  _cache->SetActive(true);
}

void ModelPreview::Init(Contexts&, IObjectPoolService& pool) {
  _objectPoolService = &pool;
  _transform = pivot->transform();
  _uiLayer = layer;
  if (window) {
    window->Opened().Add(this, [this](GUI::Window& opened) {
      // The window that opened is compared with its own, so a signal carrying another window does
      // not show the model.
      if (showWithWindow && &opened == window.get()) Open();
    });
    window->Closed().Add(this, [this] { Close(); });
  }
  Close();
}

Ref<GameObject> ModelPreview::model() const {
  if (_transform->childCount() == 0) return {};
  return _transform->GetChild(0).gameObject();
}

void ModelPreview::SetPreview(const Template& model, bool opensInstant) {
  // Child 0 is taken to be the model throughout this class, so the old one leaves before the new
  // one comes.
  if (_transform->childCount() > 0) _objectPoolService->Destroy(_transform->GetChild(0).gameObject());
  const Ref<GameObject> instance = _objectPoolService->Create(model);
  PutUnder(*_transform, *instance);
  SetGameLayerRecursive(*instance);
  // With false the model is put in place but the pivot stays as it was; the chest room prepares
  // its ball popup this way and opens it later.
  if (opensInstant) Open();
}

void ModelPreview::Open() { pivot->SetActive(true); }

void ModelPreview::Close() { pivot->SetActive(false); }

void ModelPreview::Reset() {
  if (_transform->childCount() > 0) _objectPoolService->Destroy(_transform->GetChild(0).gameObject());
  Close();
}

void ModelPreview::SetGameLayerRecursive(GameObject& object) { object.SetLayerRecursive(_uiLayer); }

void BestRewardView::Init(IObjectPoolService& pool) {
  _objectPoolService = &pool;
  _transform = pivot->transform();
  _uiLayer = Layers::kChestRoom;
  window->Closed().Add(this, [this] {
    pivot->SetActive(false);
    coinReward->SetActive(false);
  });
  pivot->SetActive(false);
  coinReward->SetActive(false);
}

void BestRewardView::ReturnModel() {
  // Child 0 belongs to the pivot and stays. The pooled model is the one at index 1, so the pivot
  // needs exactly one child of its own.
  if (_transform->childCount() > 1) _objectPoolService->Destroy(_transform->GetChild(1).gameObject());
}

void BestRewardView::SetSkinPrize(const Skin& skin) {
  ReturnModel();
  const Ref<GameObject> instance = _objectPoolService->Create(skin->graphics());
  PutUnder(*_transform, *instance);
  instance->transform().SetAsLastSibling();
  instance->layer(_uiLayer);
  for (Transform* child : instance->transform().children()) child->gameObject().layer(_uiLayer);
  coinReward->SetActive(false);
  pivot->SetActive(true);
}

void BestRewardView::SetCoinPrize() {
  // A ball left from an earlier visit must go, or it would stand beside the coins.
  ReturnModel();
  coinReward->SetActive(true);
  pivot->SetActive(true);
}

void ResetChestModel::Awake() {
  _initialPos = transform().localPosition();
  _initialRot = transform().localRotation();
  const Ref<GUI::Window> above = window ? window : GetComponentInParent<GUI::Window>();
  above->Opened().Add(this, &ResetChestModel::Restore);
  above->Closed().Add(this, &ResetChestModel::Restore);
}

void ResetChestModel::Restore() { transform().localPosition(_initialPos).localRotation(_initialRot); }

}  // namespace toepoke
