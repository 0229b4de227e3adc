#pragma once

#include <algorithm>

// How far a run has come, for a progress bar, which counts in int: per mille of `total`, or -1
// while the total is not known.
constexpr int ProgressPerMille(long long done, long long total) {
  if (total <= 0) return -1;
  return static_cast<int>(std::clamp(done, 0LL, total) * 1000 / total);
}
