#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace toepoke {

/// The standard alphabet, padded with '='.
std::string EncodeBase64(std::string_view bytes);
/// None for text that is not Base64: a stray character, or a length that padding cannot explain.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace toepoke
