/*
 * Turns the preferences into JSON text and back, and keeps a spare copy beside the main file.
 * `Load` prefers the main file, then the spare, and remembers in two flags which of them is there
 * but could not be read. `Save` first moves those away, then makes the present file the spare and
 * puts the new one in its place.
 */
#include "engine/platform/prefs_file.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/json.h"
#include "engine/platform/files.h"

namespace toepoke {
namespace {

std::optional<PrefValues> ReadValues(const std::string& path) {
  const std::optional<Json> json = Json::TryParse(ReadFile(path).value_or(""));
  if (!json || !json->IsObject()) return std::nullopt;
  PrefValues values;
  try {
    for (const auto& [key, value] : json->Members()) {
      if (value.IsInteger()) {
        values[key] = value.As<int>();
      } else if (value.IsNumber()) {
        values[key] = value.As<float>();
      } else {
        values[key] = value.As<std::string>();
      }
    }
  } catch (const JsonError&) {
    // A member that throws rejects the whole file, which sends `Load` to the spare instead of
    // dropping one key.
    return std::nullopt;
  }
  return values;
}

std::string ToText(const PrefValues& values) {
  std::string text = "{";
  for (const auto& [key, value] : values) {
    const Json json = std::visit([](const auto& held) { return Json(held); }, value);
    text += fmt::format("{}\n  {}: {}", text.size() > 1 ? "," : "", Json(key).Dump(), json.Dump());
  }
  return text + "\n}\n";
}

/// Named as `Disk::RemoveAbandonedDrafts` expects.
std::string DraftOf(const std::string& path) { return fmt::format("{}.{}.tmp", path, getpid()); }

std::string UnusedNameForDamaged(const std::string& path) {
  std::string name = path + ".damaged";
  // With `prefs.json.damaged` taken this gives `prefs.json.damaged2`, then `prefs.json.damaged3`:
  // a rename onto a name in use would replace the earlier file.
  for (int number = 2; FileExists(name); ++number) name = fmt::format("{}.damaged{}", path, number);
  return name;
}

}  // namespace

PrefsFile::PrefsFile(const std::string& folder, Disk& disk)
    : _folder(folder), _path(folder + "/prefs.json"), _sparePath(_path + ".bak"), _disk(disk) {}

PrefsFile::Loaded PrefsFile::Load() {
  if (auto values = ReadValues(_path)) return {std::move(*values), ""};

  std::optional<PrefValues> spare = ReadValues(_sparePath);
  _isDamaged = FileExists(_path);
  _isSpareDamaged = !spare && FileExists(_sparePath);
  if (!_isDamaged && !_isSpareDamaged && !spare) return {};

  std::string warning =
      fmt::format("{} {}; {}", _path, _isDamaged ? "is damaged and is set aside" : "is missing",
                  spare ? "using the last good copy" : "there is no good copy");
  // What cannot be moved now keeps its flag, and `Save` tries again.
  SetDamagedFilesAside();
  return {spare.value_or(PrefValues{}), std::move(warning)};
}

bool PrefsFile::Save(const PrefValues& values) {
  const std::string text = ToText(values);
  if (!SetDamagedFilesAside()) return false;
  // With no present file to turn into the spare, both are written out. The spare goes first, so
  // that a failure in the second still leaves the text there.
  if (!FileExists(_path)) return _disk.Replace(_sparePath, text) && _disk.Replace(_path, text);

  // The new text is on the disk before anything is renamed. The file that it replaces then becomes the spare
  // under a second name, which costs no writing, so that each save writes the text once.
  const std::string draft = DraftOf(_path);
  const bool saved =
      _disk.Write(draft, text) && _disk.Sync(draft) && KeepSpare(text) && _disk.Rename(draft, _path);
  if (!saved) std::remove(draft.c_str());
  return saved && _disk.Sync(_folder);
}

bool PrefsFile::KeepSpare(std::string_view text) {
  const std::string draft = DraftOf(_sparePath);
  // A link cannot take a name in use, so a leftover has to go first. For the same reason the spare
  // is linked under a draft name and then renamed over the old one.
  std::remove(draft.c_str());
  // Where no link can be made, the new text itself serves as the spare.
  if (!_disk.Link(_path, draft)) return _disk.Replace(_sparePath, text);
  const bool kept = _disk.Rename(draft, _sparePath);
  // Where the spare already is the present file, as after a save that stopped half-way, the rename keeps both
  // names.
  std::remove(draft.c_str());
  return kept;
}

bool PrefsFile::SetDamagedFilesAside() {
  const auto isStuck = [this](const std::string& path) {
    return FileExists(path) && !_disk.Rename(path, UnusedNameForDamaged(path));
  };
  // A file that is no longer there counts as dealt with, and one that is not damaged is not
  // touched.
  _isDamaged = _isDamaged && isStuck(_path);
  _isSpareDamaged = _isSpareDamaged && isStuck(_sparePath);
  return !_isDamaged && !_isSpareDamaged;
}

}  // namespace toepoke
