#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "context/ArticleModel.h"
#include "context/PairedSides.h"
#include "context/Relation.h"
#include "context/SentenceModel.h"

// What every rule family reads a score into, and what a rule may know besides its sentence.

struct ResultRule;
struct VerbShape;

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
inline constexpr std::string_view kHost = "article-host";
// Not the article's: a known ground named for its home side ("at Anfield").
inline constexpr std::string_view kGround = "ground";
}  // namespace article_rule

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
  // A verb shape's row, read by its data instead of `read`.
  const VerbShape* shape = nullptr;
};

// A reading of the two sides when both are known, else none.
inline std::optional<Reading> BothSides(const std::optional<Side>& subject,
                                        const std::optional<Side>& other, Relation relation,
                                        std::size_t key) {
  if (!subject || !other) return std::nullopt;
  return Reading{*subject, *other, relation, key, nullptr, {}};
}
