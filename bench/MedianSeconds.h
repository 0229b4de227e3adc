/*
 * Times `repeat` calls on the steady clock, sorts the durations and returns the one at index
 * repeat / 2, which is the upper middle for an even count.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// The median wall-clock seconds of `repeat` runs of `work`.
template <class Work>
double MedianSeconds(int repeat, Work&& work) {
  std::vector<double> seconds;
  for (int i = 0; i < repeat; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}
