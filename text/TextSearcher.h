#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One text looked for in others in time linear in both, however its bytes repeat, with no
// table beyond a few numbers (two-way string matching). The standard searchers either compare
// the whole text at each place or build their tables in time that grows with the square of a
// repetitive text.
class TextSearcher {
 public:
  explicit TextSearcher(std::string_view text);

  // Where the text first occurs in `subject`, or npos; an empty text is found at 0.
  std::size_t FindIn(std::string_view subject) const;
  std::size_t GetLength() const { return m_text.size(); }

 private:
  std::string m_text;
  // The text splits at `m_split` into a left and a right part such that a mismatch in the right
  // part lets the search skip the bytes compared, and one in the left part skips `m_period`.
  std::size_t m_split = 0;
  std::size_t m_period = 1;
  bool m_periodic = false;  // the left part recurs one period later: matched bytes are kept
};
