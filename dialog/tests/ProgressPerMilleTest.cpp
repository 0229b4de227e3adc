/*
 * ProgressPerMille gives -1 when the total is zero or negative, and otherwise gives done in
 * thousandths of total, rounded down and held within 0 to 1000, also for totals near 2^41.
 */
#include <gtest/gtest.h>

#include "dialog/ProgressPerMille.h"

namespace {

TEST(ProgressPerMille, CountsThousandthsOfAKnownTotal) {
  const struct {
    long long done;
    long long total;
    int perMille;
  } cases[] = {
      {0, 0, -1},       {5, -1, -1},
      {0, 10, 0},       {1, 3, 333},
      {999, 1000, 999}, {10, 10, 1000},
      {12, 10, 1000},  // more than the total is all of it
      {-4, 10, 0},      {1LL << 40, 1LL << 41, 500},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressPerMille(c.done, c.total), c.perMille) << c.done << " of " << c.total;
  }
}

}  // namespace
