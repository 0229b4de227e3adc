#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "context/WordList.h"

// What an entry of a list may be.
enum class EntryShape {
  Word,    // no blank in it
  Phrase,  // two words and one space between them: "saw off"
  Name,    // words with one space between each: "Stade de France"
  Forms,   // names of one thing, ", " between each, the first its key: "Kiwi, New Zealand"
  Ending,  // the end of a word, no blank in it: "-year-old"; a word that ends so is in the list
};

struct WordListSchema {
  WordList list;
  std::string_view section;  // its name in the file, between brackets
  EntryShape shape;
  // The lists of result words: a word in two of them is read two ways, which the file must
  // declare.
  bool resultWords;
};

// Every list, in the order of the enum.
std::span<const WordListSchema> WordListSchemas();

class WordLists {
 public:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>()(text);
    }
  };
  using EntrySet = std::unordered_set<std::string, Hash, std::equal_to<>>;
  // FNV-1a: cheaper than Hash on the short words every token of a sentence is looked up by.
  struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const {
      std::uint64_t hash = 14695981039346656037ULL;
      for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
      return static_cast<std::size_t>(hash);
    }
  };

  WordLists() = default;
  explicit WordLists(std::array<EntrySet, kWordListCount> lists);

  bool Contains(WordList list, std::string_view entry) const;
  // Whether the phrase "first second" is in the list.
  bool ContainsPhrase(WordList list, std::string_view first, std::string_view second) const;
  std::size_t Size(WordList list) const { return m_lists[Index(list)].size(); }
  // Every list of words that holds `word`, every list of phrases or names whose entries may
  // start with it, and every list of endings it ends with, in one look-up: the rules ask about
  // the same word for list after list.
  WordListSet ListsOf(std::string_view word) const;
  // The longest entry of the list of endings `list` that `word` ends with (empty for none).
  std::string_view EndingOf(WordList list, std::string_view word) const;
  // The key of the entry of a list of forms that holds the form `form` (empty for none).
  std::string_view KeyOf(WordList list, std::string_view form) const;

 private:
  static std::size_t Index(WordList list) { return static_cast<std::size_t>(list); }

  std::array<EntrySet, kWordListCount> m_lists;
  std::unordered_map<std::string, WordListSet, WordHash, std::equal_to<>> m_listsOf;
  // The entries of the lists of endings, each with its list: few, and looked at for every word.
  std::vector<std::pair<std::string, WordList>> m_endings;
  // Whether an ending ends with the byte: most words end with none, and are passed over at once.
  std::array<bool, 256> m_endingLastBytes{};
  // Each form's key, by the list's index (one byte) and the form.
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> m_keyOf;
};

// Why a word-list file was refused: the number of its line (from 1; 0 for the file as a whole)
// and what is wrong there.
struct WordListFault {
  std::size_t line = 0;
  std::string text;
};

struct WordListsRead {
  WordLists lists;  // empty when the file was refused
  std::optional<WordListFault> fault;
};

// The names of an entry of names with ", " between each: "Kiwi, New Zealand".
std::vector<std::string_view> FormsOf(std::string_view entry);
// The words of `text` apart by blanks, as a data file's line gives them.
std::vector<std::string_view> BlankSeparated(std::string_view text);

// Reads a word-list file: a "[section]" line starts each list of the schema, each once; every
// other line is an entry of the section above it, of the section's shape, not given twice.
// Lines that are empty or start with '#' are skipped, and blanks around a line are not part of
// it. The section "[overlaps]" declares the words that two result-word lists share on purpose,
// by lines "list-a list-b: word word ...". The first fault by line refuses the whole file.
WordListsRead ReadWordLists(std::string_view text);
