/*
 * Drives a CarouselSwiper with simulated fingers, keys, wheel turns and direct calls, then checks
 * which element is selected and where the row rests. A test calls Make first, because it
 * instantiates and fills the carousel that the other helpers read through the shared reference.
 * Positions are judged by the first element's x: with slots 2 apart, selecting element k puts it
 * at -2k. Drag adds time after each swipe so that the row has settled before it is measured.
 */
#include "ui/carousel/carousel.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "ui_test.h"

namespace toepoke {
namespace {

struct Prize : CarouselData {
  bool unlocked = true;
};

/// A ball that shows grey while its prize is locked.
class PrizeElement : public CarouselElement {
 public:
  // The cast is unchecked, so this element may only be filled with Prize data, as Make does.
  void Refresh() override { SetUnlockedMaterial(static_cast<const Prize&>(*DataCache()).unlocked); }
  void CreateObject(const std::shared_ptr<CarouselData>&) override {
    GameObject& ball = gameObject().AddChild("Ball");
    MeshBuilder mesh;
    mesh.Sphere(0.5f, 8);
    ball.AddComponent<MeshRenderer>(mesh.Build(), MakeMaterial());
  }
};

/// A carousel of prizes in the middle of the screen, moved by the finger as a player would.
class CarouselTest : public UiTest {
 protected:
  void Make(int count, Vec3 spacing = {2, 0, 0.5f}, bool smallSwipes = false) {
    const Template prize("Prize", [](GameObject& root) { root.AddComponent<PrizeElement>(); });
    carousel = Instantiate(Template("Carousel", [&](GameObject& root) {
                 auto& swiper = root.AddComponent<CarouselSwiper>();
                 swiper.element = prize;
                 swiper.positionDifference = spacing;
                 swiper.useSmallSwipeChange = smallSwipes;
               }))->GetComponent<CarouselSwiper>();
    carousel->Init();
    std::vector<std::shared_ptr<CarouselData>> prizes;
    for (int i = 0; i < count; ++i) {
      auto data = std::make_shared<Prize>();
      // Even indices are unlocked and odd ones locked; the grey test relies on this.
      data->unlocked = i % 2 == 0;
      prizes.push_back(data);
    }
    carousel->PopulateContainer(prizes);
    RunSeconds(0.5);
  }
  // Searches the list for the selected object; without a match the result is the element count,
  // not -1.
  int Selected() const {
    const auto all = carousel->GetAllObjects();
    return static_cast<int>(std::ranges::find(all, carousel->GetCurrentlySelectedObject()) - all.begin());
  }
  float FirstX() const { return carousel->GetAllObjects().front()->transform().localPosition().x; }
  void Drag(float from, float to, double seconds) {
    Swipe({from, 0.5f}, {to, 0.5f}, seconds);
    RunSeconds(1.5);
  }

  Ref<CarouselSwiper> carousel;
};

TEST_F(CarouselTest, FlingsStopAtEitherEndAndTheRowComesToRestOnASlot) {
  Make(5);
  for (int i = 0; i < 6; ++i) Drag(0.7f, 0.3f, 0.1);
  EXPECT_EQ(Selected(), 4);
  // With element 4 in the middle, the first one lies four slots of 2 to the left, at -8.
  EXPECT_NEAR(FirstX(), -8, 1e-3);
  for (int i = 0; i < 6; ++i) Drag(0.3f, 0.7f, 0.1);
  EXPECT_EQ(Selected(), 0);
  EXPECT_NEAR(FirstX(), 0, 1e-3);
  // Away from the middle the elements sit deeper, on both sides.
  const auto all = carousel->GetAllObjects();
  // Element 2 rests 4 units from the middle and depth grows by 0.5 for every 2 units, so z is 4 *
  // 0.25 = 1.
  EXPECT_NEAR(all[2]->transform().localPosition().z, 2 * 2 * 0.25f, 1e-3);
}

TEST_F(CarouselTest, ATouchThatBeginsOutsideTheMiddleNeverMovesIt) {
  Make(5);
  Drag(0.2f, 0.9f, 0.3);
  Drag(0.5f, 0.1f, 0.3);  // begins inside: it moves
  EXPECT_GT(Selected(), 0);
  const float before = FirstX();
  Drag(0.1f, 0.6f, 0.3);
  // A touch that begins inside but goes nowhere must not shift the row either.
  Drag(0.5f, 0.5f, 0.3);
  EXPECT_FLOAT_EQ(FirstX(), before);
}

TEST_F(CarouselTest, CodeMovesEndOnTheirElementAndGoNoFurtherThanTheEnds) {
  Make(3);
  std::vector<int> selected;
  carousel->GameObjectSelected.Add(*carousel, [&](Ref<GameObject>) { selected.push_back(Selected()); });
  carousel->MoveAllRight();
  // The first element is already selected, so this move has no target and must raise no event.
  EXPECT_TRUE(selected.empty());
  carousel->MoveAllLeft();
  RunSeconds(1);
  carousel->MoveAllLeft();
  RunSeconds(1);
  EXPECT_EQ(Selected(), 2);
  EXPECT_NEAR(FirstX(), -4, 1e-3);
  const size_t events = selected.size();
  carousel->MoveAllLeft();
  EXPECT_EQ(selected.size(), events);
  EXPECT_EQ(selected.back(), 2);
}

TEST_F(CarouselTest, ATurningWheelHoldsTheRowOffItsSlotUntilItStops) {
  Make(5);
  InputFeed::PressKey(Key::RightArrow);
  RunSeconds(0.15);
  InputFeed::ReleaseKey(Key::RightArrow);
  for (int frame = 0; frame < 120; ++frame) {
    InputFeed::Scroll({0.5f, 0.5f}, {0, 1});
    RunFrames(1);
  }
  // The remainder is the signed distance to the nearest slot: an x of -3.4 gives 0.6, because the
  // closest multiple of 2 is -4.
  const float between = std::remainder(FirstX(), 2.f);
  EXPECT_GT(std::abs(between), 0.05f) << FirstX();
  RunSeconds(1.5);
  EXPECT_NEAR(std::remainder(FirstX(), 2.f), 0, 1e-3) << FirstX();
}

TEST_F(CarouselTest, ASmallSwipeTakesOneSlotOnlyWhenSwitchedOn) {
  for (const bool on : {true, false}) {
    Make(3, {2, 0, 0.5f}, on);
    // Starting on the middle one of three leaves a neighbour on either side to move to.
    carousel->CenterSwiperOnObject(carousel->GetAllObjects()[1], true);
    RunSeconds(0.5);
    Drag(0.5f, 0.59f, 0.3);  // a third of a slot to the right
    EXPECT_EQ(Selected(), on ? 0 : 1) << on;
    carousel->EraseContainer();
  }
}

TEST_F(CarouselTest, NoSpacingPutsEverySlotInTheMiddleAndNoElementsIsNoError) {
  // With an x spacing of 0, depth per unit of x would be a division by zero; the elements must
  // land exactly on the origin although the z spacing is 1.
  Make(3, {0, 0, 1});
  for (const Ref<GameObject>& prize : carousel->GetAllObjects()) {
    EXPECT_EQ(prize->transform().localPosition(), Vec3(0));
  }
  carousel->PopulateContainer({});
  Drag(0.4f, 0.6f, 0.2);
  EXPECT_TRUE(carousel->GetAllObjects().empty());
}

TEST_F(CarouselTest, LockedPrizesAreGreyUntilTheirMaterialsAreRestored) {
  Make(2);
  const auto grey = [&](int index) {
    return carousel->GetAllObjects()[index]->GetComponentInChildren<MeshRenderer>()->material()->GetFloat(
        "_Desaturate");
  };
  EXPECT_EQ(grey(0), 0);
  EXPECT_EQ(grey(1), 1);
  carousel->GetAllObjects()[1]->GetComponent<PrizeElement>()->RevertMaterialsAndShaders();
  EXPECT_EQ(grey(1), 0);
}

}  // namespace
}  // namespace toepoke
