/*
 * Runs a visit to the chest room. The controller settles the special prize for the visit and has
 * the UI refill the panel and show the chests. A tap then goes from the chest to the UI, which
 * checks the panel and numbers the chest, and on to the controller, which rolls for the prize and
 * pays coins. The prize returns the same way, and the chest shows it after a delay. Keys are
 * counted twice: the panel decides whether a chest may open, and the wallet is charged for it.
 */
#include "progression/chests/legacy_chest_room.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "gameplay/flow/game_state_service.h"
#include "model/contexts.h"
#include "progression/resources/resource_service.h"
#include "services/kit/marlet_pennon.h"
#include "ui/rewards/generic_reward_animator.h"

namespace toepoke {
namespace {

constexpr float kOpeningSeconds = 0.55f;

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void KeyPanel::RemoveKey() {
  if (LastKey()) return;
  _Keys[_nextKey]->SetActive(false);
  ++_nextKey;
}

void KeyPanel::ResetKeys() {
  for (const Ref<GameObject>& key : _Keys) key->SetActive(true);
  _nextKey = 0;
}

// Sets the state of one visit before the UI is shown. Without a guaranteed prize the configured
// default is the special one. Either callback may be empty, since both are tested before they are
// called.
void ChestRoomController::ShowChestRoom(std::function<void()> onContinue, std::function<void(bool)> onVideo) {
  _rewardItem = {};
  _guaranteedRewardObject = GetGuaranteed();
  if (!_guaranteedRewardObject) _guaranteedRewardObject = _chestRoomPrizeConfig->_DefaultPrize;
  _guaranteedAwarded = false;
  ContinueClicked = std::move(onContinue);
  RVWatched = std::move(onVideo);
  _chestRoomUI->ResetAndShow();
}

ChestRoomPrizeRef ChestRoomController::GetDefaultPrize() {
  throw std::logic_error("The plain chest room has no default prize");
}

// `GetNextPrize()` calls this on a winning roll, so a controller whose room can win the special
// prize has to override it.
void ChestRoomController::UnlockGuaranteedPrize(Ref<GameObject>) {
  throw std::logic_error("The plain chest room has no special prize to unlock");
}

void ChestRoomController::ContinueButtonClick() {
  if (ContinueClicked) ContinueClicked();
}

ChestRoomPrizeRef ChestRoomController::GetNextPrize(int chestNumber) {
  ChestRoomPrizeRef prize;
  if (!_guaranteedAwarded) {
    CheckSpecialChance(chestNumber);
    if (_specialChance > Random::Range(0, 100)) {
      _guaranteedAwarded = true;
      UnlockGuaranteedPrize(_rewardItem);
      prize = _guaranteedRewardObject;
      // A special prize of another kind leaves here without a payment. One in base currency skips
      // the general draw, because `prize` is set, and is paid below. If there is no special prize,
      // the general draw takes over.
      if (prize && prize->_awardType != ChestAwards::BaseCurrency) return prize;
    }
  }
  if (!prize) prize = Random::Pick(_chestRoomPrizeConfig->_GeneralPrizes);
  // Whatever its kind, a general prize pays its value in coins.
  _resourcesSystem->Add(ResourceType::Coin, prize->_Value);
  return prize;
}

void ChestRoomController::HideChestRoom() { _chestRoomUI->gameObject().SetActive(false); }

void PXChestRoomController::Init(Contexts& contexts, GameStateService& gameStateService,
                                 ResourceService& resources) {
  Inject(resources);
  _gameStateService = &gameStateService;
  _entity = contexts.meta.CreateEntity(*this);
  _entity->AddAnyGameStateListener(*this);
}

void PXChestRoomController::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  if (current == GameState::ChestSelection) ShowChestRoom({}, {});
}

void ChestUI::Awake() {
  if (const Ref<ui::Button> button = GetComponent<ui::Button>())
    button->onClick.Add(this, &ChestUI::ChestClick);
}

void ChestUI::ChestClick() {
  // A null prize means that the panel is used up: then no key is charged and nothing animates.
  // Otherwise it stays in `_reward` for `ShowReward()`, which runs 0.55 seconds later.
  _reward = _chestRoom->GetNextReward(transform());
  if (!_reward) return;
  _resources->Substract(ResourceType::Key, 1);
  if (_animator) _animator->SetTrigger("Open");
  Invoke(kOpeningSeconds, [this] { ShowReward(); });
}

void ChestUI::ShowReward() {
  _Chest->SetActive(false);
  DisplayReward(*_reward);
}

void PXChestUI::DisplayReward(const ChestRoomPrize& prize) {
  _confetti->SetActive(false);
  _confetti->SetActive(true);
  const bool isCurrency = prize._awardType == ChestAwards::BaseCurrency;
  _currencyRewardPanel->SetActive(isCurrency);
  _realItemRewardPanel->SetActive(!isCurrency);
  if (isCurrency) {
    _amountText->text(std::to_string(prize._Value));
    _RewardImage->sprite = prize._Icon;
  } else {
    _RealRewardImage->sprite = prize._Icon;
  }
}

void ChestRoomUI::Start() {
  Initialize();
  gameObject().SetActive(false);
}

void ChestRoomUI::Initialize() {
  _chests.clear();
  for (int i = 0; i < _chestCount; ++i) {
    const Ref<ChestUI> chest = Instantiate(_chestPrefab, _chestContainer)->GetComponent<ChestUI>();
    chest->_chestRoom = this;
    _chests.push_back(chest);
  }
}

// Draws with the number of chests opened so far and only then counts this one, so the first chest
// of a visit is number 0.
ChestRoomPrizeRef ChestRoomUI::GetNextReward(Transform&) {
  if (_keysPanel->LastKey()) return nullptr;
  ChestRoomPrizeRef prize = _chestController->GetNextPrize(_chestCounter);
  ++_chestCounter;
  _keysPanel->RemoveKey();
  if (_keysPanel->LastKey()) {
    // Leaves only one routine driving the buttons.
    _waitToShow.Cancel();
    _waitToShow = StartRoutine(WaitToShowRVButton());
  }
  return prize;
}

Routine ChestRoomUI::WaitToShowRVButton() {
  // With 6 chests and, say, 3 keys, the third chest gives 3 < 6: more keys are offered after 2
  // seconds and the way on after 3. The sixth gives 6 < 6, so only the exit appears, after 1
  // second.
  if (_chestCounter < _chestCount) {
    co_await Seconds(0.5);
    _keysPanel->gameObject().SetActive(false);
    co_await Seconds(1.5);
    Show(_getMoreKeysButton, true);
    co_await Seconds(1);
    Show(_continueButton, true);
  } else {
    co_await Seconds(0.5);
    _keysPanel->gameObject().SetActive(false);
    co_await Seconds(0.5);
    Show(_exitButton, true);
  }
  _waitToShow = {};
}

void ChestRoomUI::RevealGuaranteedPrize() {
  throw std::logic_error("The plain chest room has no special prize to reveal");
}

void ChestRoomUI::ResetAndShow() {
  for (const Ref<ChestUI>& chest : _chests) {
    chest->_Chest->SetActive(false);
    chest->_Chest->SetActive(true);
  }
  Show(_exitButton, false);
  _keysPanel->ResetKeys();
  _keysPanel->gameObject().SetActive(true);
  _chestCounter = 0;
  Show(_getMoreKeysButton, false);
  Show(_continueButton, false);
  gameObject().SetActive(true);
  for (size_t i = 0; i < _chests.size(); ++i) {
    const Ref<ChestUI> chest = _chests[i];
    // Staggers the turns: the sixth chest starts after 0.5 seconds. The lambda keeps its own copy
    // of `chest`, as it runs after the loop.
    if (chest->_animator)
      Invoke(static_cast<float>(i) * 0.1f, [chest] { chest->_animator->SetTrigger("Rotate"); });
  }
}

// Refills in mid-visit: unlike `ResetAndShow()` it keeps `_chestCounter` and the opened chests, so
// the special chance goes on growing. Without the cancel, a wait still running could bring the
// continue button back after it is hidden here.
void ChestRoomUI::ResetKeys() {
  _waitToShow.Cancel();
  _waitToShow = {};
  _keysPanel->ResetKeys();
  _keysPanel->gameObject().SetActive(true);
  Show(_continueButton, false);
  Show(_getMoreKeysButton, false);
}

void ChestRoomUI::RVButtonClick() {
  MarletPennon::ShowRewardedVideo(
      this,
      [this](bool watched) {
        // Only a watched video refills the panel, and the keys it shows are paid into the wallet, which pays
        // one for each chest.
        if (watched) {
          ResetKeys();
          _resourceService->Add(ResourceType::Key, static_cast<int>(_keysPanel->_Keys.size()));
        }
        if (_chestController->RVWatched) _chestController->RVWatched(watched);
      },
      "ChestRoom");
}

void PXChestRoomUI::Init(GameStateService& gameStateService, ResourceService& resources) {
  Inject(resources);
  _gameStateService = &gameStateService;
}

void PXChestRoomUI::Start() { Initialize(); }

void PXChestRoomUI::Initialize() {
  ChestRoomUI::Initialize();
  const auto wire = [](const Ref<GameObject>& button, std::function<void()> click) {
    if (button) button->GetComponent<ui::Button>()->onClick.Add(button, std::move(click));
  };
  wire(_getMoreKeysButton, [this] { RVButtonClick(); });
  wire(_exitButton, [this] { _chestController->ContinueButtonClick(); });
  wire(_continueButton, [this] { _chestController->ContinueButtonClick(); });
}

ChestRoomPrizeRef PXChestRoomUI::GetNextReward(Transform& chest) {
  // Placed before the draw so that the coins fly from the tapped chest. The base call has already
  // paid them by the time the flight starts.
  _spawnPosition->position(chest.position());
  ChestRoomPrizeRef prize = ChestRoomUI::GetNextReward(chest);
  if (prize && prize->_awardType == ChestAwards::BaseCurrency && _rewardAnimator) {
    _rewardAnimator->NewGenericRewardAnimation(_coinReward, prize->_Value, _spawnPosition->localPosition(),
                                               _rewardTarget->position());
  }
  return prize;
}

}  // namespace toepoke
