#pragma once

#include <string_view>

namespace toepoke::OpenURL {

void Open(std::string_view url);
/// Opens the store's page of an application.
void RateUs(std::string_view id);

}  // namespace toepoke::OpenURL
