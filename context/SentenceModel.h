#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "context/SideList.h"
#include "context/Sports.h"
#include "context/Tokens.h"
#include "context/WordLists.h"

// A run of capitalised words that may name a side, by token index [begin, end). Runs are cut
// after a possessive ("Arsenal's Patrick Vieira" is two) and may hold "of", "of the" and "&"
// ("Queen of the South"); openers and nationality words in front are left out of it, and so is
// "of" and a known side after a name ("Petra Vogel of Germany"). In a doubles match two
// players joined by "and" make one span ("Tom and Ned Hale").
struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool pair = false;  // two players of a doubles side
};

// What the words of a span are, as far as the sentence and the side list tell.
enum class SideKind { Listed, Unknown, Person, NotASide };

// The longest name that may be a side, in bytes: real ones are a few words.
inline constexpr std::size_t kMaxSideNameLength = 100;

struct Side {
  std::string_view name;
  SideKind kind = SideKind::NotASide;
  // Which side of the side list it is, the same for every form of one side; 0 for none.
  std::uint32_t listedAs = 0;
  // The rule that found the side elsewhere in the article, when the sentence does not name it.
  std::string_view source{};
  bool pair = false;  // a doubles pair, which "she" or "his" never stands for
};

// One sentence as the rules see it: its tokens, its capitalised spans, the side list, and
// the conventions of the sports the sentence reveals (data/context/sports.dat), such as tennis
// by a set line, where players are sides.
class SentenceModel {
 public:
  SentenceModel(std::string_view text, const SideList& sides);
  // A model of no sentence yet, for Read to fill sentence after sentence, by the built-in
  // sports or by `sports`.
  explicit SentenceModel(const SideList& sides);
  SentenceModel(const SideList& sides, const SportTable& sports)
      : m_sides(sides), m_sports(sports) {}

  // Models `text` in place of the sentence before it. A document of long sentences is read
  // through one model, whose room is kept: fresh room for each would cost more than the
  // reading.
  void Read(std::string_view text);

  std::string_view Text() const { return m_text; }
  const std::vector<Token>& Tokens() const { return m_tokens; }
  std::size_t Size() const { return m_tokens.size(); }
  const SportConventions& Conventions() const { return m_conventions; }

  // The word at `index` (empty for any other token or beyond the end).
  std::string_view Word(std::size_t index) const {
    if (index >= m_tokens.size() || m_tokens[index].kind != Token::Kind::Word) return {};
    return m_tokens[index].text;
  }
  // Whether the word at `index` is in the list of words `list` (never for any other token).
  bool WordIn(std::size_t index, WordList list) const {
    return index < m_tokens.size() && Holds(m_tokens[index].lists, list);
  }
  // Whether the words at `index` and after it make a phrase of the list of phrases `list`.
  bool PhraseAt(std::size_t index, WordList list) const;
  bool IsScore(std::size_t index) const {
    return index < m_tokens.size() && m_tokens[index].kind == Token::Kind::Score;
  }
  bool IsMark(std::size_t index, std::string_view mark) const {
    // Marks are asked about score after score: a compare of the mark's own length, which is
    // known where it is asked, costs no call.
    return index < m_tokens.size() && m_tokens[index].kind == Token::Kind::Mark &&
           m_tokens[index].text.size() == mark.size() &&
           std::char_traits<char>::compare(m_tokens[index].text.data(), mark.data(), mark.size()) ==
               0;
  }

  // The span that holds token `index`, or whose name leaves it out after it ("of Germany").
  std::optional<Span> SpanAt(std::size_t index) const;
  std::string_view NameOf(const Span& span) const;
  Side SideOf(const Span& span) const;
  // A side called `name` that the sentence need not hold, listed or not as the side list says.
  Side NamedSide(std::string_view name) const;
  // Whether the side may stand in a result: listed or unknown, or a player where players are
  // the sides.
  bool CanBeSide(const Side& side) const;
  // The side named at `index` or soon after it, past articles and lower-case adjectives ("a
  // determined Nottingham Forest side"); a possessive right before a name gives way to it
  // ("Albania's Partizani Tirana"), and so does a nationality to the player it describes
  // ("Russian qualifier Olga Petrova"). Empty when no span starts within reach.
  std::optional<Span> ObjectFrom(std::size_t index, std::size_t limit) const;
  // The first span of the sentence before `before` that may be a side, preferring a listed one
  // (a player around a set line): what "they", "their side" and an elided subject stand for.
  // Never `other`, nor another form of its side.
  std::optional<Side> Topic(std::size_t before, std::string_view other = {}) const;
  // Whether the span is made only of openers, pronouns and nationality words ("He", "The
  // Swiss"): it stands for a side named elsewhere.
  bool NamesNoOne(const Span& span) const;
  // Whether the sentence opens with words that stand for a side named before ("He", "The
  // Swiss", "The 22-year-old").
  bool OpensWithReference() const;

  // The words among the `reach` tokens before `index`, nearest first, up to a mark at which
  // `stops` holds. The rules ask this of one score after another: the last answer is kept.
  using MarkTest = bool (*)(const Token& mark);
  std::span<const std::size_t> WordsBefore(std::size_t index, std::size_t reach,
                                           MarkTest stops) const;

  // The last token before `index` at which `test` holds. The rules ask this for every score,
  // so the answers for one test are worked out once per sentence, on its first question;
  // `test` must depend on the sentence alone.
  using TokenTest = bool (*)(const SentenceModel& model, std::size_t index);
  std::optional<std::size_t> LastBefore(std::size_t index, TokenTest test) const;

 private:
  // The first two spans of the sentence, by their side, that Topic may give: the first, and
  // the first of another name for when the first is the one to leave out.
  struct TopicCandidates {
    std::optional<std::size_t> first;
    std::optional<std::size_t> second;
  };
  struct Topics {
    TopicCandidates listed;
    TopicCandidates unknown;
  };

  // The name that follows a nationality or an opener past words that describe a player
  // ("Russian qualifier Olga Petrova"), if one does before `limit`.
  std::optional<Span> DescribedAfter(const Span& span, std::size_t limit) const;
  // `span` without the words in front of a name and after it that are not part of it.
  Span TrimmedName(Span span) const;
  void JoinDoublesPairs();
  // Whether `name` is the side's name or another form of it.
  bool Names(const Side& side, std::string_view name) const;
  static bool SameSide(const Side& first, const Side& second);
  // The index of `span` among the sentence's own spans, if it is one of them.
  std::optional<std::size_t> IndexOf(const Span& span) const;
  Side ReadSideOf(const Span& span) const;
  bool ReadNamesNoOne(const Span& span) const;
  Topics FindTopics() const;
  std::optional<Side> TopicFrom(const TopicCandidates& candidates, std::size_t before,
                                std::string_view other) const;

  std::string_view m_text;
  std::vector<Token> m_tokens;
  std::vector<Span> m_spans;
  std::vector<int> m_spanOf;  // per token, the index of its span or -1
  const SideList& m_sides;
  const SportTable& m_sports;
  SportConventions m_conventions;
  bool m_setLine = false;  // a score of sets ("6-3 6-4") stands in the sentence
  // Worked out when first needed: each span's side, the topic candidates and, per test, the
  // last token before each token at which it holds (plus one; 0 for none).
  mutable std::vector<std::optional<Side>> m_sideOfSpan;
  mutable std::vector<std::optional<bool>> m_namesNoOne;
  mutable std::optional<Topics> m_topics;
  mutable std::vector<std::pair<TokenTest, std::vector<std::uint32_t>>> m_lastBefore;
  struct WordsBeforeAnswer {
    std::size_t index = 0;
    std::size_t reach = 0;
    MarkTest stops = nullptr;  // none: no answer kept
    std::vector<std::size_t> words;
  };
  mutable WordsBeforeAnswer m_wordsBefore;
};
