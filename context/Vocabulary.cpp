#include "context/Vocabulary.h"

// data/context/en.dat, as the build embeds it.
extern const std::string_view kEnglishWordLists;
// data/context/grounds.dat, the same way.
extern const std::string_view kGrounds;

namespace vocabulary {

const WordLists& English() {
  static const WordLists lists = ReadWordLists(kEnglishWordLists).lists;
  return lists;
}

const GroundTable& Grounds() {
  static const GroundTable grounds = ReadGrounds(kGrounds).grounds;
  return grounds;
}

namespace {

bool In(WordList list, std::string_view word) { return English().Contains(list, word); }

}  // namespace

bool IsGround(std::string_view name) {
  return In(WordList::Grounds, name) || Grounds().HomeSideOf(name).has_value();
}
std::optional<std::string_view> HomeSideOf(std::string_view name) {
  return Grounds().HomeSideOf(name);
}
bool IsTitle(std::string_view word) { return In(WordList::Titles, word); }

}  // namespace vocabulary
