#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "context/ArticleModel.h"
#include "context/PairedSides.h"
#include "context/SentenceModel.h"

// How the two sides of a reading stand to the score.
enum class Relation {
  InOrder,      // "Leeds 2-1 Hull": the first number is the subject's
  SubjectWon,   // "Leeds beat Hull 2-1", "Leeds' 2-1 win over Hull"
  SubjectLost,  // "Hull lost 2-1 to Leeds", "Hull were beaten 2-1 by Leeds"
  Drawn,        // "Leeds drew 1-1 with Hull"
};

struct ResultRule;

struct Reading {
  Side subject;
  Side other;
  Relation relation = Relation::InOrder;
  std::size_t key = 0;  // the token that gave the reading away, for choosing the nearest
  // Set by ReadResult: the rule that made the reading and the text of its key token.
  const ResultRule* rule = nullptr;
  std::string_view keyWord;
};

// What a rule may know beyond its sentence: the side the sentence before was about, which
// "He beat Hewitt 6-3 6-2" leaves unnamed, and the article's model, which tells who "the
// Spaniard" is and whom "She won 6-2 6-3" was against.
// The side before is worked out only when a rule asks for it: most sentences name their sides.
// The sides the sentence right before set against each other are worked out only when asked,
// too: "The Belgian came through 6-4 6-2" after "Ruiz beat Soto" is said of them.
class ReadingContext {
 public:
  using TopicSource = std::function<std::optional<Side>()>;
  using PairedSource = std::function<std::optional<PairedSides>()>;

  ReadingContext() = default;
  ReadingContext(TopicSource earlier, const ArticleModel* article, PairedSource paired = {})
      : article(article), m_earlier(std::move(earlier)), m_paired(std::move(paired)) {}
  ReadingContext(std::optional<Side> previous, const ArticleModel* article)
      : article(article), m_previous(std::move(previous)), m_known(true) {}

  const std::optional<Side>& PreviousTopic() const {
    if (!m_known) {
      if (m_earlier) m_previous = m_earlier();
      m_known = true;
    }
    return m_previous;
  }
  // Whether a rule has asked for the side before.
  bool AskedForPrevious() const { return m_known && m_earlier; }
  const std::optional<PairedSides>& PairedBefore() const {
    if (!m_pairedKnown) {
      if (m_paired) m_pairedBefore = m_paired();
      m_pairedKnown = true;
    }
    return m_pairedBefore;
  }

  const ArticleModel* article = nullptr;

 private:
  TopicSource m_earlier;
  mutable std::optional<Side> m_previous;
  mutable bool m_known = false;
  PairedSource m_paired;
  mutable std::optional<PairedSides> m_pairedBefore;
  mutable bool m_pairedKnown = false;
};

// The names of the ways a side is found elsewhere in the article, as an explained report shows
// them after the rule's own.
namespace article_rule {
inline constexpr std::string_view kDescription = "description";
inline constexpr std::string_view kRelativeClause = "relative-clause";
inline constexpr std::string_view kOpponent = "article-opponent";
inline constexpr std::string_view kOwner = "article-owner";
inline constexpr std::string_view kRestated = "article-restated";
inline constexpr std::string_view kPersonSide = "article-person-side";
// Not the article's: a known ground named for its home side ("at Anfield").
inline constexpr std::string_view kGround = "ground";
}  // namespace article_rule

// Each rule reads the score at token `score` one way, or not at all. A reading may still name
// something that is no side; the caller checks both sides.
std::optional<Reading> ReadBareForm(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context);
std::optional<Reading> ReadWinVerb(const SentenceModel& model, std::size_t score,
                                   const ReadingContext& context);
std::optional<Reading> ReadPassiveVerb(const SentenceModel& model, std::size_t score,
                                       const ReadingContext& context);
std::optional<Reading> ReadLossVerb(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context);
std::optional<Reading> ReadDrawVerb(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context);
std::optional<Reading> ReadWonVerb(const SentenceModel& model, std::size_t score,
                                   const ReadingContext& context);
std::optional<Reading> ReadSeriesVerb(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& context);
// "Leeds met Hull in the final, losing 2-0", "Leeds face Hull having lost 2-1 in the first
// leg": a result participle with no side of its own ends the meeting of the clause before it.
std::optional<Reading> ReadMeetingClause(const SentenceModel& model, std::size_t score,
                                         const ReadingContext& context);
// "beat Hull 2-1 at home and 3-0 away": a score right after "and" that follows a read one,
// with no side between them, is another result of the same two sides.
std::optional<Reading> ReadCoordinatedScore(const SentenceModel& model, std::size_t score,
                                            const ReadingContext& context);
// "cut Spain's winning margin to 3-2", "their winning margin of 4-1": the owner won by the
// score.
std::optional<Reading> ReadWinningMargin(const SentenceModel& model, std::size_t score,
                                         const ReadingContext& context);
// "The sides drew 1-1", "during the 1-1 draw": a draw whose sentence names no side is the
// match of the article's two main sides.
std::optional<Reading> ReadMainDraw(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context);
std::optional<Reading> ReadResultNoun(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& context);

using RuleReader = std::optional<Reading> (*)(const SentenceModel& model, std::size_t score,
                                              const ReadingContext& context);

// A rule by its name, which an explained report shows. Of the rules that read a score, the one
// whose key word stands nearest the score wins, and of two equally near the one of the higher
// priority; the order in which rules are listed decides nothing.
// A rule that reads an earlier meeting of two sides says nothing of which is the article's main
// match.
struct ResultRule {
  std::string_view name;
  int priority = 0;
  RuleReader read = nullptr;
  bool mayBeMainMatch = true;
};

// Every rule, each with a priority of its own.
std::span<const ResultRule> ResultRules();

// The reading of the winning rule among those that name two different sides.
std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context);
// The same among `rules` alone.
std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context, std::span<const ResultRule> rules);
