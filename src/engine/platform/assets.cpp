/*
 * Finds the game's read-only files in the folder beside the executable, with a table of
 * replacements in memory that belongs to the current engine. Reading and the test for existence
 * ask the table first and the disk second, a listing merges both, and mapping goes straight to the
 * disk. Paths meant for the disk pass through `Locate`, which keeps them inside the folder.
 */
#include "engine/platform/assets.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/platform/files.h"

namespace toepoke {
namespace {

namespace fs = std::filesystem;

struct AssetOverrides {
  // The transparent `std::less<>` lets `find` take a `string_view` without building a string.
  std::map<std::string, std::string, std::less<>> contents;
};

const std::string* FindOverride(std::string_view path) {
  const auto* overrides = FindModule<AssetOverrides>();
  if (!overrides) return nullptr;
  const auto found = overrides->contents.find(path);
  return found == overrides->contents.end() ? nullptr : &found->second;
}

const fs::path& AssetFolder() {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  return folder;
}

/// Empty for a path that leads out of the folder.
fs::path Locate(std::string_view path) {
  // Normalising first leaves any ".." that climbs out at the front, so one look at the first part
  // is enough: "levels/../a.json" becomes "a.json" and passes, "levels/../../a.json" becomes
  // "../a.json" and is refused.
  const fs::path relative = fs::path(path).lexically_normal();
  if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) return {};
  return AssetFolder() / relative;
}

}  // namespace

std::string ReadAsset(std::string_view path) {
  std::optional<std::string> contents = TryReadAsset(path);
  if (!contents) throw std::runtime_error(std::string(path) + ": no such asset");
  return std::move(*contents);
}

std::optional<std::string> TryReadAsset(std::string_view path) {
  if (const std::string* contents = FindOverride(path)) return *contents;
  return ReadFile(Locate(path));
}

std::shared_ptr<const std::string_view> MapAsset(std::string_view path) {
  auto contents = MapFile(Locate(path));
  if (!contents) throw std::runtime_error(std::string(path) + ": no such asset");
  return contents;
}

bool AssetExists(std::string_view path) {
  std::error_code ignored;
  return FindOverride(path) || fs::is_regular_file(Locate(path), ignored);
}

Json ReadJsonAsset(std::string_view path) { return Json::Parse(ReadAsset(path), path); }

std::vector<std::string> ListAssets(std::string_view folder, std::string_view suffix) {
  // The set sorts the paths and keeps one entry for a file that is also overridden.
  std::set<std::string> paths;
  std::error_code ignored;
  const auto options = fs::directory_options::follow_directory_symlink;
  // With the error code, a folder that does not exist gives an empty loop instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(Locate(folder), options, ignored)) {
    if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(AssetFolder()));
  }
  if (const auto* overrides = FindModule<AssetOverrides>()) {
    const std::string prefix = fs::path(folder) / "";
    for (const auto& [path, contents] : overrides->contents) {
      if (path.starts_with(prefix)) paths.insert(path);
    }
  }
  std::erase_if(paths, [suffix](const std::string& path) { return !path.ends_with(suffix); });
  return {paths.begin(), paths.end()};
}

void OverrideAsset(std::string_view path, std::string contents) {
  // The path is kept as given and compared letter by letter, so "./a.json" does not replace
  // "a.json".
  Module<AssetOverrides>().contents[std::string(path)] = std::move(contents);
}

}  // namespace toepoke
