#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace toepoke {

enum class Platform { Android, IOS, Linux };

enum class HapticPattern {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  None
};

/// The system's language and country, as in "pt" and "BR". Either may be empty.
struct Locale {
  std::string language;
  std::string country;

  /// Reads names like "pt_BR.UTF-8". "C" and "POSIX" give English with no country.
  static Locale Parse(std::string_view name);
};

/// What the game knows of the machine. Tests may overwrite any of it through `Device::info()`.
struct DeviceInfo {
  Platform platform = Platform::Linux;
  Locale locale;
  int memoryMegabytes = 0;
  int processorCount = 0;
  /// Empty while there is no GL context.
  std::string graphicsDeviceName;
  /// Whether there is a network to try; no packet is sent to find out.
  bool isOnline = true;
  /// How long a phone's screen stays on untouched; 0 leaves it to the system, as a desktop always does.
  int sleepTimeoutSeconds = 0;
};

/// The machine and its services. Until `UseRealSystem` is called they reach nothing outside the process:
/// addresses are only noted, and the clipboard is the engine's own.
class Device {
 public:
  static DeviceInfo& info();

  /// Hands an http, https, mailto or market address to the system, never through a shell. Anything else is
  /// refused with a warning.
  static void OpenUrl(std::string_view url);
  /// Every address accepted so far.
  static const std::vector<std::string>& openedUrls();

  /// Raised to ask for a vibration. A desktop has no motor to answer it.
  static Event<HapticPattern>& onVibrate();

  static std::string clipboard();
  static void clipboard(std::string_view text);

  /// Takes the locale and the hardware from the system, and lets addresses and the clipboard through to it.
  static void UseRealSystem();
};

}  // namespace toepoke
