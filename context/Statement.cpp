#include "context/Statement.h"

#include <algorithm>

#include "text/Utf8Text.h"

namespace {

constexpr std::string_view kCut = "...";

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Where a window that starts at `at` may start: at the next word, or, in a word as long as the
// window, past the rest of a UTF-8 sequence.
std::size_t WindowBegin(std::string_view text, std::size_t at, std::size_t limit) {
  if (at == 0 || IsSpace(text[at - 1])) return at;
  for (std::size_t i = at; i < limit; ++i) {
    if (IsSpace(text[i])) return i + 1;
  }
  for (int skipped = 0; skipped < 3 && at < limit && IsUtf8Continuation(text[at]); ++skipped) ++at;
  return at;
}

// The same for where a window that ends at `at` may end.
std::size_t WindowEnd(std::string_view text, std::size_t at, std::size_t limit) {
  if (at == text.size() || IsSpace(text[at])) return at;
  for (std::size_t i = at; i > limit; --i) {
    if (IsSpace(text[i - 1])) return i - 1;
  }
  for (int skipped = 0; skipped < 3 && at > limit && IsUtf8Continuation(text[at]); ++skipped) --at;
  return at;
}

}  // namespace

std::string_view StatementOf(std::string_view sentence, std::string_view score,
                             std::string& buffer) {
  if (sentence.size() <= kMaxStatementLength) return sentence;
  const std::size_t scoreBegin = static_cast<std::size_t>(score.data() - sentence.data());
  const std::size_t scoreEnd = scoreBegin + score.size();
  // Room for the words on either side, half each, and what one side does not need to the other.
  const std::size_t room = kMaxStatementLength - 2 * kCut.size() -
                           std::min(score.size(), kMaxStatementLength - 2 * kCut.size());
  const std::size_t after =
      std::min(sentence.size() - scoreEnd, room - std::min(scoreBegin, room / 2));
  const std::size_t before = std::min(scoreBegin, room - after);
  std::size_t begin = WindowBegin(sentence, scoreBegin - before, scoreBegin);
  std::size_t end = WindowEnd(sentence, scoreEnd + after, scoreEnd);
  while (begin < scoreBegin && IsSpace(sentence[begin])) ++begin;
  while (end > scoreEnd && IsSpace(sentence[end - 1])) --end;
  buffer.clear();
  if (begin > 0) buffer += kCut;
  buffer += sentence.substr(begin, end - begin);
  if (end < sentence.size()) buffer += kCut;
  return buffer;
}
