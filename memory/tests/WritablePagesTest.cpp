#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>

#include "memory/WritablePages.h"

namespace {

// The pages of this process that are in memory now.
long long ResidentPages() {
  std::ifstream statm("/proc/self/statm");
  long long size = 0;
  long long resident = 0;
  statm >> size >> resident;
  return resident;
}

TEST(WritablePages, KeepWhatTheRoomHolds) {
  // Ranges that start and end inside a page and inside a huge page.
  const struct {
    std::size_t offset;
    std::size_t length;
  } cases[] = {{0, 0}, {1, 10}, {123, 4096}, {4095, 3 << 20}, {7, (5 << 20) - 9}};
  for (const auto& c : cases) {
    std::string room(6 << 20, '\0');
    for (std::size_t i = 0; i < room.size(); ++i) room[i] = static_cast<char>(i * 7 + i / 4096);
    const std::string before = room;
    MapPagesForWriting(room.data() + c.offset, c.length);
    EXPECT_EQ(room, before) << c.offset << " " << c.length;
  }
}

TEST(WritablePages, MapsFreshRoomAtOnce) {
  constexpr std::size_t kBytes = std::size_t{16} << 20;
  const auto room = std::make_unique_for_overwrite<char[]>(kBytes);
  const long long before = ResidentPages();
  if (!MapPagesForWriting(room.get(), kBytes)) {
    GTEST_SKIP() << "this system maps pages only as they are first written";
  }
  // Nearly all of the 4,096 pages, whatever the allocator had mapped already.
  EXPECT_GE(ResidentPages() - before, 3 * 1024);
}

}  // namespace
