#include "context/Vocabulary.h"

// data/context/en.dat, as the build embeds it.
extern const std::string_view kEnglishWordLists;

namespace vocabulary {

const WordLists& English() {
  static const WordLists lists = ReadWordLists(kEnglishWordLists).lists;
  return lists;
}

namespace {

bool In(WordList list, std::string_view word) { return English().Contains(list, word); }

}  // namespace

bool IsGround(std::string_view name) { return In(WordList::Grounds, name); }
bool IsTitle(std::string_view word) { return In(WordList::Titles, word); }

}  // namespace vocabulary
