/*
 * Reads a text of sport sections, each a "[name]" line followed by "key: value ..." lines, into a
 * SportTable of conventions. ReadSports splits the text into trimmed lines, skips blank lines and
 * lines starting with '#', and hands the rest to a Reader. The Reader keeps the sports read so far
 * and which keys the current section has already given. The first fault ends reading and comes
 * back with its line number. Once all lines are read, the table is built: each word and each score
 * shape maps to the union of the conventions of every sport that lists it.
 */
#include "context/Sports.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "text/CharacterClass.h"

namespace {

// Pairs an enum value with its spelling in the text; the value of `key` is used as the bit it
// sets.
template <class Key>
struct Named {
  Key key;
  std::string_view name;
};

constexpr std::array kConventionNames = {
    Named<Convention>{Convention::PlayersAreSides, "players-are-sides"},
    Named<Convention>{Convention::DoublesPairs, "doubles-pairs"},
    Named<Convention>{Convention::GroundsArePlaces, "grounds-are-places"},
    Named<Convention>{Convention::MonthFirstNames, "month-first-names"},
    Named<Convention>{Convention::AtIsAPlace, "at-is-a-place"},
    Named<Convention>{Convention::ParticiplesTellSets, "participles-tell-sets"},
    Named<Convention>{Convention::Retirements, "retirements"},
    Named<Convention>{Convention::ResultLines, "result-lines"},
    Named<Convention>{Convention::RecordsAfterSides, "records-after-sides"},
    Named<Convention>{Convention::InningsTotals, "innings-totals"},
};
// Keeps the table in step with the enum: a table of any other length fails to compile.
static_assert(kConventionNames.size() == kConventionCount, "a name for every convention");

constexpr std::array kScoreShapeNames = {
    Named<ScoreShape>{ScoreShape::SetLine, "set-line"},
};
static_assert(kScoreShapeNames.size() == kScoreShapeCount, "a name for every score shape");

// A fault's text, of its pieces.
std::string Text(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

std::string Quoted(std::string_view text) { return Text({"\"", text, "\""}); }

class Reader {
 public:
  // Every line but a section header needs a sport already open, a colon, and at least one
  // blank-separated value after it; "scores: set-line" sets the SetLine bit of the current sport's
  // scores.
  std::optional<std::string> Line(std::string_view line) {
    if (line.front() == '[' && line.back() == ']') return Section(line.substr(1, line.size() - 2));
    if (m_sports.empty()) return "a line before the first sport";
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return "a line is \"key: value value ...\"";
    const std::string_view key = Trim(line.substr(0, colon));
    const std::vector<std::string_view> values = BlankSeparated(line.substr(colon + 1));
    if (values.empty()) return Text({"the key ", Quoted(key), " has no value"});
    Sport& sport = m_sports.back();
    // Returns the flag's old value and sets it, so a key's first use in a section reads false and
    // a second use gives the repeated-key fault.
    const auto twice = [&](bool& seen) { return std::exchange(seen, true); };
    const std::string repeated =
        Text({"the key ", Quoted(key), " comes a second time in [", sport.name, "]"});
    if (key == "words") return twice(m_words) ? repeated : AddWords(sport, values);
    if (key == "scores") {
      return twice(m_scores) ? repeated
                             : AddNamed(sport.scores, kScoreShapeNames, "score shape", values);
    }
    if (key == "conventions") {
      return twice(m_conventions)
                 ? repeated
                 : AddNamed(sport.conventions, kConventionNames, "convention", values);
    }
    if (key == "everywhere") {
      return twice(m_everywhere)
                 ? repeated
                 : AddNamed(sport.everywhere, kConventionNames, "convention", values);
    }
    return Text({"no key is called ", Quoted(key),
                 ": \"words\", \"scores\", \"conventions\" or \"everywhere\""});
  }

  // The fault of the last section, which only its end shows.
  std::optional<std::string> EndOfSection() const {
    if (m_sports.empty()) return std::nullopt;
    const Sport& sport = m_sports.back();
    // The built table reaches conventions only through words and score shapes, so a section with
    // conventions but neither of those would add conventions that no lookup could find.
    if (sport.conventions.any() && sport.words.empty() && sport.scores.none()) {
      return Text(
          {"the sport ", sport.name, " has conventions but no words or scores that reveal it"});
    }
    return std::nullopt;
  }

  std::vector<Sport> TakeSports() { return std::move(m_sports); }

 private:
  std::optional<std::string> Section(std::string_view name) {
    if (name.empty() || std::any_of(name.begin(), name.end(), IsSpace)) {
      return "a sport's name is one word";
    }
    for (const Sport& sport : m_sports) {
      if (sport.name == name) return Text({"[", name, "] comes a second time"});
    }
    // The seen flags are reset here, so each key may be given once per section rather than once
    // per text.
    m_sports.push_back({std::string(name), {}, {}, {}, {}});
    m_words = m_scores = m_conventions = m_everywhere = false;
    return std::nullopt;
  }

  static std::optional<std::string> AddWords(Sport& sport,
                                             const std::vector<std::string_view>& words) {
    for (const std::string_view word : words) {
      // A duplicate is a fault only within one sport; the same word under two sports is allowed
      // and merges both sports' conventions.
      if (std::find(sport.words.begin(), sport.words.end(), word) != sport.words.end()) {
        return Text({Quoted(word), " comes a second time in [", sport.name, "]"});
      }
      sport.words.emplace_back(word);
    }
    return std::nullopt;
  }

  // Sets the bit of each of `names` in `bits`, each a name of `table`, of things called `what`.
  template <class Key, std::size_t Names, std::size_t Bits>
  static std::optional<std::string> AddNamed(std::bitset<Bits>& bits,
                                             const std::array<Named<Key>, Names>& table,
                                             std::string_view what,
                                             const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
      const auto known = std::find_if(table.begin(), table.end(),
                                      [&](const Named<Key>& entry) { return entry.name == name; });
      if (known == table.end()) return Text({"no ", what, " is called ", Quoted(name)});
      // The enum value is the bit index, so Convention::DoublesPairs sets bit
      // static_cast<size_t>(DoublesPairs) in the set.
      const auto bit = static_cast<std::size_t>(known->key);
      if (bits[bit]) return Text({Quoted(name), " is given twice"});
      bits.set(bit);
    }
    return std::nullopt;
  }

  std::vector<Sport> m_sports;
  bool m_words = false;
  bool m_scores = false;
  bool m_conventions = false;
  bool m_everywhere = false;
};

}  // namespace

// A word that no sport lists gives an empty set, not a fault.
ConventionSet SportTable::LookUp(std::string_view word) const {
  const auto found = m_byWord.find(word);
  return found == m_byWord.end() ? ConventionSet() : found->second;
}

SportsRead ReadSports(std::string_view text) {
  Reader reader;
  const auto refuse = [](std::size_t line, std::string why) {
    return SportsRead{{}, WordListFault{line, std::move(why)}};
  };
  // The count rises for every line, skipped ones included, so faults name the line as it stands in
  // the text.
  std::size_t number = 1;
  for (; !text.empty(); ++number) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    // A last line with no newline takes the rest of the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    // The section being closed is checked before the new header is read, so its fault is reported
    // at the next header's line.
    if (line.front() == '[') {
      if (auto fault = reader.EndOfSection()) return refuse(number, std::move(*fault));
    }
    if (auto fault = reader.Line(line)) return refuse(number, std::move(*fault));
  }
  // After the loop, `number` is one past the last line, so a fault in the final section is
  // reported at the text's last line.
  if (auto fault = reader.EndOfSection()) return refuse(number - 1, std::move(*fault));
  SportsRead read;
  read.sports.m_sports = reader.TakeSports();
  for (const Sport& sport : read.sports.m_sports) {
    read.sports.m_everywhere |= sport.everywhere;
    for (const std::string& word : sport.words) {
      read.sports.m_byWord[word] |= sport.conventions;
      // The first byte is read as unsigned char, so bytes above 127 index the table without going
      // negative; each word adds the bit that LengthBit gives for it.
      read.sports.m_mayReveal[static_cast<unsigned char>(word[0])] |=
          std::uint32_t{1} << SportTable::LengthBit(word);
    }
    // A score shape listed by several sports takes the union of all their conventions.
    for (std::size_t shape = 0; shape < kScoreShapeCount; ++shape) {
      if (sport.scores[shape]) read.sports.m_byScore[shape] |= sport.conventions;
    }
  }
  return read;
}
