/*
 * Passes addresses to the device, building the store's address from an application id.
 */
#include "framework/common/open_url.h"

#include "engine/platform/device.h"

namespace toepoke::OpenURL {

void Open(std::string_view url) { Device::OpenUrl(url); }

void RateUs(std::string_view id) { Open("market://details?id=" + std::string(id)); }

}  // namespace toepoke::OpenURL
