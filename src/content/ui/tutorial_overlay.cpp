#include "content/ui/tutorial_overlay.h"

#include "content/ui/game_ui.h"
#include "content/ui/versus_panel.h"
#include "engine/core/enum_names.h"
#include "gameplay/tutorial/tutorial.h"

namespace toepoke {
namespace {

constexpr float kHandSize = 230;
/// Where the hand icon has its fingertip.
const Vec2 kFingertip{0.41f, 0.92f};
constexpr int kTailDots = 22;
/// The share of the stroke that the tail covers.
constexpr float kTailLength = 0.3f;

/// The shares of a loop at which the hand has appeared and is down, and at which it lifts.
constexpr float kPress = 0.14f;
constexpr float kLift = 0.86f;

struct Gesture {
  TutorialType type;
  const char* caption;
  float seconds;
  /// Where the fingertip is, as the stroke goes from 0 to 1.
  Vec2 (*path)(float);
};

Vec2 Flick(float t) { return {0, -70 + 520 * std::pow(InverseLerp(0.35f, 0.8f, t), 2.f)}; }
Vec2 FigureOfEight(float t) { return {250 * std::sin(2 * kPi * t), 85 * std::sin(4 * kPi * t)}; }
Vec2 Still(float) { return Vec2(0); }

/// Out and back to each of the four sides.
Vec2 Crosswise(float t) {
  const Vec2 arms[] = {{0, 150}, {230, 0}, {0, -90}, {-230, 0}};
  return arms[std::min(FloorToInt(t * 4), 3)] * std::abs(std::sin(4 * kPi * t));
}

Vec2 Weave(float t) { return {170 * std::sin(3 * kPi * t) * (0.5f + t / 2), -70 + 270 * t}; }

const Gesture kGestures[] = {{TutorialType::Swipe, "HINT_SHOOT", 1.25f, Flick},
                             {TutorialType::Drag8, "HINT_DRIBBLE", 2.8f, FigureOfEight},
                             {TutorialType::DragCrusader, "HINT_STEER", 3.4f, Crosswise},
                             {TutorialType::DragRandom, "HINT_DODGE", 2.4f, Weave},
                             {TutorialType::Tap, "HINT_TAP", 1, Still}};

/// Acts one gesture out. It lives on the gesture's object, which owns all that it points to.
class Performance : public Component {
 public:
  Vec2 (*path)(float) = nullptr;
  Ref<ui::CanvasGroup> whole, finger;
  Ref<ui::Image> hand, ring;
  std::vector<Ref<ui::Image>> tail;

  void Pose(float progress) {
    const float stroke = InverseLerp(kPress, kLift, progress);
    const float down = std::min(InverseLerp(0, kPress, progress), InverseLerp(1, kLift, progress));
    whole->alpha = 1;
    finger->alpha = down;
    hand->rectTransform().anchoredPosition(path(stroke)).transform().localScale(Lerp(1.3f, 1, down));
    ring->rectTransform().anchoredPosition(path(stroke)).transform().localScale(Lerp(1.8f, 1, down));
    for (size_t dot = 0; dot < tail.size(); ++dot) {
      const float lag = kTailLength * static_cast<float>(dot) / kTailDots;
      tail[dot]->rectTransform().anchoredPosition(path(std::max(stroke - lag, 0.f)));
    }
  }
};

/// `lift` keeps it above what stands at the foot of the screen.
void AddGesture(Widget overlay, const Gesture& gesture, float lift) {
  const auto whole = AddGroup(overlay, EnumName(gesture.type));
  whole->alpha = 0;
  AddLabel(whole, gesture.caption, theme::kHeading)
      .Named("HintCaption")
      .At(ui::kBottom, {0, lift + theme::kGap});

  const auto finger = AddGroup(whole, "Finger").Size(Vec2(0)).At(ui::kBottom, {0, lift + 385});
  auto& performance = whole.Add<Performance>();
  performance.path = gesture.path;
  performance.whole = whole;
  performance.finger = finger;
  for (int dot = 0; dot < kTailDots; ++dot) {
    const float freshness = 1 - static_cast<float>(dot) / kTailDots;
    performance.tail.push_back(AddImage(finger, "Dot", ui::Rounded(), WithAlpha(kWhite, 0.6f * freshness))
                                   .Size(Vec2(Lerp(18.f, 56, freshness))));
  }
  performance.ring =
      AddImage(finger, "Ring", ui::Outline(ui::kFullyRound, 10), theme::kGold.light).Size(Vec2(104));
  const ImageWidget hand = AddIcon(finger, "hand", kHandSize).Tilt(18);
  hand.rect().pivot(kFingertip);
  performance.hand = hand;

  const Tween loop = TweenProgress(performance, gesture.seconds,
                                   [&performance](float progress) { performance.Pose(progress); })
                         .Ease(Ease::Linear)
                         .Loops(kLoopForever)
                         .Reusable()
                         .OnRewind([&performance] { performance.whole->alpha = 0; });
  whole.Add<TutorialAnimation>(gesture.type, loop);
}

}  // namespace

void AddTutorialOverlay(GameUi& ui) {
  const auto overlay = AddGroup(ui.overlay, "Tutorial");
  overlay->blocksRaycasts = false;
  AddText(overlay, "Text", "", theme::kHeading).At(ui::kCenter, {0, 320});
  for (const Gesture& gesture : kGestures) AddGesture(overlay, gesture, VersusPanelRoom());
  overlay.Add<TutorialViewBehaviour>();
}

}  // namespace toepoke
