#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace toepoke {

class Disk;

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// `prefs.json` and its spare copy. It uses nothing of the engine, so any one thread may call it.
class PrefsFile {
 public:
  struct Loaded {
    PrefValues values;
    /// What was wrong with the file, if anything; the values then want saving again.
    std::string warning;
  };

  PrefsFile(const std::string& folder, Disk& disk);

  /// Falls back on the spare copy, and moves a damaged file out of the way.
  Loaded Load();
  /// Whether it fails or not, the file is afterwards wholly old or wholly new.
  bool Save(const PrefValues& values);

 private:
  bool SetDamagedFilesAside();
  /// Makes the present file the spare before it is replaced.
  bool KeepSpare(std::string_view text);

  std::string _folder;
  std::string _path;
  std::string _sparePath;
  Disk& _disk;
  bool _isDamaged = false;
  bool _isSpareDamaged = false;
};

}  // namespace toepoke
