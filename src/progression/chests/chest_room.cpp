/*
 * Runs a visit to the chest room, from dealing out prizes to offering more keys. Each change of
 * game state resets the room, and entering chest selection then picks a ball the player lacks, or
 * coins, and deals a prize to each chest. A tapped chest uses a key, waits for its opening
 * animation and reports its prize to the controller, which pays it out. Once the key panel is
 * empty, one of two timed sequences brings up the buttons: a video for more keys, or the way on.
 */
#include "progression/chests/chest_room.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls.h"
#include "framework/remote_config/ads.h"
#include "framework/windows/window.h"
#include "gameplay/cameras/ui_camera_controller.h"
#include "model/contexts.h"
#include "progression/chests/chest_prizes.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "services/ads/marlet_ad_service.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

/// So many chests may be opened before the room stops offering more keys.
constexpr int kMostChestsWithVideos = 8;
// Added to the key stock after a video, while the panel lights up all its keys again. The two
// agree only if the panel holds this many keys.
constexpr int kKeysPerRefill = 3;
constexpr float kOpeningSeconds = 0.75f;
constexpr float kRotateStagger = 0.2f;

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void KeyPanelView::Inject() {
  // The panel is switched on again here because the button sequences hide it once the keys have
  // run out.
  GetComponentInParent<GUI::Window>()->Opened().Add(this, [this] {
    gameObject().SetActive(true);
    ResetKeys();
  });
}

void KeyPanelView::ResetKeys() {
  for (const Ref<GameObject>& key : keys) key->SetActive(true);
  _nextKey = 0;
}

void KeyPanelView::RemoveKey() {
  // With no keys left the index would be past the end of the list.
  if (!HasKeysLeft()) return;
  keys[_nextKey]->SetActive(false);
  ++_nextKey;
}

void ChestroomController::Inject(Contexts& contexts, SkinService& skinService, ChestConfig& config,
                                 ResourceService& resources, MarletAdService& ads) {
  _contexts = &contexts;
  _skinService = &skinService;
  _config = &config;
  _resources = &resources;
  _ads = &ads;
}

void ChestroomController::Awake() {
  newBallUnlockedWindow->Close();
  _contexts->meta.CreateEntity(*this)->AddAnyGameStateListener(*this);
  // Inactive chests are included because a chest switches itself off in its own Awake, which may
  // have run already.
  for (const Ref<ChestView>& chest :
       grid->gameObject().GetComponentsInChildren<ChestView>(Inactive::Include)) {
    _chests.push_back(chest);
  }
  ShuffleChests();
  _equipButton = newBallUnlockedWindow->GetComponentInChildren<ui::Button>(Inactive::Include);
  _equipButton->onClick.Add(this, &ChestroomController::EquipClick);
  _newBallPopupPreview = newBallUnlockedWindow->GetComponentInChildren<ModelPreview>(Inactive::Include);
  InitSequences();
}

void ChestroomController::InitSequences() {
  const auto hidePanel = [this] { keyPanel->gameObject().SetActive(false); };
  // Both sequences are built once and replayed. The cooldown is read here, so the exit button
  // keeps this delay for as long as the controller lives.
  _moreKeysSequence =
      Sequence(this)
          .InsertCallback(0.5f, hidePanel)
          .InsertCallback(1, [this] { Show(rvButton, true); })
          .InsertCallback(Remote<SkipRVCooldown>().cooldown, [this] { Show(exitButton, true); })
          .Reusable();
  _continueSequence = Sequence(this)
                          .InsertCallback(0.5f, hidePanel)
                          .InsertCallback(1, [this] { Show(continueButton, true); })
                          .Reusable();
  for (const Ref<GameObject>& button : {continueButton, exitButton, rvButton}) Show(button, false);
}

void ChestroomController::ShuffleChests() { Random::Shuffle(_chests); }

void ChestroomController::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  // This runs on every state change, also on leaving, and must come before the prizes are dealt
  // since it clears the picked ball and closes the chests.
  Reset();
  if (current != GameState::ChestSelection) {
    newBallUnlockedWindow->Close();
    return;
  }
  InitPrizes();
  AssignPrizses();
  _contexts->meta.ReplaceMainMenuV2State(MainMenuV2State::ChestRoom);
}

void ChestroomController::Reset() {
  _chestsOpened = 0;
  for (const Ref<ChestView>& chest : _chests) chest->Reset();
  // A sequence left running would bring its buttons back on the next visit.
  _moreKeysSequence.Pause();
  _continueSequence.Pause();
  for (const Ref<GameObject>& button : {continueButton, exitButton, rvButton}) Show(button, false);
  // Shuffling the chests is what hides the best prize: it is dealt to the first of the list, which
  // is now a random place in the room.
  ShuffleChests();
  _pickedSkin = nullptr;
  _resourcesPrizes = _config->resourcePrizes;
  Random::Shuffle(_resourcesPrizes);
}

void ChestroomController::InitPrizes() {
  const std::vector<Skin> notOwned =
      _skinService->GetNotOwnedSkinsWithType(SkinTarget::Ball, SkinType::Chest);
  if (notOwned.empty()) {
    bestRewardView->SetCoinPrize();
    return;
  }
  // One ball is offered in a visit, the first that the service lists. The best-prize view, the
  // popup and the winning chest all show this same one.
  _pickedSkin = notOwned.front();
  bestRewardView->SetSkinPrize(_pickedSkin);
  // The preview is filled now but not opened, so the ball is in place when its chest is opened.
  _newBallPopupPreview->SetPreview(_pickedSkin->graphics(), false);
}

void ChestroomController::AssignPrizses() {
  if (_chests.empty()) return;
  if (_pickedSkin) {
    _chests[0]->AssignSkinPrize(_pickedSkin);
  } else if (!_config->resourcePrizes.empty()) {
    // Without a ball the best chest pays the last entry of the table as configured, not of the
    // shuffled copy. That entry stays in the copy, so another chest may hold it too.
    _chests[0]->AssignResourcePrize(_config->resourcePrizes.back());
  }
  // A table shorter than the chests goes round again rather than past its end.
  if (_resourcesPrizes.empty()) return;
  for (size_t i = 1; i < _chests.size(); ++i) {
    // The first chest has its prize, hence i - 1. With five prizes, chest 1 takes entry 0, chest 5
    // takes entry 4 and chest 6 takes entry 0 again.
    _chests[i]->AssignResourcePrize(_resourcesPrizes[(i - 1) % _resourcesPrizes.size()]);
  }
}

void ChestroomController::KeyUsed() {
  // The panel and the stock are counted apart, so both have to go down together.
  keyPanel->RemoveKey();
  _resources->Substract(ResourceType::Key, 1);
}

void ChestroomController::ChestOpened(const Skin& skin) {
  _skinService->UnlockSkin(SkinTarget::Ball, skin, true);
  _newBallPopupPreview->Open();
  newBallUnlockedWindow->Open();
  ChestOpened();
}

void ChestroomController::ChestOpened(Resource resource) {
  _resources->Add(resource);
  ChestOpened();
}

void ChestroomController::EquipClick() {
  newBallUnlockedWindow->Close();
  if (_pickedSkin) _skinService->ChangeSkin(SkinTarget::Ball, _pickedSkin);
  ChestOpened();
}

void ChestroomController::ChestOpened() {
  ++_chestsOpened;
  // A key leaves the panel at the tap but this runs after the opening delay. If the last chests
  // are tapped quickly, the first of them already finds the panel empty, and each one after it
  // restarts the sequence.
  if (keyPanel->HasKeysLeft()) return;
  // A count of 8 still offers a video, 9 does not. The other sequence is paused in both branches
  // so that the two sets of buttons do not appear together.
  if (_chestsOpened <= kMostChestsWithVideos && _ads->IsRewardedAvailable()) {
    _continueSequence.Pause();
    _moreKeysSequence.Restart();
  } else {
    _moreKeysSequence.Pause();
    _continueSequence.Restart();
  }
}

void ChestroomController::MoreKeysClicked() {
  _ads->ShowRewardedOrUseSkipit(this, adPlacement, [this](bool success) { Completed(success); });
}

void ChestroomController::Completed(bool success) {
  Show(rvButton, false);
  // After a failed video the sequence is left running, so the exit button still comes up when its
  // cooldown ends.
  if (!success) return;
  keyPanel->ResetKeys();
  // Paused before the exit button is hidden, or its callback could bring the button back while
  // there are keys to use.
  _moreKeysSequence.Pause();
  _resources->Add(ResourceType::Key, kKeysPerRefill);
  Show(exitButton, false);
  keyPanel->gameObject().SetActive(true);
  if (purchaseSound) purchaseSound->Play();
}

void ChestView::Inject(ResourceService& resources, Contexts& contexts) {
  _resources = &resources;
  _contexts = &contexts;
}

void ChestView::Awake() {
  _chestroomController = GetComponentInParent<ChestroomController>();
  // The place among the siblings sets this chest's turn in the entrance, so the order in the scene
  // matters.
  _index = transform().GetSiblingIndex();
  chestRoomWindow->Opened().Add(this, &ChestView::WindowOpened);
  chestRoomWindow->Closed().Add(this, &ChestView::WindowClosed);
  GetComponent<ui::Button>()->onClick.Add(this, &ChestView::ChestClick);
  Close();
}

void ChestView::ChestClick() {
  if (!_chestroomController->CanOpenChest() || _opened) return;
  if (soundController) soundController->PlayOpen();
  // The achievements count opened chests from this signal, raised at the tap and not when the
  // prize appears.
  _contexts->meta.CreateEntity()->isSignalChestOpened(true);
  if (clickParticles) clickParticles->Play();
  _chestroomController->KeyUsed();
  // Set before the delay, so a second tap during the animation does not use another key.
  _opened = true;
  if (animator) animator->SetTrigger("Open");
  Invoke(kOpeningSeconds, [this] {
    // A reset during the delay clears the flag, and then the prize is neither shown nor paid.
    if (_opened) ShowReward();
  });
}

void ChestView::ShowReward() {
  if (confetti) confetti->Play();
  // The ball is tested first because a reset clears the ball but leaves the old resource in place.
  if (_skinPrize) {
    _chestroomController->ChestOpened(_skinPrize);
  } else {
    _chestroomController->ChestOpened(_resourcePrize);
  }
  ScaleTo(*rewardRoot, 1, rewardAnimationDuration).Ease(Ease::OutElastic);
}

void ChestView::AssignSkinPrize(const Skin& skin) {
  _skinPrize = skin;
  _currentRewardView = GetComponentInChildren<SkinRewardView>(Inactive::Include);
  _currentRewardView->Setup(skin);
}

void ChestView::AssignResourcePrize(Resource resource) {
  _resourcePrize = resource;
  _currentRewardView = GetComponentInChildren<ResourceRewardView>(Inactive::Include);
  _currentRewardView->Setup(resource);
}

void ChestView::Reset() {
  _opened = false;
  _skinPrize = nullptr;
  // The tween must stop before the scale is set, or a reward still growing would undo the zero.
  KillTweens(*rewardRoot);
  rewardRoot->localScale(0);
  if (_currentRewardView) _currentRewardView->Close();
  _currentRewardView = {};
}

void ChestView::Close() {
  Reset();
  gameObject().SetActive(false);
}

void ChestView::Rotate() {
  // The entrance comes in turns, and an early tap may have opened the chest meanwhile.
  if (animator && !_opened) animator->SetTrigger("Rotate");
}

void ChestView::WindowOpened(GUI::Window& window) {
  // Signals that carry another window are ignored.
  if (&window != chestRoomWindow.get()) return;
  gameObject().SetActive(true);
  chestObject->SetActive(true);
  // Chests turn one after another: the chest at index 3 waits 3 * 0.2 = 0.6 seconds.
  if (animator) Invoke(static_cast<float>(_index) * kRotateStagger, [this] { Rotate(); });
}

void ChestView::WindowClosed(GUI::Window& window) {
  if (&window == chestRoomWindow.get()) Close();
}

void DisableChestRoomCamera::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, &DisableChestRoomCamera::Click);
}

void DisableChestRoomCamera::Click() {
  if (uiCameraController) uiCameraController->TurnOffOrtoCamera();
  // The camera goes off in any case, while the ad depends on the remote setting, read anew at each
  // click.
  if (Remote<FSPlacementsConfig>().chestroomExit) _ads->ShowInterstitial("exit_chestroom");
}

void LeaveChestRoomButton::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, &LeaveChestRoomButton::Click);
}

void LeaveChestRoomButton::Click() { _contexts->meta.ReplaceMainMenuV2State(MainMenuV2State::Stadium); }

}  // namespace toepoke
