#include "content/ui/booster_screens.h"

#include <optional>

#include "content/ui/game_ui.h"
#include "engine/core/time_hold.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/pointer.h"
#include "gameplay/boosters/booster_offers.h"
#include "ui/activators/go_activator.h"
#include "ui/effects/looping_motion.h"
#include "ui/menu/bottom_menu_views.h"
#include "ui/windows/transition_effect_view.h"
#include "ui/windows/window_animation.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kTile{236, 236};
/// During play, against the right edge: near the thumb, and clear of the ball's way.
const Vec2 kPlaceInPlay{-kMargin, -220};

/// Makes one window of a popup and the `Kestwin::Window` on the object above it: activating the object opens
/// the popup, and the popup's closing closes the window. The match stands still in between.
class PopupHost : public Behaviour {
 public:
  Ref<WindowAnimation> popup;

 private:
  void Start() override {
    popup->Closed().Add(this, [this] { GetComponent<Kestwin::Window>()->CloseWindow(); });
    _isWired = true;
  }
  void OnEnable() override {
    if (!_isWired) return;
    popup->GetComponent<GUI::Window>()->Open();
    StartRoutine(HoldTheMatch());
  }
  void OnDisable() override { _hold.reset(); }

  Routine HoldTheMatch() {
    // The wipe waits on the game's clock, and would never open.
    const auto wipe = FindObjectOfType<TransitionEffectView>();
    while (wipe && wipe->isPlaying()) co_await NextFrame();
    _hold.emplace();
  }

  bool _isWired = false;
  std::optional<TimeHold> _hold;
};

/// Closes the window around it as soon as a finger lands on it.
class CloseOnTouch : public Behaviour, public ui::IPointerDownHandler {
  void OnPointerDown(ui::PointerEvent&) override { GetComponentInParent<GUI::Window>()->Close(); }
};

/// Keeps a button from selling what the popup has just sold.
class NotReinforcedActivator : public GOActivator,
                               public IAnyIsBallReinforcedListener,
                               public IAnyIsBallReinforcedRemovedListener {
  bool ShouldEnable() const override { return !_contexts->meta.isIsBallReinforced(); }
  void OnAnyIsBallReinforced(MetaEntity&) override { UpdateVisibility(); }
  void OnAnyIsBallReinforcedRemoved(MetaEntity&) override { UpdateVisibility(); }
  void Awake() override {
    const Ref<MetaEntity> listener = _contexts->meta.CreateEntity(*this);
    listener->AddAnyIsBallReinforcedListener(*this);
    listener->AddAnyIsBallReinforcedRemovedListener(*this);
  }
};

/// A square button with the booster's picture, and its price on a corner. The caller adds the caption.
ButtonWidget AddTile(Widget parent, const std::string& name, const std::string& icon, const Tone& tone) {
  const ButtonWidget button = AddButton(parent, name, {.tone = tone, .size = kTile, .video = true});
  button.Part("Content").At(ui::kTopLeft, {-62, 62}).object().transform().localScale(0.6f);
  AddIcon(button.Part("Body"), icon, 150).At(ui::kCenter, {0, 30}).With<UIScalingAnimation>(1.1f, 0.5f);
  button.Part("Panel").Part("Content").object().transform().SetAsLastSibling();
  return button;
}

void PlaceCaption(TextWidget caption) { caption.At(ui::kBottom, {0, 26})->maxWidth(kTile.x - kGap); }

ButtonWidget AddStrengthTile(Widget parent, const std::string& name) {
  const ButtonWidget button = AddTile(parent, name, "steel_ball", kBlue);
  PlaceCaption(AddText(button.Part("Body"), "Caption", "", kCaption).With<SetReinforcedBallButtonText>());
  return button;
}

struct OfferPopup {
  Widget host;
  ButtonWidget buy;
};

/// A touch beside the card declines it too, so that it never holds up a player who wants to go on.
OfferPopup AddOfferPopup(GameUi& ui, const std::string& name, const std::string& titleCode,
                         const std::string& icon, const std::string& infoCode, const Tone& tone) {
  const Widget host = AddBox(ui.popups, name + "Host");
  const auto [window, card] = AddPopup(host, name, titleCode, true, tone);
  host.Add<PopupHost>().popup = window;
  window.Part("Dim").With<CloseOnTouch>();
  ImageWidget(card.Part("Face"))->raycastTarget = true;

  const Widget stage = AddPanel(card, "Stage", kNavy).Size({kCardWidth - 2 * kLargeGap, 440});
  // In real time, as the game's stands still.
  const auto turn = [](Transform& rays) {
    return LocalRotateTo(rays, {0, 0, -360}, 20).Relative().Ease(Ease::Linear).Loops(kLoopForever).RealTime();
  };
  const auto throb = [](Transform& prize) {
    return ScaleTo(prize, 1.08f, 0.7f).Ease(Ease::InOutSine).Yoyo().RealTime();
  };
  const Widget light = AddBox(stage.Part("Face"), "Light").With<ui::Mask>();
  AddIcon(light, "rays", 900, WithAlpha(tone.light, 0.8f)).At(ui::kCenter).With<TweenAnimation>(turn, true);
  AddIcon(AddBox(stage, "Prize").With<PopIn>(0.15f), icon, 330).With<TweenAnimation>(throb, true);
  AddParagraph(card, infoCode, kCardWidth - 2 * kLargeGap);
  return {host, AddButton(card, name + "Buy",
                          {.label = "BOOSTER_GET", .tone = kGold, .size = kLargeButton, .video = true})};
}

void AddStrengthOffers(GameUi& ui) {
  const auto [host, buy] = AddOfferPopup(ui, "StrengthOffer", "BOOSTER_STRENGTH_TITLE", "steel_ball",
                                         "BOOSTER_STRENGTH_INFO", kBlue);
  auto& popup = host.Add<ReinforcedBallUI>();
  popup.placement = "ReinforcedBallPopup";
  popup.reinforcedBallButton = buy;
  buy->onClick.Add(&popup, &ReinforcedBallUI::OnGetReinforcedBallClick);

  const Widget inMenu =
      AddBox(ui.screen(GameState::MainMenu).Part("PlayButtons"), "StrengthHolder").Size(kTile);
  ShowWhen<NotReinforcedActivator>(
      inMenu.At(ui::kBottomRight, {0, kLargeButton.y + kGap}).With<PopIn>(0.35f));
  AddStrengthTile(inMenu, "Strength").With<StrengthBallButton>();

  const Widget inPlay = AddWindow(ui.screen(GameState::Dribble), "StrengthInPlayWindow");
  const Widget holder = ShowWhen<NotReinforcedActivator>(AddBox(inPlay, "Holder"));
  const Widget tile = AddStrengthTile(holder, "StrengthInPlay").At(ui::kRight, kPlaceInPlay);
  tile.With<SlideIn>(Vec2(kTile.x + kLargeGap, 0));
  auto& offer = inPlay.Add<ReinforcedBallGameplayButton>();
  offer.rvIcon = tile.Part("video");
  offer.skipitIcon = tile.Part("ticket");
}

void AddMagnetOffers(GameUi& ui) {
  const auto [host, buy] =
      AddOfferPopup(ui, "MagnetOffer", "BOOSTER_MAGNET", "magnet", "BOOSTER_MAGNET_INFO", kPurple);
  auto& popup = host.Add<MagnetUI>();
  popup.placement = "MagnetPopup";
  popup.magnetButton = buy;
  buy->onClick.Add(&popup, &MagnetUI::OnGetMagnetClick);

  const Widget inPlay = AddWindow(ui.screen(GameState::Dribble), "MagnetInPlayWindow");
  inPlay.With<BonusLevelGameplayMagnetButton>().With<CloseWindowOnLevelLoad>();
  const Widget column = AddColumn(inPlay, "Buttons", kSmallGap).At(ui::kRight, kPlaceInPlay);
  column.With<SlideIn>(Vec2(kTile.x + kLargeGap, 0), 0.4f);
  PlaceCaption(
      AddLabel(AddTile(column, "MagnetInPlay", "magnet", kPurple).Part("Body"), "BOOSTER_MAGNET", kCaption));

  // Before a bonus level the menu offers it where the strength ball stands before the others.
  const Widget inMenu =
      AddBox(ui.screen(GameState::MainMenu).Part("PlayButtons"), "MagnetHolder").Size(kTile);
  inMenu.At(ui::kBottomRight, {0, kLargeButton.y + kGap}).With<PopIn>(0.35f);
  const ButtonWidget inMenuTile = AddTile(inMenu, "MagnetInMenu", "magnet", kPurple);
  PlaceCaption(AddLabel(inMenuTile.Part("Body"), "BOOSTER_MAGNET", kCaption));
  inMenuTile.Add<MagnetButton>();

  const ButtonWidget about = AddButton(column, "AboutMagnet", {.tone = kBlue, .size = kIconButton});
  AddText(about.Part("Content"), "Mark", "?", kTitle);
  about->onClick.Add(&popup, [&popup, window = Ref<GUI::Window>(inPlay)] {
    window->Close();
    popup.ActivateWindow();
  });
}

}  // namespace

void AddBoosterOffers(GameUi& ui) {
  AddStrengthOffers(ui);
  AddMagnetOffers(ui);
}

}  // namespace toepoke
