/*
 * Rounds the range inward to whole 4 KiB pages, advises huge pages from its first 2 MiB boundary
 * on, and asks the kernel to populate the pages for writing; without MADV_POPULATE_WRITE it does
 * nothing and returns false.
 */
#include "memory/WritablePages.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

bool MapPagesForWriting([[maybe_unused]] char* data, [[maybe_unused]] std::size_t length) {
#ifdef MADV_POPULATE_WRITE
  constexpr std::uintptr_t kPage = 4096;
  constexpr std::uintptr_t kHugePage = std::uintptr_t{1} << 21;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  // Start 0x1001 with length 0x3000 gives first 0x2000 and last 0x4000, one whole page; a range
  // inside one page gives last no more than first, and false.
  const auto first = (start + kPage - 1) & ~(kPage - 1);
  const auto last = (start + length) & ~(kPage - 1);
  const auto firstHuge = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (last > firstHuge) {
    madvise(reinterpret_cast<void*>(firstHuge), last - firstHuge, MADV_HUGEPAGE);
  }
  return last > first &&
         madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE) == 0;
#else
  return false;
#endif
}
