#include "context/Sentences.h"

#include <algorithm>
#include <cstddef>

#include "context/Vocabulary.h"
#include "text/CharacterClass.h"

namespace {

bool IsQuote(char c) { return c == '"' || c == '\'' || c == ')'; }

// The word that ends just before `stop`, for telling "Mr." and "J." from a sentence's end.
bool EndsWithAbbreviation(std::string_view line, std::size_t stop) {
  std::size_t begin = stop;
  while (begin > 0 && !IsSpace(line[begin - 1]) && line[begin - 1] != '"') --begin;
  const std::string_view word = line.substr(begin, stop - begin);
  return (word.size() == 1 && IsUpper(word[0])) || vocabulary::IsTitle(word);
}

// Where a piece that has grown too long is cut: after the last white space, or where it is when
// there is none, but never inside a UTF-8 sequence.
std::size_t PieceEnd(std::string_view line, std::size_t begin, std::size_t at) {
  for (std::size_t cut = at; cut > begin; --cut) {
    if (IsSpace(line[cut - 1])) return cut;
  }
  for (std::size_t back = 0; back < 3 && at > begin + 1 && (line[at] & 0xC0) == 0x80; ++back) --at;
  return at;
}

bool SplitLine(std::string_view line,
               const std::function<bool(std::string_view sentence)>& onSentence) {
  const auto hand = [&](std::size_t from, std::size_t to) {
    const std::string_view sentence = Trim(line.substr(from, to - from));
    return sentence.empty() || onSentence(sentence);
  };
  std::size_t begin = 0;
  // The first byte of the sentence begun at `begin` that is no white space, once it is seen.
  std::size_t start = std::string_view::npos;
  // The next of each end mark, looked for again only once passed: a sentence's other bytes
  // matter only where it grows too long. The marks that end a sentence are the grammar the
  // sentences are cut by, before any word is read, so they stay here.
  std::size_t marks[] = {0, 0, 0};
  const auto nextMark = [&](std::size_t from) {
    std::size_t nearest = line.size();
    for (std::size_t k = 0; k < 3; ++k) {
      if (marks[k] < from) {
        const std::size_t found = line.find(".!?"[k], from);
        marks[k] = found == std::string_view::npos ? line.size() : found;
      }
      nearest = std::min(nearest, marks[k]);
    }
    return nearest;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (start != std::string_view::npos) {
      i = std::min(nextMark(i), start + kMaxSentenceLength);
      if (i >= line.size()) break;
    }
    const char c = line[i];
    if (start == std::string_view::npos && !IsSpace(c)) start = i;
    if (start != std::string_view::npos && i - start >= kMaxSentenceLength) {
      const std::size_t cut = PieceEnd(line, start, i);
      if (!hand(begin, cut)) return false;
      begin = cut;
      start = std::string_view::npos;
      for (std::size_t j = cut; j <= i && start == std::string_view::npos; ++j) {
        if (!IsSpace(line[j])) start = j;
      }
    }
    if (c != '.' && c != '!' && c != '?') continue;
    std::size_t end = i + 1;
    while (end < line.size() && IsQuote(line[end])) ++end;
    std::size_t next = end;
    while (next < line.size() && IsSpace(line[next])) ++next;
    if (next == end || next == line.size()) continue;
    const char first = line[next];
    if (!IsUpper(first) && !IsDigit(first) && first != '"' && first != '\'') continue;
    // A piece cut inside a word starts a word of its own.
    if (c == '.' && EndsWithAbbreviation(line.substr(begin), i - begin)) continue;
    if (!hand(begin, end)) return false;
    begin = next;
    start = next;
    i = next - 1;
  }
  return hand(begin, line.size());
}

}  // namespace

bool ForEachSentence(std::string_view line,
                     const std::function<bool(std::string_view sentence)>& onSentence) {
  return SplitLine(line, onSentence);
}

std::vector<std::string_view> SplitSentences(std::string_view text) {
  std::vector<std::string_view> sentences;
  const auto keep = [&](std::string_view sentence) {
    sentences.push_back(sentence);
    return true;
  };
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsLineEnd(text[i])) continue;
    SplitLine(text.substr(begin, i - begin), keep);
    begin = i + 1;
  }
  SplitLine(text.substr(begin), keep);
  return sentences;
}
