#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace toepoke {

class PrivacyCore;

/// The platform that the kit is built for.
struct PlatformUtils {
  static constexpr bool KAVO_ANDROID = true;
  static constexpr bool KAVO_IOS = false;
  static constexpr bool KAVO_EDITOR = false;
};

struct MarletConfig {
  static std::string Version() { return "1.0.0"; }
  static std::string ApplicationId() { return "com.toepoke.game"; }
};

/// Stands in for a crash reporter: a report is one line of the log, with the level and the custom data.
class CrashReportCore : public Object {
 public:
  void Initialize() { _isStarted = true; }

  void OnLevelStarted(const std::string& level) { SetCustomData("level", level + " (started)"); }
  void OnLevelFinished(const std::string& level) { SetCustomData("level", level + " (finished)"); }
  void SetCustomData(const std::string& key, std::string value) { _customData[key] = std::move(value); }
  /// Dropped until the reporter has started.
  void LogException(const std::exception& exception) const;

 private:
  std::map<std::string, std::string> _customData;
  bool _isStarted = false;
};

/// The kit's modules, and its scene behaviour for the parts that have no object of their own.
class MarletPennonCore {
 public:
  static void Initialize(Behaviour& behaviour);
  /// Empty until the kit has woken.
  static Ref<Behaviour> behaviour();
  static Task<> StartRoutine(Routine routine);

  /// `logWarning` warns if the kit has not woken yet, in which case the module still holds its defaults.
  static PrivacyCore& GetPrivacy(bool logWarning = false);
  static CrashReportCore& GetCrashReport();
};

/// Brings the callbacks of other threads to the main one.
class MainThreadExecutor : public Behaviour {
 public:
  /// At once on the main thread; from any other, in order in the next frame. Other threads may call it only
  /// after an executor has woken.
  static void Execute(std::function<void()> action);

 private:
  void Awake() override;
  void Update() override;
};

/// A random identifier in the usual 8-4-4-4-12 form. It leaves the game's random source alone.
std::string NewGuid();

}  // namespace toepoke
