#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

// The closed word lists the rules read a sentence by, one section each of a word-list file
// (data/context/en.dat for English).
enum class WordList {
  WinVerbs,
  WinPhrases,
  LossVerbs,
  GoingDownVerbs,
  GoingDownParticles,
  DrawVerbs,
  PassiveWinVerbs,
  PassiveHelpers,
  WonVerbs,
  WinNouns,
  LossNouns,
  DrawNouns,
  NounDeterminers,
  PassivePrepositions,
  LossPrepositions,
  DrawPrepositions,
  WinPrepositions,
  WinNounPrepositions,
  LossNounPrepositions,
  DrawNounPrepositions,
  Auxiliaries,
  ClauseHelpers,
  Pronouns,
  ObjectPronouns,
  SentenceWords,
  Nationalities,
  RoleWords,
  Months,
  CompetitionOrGroundWords,
  Grounds,
  GroundOpeners,
  TennisWords,
  NameConnectors,
  FormerWords,
  Titles,
  MeasureUnitsAfter,
  MeasureWordsBefore,
  RunningScoreBefore,
  RunningScoreAfter,
  HypotheticalWords,
};
inline constexpr std::size_t kWordListCount =
    static_cast<std::size_t>(WordList::HypotheticalWords) + 1;

// What an entry of a list may be.
enum class EntryShape {
  Word,    // no blank in it
  Phrase,  // two words and one space between them: "saw off"
  Name,    // words with one space between each: "Stade de France"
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

  WordLists() = default;
  explicit WordLists(std::array<EntrySet, kWordListCount> lists) : m_lists(std::move(lists)) {}

  bool Contains(WordList list, std::string_view entry) const;
  // Whether the phrase "first second" is in the list.
  bool ContainsPhrase(WordList list, std::string_view first, std::string_view second) const;
  std::size_t Size(WordList list) const { return m_lists[Index(list)].size(); }

 private:
  static std::size_t Index(WordList list) { return static_cast<std::size_t>(list); }

  std::array<EntrySet, kWordListCount> m_lists;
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

// Reads a word-list file: a "[section]" line starts each list of the schema, each once; every
// other line is an entry of the section above it, of the section's shape, not given twice.
// Lines that are empty or start with '#' are skipped, and blanks around a line are not part of
// it. The section "[overlaps]" declares the words that two result-word lists share on purpose,
// by lines "list-a list-b: word word ...". The first fault by line refuses the whole file.
WordListsRead ReadWordLists(std::string_view text);
