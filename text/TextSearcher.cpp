#include "text/TextSearcher.h"

#include <algorithm>
#include <cstring>

namespace {

struct Suffix {
  std::size_t start;
  std::size_t period;
};

// The lexicographically greatest suffix of `text` under the byte order, or under its reverse,
// and that suffix's period (Crochemore and Perrin).
Suffix MaximalSuffix(std::string_view text, bool reversed) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  // The greatest suffix so far begins at `start`; the one compared with it at `candidate`,
  // whose byte `at` (counted from 1) is compared next.
  std::size_t start = 0;
  std::size_t candidate = 1;
  std::size_t at = 1;
  std::size_t period = 1;
  while (candidate + at - 1 < text.size()) {
    const unsigned char next = byte(candidate + at - 1);
    const unsigned char known = byte(start + at - 1);
    if (next == known) {
      if (at == period) {
        candidate += period;
        at = 1;
      } else {
        ++at;
      }
    } else if ((next < known) != reversed) {
      candidate += at;
      at = 1;
      period = candidate - start;
    } else {
      start = candidate;
      candidate = start + 1;
      at = 1;
      period = 1;
    }
  }
  return {start, period};
}

}  // namespace

TextSearcher::TextSearcher(std::string_view text) : m_text(text) {
  if (text.size() < 3) {
    m_split = text.empty() ? 0 : text.size() - 1;
  } else {
    // The critical factorisation: the later of the two maximal suffixes.
    const Suffix forward = MaximalSuffix(text, false);
    const Suffix backward = MaximalSuffix(text, true);
    const Suffix& split = forward.start > backward.start ? forward : backward;
    m_split = split.start;
    m_period = split.period;
  }
  m_periodic = m_split + m_period <= text.size() &&
               std::memcmp(text.data(), text.data() + m_period, m_split) == 0;
  if (!m_periodic) m_period = std::max(m_split, text.size() - m_split) + 1;
}

std::size_t TextSearcher::FindIn(std::string_view subject) const {
  const std::size_t length = m_text.size();
  if (length == 0) return 0;
  if (length > subject.size()) return std::string_view::npos;
  // Bytes of the left part known to match at the current place, from an earlier period.
  std::size_t kept = 0;
  for (std::size_t place = 0; place <= subject.size() - length;) {
    std::size_t right = std::max(m_split, kept);
    while (right < length && m_text[right] == subject[place + right]) ++right;
    if (right < length) {
      place += right - m_split + 1;
      kept = 0;
      continue;
    }
    std::size_t left = m_split;
    while (left > kept && m_text[left - 1] == subject[place + left - 1]) --left;
    if (left <= kept) return place;
    place += m_period;
    kept = m_periodic ? length - m_period : 0;
  }
  return std::string_view::npos;
}
