/*
 * Drives an older set of league screens around the LeaguesManager instance: the rank-up panel, the
 * league tab, the info slots, the leaderboard header and some small helpers. They read the current
 * league index from the manager or from the stored preference and dress themselves from that
 * league's data. The rank-up panel expects the index to have moved on already, as it shows the
 * league before it first and then the one reached. Much of the timing rests on waits that match
 * the lengths of tweens started elsewhere in the code, so the two have to change together.
 */
#include "competition/leagues/legacy_league_screens.h"

#include "engine/particles/particle_system.h"
#include "engine/platform/prefs.h"
#include "engine/render/lighting.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace toepoke {
namespace {

void SlideLeaf(ui::Image& leaf, float from, float to, float delay) {
  Transform& side = leaf.transform();
  // The leaf jumps to its starting place at once and waits out the delay there.
  side.SetLocalX(from);
  LocalMoveXTo(side, to, 0.25f).Ease(Ease::OutQuad).Delay(delay);
}

}  // namespace

void RankUpPanel::OnEnable() {
  if (LeaguesManager::Instance && LeaguesManager::Instance->featureActivated)
    leaguesManager = LeaguesManager::Instance;
  // Intro puts the leaves back on these positions, so they must be read before the routine starts
  // to move them.
  leafRightPos = LeafRight->transform().position();
  leafLeftPos = LeafLeft->transform().position();
  StartRoutine(RankUpRoutine());
}

void RankUpPanel::OnDisable() {
  ParticlesFx->SetActive(false);
  parallaxUIController->gameObject().SetActive(false);
}

Routine RankUpPanel::RankUpRoutine() {
  Intro();
  NextButton->SetActive(false);
  // The league being left is one below the current index, so the index must be at least 1. At
  // index 3 the panel shows league 2, then league 3.
  const LeagueData& left = leaguesManager->GetLeagueData(leaguesManager->GetCurrentLeagueIndex() - 1);
  ShowRankUpPanel(left);
  co_await Seconds(0.25);
  parallaxUIController->SetUp(*left.parallaxData);
  co_await Seconds(0.5);
  RankUPtextGroup->SetActive(true);
  co_await Seconds(0.5);
  TweenProperty(
      *LeagueBg, [this] { return LeagueBg->color.a; }, [this](float alpha) { LeagueBg->color.a = alpha; },
      0.f, 2);
  co_await Seconds(1);
  Outro(false);
  RankUPtextGroup->SetActive(false);
  parallaxUIController->Hide();
  // Lasts as long as the leaves take to slide out, so they have gone before Intro brings them back
  // in the new league's look.
  co_await Seconds(0.25);
  Intro();
  const LeagueData& reached = leaguesManager->GetLeagueData(leaguesManager->GetCurrentLeagueIndex());
  parallaxUIController->Hide();
  ShowRankUpPanel(reached);
  // Must follow ShowRankUpPanel, which may overwrite the whole colour, alpha included; the new
  // background then fades in from nothing.
  LeagueBg->color.a = 0;
  TweenProperty(
      *LeagueBg, [this] { return LeagueBg->color.a; }, [this](float alpha) { LeagueBg->color.a = alpha; },
      1.f, 1);
  ParticlesFx->SetActive(true);
  co_await Seconds(0.5);
  LeagueNametextGroup->SetActive(true);
  parallaxUIController->SetUp(*reached.parallaxData);
  // The button was hidden at the start and returns as the last act, so the player cannot move on
  // halfway through.
  NextButton->SetActive(true);
}

void RankUpPanel::ShowRankUpPanel(const LeagueData& leagueData) {
  LeafLeft->sprite = LeafRight->sprite = leagueData.leaf;
  LeagueHeader->sprite = leagueData.headerBg;
  // A league without parallax data keeps the background colour that was there before.
  if (leagueData.parallaxData) LeagueBg->color = leagueData.parallaxData->screenBgColor;
  LeagueNameText->text(leagueData.leagueName).color = leagueData.secondaryColor;
  RankUpText->color = leagueData.secondaryColor;
  gameObject().SetActive(true);
  RankUPtextGroup->SetActive(false);
}

void RankUpPanel::Intro() {
  // Outro leaves the leaves shifted and inactive. They are put back first because the slides below
  // read their end points from these positions.
  LeafRight->transform().position(leafRightPos);
  LeafLeft->transform().position(leafLeftPos);
  LeagueHeader->gameObject().SetActive(true);
  LeafLeft->gameObject().SetActive(true);
  LeafRight->gameObject().SetActive(true);
  Transform& header = LeagueHeader->transform();
  // The header starts flat and unfolds vertically.
  header.localScale({1, 0, 1});
  ScaleTo(header, Vec3(1), 0.25f).Ease(Ease::OutQuad);
  SlideLeaf(*LeafLeft, 25, LeafLeft->transform().localPosition().x, 0.5f);
  SlideLeaf(*LeafRight, -25, LeafRight->transform().localPosition().x, 0.5f);
}

// The leaves slide out in either case. The header folds away just when hide is set, so between two
// leagues it stays on screen and merely changes its look.
void RankUpPanel::Outro(bool hide) {
  if (hide) {
    const Ref<GameObject> header = LeagueHeader->gameObject();
    // Delayed by the length of the leaf slide, so the header folds after the leaves have gone and
    // the whole exit takes half a second.
    ScaleTo(header->transform(), {1, 0, 1}, 0.25f).Ease(Ease::OutQuad).Delay(0.25f).OnComplete([header] {
      header->SetActive(false);
    });
  }
  for (const auto& [leaf, to] : {std::pair{LeafLeft, 25.f}, std::pair{LeafRight, -25.f}}) {
    const Ref<GameObject> side = leaf->gameObject();
    LocalMoveXTo(side->transform(), to, 0.25f).Ease(Ease::OutQuad).OnComplete([side] {
      side->SetActive(false);
    });
  }
}

void RankUpPanel::OnNextClicked() { StartRoutine(OnNextClickedRoutine()); }

Routine RankUpPanel::OnNextClickedRoutine() {
  LeagueNametextGroup->SetActive(false);
  Outro(true);
  // Covers the full exit, a delay of 0.25 plus a fold of 0.25, before the panel is switched off.
  co_await Seconds(0.5);
  parallaxUIController->gameObject().SetActive(false);
  if (LeaguesManager::Instance) LeaguesManager::Instance->ToggleRankUpPanel(false);
}

void LeagueTab::OnEnable() {
  SetLeaguePlayersPercentage();
  SetHighlightMaskPosition();
  SetPlayerIndicatorPosition();
}

// The mask and the avatar indicator share this table, so they stay on the same row. An index
// outside the table, negative ones included, makes at() throw. Callers must check that the manager
// exists.
float LeagueTab::RowOfCurrentLeague() const {
  const int index = LeaguesManager::Instance->GetCurrentLeagueIndex();
  return highlightMaskAndAvatarIndicatorPositions.at(static_cast<std::size_t>(index));
}

void LeagueTab::SetLeaguePlayersPercentage() {
  if (!LeaguesManager::Instance) return;
  const LeaguesManager& manager = *LeaguesManager::Instance;
  playersPercentageText->text(manager.GetPlayersPercentage(manager.GetCurrentLeagueIndex(), true));
}

void LeagueTab::SetHighlightMaskPosition() {
  if (LeaguesManager::Instance) HighlightMask->localPosition({0, RowOfCurrentLeague(), 0});
}

void LeagueTab::SetPlayerIndicatorPosition() {
  if (LeaguesManager::Instance) AvatarIndicator->localPosition({0, RowOfCurrentLeague(), 0});
}

void LeagueTab::OpenLeagueTab() {
  InfoTab()->SetActive(true);
  leagueTabOpen = wasRacePopupOpen = true;
}

void LeagueTab::CloseLeagueTab(bool) {
  if (LeaguesManager::Instance) LeaguesManager::Instance->ToggleLeaguesInfoPanel(false);
  InfoTab()->SetActive(false);
  leagueTabOpen = wasRacePopupOpen = false;
}

void LeagueTab::ToggleInfoTab(bool IsActive) { InfoTab()->SetActive(IsActive); }

void LeagueTab::AutoOpenInfo() { StartRoutine(AutoOpenInfoRoutine()); }

// Shows the tab for 2.5 seconds and then moves on by itself, which is why the close button is
// hidden. The markers need one second for their move, so they arrive well before the tab closes.
Routine LeagueTab::AutoOpenInfoRoutine() {
  InfoTab()->SetActive(true);
  if (CloseButton()) CloseButton()->SetActive(false);
  if (useCTAInfoScreen) {
    UpdateHighlightMaskPositionb();
    UpdatePlayerIndicatorPositionAndLaunchDOTAnimeSequence();
  }
  co_await Seconds(2.5);
  InfoTab()->SetActive(false);
  LeaguesManager::PressLeaderboardNext();
}

void LeagueTab::OnRankUp() {
  UpdateHighlightMaskPositionb();
  UpdatePlayerIndicatorPositionAndLaunchDOTAnimeSequence();
}

void LeagueTab::UpdateHighlightMaskPositionb() {
  // Glides to the same row that SetHighlightMaskPosition jumps to. InBack pulls back slightly
  // before it sets off.
  if (LeaguesManager::Instance) LocalMoveYTo(*HighlightMask, RowOfCurrentLeague(), 1).Ease(Ease::InBack);
}

void LeagueTab::UpdatePlayerIndicatorPositionAndLaunchDOTAnimeSequence() {
  if (!LeaguesManager::Instance) return;
  LocalMoveYTo(*AvatarIndicator, RowOfCurrentLeague(), 1).Ease(Ease::InBack);
  DOTAnimateSequence();
}

void LeagueTab::DOTAnimateSequence() {
  const int index = LeaguesManager::Instance->GetCurrentLeagueIndex();
  // A league without an icon in the list skips the pulse, but the percentage below is still
  // animated.
  if (index < static_cast<int>(leagueIconObjects.size())) {
    Transform& icon = leagueIconObjects[index]->transform();
    Sequence(*this)
        .Append(ScaleTo(icon, 1.125f, 0.5f).Ease(Ease::InQuad))
        .Append(ScaleTo(icon, 1, 0.5f).Ease(Ease::OutQuad));
  }
  Transform& text = playersPercentageText->transform();
  // The old percentage stays during the pulse. The new one is written after one second, when the
  // text has shrunk to 0.3 and the marker moves started with it are due to end.
  Sequence(*this)
      .Append(ScaleTo(text, 0.5f, 0.5f).Ease(Ease::InQuad))
      .Append(ScaleTo(text, 0.3f, 0.5f).Ease(Ease::OutQuad))
      .OnComplete([this] { SetLeaguePlayersPercentage(); });
}

void LeagueInfoSlot::Awake() {
  leaguesManager = LeaguesManager::Instance;
  // Kept from before any selection has enlarged the slot, so that SetUpSlot can return to it.
  originalScale = transform().localScale();
}

void LeagueInfoSlot::OnEnable() {
  if (!leaguesManager || !leaguesManager->featureActivated) return;
  // Has to come first, since it hides the rays, closes the chest and resets the size; the lines
  // after it override that. With the current league at 2, slots 0 and 1 show open chests, slot 2
  // is highlighted with a closed one, and slot 3 stays plain.
  SetUpSlot();
  const int current = leaguesManager->GetCurrentLeagueIndex();
  if (slotID == current) SetSlotSelected();
  if (slotID < current) chest->sprite = leaguesManager->GetLeagueData(slotID).chestRewardData->chest2dOpen;
}

void LeagueInfoSlot::SetUpSlot() {
  const LeagueData& league = leaguesManager->GetLeagueData(slotID);
  raysGroup->SetActive(false);
  leagueName->text(league.leagueName);
  playersPercentage->text(leaguesManager->GetPlayersPercentage(slotID));
  trophy->sprite = league.trophy;
  chest->sprite = league.chestRewardData->chest2dClosed;
  RaysTrophy->color = RaysChest->color = slotLightBg->color = league.slotLightColor;
  slotDarkBg->color = league.slotDarkColor;
  // A slot that was selected the last time it was enabled returns to normal size here if another
  // league is current now.
  transform().localScale(originalScale);
}

void LeagueInfoSlot::SetSlotSelected() {
  if (leaguesSumUpPanel) leaguesSumUpPanel->SetUp(slotID);
  ScaleTo(transform(), originalScale * 1.1f, 0.5f).Delay(0.5f);
  // The slot's local height is used as the banner's local height, so the two line up when their
  // parents share the same origin and scale.
  LocalMoveYTo(highlightBanner->transform(), transform().localPosition().y, 0.5f);
  raysGroup->SetActive(true);
}

void LeagueLeaderboardView::Start() {
  leaguesManager = LeaguesManager::Instance;
  if (leaguesManager && leaguesManager->featureActivated) SetUpView();
}

void LeagueLeaderboardView::SetUpView() {
  const LeagueData& league = leaguesManager->GetLeagueData();
  leagueName->text(league.leagueName).color = league.secondaryColor;
  trophy->sprite = league.trophy;
  gems->sprite = league.gems;
  if (fontMaterial) fontMaterial->SetColor("Outline Color", Color(1, 128.f / 255, 0, 1));
  gemFx->settings.colors = {league.secondaryColor};
  HighlightArrowsAnim();
}

void LeagueLeaderboardView::HighlightArrowsAnim() {
  Transform& arrows = highlightArrows->transform();
  // Both tweens are started now and told apart by their delays: the arrows stretch from 1 to their
  // own width after one second, and collapse to nothing after four.
  ScaleXTo(arrows, arrows.localScale().x, 0.25f).From(1).Ease(Ease::OutQuad).Delay(1);
  ScaleXTo(arrows, 0, 0.25f).Ease(Ease::OutQuad).Delay(4);
}

void LeagueNavbarNotif::Start() {
  leagueButton->onClick.Add(this, [this] { Visited(); });
  // A missing key counts as 0, so the notice stays for a new player. A stored 3 keeps it and a
  // stored 4 hides it.
  if (Prefs::GetInt(LeaguesManager::CurrentLeagueKey, 0) > 3) gameObject().SetActive(false);
}

void LeaguesSumUpPanel::SetUp(int leagueId) {
  gems->sprite = LeaguesManager::Instance->GetLeagueData(leagueId).gems;
}

void HappyChestRoadLightManager::Awake() {
  if (directionallight) _sunColor = directionallight->sunColor;
}

void HappyChestRoadLightManager::OnEnable() {
  // Scales the colour saved in Awake and not the present one, so repeated enabling does not add
  // up. With intensity 1.5 and originalIntensity 1 the sun is half as bright again.
  // originalIntensity must not be zero, since it divides.
  if (directionallight) directionallight->sunColor = _sunColor * (intensity / originalIntensity);
}

void HappyChestRoadLightManager::OnDisable() {
  // The light lies outside this object, so its saved colour is put back for whatever else it
  // shines on.
  if (directionallight) directionallight->sunColor = _sunColor;
}

}  // namespace toepoke
