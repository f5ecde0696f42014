#include "engine/platform/code_pages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace toepoke {
namespace {

/// The pages of `mapping` that are resident, or nothing if one of them is the process's own. `pagemap` is
/// /proc/self/pagemap, a word for each page of the address space.
std::optional<int64_t> ResidentFilePages(int pagemap, const CodeMapping& mapping, size_t pageSize) {
  constexpr size_t kWordsARead = 4096;
  uint64_t words[kWordsARead];
  int64_t resident = 0;
  for (uintptr_t page = mapping.start / pageSize; page < mapping.end / pageSize;) {
    const size_t count = std::min<size_t>(kWordsARead, mapping.end / pageSize - page);
    const ssize_t bytes =
        pread(pagemap, words, count * sizeof(uint64_t), static_cast<off_t>(page * sizeof(uint64_t)));
    if (bytes <= 0 || bytes % sizeof(uint64_t) != 0) return std::nullopt;
    for (size_t i = 0; i < static_cast<size_t>(bytes) / sizeof(uint64_t); ++i) {
      const PageHolder holder = WhosePage(words[i]);
      if (holder == PageHolder::Process) return std::nullopt;
      if (holder == PageHolder::File) ++resident;
    }
    page += static_cast<size_t>(bytes) / sizeof(uint64_t);
  }
  return resident;
}

/// A line of /proc/self/maps: "55d0c1a2e000-55d0c1a4f000 r-xp 00002000 08:01 1234   /usr/bin/thing".
struct MapsLine {
  CodeMapping range;
  std::string permissions;
  uint64_t inode = 0;
  std::string name;
};

std::optional<MapsLine> ReadMapsLine(const std::string& text) {
  std::istringstream words(text);
  std::string range, offset, device;
  MapsLine line;
  if (!(words >> range >> line.permissions >> offset >> device >> line.inode)) return std::nullopt;
  words >> line.name;
  const size_t dash = range.find('-');
  if (line.permissions.size() != 4 || dash == std::string::npos) return std::nullopt;
  try {
    size_t used = 0;
    line.range.start = std::stoull(range.substr(0, dash), &used, 16);
    if (used != dash) return std::nullopt;
    line.range.end = std::stoull(range.substr(dash + 1), &used, 16);
    if (used != range.size() - dash - 1) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (line.range.end <= line.range.start) return std::nullopt;
  return line;
}

template <class Wanted>
std::vector<CodeMapping> MappingsWhere(std::istream& maps, Wanted wanted) {
  std::vector<CodeMapping> mappings;
  for (std::string text; std::getline(maps, text);) {
    const std::optional<MapsLine> line = ReadMapsLine(text);
    if (line && wanted(*line)) mappings.push_back(line->range);
  }
  return mappings;
}

}  // namespace

PageHolder WhosePage(uint64_t pagemapWord) {
  constexpr uint64_t kPresent = uint64_t{1} << 63;
  // Out in swap, or on its way to another place in memory: a page of the file would have been dropped
  // rather than swapped, so this one may hold what the process wrote.
  constexpr uint64_t kSwapped = uint64_t{1} << 62;
  // Set for a page of a file, clear for one of the process's own, such as a page copied as it was written.
  constexpr uint64_t kFromFile = uint64_t{1} << 61;
  if (pagemapWord & kSwapped) return PageHolder::Process;
  if (!(pagemapWord & kPresent)) return PageHolder::None;
  return pagemapWord & kFromFile ? PageHolder::File : PageHolder::Process;
}

std::vector<CodeMapping> FileCodeMappings(std::istream& maps) {
  return MappingsWhere(maps,
                       [](const MapsLine& line) { return line.inode != 0 && line.permissions[2] == 'x'; });
}

std::vector<CodeMapping> AnonymousMappings(std::istream& maps) {
  return MappingsWhere(maps, [](const MapsLine& line) {
    // The main thread's stack and the heap are named, but the heap's blocks and other threads' stacks are
    // not.
    return line.inode == 0 && line.permissions == "rw-p" && (line.name.empty() || line.name == "[heap]");
  });
}

std::vector<CodeMapping> AnonymousMappings() {
  std::ifstream maps("/proc/self/maps");
  return AnonymousMappings(maps);
}

int64_t ReleaseZeroPages(const CodeMapping& range) {
  const auto pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (pagemap < 0) return 0;
  int64_t released = 0;
  for (uintptr_t page = (range.start + pageSize - 1) / pageSize * pageSize; page + pageSize <= range.end;
       page += pageSize) {
    // Reading a page that is not there would map one.
    uint64_t word = 0;
    if (pread(pagemap, &word, sizeof word, static_cast<off_t>(page / pageSize * sizeof word)) !=
            sizeof word ||
        WhosePage(word) != PageHolder::Process || (word & (uint64_t{1} << 62))) {
      continue;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(page);
    if (std::any_of(bytes, bytes + pageSize, [](unsigned char byte) { return byte != 0; })) continue;
    if (madvise(reinterpret_cast<void*>(page), pageSize, MADV_DONTNEED) == 0) {
      released += static_cast<int64_t>(pageSize) / 1024;
    }
  }
  close(pagemap);
  return released;
}

int64_t ReleaseCodePages() {
  std::ifstream maps("/proc/self/maps");
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (!maps || pagemap < 0) {
    if (pagemap >= 0) close(pagemap);
    return 0;
  }
  const auto pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  int64_t released = 0;
  for (const CodeMapping& mapping : FileCodeMappings(maps)) {
    const std::optional<int64_t> resident = ResidentFilePages(pagemap, mapping, pageSize);
    if (!resident || *resident == 0) continue;
    if (madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED) == 0) {
      released += *resident * static_cast<int64_t>(pageSize) / 1024;
    }
  }
  close(pagemap);
  return released;
}

}  // namespace toepoke
