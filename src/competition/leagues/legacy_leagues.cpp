/*
 * Keeps the player's league and rank in the preferences and runs the chain of screens that follows
 * a rank-up. The new league is stored first, so the reward panel works out the league just left by
 * stepping back from it. Claiming opens the chest, credits the coins after a wait and closes the
 * panel, which hands control back through `LeaguesManager::Instance` to the rank-up panel. Closing
 * that one leads to the leaderboard, by way of the league tab after the first rank-up. Delayed
 * callbacks join the steps from claim to close.
 */
#include "competition/leagues/legacy_leagues.h"

#include <fmt/format.h>

#include "competition/leaderboards/dynamic_leaderboard.h"
#include "competition/leagues/legacy_league_screens.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/prefs.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "progression/resources/resource_service.h"
#include "ui/effects/looping_motion.h"
#include "ui/kits/delays.h"
#include "ui/rewards/reward_chest_tweens.h"

namespace toepoke {

void LeaguesManager::Awake() {
  Instance = this;
  featureActivated = false;
}

void LeaguesManager::CheckForLeagueInit() {
  if (featureActivated && !initDone) InitLeague();
}

void LeaguesManager::InitLeague() {
  currentLeague = GetCurrentLeagueIndex();
  initDone = true;
}

// Caps the index at the last league, so a stored 7 reads as 5 in a list of six. With an empty list
// the cap is -1, which is no usable index.
int LeaguesManager::GetCurrentLeagueIndex() const {
  const int index = debugMode ? debugLeague : Prefs::GetInt(CurrentLeagueKey, 0);
  return std::min(index, LEAGUES_COUNT());
}

// Both ends are inclusive, as LEAGUES_COUNT() is the last index. Anything outside, such as the
// default -1, stands for the player's current league.
int LeaguesManager::CheckLeagueIndex(int LeagueIndex) const {
  return LeagueIndex >= 0 && LeagueIndex <= LEAGUES_COUNT() ? LeagueIndex : GetCurrentLeagueIndex();
}

const LeagueData& LeaguesManager::GetLeagueData(int LeagueIndex) const {
  return *leagues[CheckLeagueIndex(LeagueIndex)];
}

int LeaguesManager::GetStartRank(int LeagueIndex) const {
  // The empty list is ruled out before the lookup, which would otherwise index it with -1.
  const auto settings = leagues.empty() ? nullptr : GetLeagueLeaderboardSettings(LeagueIndex);
  return settings ? settings->RankStartPosition() : kStartRankWhileOff;
}

// Until a rank is stored, as just after a rank-up, the player stands at the current league's start
// rank.
int LeaguesManager::GetCurrentRank() const {
  if (debugMode) return debugRank;
  return Prefs::HasKey(CurrentRankKey) ? Prefs::GetInt(CurrentRankKey) : GetStartRank(-1);
}

void LeaguesManager::SetCurrentRank(int value) { Prefs::SetInt(CurrentRankKey, value); }

bool LeaguesManager::IsLeaguesMaxed() const { return Prefs::GetInt(LeagueMaxedKey, 0) != 0; }

std::string LeaguesManager::GetPlayersPercentage(int LeagueIndex, bool Suffix) const {
  if (Suffix) {
    return fmt::format(fmt::runtime(TOP_PLAYERS_DESCRIPTION_STRING),
                       leagues[CheckLeagueIndex(LeagueIndex)]->usersPercentage);
  }
  return fmt::format("{}",
                     leagues[std::min(CheckLeagueIndex(LeagueIndex), LEAGUES_COUNT())]->usersPercentage);
}

std::shared_ptr<Marlet::Optimisation::DynamicLeaderboard::DynamicLeaderboardSettingsModel>
LeaguesManager::GetLeagueLeaderboardSettings(int LeagueIndex) const {
  return leagues[std::min(CheckLeagueIndex(LeagueIndex), LEAGUES_COUNT())]->leaderboardSettings;
}

// With six leagues, a rank-up from index 2 stores 3, while one from index 5 sets the maxed flag
// and stays at 5.
void LeaguesManager::LeagueRankUp() {
  rankedUp = true;
  const int current = GetCurrentLeagueIndex();
  if (current == LEAGUES_COUNT()) Prefs::SetInt(LeagueMaxedKey, 1);
  // From the stored league, so that each rank-up climbs one league.
  Prefs::SetInt(CurrentLeagueKey, std::min(current + 1, LEAGUES_COUNT()));
  // The old rank belongs to the league just left; without the key, GetCurrentRank falls back to
  // the new league's start rank.
  Prefs::DeleteKey(CurrentRankKey);
  if (const auto board = Marlet::Optimisation::DynamicLeaderboard::DynamicLeaderboardController::Instance())
    board->Hide(true);
  ShowRewardPanel();
}

// Expects the new league to be stored already: a stored 3 shows the reward of league 2. Once
// maxed, the index no longer moves, so the last league is shown without the step back.
void LeaguesManager::ShowRewardPanel() {
  const int shown = IsLeaguesMaxed() ? LEAGUES_COUNT() : std::max(GetCurrentLeagueIndex() - 1, 0);
  leagueRewardPanel->UpdateLeaguesRewardPanel(*leagues[shown]);
}

void LeaguesManager::ToggleRankUpPanel(bool IsActive) {
  Log::Error("ToggleRankUpPanel");
  // A maxed player has no new league to be shown, so opening and closing alike go straight to the
  // board.
  if (IsLeaguesMaxed()) {
    Log::Error("LeaguesMaxed - NEXT");
    return PressLeaderboardNext();
  }
  rankUpPanel->SetActive(IsActive);
  if (IsActive) return;
  // The first rank-up explains the leagues first; the tab goes on to the board when it is done.
  if (GetCurrentLeagueIndex() == 1 && leagueTab) return leagueTab->AutoOpenInfo();
  PressLeaderboardNext();
}

void LeaguesManager::PressLeaderboardNext() {
  if (const auto board = Marlet::Optimisation::DynamicLeaderboard::DynamicLeaderboardController::Instance())
    board->OnNextClicked();
}

void LeaguesManager::ToggleLeaguesInfoPanel(bool IsActive) {
  rankUpPanel->SetActive(false);
  LeaguesNewInfoPanel->SetActive(IsActive);
}

void LeaguesManager::CloseLeagueInfoPanel() {
  LeaguesNewInfoPanel->SetActive(false);
  if (rankedUp) ShowRewardPanel();
}

void TrophyRoadCoinPanel::Write(float amount) {
  // Rounded and padded to two digits: 6.7 becomes "07", while 1250 stays "1250".
  const std::string text = fmt::format("{:02}", static_cast<int>(std::nearbyint(amount)));
  if (m_GainCoinCountTxt) m_GainCoinCountTxt->text(text);
  if (richText) richText->text(text);
}

// Counts from the wallet's present amount, so call it before the coins are credited. With 200
// coins and a gain of 100 it shows 200 for half a second, then climbs to 300 in one second. An
// earlier count is killed first, or both would write to the same texts.
void TrophyRoadCoinPanel::SetGainCountTxt(int coinGainCount) {
  const float start = static_cast<float>(_resourceService->GetAmount(ResourceType::Coin));
  Write(start);
  KillTweens(*this);
  TweenValue(*this, start, start + static_cast<float>(coinGainCount), 1, [this](float value) {
    Write(value);
  }).Delay(0.5f);
}

void LeagueRewardPanel::UpdateLeaguesRewardPanel(const LeagueData& leagueData) {
  const ChestRewardData& chest = *leagueData.chestRewardData;
  header->sprite = leagueData.headerBg;
  leafLeft->sprite = leafRight->sprite = leagueData.leaf;
  leagueName->text(leagueData.leagueName).color = leagueData.secondaryColor;
  glowFx->settings.colors = shinesFx->settings.colors = {leagueData.primaryColor};
  // The trails keep their colour and fade to transparent over the particle's life.
  const Gradient trails{{0, chest.fxTrailsColor}, {1, WithAlpha(chest.fxTrailsColor, 0)}};
  for (const Ref<ParticleSystem>& fx : {fireworksFx, lightSpiralFx}) {
    fx->settings.colorOverLife = fx->settings.trails.colorOverLifetime = trails;
    fx->settings.trails.colorOverTrail = {{0, chest.fxTrailsOverColor}};
  }
  rewardAmount = chest.rewardData.Value;
  bgRenderer->color = bgGradientLeft->color = bgGradientRight->color = chest.bgColor;
  if (pillarRenderer && chest.pillarMaterial) pillarRenderer->material(chest.pillarMaterial);

  // The chest of the previous reward goes first, so that only one stands on the platform.
  if (chest3d) Destroy(chest3d);
  chest3d = Instantiate(chest.chest3d, chestPlatform);
  sagaMapChestTween = chest3d->GetComponentInChildren<SagaMapChestTween>(Inactive::Include);
  sagaMapChestOpenningTween = chest3d->GetComponentInChildren<SagaMapChestOpenningTween>(Inactive::Include);

  // Back to the state before a claim: OnClaimCoins brings the coin panel in,
  // OnEndChestAnimCallback the other two buttons.
  claimButton->SetActive(true);
  nextButton->SetActive(false);
  equipButton->SetActive(false);
  coinPanel->gameObject().SetActive(false);
  if (gameCanvas) gameCanvas->SetActive(false);
  gameObject().SetActive(true);
  Intro();
}

void LeagueRewardPanel::Intro() {
  header->gameObject().SetActive(true);
  Transform& top = header->transform();
  top.localScale({1, 0, 1});
  ScaleTo(top, Vec3(1), 0.5f).Ease(Ease::OutQuad);
  for (const auto& [leaf, from] : {std::pair{leafLeft, -25.f}, std::pair{leafRight, 25.f}}) {
    leaf->gameObject().SetActive(true);
    Transform& side = leaf->transform();
    // The leaf's present x is where the slide ends, so it must be read before the next line
    // overwrites it.
    const float rest = side.localPosition().x;
    side.SetLocalX(from);
    LocalMoveXTo(side, rest, 0.25f).Ease(Ease::OutQuad).Delay(0.5f);
  }
}

void LeagueRewardPanel::Outro() {
  const Ref<GameObject> top = header->gameObject();
  // The header waits out the 0.25 seconds in which the leaves slide in, then folds flat. Each
  // object is switched off only when its own tween is done.
  ScaleTo(top->transform(), {1, 0, 1}, 0.25f).Ease(Ease::OutQuad).Delay(0.25f).OnComplete([top] {
    top->SetActive(false);
  });
  for (const Ref<ui::Image>& leaf : {leafLeft, leafRight}) {
    const Ref<GameObject> side = leaf->gameObject();
    LocalMoveXTo(side->transform(), 0, 0.25f).Ease(Ease::OutQuad).OnComplete([side] {
      side->SetActive(false);
    });
  }
}

void LeagueRewardPanel::Claim() {
  Outro();
  // Hidden at once, since a second press would schedule another payment.
  claimButton->SetActive(false);
  OpenChest3d();
  coinPanel->SetGainCountTxt(rewardAmount);
  // The coins are credited about 2.83 seconds after the press: 0.8325 here and 2 in OnClaimCoins.
  // The panel closes 3.5 seconds later. The reference is tested when the delay ends, as the panel
  // may be gone by then.
  ExtendedAction::Delay(
      [panel = Ref<LeagueRewardPanel>(this)] {
        if (panel) panel->OnClaimCoins();
      },
      0.8325f)
      .Begin();
}

void LeagueRewardPanel::OpenChest3d() {
  // One tween is switched off before the other starts, so that they don't both move the chest.
  if (sagaMapChestTween) sagaMapChestTween->enabled(false);
  if (sagaMapChestOpenningTween) {
    if (sagaMapChestOpenningTween->coinFX) sagaMapChestOpenningTween->coinFX->gameObject().SetActive(true);
    sagaMapChestOpenningTween->enabled(true);
  }
  chest3d->transform().localPosition(Vec3(0)).localRotation(kNoRotation);
}

void LeagueRewardPanel::OnClaimCoins() {
  After(*this, RealSeconds(2), [this] {
    coinPanel->gameObject().SetActive(true);
    // Must come before the credit below; otherwise the count would start from a balance that
    // already holds the reward.
    coinPanel->SetGainCountTxt(rewardAmount);
    _resourceService->Add(ResourceType::Coin, rewardAmount);
    ExtendedAction::Delay(
        [panel = Ref<LeagueRewardPanel>(this)] {
          if (panel) panel->CloseRewardPanel();
        },
        3.5f)
        .Begin();
  });
}

void LeagueRewardPanel::CloseRewardPanel() {
  if (gameCanvas) gameCanvas->SetActive(true);
  gameObject().SetActive(false);
  if (LeaguesManager::Instance) LeaguesManager::Instance->ToggleRankUpPanel(true);
}

void LeagueRewardPanel::UnlockSkin() {
  ExtendedAction::Delay(
      [panel = Ref<LeagueRewardPanel>(this)] {
        if (panel) panel->OnEndChestAnimCallback();
      },
      1)
      .Begin();
}

void LeagueRewardPanel::OnEndChestAnimCallback() {
  nextButton->SetActive(true);
  equipButton->SetActive(true);
}

void LeagueRewardPanel::CreateSkinMesh(const Template& recipe, Transform& parent) {
  _skinModel = Instantiate(recipe, parent);
  Transform& model = _skinModel->transform();
  // Starts at zero, which keeps the model unseen during the 1.5 seconds before it bounces up to
  // double size.
  model.localScale(0);
  ScaleTo(model, Vec3(2), 0.75f).Ease(Ease::OutBounce).Delay(1.5f);
  Rotate& spin = _skinModel->AddComponent<Rotate>();
  spin.amount = {0, 359.f / 5, 0};
  spin.isLocal = true;
}

}  // namespace toepoke
