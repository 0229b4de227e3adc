#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "context/Reading.h"

// How every rule family finds the sides of a reading: the subject of a verb, what a pronoun,
// a description or an owner stands for, the opponent after a preposition or the home side of
// a ground, and the side the article fills in where the sentence names one.

// How far from the score a result's verb or preposition may stand, in tokens.
inline constexpr std::size_t kVerbReach = 10;
inline constexpr std::size_t kPrepositionReach = 8;

// "a 5-0 beating", "the draw": the word is a noun there, not a verb.
inline bool StandsAsNoun(const SentenceModel& model, std::size_t word) {
  if (word == 0) return false;
  return model.IsScore(word - 1) || model.Tokens()[word - 1].possessive ||
         model.WordIn(word - 1, WordList::NounDeterminers);
}
// The words before the score, nearest first, within a verb's reach and not across a clause
// mark that starts something new. Every verb rule asks this of the same score: the model keeps
// the answer.
std::span<const std::size_t> WordsBefore(const SentenceModel& model, std::size_t score);
// Helpers, adverbs and the "came" of "came through": words that may stand between a subject
// and its verb.
bool IsVerbHelper(const SentenceModel& model, std::size_t i);

inline std::optional<Side> SideAt(const SentenceModel& model, std::optional<Span> span) {
  if (!span) return std::nullopt;
  return model.SideOf(*span);
}
// The side the sentence names at `span`, if it may stand in a result.
std::optional<Side> NamedSide(const SentenceModel& model, std::optional<Span> span);
// Whether two sides are one: one name, or forms of one listed side ("Clarets" and "Burnley").
inline bool OneSide(const Side& a, const Side& b) {
  return a.name == b.name || (a.listedAs != 0 && a.listedAs == b.listedAs);
}
// `side` marked as found by the way `source` names.
inline std::optional<Side> Tagged(std::optional<Side> side, std::string_view source) {
  if (side) side->source = source;
  return side;
}

// What a pronoun at `before` stands for: a side named earlier in the sentence, or else the one
// the sentence before was about; never `other`, the side it plays against. A side named as an
// opponent in the sentence stands for none: the pronoun is the side that played it, which the
// article may name. "She" after a sentence about a doubles pair is not plain about whom it
// means.
std::optional<Side> ResolvePronoun(const SentenceModel& model, std::size_t before,
                                   const ReadingContext& context, std::string_view other = {});
// What a word standing for a side at `word` stands for: a description by the article, an owned
// team, a pronoun as ResolvePronoun says.
std::optional<Side> ResolveReference(const SentenceModel& model, std::size_t word,
                                     const ReadingContext& context, std::string_view other = {});
// "Morgan's side", "his team": a side named by whoever owns it, which is not the owner. Only a
// known side owns a side that is itself ("Leeds' team"); a person owns the side the article
// says they are of ("Leeds boss Ian Morgan"); any other is for the article to name.
bool IsOwnedTeam(const SentenceModel& model, std::size_t word);
std::optional<Side> OwnedTeam(const SentenceModel& model, std::size_t word,
                              const ReadingContext& context, std::string_view other);
// "Dupont came on in the 24-18 defeat to Wales", in a report whose sides are known ones: a name
// the sentence is about that is neither known nor a main side is one of a side's players, and
// owns the result only as the article's word for their side.
std::optional<Side> PlayerAsTeam(std::optional<Side> owner, const std::optional<Side>& other,
                                 const SentenceModel& model, const ReadingContext& context);

// The side a verb at `verb` is said of: the name right before it, past helpers, adverbs, an
// aside between commas or dashes; or what a word standing for a side stands for.
std::optional<Side> SubjectOf(const SentenceModel& model, std::size_t verb,
                              const ReadingContext& context, std::string_view other = {});
// The side at `index` or soon after it, or else the one the description there stands for ("the
// American", "the sixth seed"); never `other`.
std::optional<Side> ObjectOrDescribed(const SentenceModel& model, std::size_t index,
                                      std::size_t limit, const ReadingContext& context,
                                      std::string_view other = {});
// The side after the first of the words of `prepositions` in [from, until), past grounds, or
// the home side a known ground after "at" or "to" stands for ("at Anfield").
std::optional<Side> OpponentAfter(const SentenceModel& model, std::size_t from, std::size_t until,
                                  WordList prepositions, const ReadingContext& context);
// The name right after "for" at `word` ("a win for Cole", "for the Hale brothers"), if any.
inline std::optional<Span> Beneficiary(const SentenceModel& model, std::size_t word) {
  if (!model.WordIn(word, WordList::BeneficiaryPrepositions)) return std::nullopt;
  const std::size_t name = model.WordIn(word + 1, WordList::DefiniteArticles) ? word + 2 : word + 1;
  const auto span = model.SpanAt(name);
  if (!span || span->begin != name || model.NamesNoOne(*span)) return std::nullopt;
  return span;
}

// Whether a leg word stands within a few words after the score: "2-1 in the first leg".
bool LegAfter(const SentenceModel& model, std::size_t score);

// A reading of both sides. Where the sentence names one and the article's two main sides hold
// it, the other is the other main side: "She won 6-2 6-3" in a report of her final.
// A sentence that names a third known side leaves it open which one was played, and once the
// main match is read a result of another score is another match: nothing is supplied then.
std::optional<Reading> FilledReading(const SentenceModel& model, std::size_t score,
                                     std::optional<Side> subject, std::optional<Side> other,
                                     Relation relation, std::size_t key,
                                     const ReadingContext& context);
// A verb's reading: its subject as found before it, with `other`, the side found after it.
std::optional<Reading> VerbReading(const SentenceModel& model, std::size_t score, std::size_t verb,
                                   const std::optional<Side>& other, Relation relation,
                                   const ReadingContext& context);
