#include "context/TennisRules.h"

#include "context/SideResolver.h"

namespace {

// How far from the score the word of a retirement, and the opponent after it, may stand.
constexpr std::size_t kRetirementReach = 8;
// The most tokens a bracket after a name holds: "(Spa)", "(1)", "(Ger, 5)".
constexpr std::size_t kBracketReach = 5;

bool IsComma(const SentenceModel& model, std::size_t i) { return model.IsMark(i, ","); }

// The side that the words right before `word` name, past an aside between commas ("Kim,
// seeded fifth, retired"), or what a pronoun there stands for.
std::optional<Side> SideBefore(const SentenceModel& model, std::size_t word,
                               const ReadingContext& context) {
  std::size_t end = word;
  if (end > 0 && model.IsMark(end - 1, ",")) {
    const auto open = model.LastBefore(end - 1, IsComma);
    if (!open || end - *open > kRetirementReach) return std::nullopt;
    end = *open;
  }
  for (std::size_t i = end; i > 0 && end - i < kRetirementReach; --i) {
    if (const auto span = model.SpanAt(i - 1)) {
      if (model.NamesNoOne(*span)) return context.PreviousTopic();
      return NamedSide(model, span);
    }
    if (model.WordIn(i - 1, WordList::Pronouns)) return context.PreviousTopic();
    if (model.IsScore(i - 1) || model.IsMark(i - 1, ",")) return std::nullopt;
  }
  return std::nullopt;
}

// The side after "to" or "against" within reach of `from`: who led when the match stopped.
std::optional<Side> OpponentFrom(const SentenceModel& model, std::size_t from) {
  for (std::size_t i = from; i < model.Size() && i < from + kRetirementReach; ++i) {
    if (!model.WordIn(i, WordList::RetirementPrepositions)) continue;
    if (const auto side = NamedSide(model, model.ObjectFrom(i + 1, model.Size()))) return side;
  }
  return std::nullopt;
}

// The token before a bracket that ends right before `at` ("Ruiz (Spa)" gives the index of
// "Ruiz", and so does "Ruiz [1]"), or the token before `at` when there is no bracket.
std::optional<std::size_t> BeforeBracket(const SentenceModel& model, std::size_t at) {
  if (at == 0) return std::nullopt;
  const bool round = model.IsMark(at - 1, ")");
  if (!round && !model.IsMark(at - 1, "]")) return at - 1;
  const std::string_view open = round ? "(" : "[";
  for (std::size_t i = at - 1; i > 0 && at - i <= kBracketReach; --i) {
    if (model.IsMark(i - 1, open)) return i > 1 ? std::optional(i - 2) : std::nullopt;
  }
  return std::nullopt;
}

// The side named just before token `at`, past a bracket after the name.
std::optional<Side> NameBefore(const SentenceModel& model, std::size_t at) {
  const auto last = BeforeBracket(model, at);
  if (!last) return std::nullopt;
  const auto span = model.SpanAt(*last);
  if (!span || span->end != *last + 1) return std::nullopt;
  return NamedSide(model, span);
}

}  // namespace

std::optional<Reading> ReadRetirement(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& context) {
  if (!model.Conventions().Retirements()) return std::nullopt;
  // The retirement before the score: "Ruiz retired (hurt) when 6-2 3-0 down to Lopez".
  for (std::size_t i = score; i > 0 && score - i < kRetirementReach; --i) {
    const std::size_t word = i - 1;
    if (!model.WordIn(word, WordList::RetirementWords)) continue;
    const auto retired = SideBefore(model, word, context);
    auto winner = OpponentFrom(model, score + 1);
    // "Ruiz retired with Lopez leading 6-2 3-0"
    for (std::size_t i = word + 1; i < score && !winner; ++i)
      winner = NamedSide(model, model.SpanAt(i));
    if (!winner && retired) winner = model.Topic(word, retired->name);
    return BothSides(retired, winner, Relation::SubjectLost, word);
  }
  // The retirement after it: "Lopez led 6-2 3-0 when Ruiz retired".
  for (std::size_t word = score + 1; word < model.Size() && word <= score + kRetirementReach;
       ++word) {
    if (!model.WordIn(word, WordList::RetirementWords)) continue;
    const auto retired = SideBefore(model, word, context);
    if (!retired) return std::nullopt;
    // Who led: the name right before the score, else the first of the sentence.
    auto leader = SideBefore(model, score, context);
    if (!leader || leader->name == retired->name) leader = model.Topic(score, retired->name);
    return BothSides(retired, leader, Relation::SubjectLost, word);
  }
  return std::nullopt;
}

std::optional<Reading> ReadResultLine(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& /*context*/) {
  if (!model.Conventions().ResultLines()) return std::nullopt;
  const auto last = BeforeBracket(model, score);
  const auto named = last ? model.SpanAt(*last) : std::nullopt;
  if (!named || named->end != *last + 1) return std::nullopt;
  // "Ruiz (Spa) bt Soto (Ger) 6-3 6-4", "[1] Ruiz bt [5] Soto 6-3 6-4": a verb between the
  // two names. Without a bracket this is the win verb's sentence.
  const auto verb = BeforeBracket(model, named->begin);
  if (verb && model.WordIn(*verb, WordList::WinVerbs)) {
    const bool bracketed = *last + 1 != score || *verb + 1 != named->begin ||
                           model.IsMark(*verb - 1, ")") || model.IsMark(*verb - 1, "]");
    if (!bracketed) return std::nullopt;
    return BothSides(NameBefore(model, *verb), NamedSide(model, named), Relation::SubjectWon,
                     *verb);
  }
  // "Ruiz (Spa) 6-3 6-4 Soto (Ger)": the first player's games first. Without a bracket this is
  // the bare form.
  const auto second = model.SpanAt(score + 1);
  if (*last + 1 == score || !second || second->begin != score + 1) return std::nullopt;
  return BothSides(NamedSide(model, named), NamedSide(model, second), Relation::InOrder, score);
}
