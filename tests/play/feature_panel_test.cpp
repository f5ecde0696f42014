/*
 * Toggles a feature through the debug panel of a booted game and reads the result from the live
 * configuration, the stored preferences and the panel itself. Remote configuration and stored
 * choices are set before Boot, so that the switches start from them. The last test needs no game
 * and covers only the spacing of names.
 */
#include "services/dev_tools/feature_panel.h"
#include "engine/platform/prefs.h"
#include "framework/remote_config/features.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

class FeaturePanelTest : public MatchTest {
 protected:
  static Ref<FeaturesDebugPanelView> panel() {
    return FindObjectOfType<FeaturesDebugPanelView>(Inactive::Include);
  }
  static Ref<FeatureDebugView> Row(std::string_view name) {
    for (const Ref<FeatureDebugView>& row : panel()->rows()) {
      if (row->FeatureName() == name) return row;
    }
    return {};
  }
  static bool Penalty() { return static_cast<bool>(FeatureManager::Config().Penalty); }
};

TEST_F(FeaturePanelTest, ASwitchToggledInThePanelHoldsAfterARestartThroughItsKey) {
  SetRemoteConfig(R"({"PenaltyConfig": {"isEnabled": true}})");
  Boot();
  EXPECT_EQ(panel()->rows().size(), 36u);
  ASSERT_TRUE(Penalty()) << "built after the remote configuration";
  Row("Penalty")->OnToggle();
  EXPECT_FALSE(Penalty());
  EXPECT_EQ(Prefs::GetInt("Penalty_Enabled"), 0);

  Restart();
  EXPECT_FALSE(Penalty());
  // The first toggle gives true and the second false again, so the row started from the stored 0
  // and not from the remote true.
  Row("Penalty")->OnToggle();
  Row("Penalty")->OnToggle();
  EXPECT_FALSE(Penalty()) << "twice returns to the stored choice";
}

TEST_F(FeaturePanelTest, ARowThatGoesGivesTheSwitchItsOwnRuleBack) {
  SetRemoteConfig(R"({"PenaltyConfig": {"isEnabled": true}})");
  Prefs::SetInt("Penalty_Enabled", 0);
  Boot();
  EXPECT_FALSE(Penalty());
  Destroy(Row("Penalty")->gameObject());
  // The stored 0 beats the remote true only while the row exists; these frames let its destruction
  // take effect.
  RunFrames();
  EXPECT_TRUE(Penalty());
}

TEST_F(FeaturePanelTest, TwoSecondsInTheTopRightCornerOpenIt) {
  Boot();
  Press({0.9f, 0.9f});
  RunSeconds(1.5);
  // Both stays last 1.5 s, 3 s in all, but neither reaches two seconds alone. The further 0.6 s
  // brings the second to 2.1 s.
  Move({0.5f, 0.5f}, 0.02);
  Move({0.9f, 0.9f}, 0.02);
  RunSeconds(1.5);
  EXPECT_FALSE(panel()->isShown()) << "leaving the corner starts the wait again";
  RunSeconds(0.6);
  EXPECT_TRUE(panel()->isShown());
  Release();
  panel()->HidePanel();
  RunCommand("ShowFeaturesPanel");
  EXPECT_TRUE(panel()->isShown());
}

TEST(FeatureNamesTest, SpacesGoBeforeCapitalsThatFollowOthers) {
  // A space goes only between a small letter and a capital: ABTest stays whole because its B and T
  // both follow capitals.
  const std::pair<const char*, const char*> cases[] = {{"UseDiorama", "Use Diorama"},
                                                       {"AdIconConfig", "Ad Icon Config"},
                                                       {"ABTest", "ABTest"},
                                                       {"", ""},
                                                       {"Penalty", "Penalty"}};
  for (const auto& [input, spaced] : cases) EXPECT_EQ(FeatureDebugView::AddSpaces(input), spaced) << input;
}

}  // namespace
}  // namespace toepoke
