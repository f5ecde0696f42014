#include "engine/platform/code_pages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace toepoke {
namespace {

TEST(CodePagesTest, OnlyCodeReadFromAFileIsReleasable) {
  std::istringstream maps(
      "55d0c1a00000-55d0c1a2e000 r--p 00000000 08:01 1234                       /usr/games/toepoke\n"
      "55d0c1a2e000-55d0c1a4f000 r-xp 0002e000 08:01 1234                       /usr/games/toepoke\n"
      "55d0c1a4f000-55d0c1a50000 rw-p 0004f000 08:01 1234                       /usr/games/toepoke\n"
      "7f0000000000-7f0000021000 rwxp 00000000 00:00 0 \n"
      "7f1000000000-7f1000004000 r-xs 00000000 00:01 88                         /memfd:code (deleted)\n"
      "7ffd8b3f0000-7ffd8b3f2000 r-xp 00000000 00:00 0                          [vdso]\n"
      "ffffffffff600000-ffffffffff601000 --xp 00000000 00:00 0                  [vsyscall]\n"
      "55d0c1a2e000 r-xp 0002e000 08:01 1234 /no/range\n"
      "zz-55d0c1a4f000 r-xp 0002e000 08:01 1234 /bad/start\n"
      "Rss:                 120 kB\n");
  EXPECT_EQ(FileCodeMappings(maps),
            (std::vector<CodeMapping>{{0x55d0c1a2e000, 0x55d0c1a4f000}, {0x7f1000000000, 0x7f1000004000}}));
}

TEST(CodePagesTest, AnonymousMappingsAreThePrivateWritableOnesOfNoFile) {
  std::istringstream maps(
      "55d0c1a4f000-55d0c1a50000 rw-p 0004f000 08:01 1234                       /usr/games/toepoke\n"
      "55d0c2000000-55d0c3c4d000 rw-p 00000000 00:00 0                          [heap]\n"
      "7f0000000000-7f0000741000 rw-p 00000000 00:00 0 \n"
      "7f0000741000-7f0000742000 ---p 00000000 00:00 0 \n"
      "7f0000800000-7f0000900000 rw-s 00000000 00:01 77                         /dev/zero (deleted)\n"
      "7f0000900000-7f0000a00000 rw-p 00000000 00:00 0                          [anon:shared]\n"
      "7ffd8b300000-7ffd8b321000 rw-p 00000000 00:00 0                          [stack]\n"
      "7f0000a00000 rw-p 00000000 00:00 0\n");
  EXPECT_EQ(AnonymousMappings(maps),
            (std::vector<CodeMapping>{{0x55d0c2000000, 0x55d0c3c4d000}, {0x7f0000000000, 0x7f0000741000}}));
}

TEST(CodePagesTest, APageOutInSwapIsTheProcesssOwn) {
  constexpr uint64_t kPresent = uint64_t{1} << 63, kSwapped = uint64_t{1} << 62, kFile = uint64_t{1} << 61;
  constexpr uint64_t kExclusive = uint64_t{1} << 56, kSoftDirty = uint64_t{1} << 55;
  const struct {
    uint64_t word;
    PageHolder holder;
  } pages[] = {
      {0, PageHolder::None},
      {kSoftDirty, PageHolder::None},
      {kPresent | kFile | 0x1e0b5c, PageHolder::File},
      {kPresent | kFile | kExclusive | kSoftDirty, PageHolder::File},
      {kPresent | kExclusive | 0x1edb72, PageHolder::Process},  // copied as it was written
      {kSwapped | 0x20, PageHolder::Process},                   // swap type 0, offset 1
      {kSwapped | kFile | 0x3a, PageHolder::Process},           // on its way to another place in memory
  };
  for (const auto& [word, holder] : pages) EXPECT_EQ(WhosePage(word), holder) << std::hex << word;
}

/// The word of /proc/self/pagemap for the page at `at`.
uint64_t PagemapWord(const void* at) {
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  uint64_t word = 0;
  if (pread(pagemap, &word, sizeof word,
            static_cast<off_t>(reinterpret_cast<uintptr_t>(at) / page * sizeof word)) != sizeof word) {
    word = 0;
  }
  close(pagemap);
  return word;
}

/// A file of two pages of 'c', as a library's code would be read from.
int CodeFile(size_t page) {
  const int file = memfd_create("code", MFD_CLOEXEC);
  const std::string text(2 * page, 'c');
  if (file >= 0 && write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    close(file);
    return -1;
  }
  return file;
}

/// Whether each page of [start, start + size) is in the process's memory.
bool AnyPageResident(const void* start, size_t size) {
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  bool resident = false;
  for (uintptr_t at = reinterpret_cast<uintptr_t>(start); at < reinterpret_cast<uintptr_t>(start) + size;
       at += page) {
    uint64_t word = 0;
    if (pread(pagemap, &word, sizeof word, static_cast<off_t>(at / page * sizeof word)) == sizeof word) {
      resident |= (word >> 63) != 0;
    }
  }
  close(pagemap);
  return resident;
}

TEST(CodePagesTest, CleanCodeGoesAndAPageWrittenInPlaceStays) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const int file = CodeFile(page);
  ASSERT_GE(file, 0);
  const std::string text(2 * page, 'c');

  // The same file twice: once only read, once with a byte changed before it was made code, as a relocation
  // of a library's code in place would be.
  void* clean = mmap(nullptr, text.size(), PROT_READ | PROT_EXEC, MAP_PRIVATE, file, 0);
  void* written = mmap(nullptr, text.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE, file, 0);
  ASSERT_NE(clean, MAP_FAILED);
  ASSERT_NE(written, MAP_FAILED);
  static_cast<char*>(written)[1] = 'w';
  ASSERT_EQ(mprotect(written, text.size(), PROT_READ | PROT_EXEC), 0);
  volatile char touched = static_cast<const char*>(clean)[page];
  (void)touched;

  const int64_t released = ReleaseCodePages();
  // An emulated processor may take the request and do nothing.
  if (!std::getenv("EMULATOR_SLOWDOWN")) {
    EXPECT_GT(released, 0);
    EXPECT_FALSE(AnyPageResident(clean, text.size()));
  }
  EXPECT_TRUE(AnyPageResident(written, text.size()));
  EXPECT_EQ(std::string(static_cast<const char*>(written), 3), "cwc");
  EXPECT_EQ(std::memcmp(clean, text.data(), text.size()), 0);

  munmap(clean, text.size());
  munmap(written, text.size());
  close(file);
}

TEST(CodePagesTest, OnlyPagesOfZerosAreHandedBack) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  constexpr size_t kPages = 4;
  auto* block = static_cast<char*>(
      mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(block, MAP_FAILED);
  // Page 0 written back to zeros, page 1 with a byte at its very end, page 2 with one at its start, page 3
  // never touched.
  block[0] = 1;
  block[0] = 0;
  block[2 * page - 1] = 'e';
  block[2 * page] = 's';
  const auto start = reinterpret_cast<uintptr_t>(block);

  // Only whole pages within the range.
  if (!std::getenv("EMULATOR_SLOWDOWN")) {
    EXPECT_EQ(ReleaseZeroPages({start + 1, start + page + 1}), 0);
  }
  const int64_t released = ReleaseZeroPages({start, start + kPages * page});
  if (!std::getenv("EMULATOR_SLOWDOWN")) {
    EXPECT_EQ(released, static_cast<int64_t>(page / 1024));
    EXPECT_FALSE(AnyPageResident(block, page));
    EXPECT_FALSE(AnyPageResident(block + 3 * page, page));
  }
  EXPECT_TRUE(AnyPageResident(block + page, page));
  EXPECT_TRUE(AnyPageResident(block + 2 * page, page));
  EXPECT_EQ(block[2 * page - 1], 'e');
  EXPECT_EQ(block[2 * page], 's');
  EXPECT_EQ(block[0], 0);
  block[0] = 2;  // the page handed back is the process's again at its next write
  EXPECT_EQ(block[0], 2);
  munmap(block, kPages * page);
}

TEST(CodePagesTest, AWrittenPageOutInSwapKeepsWhatWasWritten) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const int file = CodeFile(page);
  ASSERT_GE(file, 0);
  const std::string text(2 * page, 'c');
  auto* code = static_cast<char*>(mmap(nullptr, text.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE, file, 0));
  ASSERT_NE(code, MAP_FAILED);
  code[1] = 'w';
  volatile char touched = code[page];  // a page as the file has it, which alone would be released
  (void)touched;
  ASSERT_EQ(mprotect(code, text.size(), PROT_READ | PROT_EXEC), 0);

  if (madvise(code, page, MADV_PAGEOUT) != 0 || !(PagemapWord(code) >> 62 & 1)) {
    munmap(code, text.size());
    close(file);
    GTEST_SKIP() << "the written page cannot be put out to swap here";
  }
  ReleaseCodePages();
  EXPECT_EQ(std::string(code, 3), "cwc");

  munmap(code, text.size());
  close(file);
}

}  // namespace
}  // namespace toepoke
