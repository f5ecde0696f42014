/*
 * Answers questions about the machine and passes requests on to it, all through one shared
 * `DeviceState`. That state starts with fixed values and with `isReal` false, which keeps
 * addresses and the clipboard inside the process. `UseRealSystem` fills in the locale, memory and
 * processor count and sets the flag, after which `OpenUrl` and the clipboard calls go on to SDL.
 */
#include "engine/platform/device.h"

#include <sched.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace toepoke {
namespace {

struct DeviceState {
  DeviceInfo info{.platform = Platform::Linux,
                  .locale = {"en", "US"},
                  .memoryMegabytes = 8192,
                  .processorCount = 8,
                  .graphicsDeviceName = "",
                  .isOnline = true};
  bool isReal = false;
  std::vector<std::string> openedUrls;
  Event<HapticPattern> vibrate;
  std::string clipboard;
};

bool IsSafeToOpen(std::string_view url) {
  const bool hasKnownScheme = url.starts_with("https://") || url.starts_with("http://") ||
                              url.starts_with("mailto:") || url.starts_with("market://");
  // Refuses control characters such as line breaks. As unsigned, the bytes of non-English letters
  // lie above 127 rather than below zero, and pass.
  return hasKnownScheme && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

/// Those that this process may run on, which a shared or throttled machine may hold below what it has.
int AvailableProcessors() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) > 0)
    return CPU_COUNT(&allowed);
  // Reached when the mask cannot be read, for instance because the machine has more processors
  // than `cpu_set_t` can hold.
  return SDL_GetCPUCount();
}

Locale SystemLocale() {
  // In the order in which POSIX lets them override one another; an empty variable counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name && *name) return Locale::Parse(name);
  }
  return Locale::Parse("C");
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
  // Cut first, so that "C.UTF-8" is recognised as "C" below. "pt_BR.UTF-8" becomes "pt_BR" and
  // splits into "pt" and "BR", while "de" has no country.
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {"en", ""};
  const size_t split = name.find_first_of("_-");
  return {std::string(name.substr(0, split)), split == name.npos ? "" : std::string(name.substr(split + 1))};
}

DeviceInfo& Device::info() { return Module<DeviceState>().info; }

void Device::OpenUrl(std::string_view url) {
  if (!IsSafeToOpen(url)) return Log::Warning("Refused to open the address \"{}\"", url);
  DeviceState& device = Module<DeviceState>();
  // Noted before the attempt, so an address that the system then fails to open stays in the list.
  // The copy also supplies the closing zero that SDL needs.
  const std::string& accepted = device.openedUrls.emplace_back(url);
  if (device.isReal && SDL_OpenURL(accepted.c_str()) != 0) {
    Log::Warning("Could not open {}: {}", url, SDL_GetError());
  }
}

Event<HapticPattern>& Device::onVibrate() { return Module<DeviceState>().vibrate; }

const std::vector<std::string>& Device::openedUrls() { return Module<DeviceState>().openedUrls; }

std::string Device::clipboard() {
  const DeviceState& device = Module<DeviceState>();
  if (!device.isReal) return device.clipboard;
  // SDL allocates this text and must free it itself.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::clipboard(std::string_view text) {
  DeviceState& device = Module<DeviceState>();
  device.clipboard = text;
  if (device.isReal) SDL_SetClipboardText(device.clipboard.c_str());
}

void Device::UseRealSystem() {
  DeviceState& device = Module<DeviceState>();
  device.isReal = true;
  // These overwrite anything set earlier through `info()`, so changes of one's own belong after
  // this call.
  device.info.locale = SystemLocale();
  device.info.memoryMegabytes = SDL_GetSystemRAM();
  device.info.processorCount = AvailableProcessors();
}

}  // namespace toepoke
