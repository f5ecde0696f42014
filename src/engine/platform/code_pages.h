#pragma once

#include <cstdint>
#include <istream>
#include <vector>

// A page of code stays in the process once it has run, with the 64 KiB around it that the system maps at the
// same fault. What only a start ran stays with it for good: above all the initialisers of the GPU driver's
// code generator, which lie all over its 100 MB, and the building of the game's scenes.

namespace toepoke {

/// A stretch of the address space.
struct CodeMapping {
  uintptr_t start = 0;
  uintptr_t end = 0;
  bool operator==(const CodeMapping&) const = default;
};

/// Where a page of a file's mapping stands.
enum class PageHolder {
  None,     ///< not in memory: the next use reads it from the file
  File,     ///< in memory, as the file has it
  Process,  ///< the process's own, which the file may not hold: written to, or out in swap
};
/// Reads a page's word of /proc/self/pagemap.
PageHolder WhosePage(uint64_t pagemapWord);

/// The mappings of `maps` (the text of /proc/self/maps) that hold code read from a file.
std::vector<CodeMapping> FileCodeMappings(std::istream& maps);
/// Its private writable mappings that no file backs: the heap, blocks mapped on their own, stacks.
std::vector<CodeMapping> AnonymousMappings(std::istream& maps);
/// `AnonymousMappings` of the process as it stands.
std::vector<CodeMapping> AnonymousMappings();

/// Hands back the resident pages of `range`, which must be anonymous, that hold only zeros. Each still reads
/// as zeros: the system maps a fresh page at its next touch. Nothing may write to the range meanwhile.
/// Returns the kibibytes handed back.
int64_t ReleaseZeroPages(const CodeMapping& range);

/// Unmaps the resident code pages of the program and its libraries. They stay in the system's page cache: a
/// page that runs again is mapped back at its first call, for the cost of a fault. A mapping that holds a
/// page of the process's own, which the file does not (code relocated in place, a debugger's breakpoint),
/// stays as it is, also while that page is out in swap. Returns the kibibytes unmapped, 0 where the system
/// does not tell which pages are whose.
int64_t ReleaseCodePages();

}  // namespace toepoke
