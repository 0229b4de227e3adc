#include "context/Sentences.h"

#include "context/Characters.h"
#include "context/Vocabulary.h"

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsQuote(char c) { return c == '"' || c == '\'' || c == ')'; }

// The word that ends just before `stop`, for telling "Mr." and "J." from a sentence's end.
bool EndsWithAbbreviation(std::string_view line, std::size_t stop) {
  std::size_t begin = stop;
  while (begin > 0 && !IsSpace(line[begin - 1]) && line[begin - 1] != '"') --begin;
  const std::string_view word = line.substr(begin, stop - begin);
  return (word.size() == 1 && IsUpper(word[0])) || vocabulary::IsTitle(word);
}

void SplitLine(std::string_view line, std::vector<std::string_view>& sentences) {
  std::size_t begin = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c != '.' && c != '!' && c != '?') continue;
    std::size_t end = i + 1;
    while (end < line.size() && IsQuote(line[end])) ++end;
    std::size_t next = end;
    while (next < line.size() && IsSpace(line[next])) ++next;
    if (next == end || next == line.size()) continue;
    const char first = line[next];
    if (!IsUpper(first) && !IsDigit(first) && first != '"' && first != '\'') continue;
    if (c == '.' && EndsWithAbbreviation(line, i)) continue;
    if (const std::string_view sentence = Trim(line.substr(begin, end - begin));
        !sentence.empty()) {
      sentences.push_back(sentence);
    }
    begin = next;
    i = next - 1;
  }
  if (const std::string_view sentence = Trim(line.substr(begin)); !sentence.empty()) {
    sentences.push_back(sentence);
  }
}

}  // namespace

std::vector<std::string_view> SplitSentences(std::string_view text) {
  std::vector<std::string_view> sentences;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    SplitLine(text.substr(0, end), sentences);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return sentences;
}
