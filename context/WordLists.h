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

// The closed word lists the rules read a sentence by, one section each of a word-list file
// (data/context/en.dat for English).
enum class WordList {
  // "beat", "thrashed", "overcame": the subject won against the object.
  WinVerbs,
  // Two-word forms of the same: "saw off", "knocked out".
  WinPhrases,
  // "lost", "fell", "slumped": the subject lost, to whoever follows "to".
  LossVerbs,
  // "went", "crashed": a loss verb when "down" or "out" follows it.
  GoingDownVerbs,
  GoingDownParticles,
  DrawVerbs,
  // "beaten", "defeated": in "X were beaten 2-1 by Y" the side after "by" won.
  PassiveWinVerbs,
  // "were", "got": a win verb after it is passive
  PassiveHelpers,
  // "won", "win": the subject won, the score follows
  WonVerbs,
  WinNouns,
  LossNouns,
  DrawNouns,
  // "a", "their": a result word after it is a noun ("a 5-0 beating").
  NounDeterminers,
  PassivePrepositions,
  LossPrepositions,
  DrawPrepositions,
  WinPrepositions,
  WinNounPrepositions,
  LossNounPrepositions,
  DrawNounPrepositions,
  // Words that stand between a subject and its verb: "have", "were", "eventually".
  Auxiliaries,
  // "have", "were": a participle is said of the name before them.
  ClauseHelpers,
  // "he", "They", "side": a subject that names no side itself.
  Pronouns,
  // "them", "him", "her"
  ObjectPronouns,
  // Capitalised words that never name a side: sentence openers, pronouns, weekdays, titles.
  SentenceWords,
  // "Swiss", "American": before a player's name
  Nationalities,
  // "South African", "New Zealander": the same in two words
  NationalityPhrases,
  // "GMT", "Television", "Looking": capitalised words that neither name a side nor stand for one.
  NoSideWords,
  // "doubles", "partner": players joined by "and" in the sentence are one side
  DoublesWords,
  // "retired", "quit": the player stopped and the other went on winning
  RetirementWords,
  // "boss", "striker", "seed": the name after it is a person, the one before it a side.
  RoleWords,
  Months,
  // A last word that makes a name a competition or a ground: "Cup", "League", "Park".
  CompetitionOrGroundWords,
  // Grounds known by their name alone ("Anfield", "Old Trafford").
  Grounds,
  // "Stade", "Estadio": the name is a ground
  GroundOpeners,
  // "set", "tie-break": the match is tennis
  TennisWords,
  // "of", "&": inside a name
  NameConnectors,
  // "former": the name after it is not what the sentence is about.
  FormerWords,
  // "Mr", "St": a full stop after it ends no sentence.
  Titles,
  // Words around a score that make it no result: "18-21 years", "aged 18-21", "made it 2-0",
  // "2-1 down", "if we lose 2-0".
  MeasureUnitsAfter,
  MeasureWordsBefore,
  RunningScoreBefore,
  RunningScoreAfter,
  HypotheticalWords,
  // The forms of one nation, its adjective first: "Spanish, Spaniard, Spaniards, Spain".
  NationForms,
  // The forms of one ordinal, the key first: "sixth, 6th, six, 6".
  Ordinals,
  // "champion", "holder": "the champion" stands for the side the article calls so.
  ChampionWords,
  // "who", "which": a relative clause's subject is the phrase before its comma.
  RelativePronouns,
  // "world", "defending": words inside a description ("the defending champion").
  DescriptionWords,
  // "side", "team": after a possessive, a side named by its owner ("Morgan's side").
  TeamWords,
  // "his", "their": owners before a team word.
  OwnerPronouns,
  // "Despite", "Having": a participle after one at a sentence's start is said of the name after
  // its clause's comma; within a sentence ("happy after winning 3-1") it is said of what the
  // sentence is about.
  ClauseOpeners,
  // "came", "eased": before "through", which is then the verb that says who won.
  ThroughVerbs,
  // "took", "clinched": before "the series", the subject won the series or tie.
  SeriesWinVerbs,
  // "series", "tie": a competition of several matches between two sides.
  SeriesWords,
  // "met", "faced": the subject played the object, and a result participle after the clause
  // ("..., losing 2-0") tells how it ended.
  MeetingVerbs,
  // "winning margin": "cut Spain's winning margin to 3-2", the owner won the series or tie.
  WinningMargins,
  // "face", "meet": the subject will play the object again, after a first leg ("having lost
  // 2-1 in the first leg").
  ReturnMeetingVerbs,
  // "leg": one match of a tie of two.
  LegWords,
  // "she", "his": one player, never a doubles pair.
  SingularPronouns,
  // "brothers", "pair": after a name, the two players of a doubles side ("the Hale brothers").
  PairNouns,
  // "match finished", "score was": a score right after them is how the match ended.
  MatchEndPhrases,
  // "previous meeting": after "their", a result of the same two sides before this one.
  EarlierMeetings,
  // "run", "quarter", "halftime", "outscored", "rebounding": a score beside them tells a part of
  // a game or a statistic, not how it ended.
  GamePartWords,
};
inline constexpr std::size_t kWordListCount = static_cast<std::size_t>(WordList::GamePartWords) + 1;
// The lists a word is in, one bit each (see WordLists::ListsOf).
using WordListSet = std::uint64_t;
static_assert(kWordListCount <= 64, "a word's lists are one bit each of a WordListSet");
inline constexpr WordListSet Bit(WordList list) {
  return WordListSet{1} << static_cast<std::size_t>(list);
}

// What an entry of a list may be.
enum class EntryShape {
  Word,    // no blank in it
  Phrase,  // two words and one space between them: "saw off"
  Name,    // words with one space between each: "Stade de France"
  Forms,   // names of one thing, ", " between each, the first its key: "Kiwi, New Zealand"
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
  explicit WordLists(std::array<EntrySet, kWordListCount> lists);

  bool Contains(WordList list, std::string_view entry) const;
  // Whether the phrase "first second" is in the list.
  bool ContainsPhrase(WordList list, std::string_view first, std::string_view second) const;
  std::size_t Size(WordList list) const { return m_lists[Index(list)].size(); }
  // Every list of words that holds `word`, and every list of phrases or names whose entries may
  // start with it, in one look-up: the rules ask about the same word for list after list.
  WordListSet ListsOf(std::string_view word) const;
  // The key of the entry of a list of forms that holds the form `form` (empty for none).
  std::string_view KeyOf(WordList list, std::string_view form) const;

 private:
  static std::size_t Index(WordList list) { return static_cast<std::size_t>(list); }

  std::array<EntrySet, kWordListCount> m_lists;
  std::unordered_map<std::string, WordListSet, Hash, std::equal_to<>> m_listsOf;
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

// Reads a word-list file: a "[section]" line starts each list of the schema, each once; every
// other line is an entry of the section above it, of the section's shape, not given twice.
// Lines that are empty or start with '#' are skipped, and blanks around a line are not part of
// it. The section "[overlaps]" declares the words that two result-word lists share on purpose,
// by lines "list-a list-b: word word ...". The first fault by line refuses the whole file.
WordListsRead ReadWordLists(std::string_view text);
