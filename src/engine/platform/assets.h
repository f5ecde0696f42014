#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

// The game's read-only files. A path is relative to the folder `assets` beside the executable, as in
// "levels/warm_up.json", and cannot lead out of it.

namespace toepoke {

/// The whole file, text or binary. Throws an error naming the path if there is none.
std::string ReadAsset(std::string_view path);
std::optional<std::string> TryReadAsset(std::string_view path);
/// `ReadAsset` for a large file of which little is needed: see `MapFile`. It takes no notice of overrides.
std::shared_ptr<const std::string_view> MapAsset(std::string_view path);
bool AssetExists(std::string_view path);

/// Errors about the value, now or when it is read, name the path.
Json ReadJsonAsset(std::string_view path);

/// The paths of the files in a folder and those below it, sorted, ready for `ReadAsset`.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view suffix = "");

/// Adds or replaces an asset for as long as the current engine lives.
void OverrideAsset(std::string_view path, std::string contents);

}  // namespace toepoke
