/*
 * Reads, writes and maps files with stdio and POSIX calls, and settles which folders the game
 * keeps its data and cache in. The data-file functions ask the engine's settings for a folder on
 * each call and turn to a map in memory when it is empty. Whole-file writes there go through
 * `Disk::Replace`, which fills a draft beside the target and renames it into place;
 * `RemoveAbandonedDrafts` reads the writer's process id back out of a draft's name.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace toepoke {
namespace {

namespace fs = std::filesystem;

struct FilesInMemory {
  std::map<std::string, std::string, std::less<>> contents;
};

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

/// An environment variable that holds an absolute path, or else an empty one.
fs::path PathVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : "";
}

bool WriteFile(const std::string& path, const char* mode, std::string_view contents) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (!file) return false;
  // `fwrite` takes the text as one item, so 1 means that all of it went in. An empty text would
  // give 0 and is passed over.
  const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file) == 1;
  // Closing flushes the buffer, so a full disk may show only here. It comes first in the test so
  // that the file is closed after a failed write too.
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::string UserDataFolder() {
  fs::path base = PathVariable("XDG_DATA_HOME");
  if (const fs::path home = PathVariable("HOME"); base.empty() && !home.empty()) base = home / ".local/share";
  if (base.empty()) {
    Log::Warning("Neither XDG_DATA_HOME nor HOME is set: progress will not be saved");
    return "";
  }
  const std::string folder = base / "toepoke";
  CreateFolder(folder);
  return folder;
}

std::string UserCacheFolder() {
  fs::path base = PathVariable("XDG_CACHE_HOME");
  if (const fs::path home = PathVariable("HOME"); base.empty() && !home.empty()) base = home / ".cache";
  if (base.empty()) return "";
  return base / "toepoke";
}

std::optional<std::string> ReadDataFile(std::string_view name) {
  const std::string& folder = Engine::Current().settings().dataFolder;
  if (!folder.empty()) return ReadFile(fs::path(folder) / name);
  const auto& files = Module<FilesInMemory>().contents;
  const auto found = files.find(name);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

bool WriteDataFile(std::string_view name, std::string_view contents) {
  const std::string& folder = Engine::Current().settings().dataFolder;
  if (!folder.empty()) return Disk().Replace(fs::path(folder) / name, contents);
  Module<FilesInMemory>().contents[std::string(name)] = contents;
  return true;
}

bool AppendDataFile(std::string_view name, std::string_view contents) {
  const std::string& folder = Engine::Current().settings().dataFolder;
  if (!folder.empty()) return CreateFolder(folder) && WriteFile(fs::path(folder) / name, "abe", contents);
  Module<FilesInMemory>().contents[std::string(name)] += contents;
  return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rbe"));
  if (!file) return std::nullopt;
  std::string contents;
  char block[1 << 16];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) contents.append(block, count);
  // The loop ends at a failure just as it does at the end of the file. A folder, for one, opens
  // but cannot be read.
  if (std::ferror(file.get())) return std::nullopt;
  return contents;
}

std::shared_ptr<const std::string_view> MapFile(const std::string& path) {
  struct Mapping : std::string_view {
    using std::string_view::basic_string_view;
    // Runs although callers hold a plain `string_view`: `make_shared` remembers the type that it
    // made. The mapping does not need the file to stay open.
    ~Mapping() { munmap(const_cast<char*>(data()), size()); }
  };
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rbe"));
  struct stat status = {};
  if (!file || fstat(fileno(file.get()), &status) != 0) return nullptr;
  const void* bytes = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, fileno(file.get()), 0);
  if (bytes == MAP_FAILED) return nullptr;
  return std::make_shared<Mapping>(static_cast<const char*>(bytes), status.st_size);
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // The answer comes from the folder itself: one that was there already counts, and a file of that
  // name does not.
  return fs::is_directory(path, error);
}

bool Disk::Write(const std::string& path, std::string_view contents) {
  return WriteFile(path, "wbe", contents);
}

bool Disk::Sync(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  const bool synced = fsync(file) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
  close(file);
  return synced;
}

bool Disk::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Disk::Link(const std::string& from, const std::string& to) {
  return link(from.c_str(), to.c_str()) == 0;
}

bool Disk::Replace(const std::string& path, std::string_view contents) {
  const std::string folder = fs::absolute(path).parent_path();
  const std::string draft = fmt::format("{}.{}.tmp", path, getpid());  // two games may share the folder
  // Syncing the draft before the rename keeps a crash from leaving the name on half-written
  // contents. Syncing the folder afterwards makes the rename itself last.
  if (CreateFolder(folder) && Write(draft, contents) && Sync(draft) && Rename(draft, path))
    return Sync(folder);
  std::remove(draft.c_str());
  return false;
}

void Disk::RemoveAbandonedDrafts(const std::string& folder) {
  std::error_code error;
  for (fs::directory_iterator file(folder, error), end; file != end; file.increment(error)) {
    if (file->path().extension() != ".tmp") continue;
    // For `prefs.json.4321.tmp` the stem is `prefs.json.4321` and its extension `.4321`, which
    // gives 4321. `notes.tmp` has no such part and gives 0, so it stays.
    const std::string suffix = file->path().stem().extension();
    const pid_t writer = suffix.empty() ? 0 : std::atoi(suffix.c_str() + 1);
    // Signal 0 only asks whether the process exists. ESRCH means that it is gone; another failure,
    // such as a lack of permission, leaves the draft alone.
    if (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH) std::remove(file->path().c_str());
  }
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "toepoke-XXXXXX") {
  // `mkdtemp` writes the name that it chose over the X's, so `_path` is the real folder from here
  // on.
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace toepoke
