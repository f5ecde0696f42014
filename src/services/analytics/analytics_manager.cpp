/*
 * Turns changes of level and result into events for the two kits. Inject hangs the object on a
 * meta entity as a listener, and the two Send methods for a game's start and finish then take the
 * level's number from one count. The properties of all custom events pass through one dictionary,
 * which is refilled for each event. Inject must come first, since it sets the pointers that the
 * rest reads.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/core/saturating.h"
#include "engine/di/container.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/levels/level_service.h"
#include "model/contexts.h"
#include "services/kit/analytics/analytics_backends.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

/// Reports to the publisher's kit, and with the player's consent to the game-analytics kit too.
class MarletAnalyticsManager : public Object,
                               public IAnalyticsManager,
                               public IAnyGameResultListener,
                               public IAnyCurrentLevelListener {
 public:
  void Inject(Contexts& contexts, LevelService& levelService) {
    _contexts = &contexts;
    _levelService = &levelService;
    const Ref<MetaEntity> self = contexts.meta.CreateEntity(*this);
    self->AddAnyGameResultListener(*this);
    self->AddAnyCurrentLevelListener(*this);
    // A level starts loading long before it can be played: the wait ends when the menu takes a tap.
    OnPhase(Phase::Input).Add(this, [this] {
      // Asked again in each input phase until the menu is ready; the removal below then makes the
      // report a single one.
      if (!MenuTakesInput(_contexts->meta)) return;
      AnalyticsManager::TrackGameInteractable();
      OnPhase(Phase::Input).Remove(this);
    });
  }

  void OnAnyCurrentLevel(MetaEntity&, int level, const std::string&) override { SendGameStartedEvent(level); }

  void OnAnyGameResult(MetaEntity&, GameResult result) override {
    // InProgress is a result too, the one a level has while it runs, and it must not count as a
    // finish.
    if (result == GameResult::InProgress) return;
    const MetaContext& meta = _contexts->meta;
    SendGameFinishedEvent(IsWin(result), meta.hasRoundScore() ? meta.roundScore().value : 0);
  }

  // The level passed in is not used: the event carries the player's overall count instead.
  void SendGameStartedEvent(int) override {
    // A start that comes before the kit is ready is dropped, not kept for later.
    if (!MarletPennonBehaviour::initFinished()) return;
    const int level = AbsoluteLevel();
    MarletPennon::OnGameStarted();
    MarletPennon::TrackCustomEvent("Game Started", OnlyProperty("level", level));
    if (MarletPennon::AnalyticsConsentGiven()) {
      GameProgressAnalytics::NewProgressionEvent(ProgressionStatus::Start, std::to_string(level));
    }
  }

  void SendGameFinishedEvent(bool completed, float score) override {
    const int level = AbsoluteLevel();
    MarletPennon::OnGameFinished(completed, score, OnlyProperty("level", level));
    if (MarletPennon::AnalyticsConsentGiven()) {
      const MetaContext& meta = _contexts->meta;
      // The third part is the place within the stages: stage 2 and level 5 give "2_5", while the
      // second part is the overall count.
      GameProgressAnalytics::NewProgressionEvent(
          completed ? ProgressionStatus::Complete : ProgressionStatus::Fail, std::to_string(level),
          fmt::format("{}_{}", meta.currentStage().value, meta.currentLevel().value));
    }
    if (!completed) SendRVChanceEvent("skip");
  }

  void SendRVChanceEvent(const std::string& placement) override { SendFunnelEvent("RV Chance", placement); }
  void SendRVStartedEvent(const std::string& placement) override { SendFunnelEvent("RV Started", placement); }
  void SendRVWatchedEvent(const std::string& placement) override { SendFunnelEvent("RV Watched", placement); }
  void SendRVSkippedEvent(const std::string& placement) override { SendFunnelEvent("RV Skipped", placement); }
  void LogCrashliticsKeyValue(const std::string&, const std::string&) override {}

 private:
  void SendFunnelEvent(const std::string& name, const std::string& placement) {
    MarletPennon::TrackCustomEvent(name, OnlyProperty("placement", placement));
  }

  /// Good until the next event, which reuses the dictionary.
  const Json& OnlyProperty(std::string_view key, const Json& value) {
    // The dictionary keeps what earlier events set, so without this a "placement" event would
    // still carry the last "level". A new key has to join this list.
    for (const char* earlier : {"level", "placement"}) _dictCache.Remove(earlier);
    return _dictCache.Set(key, value);
  }

  /// From 1, bonus levels included.
  int AbsoluteLevel() const {
    // With 7 levels completed the current one is 8.
    return SaturatedSum(_levelService->GetTotalCompletedLevels(/*includeBonusLevels=*/true), 1);
  }

  Contexts* _contexts = nullptr;
  LevelService* _levelService = nullptr;
  Json _dictCache = Json::Object();
};

}  // namespace

void AnalyticsInstaller::InstallBindings(di::Container& container) const {
  // NonLazy because the object works by listening: built on demand, it would miss what happens
  // before the first request.
  container.Bind<MarletAnalyticsManager>().As<IAnalyticsManager>().NonLazy();
}

}  // namespace toepoke
