#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "context/WordLists.h"

// The conventions of a sport that change how a sentence is read, one keyword each in
// data/context/sports.dat. A rule file of a sport's own forms adds the convention that turns it
// on.
enum class Convention {
  // The players are the sides: a person may stand in a result, is not taken for his team, and
  // a country that owns a player ("Britain's Tim Henman") is not what the sentence is about.
  PlayersAreSides,
  // Two players joined by "and" are one side of a doubles match ("Tom and Ned Hale").
  DoublesPairs,
  // A ground is where the match was: never a side, though a club of its name is listed, and
  // never its home side's.
  GroundsArePlaces,
  // A month that opens a longer name is a first name ("Jan Hart").
  MonthFirstNames,
  // "at" never introduces the opponent: the match is at a place.
  AtIsAPlace,
  // A result participle after a clause opener tells a set ("lost after winning the first set
  // 6-3"), not what the sentence is about.
  ParticiplesTellSets,
  // A retirement gives the match to the one who did not retire.
  Retirements,
  // A results list's line: "Ruiz (Spa) bt Soto (Ger) 6-3 6-4".
  ResultLines,
  // A won-lost record in brackets right after a side is its standing, never a result.
  RecordsAfterSides,
  // "253-6": a side's runs and wickets are no result.
  InningsTotals,
};
inline constexpr std::size_t kConventionCount =
    static_cast<std::size_t>(Convention::InningsTotals) + 1;
using ConventionSet = std::bitset<kConventionCount>;

// The score shapes that may reveal a sport.
enum class ScoreShape {
  SetLine,  // "6-3 6-4": tennis
};
inline constexpr std::size_t kScoreShapeCount = static_cast<std::size_t>(ScoreShape::SetLine) + 1;

// The conventions a sentence is read by, with a named question for each.
class SportConventions {
 public:
  SportConventions() = default;
  explicit SportConventions(ConventionSet set) : m_set(set) {}

  bool Holds(Convention convention) const { return m_set[static_cast<std::size_t>(convention)]; }
  bool PlayersAreSides() const { return Holds(Convention::PlayersAreSides); }
  bool DoublesPairs() const { return Holds(Convention::DoublesPairs); }
  bool GroundsArePlaces() const { return Holds(Convention::GroundsArePlaces); }
  bool MonthFirstNames() const { return Holds(Convention::MonthFirstNames); }
  bool AtIsAPlace() const { return Holds(Convention::AtIsAPlace); }
  bool ParticiplesTellSets() const { return Holds(Convention::ParticiplesTellSets); }
  bool Retirements() const { return Holds(Convention::Retirements); }
  bool ResultLines() const { return Holds(Convention::ResultLines); }
  bool RecordsAfterSides() const { return Holds(Convention::RecordsAfterSides); }
  bool InningsTotals() const { return Holds(Convention::InningsTotals); }

 private:
  ConventionSet m_set;
};

// One sport's section: the words and score shapes that reveal it in a sentence, the
// conventions such a sentence is read by, and those every sentence is read by because the
// sport's pages seldom say in each sentence what they report.
struct Sport {
  std::string name;
  std::vector<std::string> words;
  std::bitset<kScoreShapeCount> scores;
  ConventionSet conventions;
  ConventionSet everywhere;
};

struct SportsRead;

// The sports of a sports file, asked word by word and score by score.
class SportTable {
 public:
  std::span<const Sport> Sports() const { return m_sports; }
  // The conventions of every sentence.
  ConventionSet Everywhere() const { return m_everywhere; }
  // The conventions of the sports the word `word` reveals. Every word of a sentence is asked:
  // a test of its length and first byte passes most over without a look-up.
  ConventionSet RevealedBy(std::string_view word) const {
    if (word.empty() ||
        !(m_mayReveal[static_cast<unsigned char>(word[0])] >> LengthBit(word) & 1)) {
      return {};
    }
    return LookUp(word);
  }
  // The conventions of the sports a score of the shape `shape` reveals.
  ConventionSet RevealedBy(ScoreShape shape) const {
    return m_byScore[static_cast<std::size_t>(shape)];
  }

 private:
  friend SportsRead ReadSports(std::string_view text);
  static std::size_t LengthBit(std::string_view word) {
    return std::min<std::size_t>(word.size(), 31);
  }
  ConventionSet LookUp(std::string_view word) const;

  std::vector<Sport> m_sports;
  // Per first byte, the lengths of the revealing words, one bit each (the last for all longer).
  std::array<std::uint32_t, 256> m_mayReveal{};
  ConventionSet m_everywhere;
  std::unordered_map<std::string, ConventionSet, WordLists::Hash, std::equal_to<>> m_byWord;
  std::array<ConventionSet, kScoreShapeCount> m_byScore{};
};

struct SportsRead {
  SportTable sports;  // empty when the file was refused
  std::optional<WordListFault> fault;
};

// Reads a sports file: a "[name]" line starts each sport, each once, and the lines after it are
// "key: value value ...", each key once in a section: "words" (the words that reveal the
// sport, each one word compared with case), "scores" (the score shapes that reveal it:
// "set-line"), "conventions" (those of a sentence that reveals it) and "everywhere" (those of
// every sentence). Lines that are empty or start with '#' are skipped, and blanks around a line
// are not part of it. The first fault by line refuses the whole file.
SportsRead ReadSports(std::string_view text);
