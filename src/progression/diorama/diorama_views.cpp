/*
 * Shows the diorama's progress, currency and prices on screen, and pays out bonus currency. The
 * controller's events drive the progress widget and the upgrade window, and the window's button
 * sends the player's consent back through RegisterBuildUserInput. Wallet amounts come from the
 * ResourceService, except while a payment is counted down, when the event carries the numbers. The
 * reward view is a coroutine whose buttons only set flags that it waits on. Injection has to come
 * before Awake in the upgrade window, since its handlers are attached through the injected
 * controller.
 */
#include "progression/diorama/diorama_views.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/menus.h"
#include "framework/windows/window.h"
#include "progression/diorama/diorama.h"
#include "progression/resources/resource_service.h"
#include "progression/resources/resource_systems.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

bool IsDioramaOn() { return static_cast<bool>(FeatureManager::Config().Diorama); }

void SetInteractable(ui::CanvasGroup& group, bool interactable) { group.interactable = interactable; }

}  // namespace

// A running tween is stopped first, as it would go on writing fillAmount over the new value. A
// duration of zero or less sets the fill at once.
void DioramaProgressWidgetBar::SetFill(float amount, float duration) {
  KillFillTween();
  if (duration > 0) {
    _tweener = TweenField(*fill, fill->fillAmount, amount, duration);
  } else {
    fill->fillAmount = amount;
  }
}

void DioramaProgressWidgetBar::KillFillTween() {
  _tweener.Kill();
  _tweener = {};
}

void DioramaSegmentStatusWidget::SetState(bool finished) {
  finishedObject->SetActive(finished);
  notFinishedObject->SetActive(!finished);
}

void DioramaProgressWidget::Inject(DioramaController& controller) {
  controller.OnDioramaInitialized.Add(this, &DioramaProgressWidget::Rebuild);
  controller.OnDioramaProgressChanged.Add(this, &DioramaProgressWidget::Progress);
}

// Gives 0 for an index without saved progress, and 1 for a finished segment whatever its config
// says. Otherwise it is the paid share of the cost: 10 invested of 40 gives 0.25.
float DioramaProgressWidget::CalculateNormalizedSegmentProgression(const Diorama& diorama, int segmentIndex) {
  const auto& progressions = diorama.Progress.segmentProgressions;
  const auto& configs = diorama.Config.segmentConfigs;
  if (segmentIndex < 0 || segmentIndex >= std::ssize(progressions)) return 0;
  const DioramaSegmentProgression& segment = progressions[segmentIndex];
  if (segment.finished) return 1;
  if (segmentIndex >= std::ssize(configs)) return 0;
  // Nothing to pay is all paid, where a share would be 0 / 0.
  if (configs[segmentIndex].cost <= 0) return 1;
  // Both sides are cast because integer division would give 0 until the whole cost is paid.
  const float share =
      static_cast<float>(segment.investedCurrency) / static_cast<float>(configs[segmentIndex].cost);
  return std::clamp(share, 0.f, 1.f);
}

// Builds n status widgets with n - 1 bars between them: three segments give status, bar, status,
// bar, status. Bar k leads to segment k + 1 and shows how far that one is paid, so segment 0 has a
// status but no bar.
void DioramaProgressWidget::Rebuild(Diorama& diorama) {
  for (const Ref<DioramaProgressWidgetBar>& bar : _bars) Destroy(bar->gameObject());
  for (const Ref<DioramaSegmentStatusWidget>& status : _statusWidgets) Destroy(status->gameObject());
  _bars.clear();
  _statusWidgets.clear();
  nameLabel->text(diorama.Config.displayName);

  const int count = static_cast<int>(diorama.Config.segmentConfigs.size());
  for (int i = 0; i < count; ++i) {
    _statusWidgets.push_back(
        Instantiate(segmentStatusWidgetPrefab, barsContainer)->GetComponent<DioramaSegmentStatusWidget>());
    if (i < count - 1) {
      _bars.push_back(Instantiate(barPrefab, barsContainer)->GetComponent<DioramaProgressWidgetBar>());
    }
  }
  ui::UpdateLayout();
  const auto& progressions = diorama.Progress.segmentProgressions;
  for (int k = 0; k < std::ssize(_bars); ++k) {
    _bars[k]->SetFill(CalculateNormalizedSegmentProgression(diorama, k + 1), 0);
  }
  for (int i = 0; i < std::ssize(_statusWidgets); ++i) {
    // A segment that has a config but no saved progress yet counts as unfinished.
    _statusWidgets[i]->SetState(i < std::ssize(progressions) && progressions[i].finished);
  }
}

void DioramaProgressWidget::Progress(const DioramaProgressUpdateInfo& info) {
  if (!info.diorama) return;
  const int index = info.segmentIndex;
  // The bar of segment i is _bars[i - 1], so a payment into segment 0 moves no bar. Here the fill
  // is animated, where Rebuild sets it at once.
  if (index >= 1 && index - 1 < std::ssize(_bars)) {
    _bars[index - 1]->SetFill(CalculateNormalizedSegmentProgression(*info.diorama, index), 1);
  }
  if (index >= 0 && index < std::ssize(_statusWidgets)) {
    // The status widgets are counted from the configs, so the progressions must hold this index
    // too: at() throws if they do not.
    _statusWidgets[index]->SetState(info.diorama->Progress.segmentProgressions.at(index).finished);
  }
}

void DioramaUpgradeWindow::Inject(GameStateService& gameStateService, DioramaController& controller,
                                  ResourceService& resources) {
  _gameStateService = &gameStateService;
  _controller = &controller;
  _resources = &resources;
}

void DioramaUpgradeWindow::Awake() {
  upgradeDioramaPopupGroup->interactable = false;
  canvas->enabled(false);
  upgradeDioramaButton->onClick.Add(this, [this] { _controller->RegisterBuildUserInput(); });
  GetComponent<GUI::Window>()->Opened().Add(this, [this] {
    upgradeDioramaPopupGroup->alpha = 0;
    upgradeDioramaPopupGroup->interactable = false;
    SetLabelAmount(_resources->GetAmount(ResourceType::Diorama));
  });
  // A fade-out left from the previous sequence is stopped first. If it ran on to its end, it would
  // disable the canvas and close the window during the new sequence.
  _controller->OnBeganUpgradeSequence.Add(this, [this] {
    StopAnimations();
    canvas->enabled(true);
    mainCanvasGroup->FadeTo(1, 0.125f).From(0.f);
    SetLabelAmount(_resources->GetAmount(ResourceType::Diorama));
  });
  // The popup takes clicks only once it has fully faded in, so the player can't give consent
  // through a button that is still appearing.
  _controller->OnBeginWaitForUserInput.Add(this, [this] {
    upgradeDioramaPopupGroup->interactable = false;
    upgradeDioramaPopupGroup->FadeTo(1, 0.5f).From(0.f).OnComplete(
        [this] { upgradeDioramaPopupGroup->interactable = true; });
    _buttonPulse = ScaleTo(upgradeDioramaButton->transform(), 0.9f, 1).Ease(Ease::InOutSine).Yoyo();
  });
  _controller->OnFinishedWaitingForUserInput.Add(this, [this] {
    upgradeDioramaPopupGroup->interactable = false;
    upgradeDioramaPopupGroup->FadeTo(0, 0.5f).From(1.f);
  });
  // The label counts between the amounts in the event and not from the wallet. They are copied
  // into the lambda because info is a reference and the tween outlives this call. From 10 to 4,
  // the label shows 7 halfway.
  _controller->OnDioramaProgressChanged.Add(this, [this](const DioramaProgressUpdateInfo& info) {
    SetLabelAmount(info.currencyBefore);
    if (particles) particles->Play();
    TweenProgress(this, 1, [this, from = info.currencyBefore, to = info.currencyAfter](float t) {
      SetLabelAmount(CountedDown(from, to, t));
    }).Ease(Ease::Linear);
  });
  _controller->OnFinishedUpgradeSequence.Add(this, [this] {
    mainCanvasGroup->FadeTo(0, 0.125f).From(1.f).OnComplete([this] {
      canvas->enabled(false);
      GetComponent<GUI::Window>()->Close();
    });
  });
}

// The label's count runs on the window itself and the fades on their two groups, so all three
// targets have to be cleared.
void DioramaUpgradeWindow::StopAnimations() {
  KillTweens(this);
  KillTweens(*mainCanvasGroup);
  KillTweens(*upgradeDioramaPopupGroup);
}

void DioramaUpgradeWindow::SetLabelAmount(int amount) {
  amountLabel->text(std::to_string(amount));
  ui::UpdateLayout();
}

// With the diorama off, this neither listens nor fills the label, and Start then destroys the
// object.
void DioramaCurrencyView::Inject(Contexts& contexts, DioramaController&, ResourceService& resources) {
  _resources = &resources;
  if (!IsDioramaOn()) return;
  contexts.meta.CreateEntity(this)->AddAnyResourceValueChangeListener(this);
  UpdateLabel(resources.GetAmount(ResourceType::Diorama));
}

void DioramaCurrencyView::Start() {
  if (!IsDioramaOn()) Destroy(gameObject());
}

// The amount is read again from the service; the passed number is ignored.
void DioramaCurrencyView::OnAnyResourceValueChange(MetaEntity&, ResourceType type, int) {
  if (type == ResourceType::Diorama) UpdateLabel(_resources->GetAmount(ResourceType::Diorama));
}

void DioramaCurrencyView::UpdateLabel(int amount) { label->text(std::to_string(amount)); }

// Stops a fade that Hide may have left running, so that two tweens don't pull the alpha in
// opposite directions. Hide does the same in return.
void DioramaCurrencyView::Show() {
  _tweener.Kill();
  UpdateLabel(_resources->GetAmount(ResourceType::Diorama));
  _tweener = canvasGroup->FadeTo(1, 0.25f);
  _isVisible = true;
}

void DioramaCurrencyView::Hide() {
  _tweener.Kill();
  _tweener = canvasGroup->FadeTo(0, 0.25f);
  _isVisible = false;
}

Ref<DioramaCurrencyRewardView> DioramaCurrencyRewardView::Instance;

void DioramaCurrencyRewardView::Awake() {
  canvas->enabled(false);
  Instance = this;
  // Only sets flags: ShowRoutine, waiting on _shouldBeOpen, does the closing.
  closeButton->onClick.Add(this, [this] {
    _shouldBeOpen = false;
    _runDoubleScore = false;
    SetButtonsInteractable(false);
  });
  // Both buttons go off before the video, so a second tap can neither start another nor close the
  // view. An unwatched video turns them on again and the view stays open; a watched one ends the
  // wait and asks for the second payout.
  multiplyRewardButton->onClick.Add(this, [this] {
    SetButtonsInteractable(false);
    MarletPennon::ShowRewardedVideo(
        this,
        [this](bool watched) {
          if (!watched) return SetButtonsInteractable(true);
          _shouldBeOpen = false;
          _runDoubleScore = true;
        },
        "MultiplyDioramaCurrency");
  });
}

void DioramaCurrencyRewardView::SetButtonsInteractable(bool interactable) {
  SetInteractable(*closeButtonCanvasGroup, interactable);
  SetInteractable(*multiplyRewardButtonCanvasGroup, interactable);
}

// Pays bonusScore once on opening and once more if the video was watched: a bonus of 5 brings 5,
// or 10 with the video. The multiply button appears first, and the close button starts to fade in
// two seconds after it is ready.
Routine DioramaCurrencyRewardView::ShowRoutine(int bonusScore) {
  // Set anew on each showing, since a false left by the last closing would let the wait further
  // down pass at once.
  _shouldBeOpen = true;
  _runDoubleScore = false;
  KillTweens(this);
  canvas->enabled(true);
  mainCanvasGroup->interactable = false;
  SetButtonsInteractable(false);
  closeButtonCanvasGroup->alpha = 0;
  multiplyRewardButtonCanvasGroup->alpha = 0;
  rewardAmountLabel->text(std::to_string(bonusScore));
  ScaleTo(*panelRect, 1, 0.25f).From(0.f).Ease(Ease::OutBack);
  const Tween fadeIn = mainCanvasGroup->FadeTo(1, 0.25f).From(0.f);
  co_await fadeIn;
  mainCanvasGroup->interactable = true;
  co_await DoParticles(bonusScore, 1);

  Transform& multiply = multiplyRewardButton->transform();
  ScaleTo(multiply, 1, 0.25f).From(0.f).Ease(Ease::OutBack);
  const Tween multiplyIn = multiplyRewardButtonCanvasGroup->FadeTo(1, 0.25f);
  co_await multiplyIn;
  multiplyRewardButtonCanvasGroup->interactable = true;
  ScaleTo(multiply, 1.05f, 1).From(1.f).Ease(Ease::InOutSine).Yoyo();
  co_await Seconds(2);
  const Tween closeIn = closeButtonCanvasGroup->FadeTo(1, 0.25f);
  co_await closeIn;
  closeButtonCanvasGroup->interactable = true;

  co_await Until([this] { return !_shouldBeOpen; });
  // The video can be finished before the close button has faded in, in which case the routine has
  // just turned that button on. Both go off here before the payout and the fade-out.
  SetButtonsInteractable(false);
  if (_runDoubleScore) {
    co_await DoParticles(bonusScore, 1);
    co_await Seconds(0.25);
  }
  const Tween fadeOut = mainCanvasGroup->FadeTo(0, 0.125f).From(1.f);
  co_await fadeOut;
  canvas->enabled(false);
}

// Plays a copy of the particle system, so the burst settings can be rewritten without changing the
// original. A count of 0 makes no bursts and pays nothing.
Routine DioramaCurrencyRewardView::DoParticles(int count, float duration) {
  currencyView->Show();
  Transform& original = particles->transform();
  const Ref<GameObject> copy =
      Instantiate(Template("Burst",
                           [&original](GameObject& burst) {
                             ParticleSystem& source = *original.gameObject().GetComponent<ParticleSystem>();
                             burst.AddComponent<ParticleSystem>(source.settings);
                           }),
                  original.localPosition(), original.localRotation(), original.parent());
  ParticleSystem& burst = *copy->GetComponent<ParticleSystem>();
  burst.settings.duration = duration;
  burst.settings.bursts.clear();
  // A single particle goes at once, where a share of the time would be 0 / 0.
  for (int i = 0; i < count; ++i) {
    // Spreads the particles evenly from the start to the end of the duration: 5 over 1 second go
    // at 0, 0.25, 0.5, 0.75 and 1.
    const float at = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) * duration : 0;
    burst.settings.bursts.push_back({at, 1});
  }
  // The wallet gains 1 as each particle finishes, so the payout depends on the burst playing to
  // its end. The handler is attached before Play so that no particle is missed.
  burst.onParticleFinished.Add(this, [this] { _resources->Add(ResourceType::Diorama, 1); });
  burst.Play();
  // The copy may be destroyed from elsewhere during the wait; testing it first ends the wait
  // instead of reaching into a dead object.
  co_await Until([&copy] { return !copy || !copy->GetComponent<ParticleSystem>()->isPlaying(); });
  Destroy(copy);
  co_await Seconds(1);
  currencyView->Hide();
}

void BonusLevelGameOverPanel_Diorama::OnOpen() {
  BonusLevelGameOverPanel::OnOpen();
  const int round = RoundPurse(_contexts->meta)[ResourceType::Diorama];
  const int wallet = _contexts->meta.storedResources().values[ResourceType::Diorama];
  // The wallet is taken to include the round's amount already, so the counter starts without it: a
  // wallet of 12 with 5 from this round starts at 7.
  globalDioramasCounter->SetImmediate(wallet - round);
  // The line tells what the level brought in, so it has nothing to tell when that is nothing.
  collectDioramasGroup->roundCounter->SetImmediate(round);
  collectDioramasGroup->gameObject().SetActive(round > 0);
}

void BonusLevelGameOverPanel_Diorama::OnWatchADClicked() {
  BonusLevelGameOverPanel::OnWatchADClicked();
  const int round = RoundPurse(_contexts->meta)[ResourceType::Diorama];
  if (round > 0)
    collectDioramasGroup->CollectResources(round * Remote<BonusLevelGameOverConfig>().rvMultiplier);
}

// Runs every frame to keep each visible price within this object's rectangle on screen, and does
// nothing until a diorama camera is published and active.
void DioramaPriceArea::LateUpdate() {
  MetaContext& meta = _contexts->meta;
  if (!meta.hasDioramaCamera()) return;
  const Ref<Camera> camera = meta.dioramaCamera().value->cam;
  if (!camera || !camera->isActiveAndEnabled()) return;
  const ui::Rect area = ui::RectOf(gameObject()).screenBounds();
  // Searched for only while there is no live diorama, since a search through the scene each frame
  // would be wasteful.
  if (!_diorama) _diorama = FindObjectOfType<Diorama>();
  if (!_diorama) return;
  for (const Ref<DioramaSegment>& segment : _diorama->segments) {
    const Ref<GameObject> canvas = segment ? segment->costCanvas : Ref<GameObject>();
    if (!canvas || !canvas->activeInHierarchy() || canvas->transform().childCount() == 0) continue;
    Transform& place = canvas->transform();
    // Back to the home position first, so the shift is worked out afresh each frame. Otherwise a
    // price once pushed aside would stay there after the camera made room for it.
    place.localPosition(Vec3(0));
    const ui::RectTransform& price = ui::RectOf(place.GetChild(0).gameObject());
    // The price is drawn turned towards the camera.
    const Transform& eye = camera->transform();
    const Vec3 middle = price.WorldPoint(ui::kCenter);
    const Vec2 half = price.rect().size() * Vec2(price.transform().lossyScale()) / 2.f;
    // Starts as a point at the middle and grows to take in the four projected corners.
    ui::Rect shown = ui::Rect::Around(camera->WorldToScreenPoint(middle), Vec2(0));
    for (const float x : {-half.x, half.x}) {
      for (const float y : {-half.y, half.y}) {
        const Vec2 point = camera->WorldToScreenPoint(middle + eye.right() * x + eye.up() * y);
        shown = {glm::min(shown.min, point), glm::max(shown.max, point)};
      }
    }
    Vec2 move(0);
    for (const int axis : {0, 1}) {
      // Low and high bound the shifts that keep the price inside. With an area of 0 to 100 and a
      // price at 90 to 120, they are -90 and -20, so the shift nearest to 0 is -20. A price at 20
      // to 160 gives -20 and -60, which cross, and their mean of -40 centres it on 50.
      const float low = area.min[axis] - shown.min[axis], high = area.max[axis] - shown.max[axis];
      // A price larger than the area keeps its middle there.
      move[axis] = low <= high ? std::clamp(0.f, low, high) : (low + high) / 2;
    }
    // An exact comparison works here, as the clamp returns 0 itself when the price already fits.
    if (move == Vec2(0)) continue;
    // The depth is kept from the projection, so the price slides across the view without coming
    // nearer or going farther.
    const Vec3 from = camera->WorldToScreenPoint(place.position());
    place.position(camera->ScreenToWorldPoint(Vec3(Vec2(from) + move, from.z)));
  }
}

// The switch is read once for both lists, so they can't disagree, and a later change of the switch
// has no effect on these objects.
void DioramaABTestObjectSelector::Start() {
  const bool isOn = IsDioramaOn();
  for (const Ref<GameObject>& object : dioramaObjects) object->SetActive(isOn);
  for (const Ref<GameObject>& object : defaultObjects) object->SetActive(!isOn);
}

}  // namespace toepoke
