/*
 * Turns the text of a word-list file into a WordLists and answers look-ups on it. ReadWordLists
 * feeds each trimmed line to a Reader, which checks it against the schema table (section names,
 * entry shapes, repeats, declared overlaps). Reader::End then checks what only the whole file
 * shows, and TakeLists hands the entries to the WordLists constructor. That constructor builds
 * three indexes: a word's lists as bits, the endings with a filter on their last byte, and each
 * form's key. ListsOf, KeyOf and ContainsPhrase build their keys with JoinedText, which needs no
 * allocation for short texts.
 */
#include "context/WordLists.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/CharacterClass.h"

namespace {

using Shape = EntryShape;

// One schema per list, indexed by the list's enum value, so kSchemas[i] is the schema of list i.
// The flag set on the ten verb and noun lists marks result-word lists: a word any two of them
// share must be declared in [overlaps].
constexpr std::array kSchemas = {
    WordListSchema{WordList::WinVerbs, "win-verbs", Shape::Word, true},
    WordListSchema{WordList::WinPhrases, "win-phrases", Shape::Phrase, true},
    WordListSchema{WordList::LossVerbs, "loss-verbs", Shape::Word, true},
    WordListSchema{WordList::GoingDownVerbs, "going-down-verbs", Shape::Word, true},
    WordListSchema{WordList::GoingDownParticles, "going-down-particles", Shape::Word, false},
    WordListSchema{WordList::DrawVerbs, "draw-verbs", Shape::Word, true},
    WordListSchema{WordList::PassiveWinVerbs, "passive-win-verbs", Shape::Word, true},
    WordListSchema{WordList::PassiveHelpers, "passive-helpers", Shape::Word, false},
    WordListSchema{WordList::WonVerbs, "won-verbs", Shape::Word, true},
    WordListSchema{WordList::WinNouns, "win-nouns", Shape::Word, true},
    WordListSchema{WordList::LossNouns, "loss-nouns", Shape::Word, true},
    WordListSchema{WordList::DrawNouns, "draw-nouns", Shape::Word, true},
    WordListSchema{WordList::NounDeterminers, "noun-determiners", Shape::Word, false},
    WordListSchema{WordList::PassivePrepositions, "passive-prepositions", Shape::Word, false},
    WordListSchema{WordList::LossPrepositions, "loss-prepositions", Shape::Word, false},
    WordListSchema{WordList::DrawPrepositions, "draw-prepositions", Shape::Word, false},
    WordListSchema{WordList::WinPrepositions, "win-prepositions", Shape::Word, false},
    WordListSchema{WordList::WinNounPrepositions, "win-noun-prepositions", Shape::Word, false},
    WordListSchema{WordList::LossNounPrepositions, "loss-noun-prepositions", Shape::Word, false},
    WordListSchema{WordList::DrawNounPrepositions, "draw-noun-prepositions", Shape::Word, false},
    WordListSchema{WordList::Auxiliaries, "auxiliaries", Shape::Word, false},
    WordListSchema{WordList::ClauseHelpers, "clause-helpers", Shape::Word, false},
    WordListSchema{WordList::Pronouns, "pronouns", Shape::Word, false},
    WordListSchema{WordList::ObjectPronouns, "object-pronouns", Shape::Word, false},
    WordListSchema{WordList::SentenceWords, "sentence-words", Shape::Word, false},
    WordListSchema{WordList::Nationalities, "nationalities", Shape::Word, false},
    WordListSchema{WordList::NationalityPhrases, "nationality-phrases", Shape::Phrase, false},
    WordListSchema{WordList::NoSideWords, "no-side-words", Shape::Word, false},
    WordListSchema{WordList::DoublesWords, "doubles-words", Shape::Word, false},
    WordListSchema{WordList::RetirementWords, "retirement-words", Shape::Word, false},
    WordListSchema{WordList::RoleWords, "role-words", Shape::Word, false},
    WordListSchema{WordList::Months, "months", Shape::Word, false},
    WordListSchema{WordList::CompetitionOrGroundWords, "competition-or-ground-words", Shape::Word,
                   false},
    WordListSchema{WordList::Grounds, "grounds", Shape::Name, false},
    WordListSchema{WordList::GroundOpeners, "ground-openers", Shape::Word, false},
    WordListSchema{WordList::NameConnectors, "name-connectors", Shape::Word, false},
    WordListSchema{WordList::FormerWords, "former-words", Shape::Word, false},
    WordListSchema{WordList::Titles, "titles", Shape::Word, false},
    WordListSchema{WordList::MeasureUnitsAfter, "measure-units-after", Shape::Word, false},
    WordListSchema{WordList::MeasureWordsBefore, "measure-words-before", Shape::Word, false},
    WordListSchema{WordList::RunningScoreBefore, "running-score-before", Shape::Word, false},
    WordListSchema{WordList::RunningScoreAfter, "running-score-after", Shape::Word, false},
    WordListSchema{WordList::HypotheticalWords, "hypothetical-words", Shape::Word, false},
    WordListSchema{WordList::NationForms, "nation-forms", Shape::Forms, false},
    WordListSchema{WordList::Ordinals, "ordinals", Shape::Forms, false},
    WordListSchema{WordList::ChampionWords, "champion-words", Shape::Word, false},
    WordListSchema{WordList::RelativePronouns, "relative-pronouns", Shape::Word, false},
    WordListSchema{WordList::DescriptionWords, "description-words", Shape::Word, false},
    WordListSchema{WordList::TeamWords, "team-words", Shape::Word, false},
    WordListSchema{WordList::OwnerPronouns, "owner-pronouns", Shape::Word, false},
    WordListSchema{WordList::ClauseOpeners, "clause-openers", Shape::Word, false},
    WordListSchema{WordList::ThroughVerbs, "through-verbs", Shape::Word, false},
    WordListSchema{WordList::SeriesWinVerbs, "series-win-verbs", Shape::Word, false},
    WordListSchema{WordList::SeriesWords, "series-words", Shape::Word, false},
    WordListSchema{WordList::MeetingVerbs, "meeting-verbs", Shape::Word, false},
    WordListSchema{WordList::WinningMargins, "winning-margins", Shape::Phrase, false},
    WordListSchema{WordList::ReturnMeetingVerbs, "return-meeting-verbs", Shape::Word, false},
    WordListSchema{WordList::LegWords, "leg-words", Shape::Word, false},
    WordListSchema{WordList::SingularPronouns, "singular-pronouns", Shape::Word, false},
    WordListSchema{WordList::PairNouns, "pair-nouns", Shape::Word, false},
    WordListSchema{WordList::MatchEndPhrases, "match-end-phrases", Shape::Phrase, false},
    WordListSchema{WordList::EarlierMeetings, "earlier-meetings", Shape::Phrase, false},
    WordListSchema{WordList::PerfectHelpers, "perfect-helpers", Shape::Word, false},
    WordListSchema{WordList::HoldVerbs, "hold-verbs", Shape::Word, false},
    WordListSchema{WordList::GamePartWords, "game-part-words", Shape::Word, false},
    WordListSchema{WordList::DefiniteArticles, "definite-articles", Shape::Word, false},
    WordListSchema{WordList::OpeningArticles, "opening-articles", Shape::Word, false},
    WordListSchema{WordList::EmptySubjects, "empty-subjects", Shape::Word, false},
    WordListSchema{WordList::Conjunctions, "conjunctions", Shape::Word, false},
    WordListSchema{WordList::OriginPrepositions, "origin-prepositions", Shape::Word, false},
    WordListSchema{WordList::PlacePrepositions, "place-prepositions", Shape::Word, false},
    WordListSchema{WordList::VenuePrepositions, "venue-prepositions", Shape::Word, false},
    WordListSchema{WordList::GamePartPrepositions, "game-part-prepositions", Shape::Word, false},
    WordListSchema{WordList::DatePrepositions, "date-prepositions", Shape::Word, false},
    WordListSchema{WordList::MarginPrepositions, "margin-prepositions", Shape::Word, false},
    WordListSchema{WordList::SuffererPrepositions, "sufferer-prepositions", Shape::Word, false},
    WordListSchema{WordList::InfinitiveMarkers, "infinitive-markers", Shape::Word, false},
    WordListSchema{WordList::DestinationPrepositions, "destination-prepositions", Shape::Word,
                   false},
    WordListSchema{WordList::RetirementPrepositions, "retirement-prepositions", Shape::Word, false},
    WordListSchema{WordList::InstrumentPrepositions, "instrument-prepositions", Shape::Word, false},
    WordListSchema{WordList::BeneficiaryPrepositions, "beneficiary-prepositions", Shape::Word,
                   false},
    WordListSchema{WordList::ThroughParticles, "through-particles", Shape::Word, false},
    WordListSchema{WordList::MeetingOwners, "meeting-owners", Shape::Word, false},
    WordListSchema{WordList::RankWords, "rank-words", Shape::Word, false},
    WordListSchema{WordList::RankNouns, "rank-nouns", Shape::Word, false},
    WordListSchema{WordList::RankScopes, "rank-scopes", Shape::Word, false},
    WordListSchema{WordList::SeedWords, "seed-words", Shape::Word, false},
    WordListSchema{WordList::ParticipleEndings, "participle-endings", Shape::Ending, false},
    WordListSchema{WordList::AdverbEndings, "adverb-endings", Shape::Ending, false},
    WordListSchema{WordList::AgeEndings, "age-endings", Shape::Ending, false},
    WordListSchema{WordList::SeedingEndings, "seeding-endings", Shape::Ending, false},
    WordListSchema{WordList::HostWords, "host-words", Shape::Word, false},
    WordListSchema{WordList::VisitorWords, "visitor-words", Shape::Word, false},
    WordListSchema{WordList::HostingVerbs, "hosting-verbs", Shape::Word, false},
    WordListSchema{WordList::VisitingVerbs, "visiting-verbs", Shape::Word, false},
    WordListSchema{WordList::SufferVerbs, "suffer-verbs", Shape::Word, false},
    WordListSchema{WordList::FixtureSeparators, "fixture-separators", Shape::Word, false},
};

// Checked at compile time, so adding an enum value without its schema, or out of order, fails the
// build instead of shifting every later kSchemas[list] look-up.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kSchemas.size(); ++i) {
    if (static_cast<std::size_t>(kSchemas[i].list) != i) return false;
  }
  return kSchemas.size() == kWordListCount;
}
static_assert(InEnumOrder(), "one schema per list, in the order of the enum");

constexpr std::string_view kOverlapsSection = "overlaps";

// Linear search of the section names; it returns the list's index, and none for "overlaps" or an
// unknown name.
std::optional<std::size_t> ListNamed(std::string_view section) {
  for (std::size_t i = 0; i < kSchemas.size(); ++i) {
    if (kSchemas[i].section == section) return i;
  }
  return std::nullopt;
}

// A fault's text, of its pieces.
std::string Text(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

std::string Bracketed(std::string_view section) { return Text({"[", section, "]"}); }
std::string Bracketed(std::size_t list) { return Bracketed(kSchemas[list].section); }
std::string Quoted(std::string_view text) { return Text({"\"", text, "\""}); }

// `entry` is trimmed.
bool HasShape(std::string_view entry, EntryShape shape) {
  // Forms are split on ", " and each form must be a Name. A stray comma, as in "a,b", or a doubled
  // space after the comma ("a,  b" gives " b") is refused. The space checks come before the
  // recursive call, because that call relies on a trimmed form.
  if (shape == EntryShape::Forms) {
    for (const std::string_view form : FormsOf(entry)) {
      if (form.empty() || form.find(',') != std::string_view::npos || form.front() == ' ' ||
          form.back() == ' ' || !HasShape(form, EntryShape::Name)) {
        return false;
      }
    }
    return true;
  }
  // Entries reach here trimmed and non-empty, so entry[0] is never a space and entry[i - 1] is
  // read only for i >= 1. Two spaces in a row, a tab or any other blank is refused.
  std::size_t spaces = 0;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    if (entry[i] == ' ') {
      if (entry[i - 1] == ' ') return false;
      ++spaces;
    } else if (IsSpace(entry[i])) {
      return false;
    }
  }
  // Word and Ending allow no space, Phrase exactly one ("saw off"), and Name any number ("Old
  // Trafford").
  switch (shape) {
    case EntryShape::Word:
    case EntryShape::Ending:
      return spaces == 0;
    case EntryShape::Phrase:
      return spaces == 1;
    case EntryShape::Name:
    case EntryShape::Forms:
      break;
  }
  return true;
}

std::string_view ShapeName(EntryShape shape) {
  switch (shape) {
    case EntryShape::Word:
      return "one word";
    case EntryShape::Phrase:
      return "a phrase of two words";
    case EntryShape::Forms:
      return "names one space apart with \", \" between them";
    case EntryShape::Ending:
      return "one word's ending";
    case EntryShape::Name:
      break;
  }
  return "a name of words one space apart";
}

// Two result-word lists and a word both hold, the lists in schema order.
using Overlap = std::tuple<std::size_t, std::size_t, std::string>;

// Orders the two lists so that "loss-verbs win-verbs: beat" and "win-verbs loss-verbs: beat" give
// the same key (0, 2, "beat") and count as one declaration.
Overlap MakeOverlap(std::size_t a, std::size_t b, std::string_view word) {
  return {std::min(a, b), std::max(a, b), std::string(word)};
}

// Reads a file one line at a time, remembering the current section. It keeps every entry with its
// line number, so that End can report the right line for faults found only once the whole file is
// read.
class Reader {
 public:
  std::optional<WordListFault> Line(std::size_t number, std::string_view line) {
    // The caller has already trimmed the line, so blank and indented lines are skipped too. An
    // entry can therefore never begin with "#".
    if (line.empty() || line.front() == '#') return std::nullopt;
    // "[]" names no list and is refused. A lone "[" is not a header and is read as an entry.
    if (line.front() == '[' && line.back() == ']') {
      return Section(number, line.substr(1, line.size() - 2));
    }
    if (m_inOverlaps) return Declaration(number, line);
    if (!m_section) return WordListFault{number, "an entry before the first section"};
    const WordListSchema& schema = kSchemas[*m_section];
    if (!HasShape(line, schema.shape)) {
      return WordListFault{number, Text({Quoted(line), " is not ", ShapeName(schema.shape)})};
    }
    // The map records the line of each entry's first appearance, so a repeat is refused at its own
    // line.
    if (!m_entries[*m_section].emplace(line, number).second) {
      return WordListFault{number,
                           Text({Quoted(line), " comes a second time in ", Bracketed(*m_section)})};
    }
    return std::nullopt;
  }

  // The faults that only the whole file shows; the one of the lowest line.
  std::optional<WordListFault> End() const {
    for (std::size_t list = 0; list < kSchemas.size(); ++list) {
      if (!m_seen[list])
        return WordListFault{0, Text({"the section ", Bracketed(list), " is missing"})};
    }
    std::optional<WordListFault> first;
    // Keeps only the fault of the lowest line. The entry maps are hash maps whose walking order is
    // not fixed, so the reported fault depends on the line and not on that order.
    const auto note = [&](std::size_t line, std::string text) {
      if (!first || line < first->line) first = WordListFault{line, std::move(text)};
    };
    // A declaration for a word that neither or only one of its lists holds is a fault at the
    // declaration's line.
    for (const auto& [overlap, line] : m_declared) {
      const auto& [a, b, word] = overlap;
      for (const std::size_t list : {a, b}) {
        if (!m_entries[list].contains(word)) {
          note(line, Text({Quoted(word), " is declared shared, but ", Bracketed(list),
                           " does not hold it"}));
        }
      }
    }
    for (std::size_t a = 0; a < kSchemas.size(); ++a) {
      for (std::size_t b = a + 1; b < kSchemas.size(); ++b) {
        if (!kSchemas[a].resultWords || !kSchemas[b].resultWords) continue;
        for (const auto& [word, line] : m_entries[a]) {
          const auto other = m_entries[b].find(word);
          if (other == m_entries[b].end() || m_declared.contains(MakeOverlap(a, b, word))) continue;
          note(std::max(line, other->second),
               Text({Quoted(word), " is in ", Bracketed(a), " and ", Bracketed(b),
                     " but not declared in [overlaps]"}));
        }
      }
    }
    return first;
  }

  // Drops the line numbers and leaves one set of entries per list. It is meant to be called only
  // after End found no fault.
  std::array<WordLists::EntrySet, kWordListCount> TakeLists() {
    std::array<WordLists::EntrySet, kWordListCount> lists;
    for (std::size_t list = 0; list < kSchemas.size(); ++list) {
      for (auto& entry : m_entries[list]) lists[list].insert(std::move(entry.first));
    }
    return lists;
  }

 private:
  std::optional<WordListFault> Section(std::size_t number, std::string_view name) {
    // After "[overlaps]", m_section is empty, so entries go to Declaration. For a list section it
    // holds the list's index, which the dereference below relies on.
    m_inOverlaps = name == kOverlapsSection;
    m_section = ListNamed(name);
    if (!m_inOverlaps && !m_section) {
      return WordListFault{number, Text({"no list is called ", Bracketed(name)})};
    }
    bool& seen = m_inOverlaps ? m_seenOverlaps : m_seen[*m_section];
    if (seen) return WordListFault{number, Text({Bracketed(name), " comes a second time"})};
    seen = true;
    return std::nullopt;
  }

  // "list-a list-b: word word ..."
  std::optional<WordListFault> Declaration(std::size_t number, std::string_view line) {
    // With no colon, the whole line is taken as names and there are no words, which the check
    // below refuses.
    const std::size_t colon = line.find(':');
    const std::vector<std::string_view> names = BlankSeparated(line.substr(0, colon));
    const std::vector<std::string_view> words = colon == std::string_view::npos
                                                    ? std::vector<std::string_view>()
                                                    : BlankSeparated(line.substr(colon + 1));
    std::optional<std::size_t> a, b;
    if (names.size() == 2) {
      a = ListNamed(names[0]);
      b = ListNamed(names[1]);
    }
    // There must be exactly two known lists, different from each other, and at least one shared
    // word.
    if (!a || !b || a == b || words.empty()) {
      return WordListFault{number, "not two lists, \":\" and the words they share"};
    }
    if (!kSchemas[*a].resultWords || !kSchemas[*b].resultWords) {
      return WordListFault{number, "only lists of result words declare what they share"};
    }
    // Words here are not shape-checked. End instead refuses any declared word that its two lists
    // do not both hold.
    for (const std::string_view word : words) {
      if (!m_declared.emplace(MakeOverlap(*a, *b, word), number).second) {
        return WordListFault{number, Text({Quoted(word), " is declared a second time"})};
      }
    }
    return std::nullopt;
  }

  std::optional<std::size_t> m_section;
  bool m_inOverlaps = false;
  // Marks which list sections have appeared, so End can name a missing one and Section can refuse
  // a repeat.
  std::array<bool, kWordListCount> m_seen{};
  bool m_seenOverlaps = false;
  // Each list's entries, by the line they stand on.
  std::array<std::unordered_map<std::string, std::size_t>, kWordListCount> m_entries;
  // Each declared overlap, with the line that declared it.
  std::map<Overlap, std::size_t> m_declared;
};

}  // namespace

// Exposes the same table the reader checks against, in enum order.
std::span<const WordListSchema> WordListSchemas() { return kSchemas; }

namespace {

// A leading byte holding the list's value keeps one list's forms apart from another's in the
// single key map. KeyOf must build the same byte from Index(list).
std::string FormKey(WordList list, std::string_view form) {
  std::string key(1, static_cast<char>(list));
  key += form;
  return key;
}

}  // namespace

// Entries come from a reader that refused empty ones, so entry.back() below always has a byte to
// read.
WordLists::WordLists(std::array<EntrySet, kWordListCount> lists) : m_lists(std::move(lists)) {
  for (const WordListSchema& schema : kSchemas) {
    for (const std::string& entry : m_lists[Index(schema.list)]) {
      // Each form of a Forms entry is filed under its first word and mapped to the entry's first
      // form. For example, "sixth, 6th, six, 6" gives "6th", "six" and "6" the key "sixth", and
      // "sixth" keeps itself.
      if (schema.shape == Shape::Forms) {
        const std::vector<std::string_view> forms = FormsOf(entry);
        for (const std::string_view form : forms) {
          m_listsOf[std::string(form.substr(0, form.find(' ')))] |= Bit(schema.list);
          m_keyOf[FormKey(schema.list, form)] = forms.front();
        }
        continue;
      }
      // Endings are not indexed by word. Instead, their last byte is marked so that ListsOf can
      // skip the scan for words that end in no marked byte.
      if (schema.shape == Shape::Ending) {
        m_endings.emplace_back(entry, schema.list);
        m_endingLastBytes[static_cast<unsigned char>(entry.back())] = true;
        continue;
      }
      // A phrase or name marks only its first word: "saw off" sets WinPhrases on "saw", and "Old
      // Trafford" sets Grounds on "Old". The bit only says an entry may start here; Contains or
      // ContainsPhrase decides whether it does.
      const std::string_view word =
          schema.shape == Shape::Word ? entry : std::string_view(entry).substr(0, entry.find(' '));
      m_listsOf[std::string(word)] |= Bit(schema.list);
    }
  }
}

namespace {

// Parts looked up as one text, put together on the stack where they fit: a look-up costs no
// allocation. Room kept on a thread instead would be given back at the thread's end, which
// MinGW's runtime does not always live through.
class JoinedText {
 public:
  // Texts up to 128 bytes are joined into the member array. Longer ones go into m_spill, and View
  // points into whichever was used.
  JoinedText(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    if (size > sizeof m_room) {
      for (const std::string_view part : parts) m_spill += part;
      m_text = m_spill;
      return;
    }
    char* next = m_room;
    for (const std::string_view part : parts) next = std::copy(part.begin(), part.end(), next);
    m_text = std::string_view(m_room, size);
  }
  // Copies are deleted because m_text points into this object's own storage, so a copy would view
  // the source's buffer.
  JoinedText(const JoinedText&) = delete;
  JoinedText& operator=(const JoinedText&) = delete;

  std::string_view View() const { return m_text; }

 private:
  char m_room[128];
  std::string m_spill;
  std::string_view m_text;
};

}  // namespace

// Combines the exact-word bits with every ending list the word ends in. "losing" gets
// ParticipleEndings through "ing"; a word equal to an ending counts too.
WordListSet WordLists::ListsOf(std::string_view word) const {
  const auto found = m_listsOf.find(word);
  WordListSet lists = found == m_listsOf.end() ? WordListSet() : found->second;
  // With no ending finishing in the word's last byte, the scan of m_endings is skipped.
  if (word.empty() || !m_endingLastBytes[static_cast<unsigned char>(word.back())]) return lists;
  for (const auto& [ending, list] : m_endings) {
    if (ending.back() == word.back() && word.ends_with(ending)) lists |= Bit(list);
  }
  return lists;
}

// Returns the longest ending of `list` that `word` ends with, or an empty view if none does. For
// example, "17-year-old" yields "-year-old" if AgeEndings holds it.
std::string_view WordLists::EndingOf(WordList list, std::string_view word) const {
  std::string_view longest;
  for (const auto& [ending, of] : m_endings) {
    if (of == list && word.ends_with(ending) && ending.size() > longest.size()) longest = ending;
  }
  return longest;
}

// Returns the first form of the entry that holds `form`, such as "sixth" for "6th" in Ordinals, or
// an empty view if `list` has no such form.
std::string_view WordLists::KeyOf(WordList list, std::string_view form) const {
  // This check on the first word is cheap and spares building the tagged key for most words.
  if (!Holds(ListsOf(form.substr(0, form.find(' '))), list)) return {};
  const char tag = static_cast<char>(Index(list));
  const JoinedText key({std::string_view(&tag, 1), form});
  const auto found = m_keyOf.find(key.View());
  return found == m_keyOf.end() ? std::string_view() : std::string_view(found->second);
}

bool WordLists::Contains(WordList list, std::string_view entry) const {
  return m_lists[Index(list)].contains(entry);
}

// An empty part would give a text with a leading or trailing space, which no trimmed entry can
// equal, so the look-up is skipped.
bool WordLists::ContainsPhrase(WordList list, std::string_view first,
                               std::string_view second) const {
  if (first.empty() || second.empty()) return false;
  return Contains(list, JoinedText({first, " ", second}).View());
}

// Splits on runs of blanks after trimming. Blank or empty text gives no words.
std::vector<std::string_view> BlankSeparated(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trim(text)).empty()) {
    std::size_t end = 0;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

// Splits only on ", " exactly. An entry without one gives a single form, and an empty entry gives
// one empty form.
std::vector<std::string_view> FormsOf(std::string_view entry) {
  std::vector<std::string_view> forms;
  for (std::size_t comma; (comma = entry.find(", ")) != std::string_view::npos;) {
    forms.push_back(entry.substr(0, comma));
    entry.remove_prefix(comma + 2);
  }
  forms.push_back(entry);
  return forms;
}

WordListsRead ReadWordLists(std::string_view text) {
  Reader reader;
  for (std::size_t number = 1; !text.empty(); ++number) {
    const std::size_t end = text.find('\n');
    // The first faulty line ends the read, and the result carries only that fault, with
    // default-built lists.
    if (auto fault = reader.Line(number, Trim(text.substr(0, end)))) return {{}, std::move(fault)};
    // A last line without "\n" is still read. Text ending in "\n" ends the loop once the remaining
    // text is empty.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  // Only a file with no line fault reaches the whole-file checks, and only one that passes them as
  // well is built into lists.
  if (auto fault = reader.End()) return {{}, std::move(fault)};
  return {WordLists(reader.TakeLists()), std::nullopt};
}
