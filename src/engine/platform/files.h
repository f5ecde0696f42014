#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace toepoke {

/// `$XDG_DATA_HOME/toepoke`, created if need be. Empty, with a warning, when there is no home to put it in.
std::string UserDataFolder();
/// `$XDG_CACHE_HOME/toepoke`, for what can be made again. Empty when there is no home to put it in.
std::string UserCacheFolder();

/// A file of the engine's data folder. An engine without one keeps these in memory.
std::optional<std::string> ReadDataFile(std::string_view name);
/// Leaves the file wholly old or wholly new, and says which. It waits for the disk.
bool WriteDataFile(std::string_view name, std::string_view contents);
/// For logs: it does not wait for the disk, and a failure may leave a part written.
bool AppendDataFile(std::string_view name, std::string_view contents);

/// Nothing if the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::string& path);
/// As `ReadFile`, but only the parts that are looked at take memory. They last as long as the pointer.
std::shared_ptr<const std::string_view> MapFile(const std::string& path);
bool FileExists(const std::string& path);
/// With the folders above it. True if it is there afterwards.
bool CreateFolder(const std::string& path);

/// The steps of a durable write, apart so that tests can fail each in turn. Each says whether it worked.
class Disk {
 public:
  virtual ~Disk() = default;

  virtual bool Write(const std::string& path, std::string_view contents);
  /// Of a file or a folder.
  virtual bool Sync(const std::string& path);
  virtual bool Rename(const std::string& from, const std::string& to);
  /// A second name for a file, where the file system has such names.
  virtual bool Link(const std::string& from, const std::string& to);

  /// Writes beside the file, syncs, and renames over it.
  bool Replace(const std::string& path, std::string_view contents);
  /// Removes what games that were killed in the middle of a `Replace` left in the folder.
  static void RemoveAbandonedDrafts(const std::string& folder);
};

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace toepoke
