#include "context/VerbRules.h"

#include <algorithm>

#include "context/SideResolver.h"
#include "context/VerbRelations.h"

namespace {

// How a participle at `word` ("losing", "having won", "drawing") says its clause's subject
// ended a match, or nothing for any other word.
std::optional<Relation> ParticipleRelation(const SentenceModel& model, std::size_t word) {
  const bool participle = model.WordIn(word, WordList::ParticipleEndings) ||
                          (word > 0 && model.WordIn(word - 1, WordList::PerfectHelpers));
  if (!participle || StandsAsNoun(model, word)) return std::nullopt;
  return WordRelation(model, word);
}

// The verb of a clause that names whom its subject played: "met", "faced", a win verb, or one
// of a meeting to come ("face").
bool IsMeetingVerb(const SentenceModel& model, std::size_t i) {
  return model.WordIn(i, WordList::MeetingVerbs) || model.WordIn(i, WordList::ReturnMeetingVerbs) ||
         (model.WordIn(i, WordList::WinVerbs) && !StandsAsNoun(model, i));
}

// Whether a side that may stand in a result is named in [from, to): a participle's own
// opponent, which makes its match another one.
bool NamesASideIn(const SentenceModel& model, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < model.Size(); ++i) {
    const auto span = model.SpanAt(i);
    if (span && !model.NamesNoOne(*span) && model.CanBeSide(model.SideOf(*span))) return true;
  }
  return false;
}

// Whether the word at `word` sets the shape off.
bool Triggers(const VerbShape& shape, const SentenceModel& model, std::size_t word) {
  const WordListSet& lists = model.Tokens()[word].lists;
  for (const VerbTrigger& trigger : shape.triggers) {
    if (Holds(lists, trigger.list) &&
        (!trigger.particles || model.WordIn(word + 1, *trigger.particles))) {
      return true;
    }
  }
  return false;
}

// The reading of the shape's trigger at `verb`, set in `taken` unless its guard rules the
// trigger out, in which case a trigger further off may still be read.
std::optional<Reading> ReadShapeAt(const VerbShape& shape, const SentenceModel& model,
                                   std::size_t score, std::size_t verb,
                                   const ReadingContext& context, bool& taken) {
  taken = false;
  if (!Triggers(shape, model, verb)) return std::nullopt;
  if (shape.guard == ShapeGuard::NotANoun && StandsAsNoun(model, verb)) return std::nullopt;
  const std::size_t from = shape.from == OpponentFrom::Verb ? verb + 1 : score + 1;
  const auto opponent =
      OpponentAfter(model, from, score + kPrepositionReach, shape.opponents, context);
  if (shape.guard == ShapeGuard::OpponentOrScore && !opponent && verb + 1 != score) {
    return std::nullopt;
  }
  taken = true;
  return VerbReading(model, score, verb, opponent, shape.relation, context);
}

}  // namespace

std::optional<Reading> ReadVerbShape(const VerbShape& shape, const SentenceModel& model,
                                     std::size_t score, const ReadingContext& context) {
  bool taken = false;
  if (!shape.last) {
    const auto& tokens = model.Tokens();
    for (const std::size_t verb : WordsBefore(model, score)) {
      if ((tokens[verb].lists & shape.triggerLists).none()) continue;
      auto reading = ReadShapeAt(shape, model, score, verb, context, taken);
      if (taken) return reading;
    }
    return std::nullopt;
  }
  if (score == 0 || !model.WordIn(score - 1, *shape.last)) return std::nullopt;
  for (std::size_t distance = 2; distance <= shape.reach && distance <= score; ++distance) {
    auto reading = ReadShapeAt(shape, model, score, score - distance, context, taken);
    if (taken) return reading;
  }
  return std::nullopt;
}

std::optional<Reading> ReadBareForm(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& /*context*/) {
  if (score == 0) return std::nullopt;
  // A name in quotes: "\"York\" 0-0 Bury".
  const std::size_t before = score > 1 && model.IsMark(score - 1, "\"") ? score - 2 : score - 1;
  const std::size_t after = model.IsMark(score + 1, "\"") ? score + 2 : score + 1;
  const auto first = model.SpanAt(before);
  const auto second = model.SpanAt(after);
  if (!first || !second || second->begin != after) return std::nullopt;
  // "Wales' 11-9 win over England" is the noun's; "Real Madrid's 3-1 Barcelona" names two sides.
  if (model.Tokens()[before].possessive && !model.CanBeSide(model.SideOf(*second))) {
    return std::nullopt;
  }
  return FilledReading(model, score, model.SideOf(*first), model.SideOf(*second), Relation::InOrder,
                       score, {});
}

std::optional<Reading> ReadWinVerb(const SentenceModel& model, std::size_t score,
                                   const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    const bool phrase = model.PhraseAt(verb, WordList::WinPhrases);
    if (!phrase && !model.WordIn(verb, WordList::WinVerbs)) continue;
    if (StandsAsNoun(model, verb) || (verb > 0 && model.WordIn(verb - 1, WordList::PassiveHelpers)))
      continue;
    const std::size_t objectAt = verb + (phrase ? 2 : 1);
    const auto subject = SubjectOf(model, verb, context);
    const std::string_view subjectName = subject ? subject->name : std::string_view();
    auto object = ObjectOrDescribed(model, objectAt, score, context, subjectName);
    if (!object && objectAt == score) {
      object = ObjectOrDescribed(model, score + 1, model.Size(), context, subjectName);
    }
    // An object pronoun looks back further than a subject one: the sentence's own sides are
    // mostly the subject's company.
    if (!object && subject && model.WordIn(objectAt, WordList::ObjectPronouns)) {
      const auto& previous = context.PreviousTopic();
      object =
          previous && previous->name != subject->name ? previous : model.Topic(verb, subject->name);
    }
    return FilledReading(model, score, subject, object, Relation::SubjectWon, verb, context);
  }
  return std::nullopt;
}

std::optional<Reading> ReadDrawVerb(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    if (!model.WordIn(verb, WordList::DrawVerbs) || StandsAsNoun(model, verb)) continue;
    const auto subject = SubjectOf(model, verb, context);
    if (!subject) return std::nullopt;
    // "Leeds held Hull to a 1-1 draw"
    if (model.WordIn(verb, WordList::HoldVerbs)) {
      if (const auto held = SideAt(model, model.ObjectFrom(verb + 1, score))) {
        return FilledReading(model, score, subject, held, Relation::Drawn, verb, context);
      }
    }
    // "Leeds and Hull drew 1-1": the subject is the second side, the first stands before "and".
    const std::size_t subjectAt =
        static_cast<std::size_t>(subject->name.data() - model.Text().data());
    const auto& tokens = model.Tokens();
    const auto named = std::lower_bound(
        tokens.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, verb)),
        tokens.begin() + static_cast<std::ptrdiff_t>(verb), subjectAt,
        [](const Token& token, std::size_t at) { return token.at < at; });
    if (const auto i = static_cast<std::size_t>(named - tokens.begin());
        named != tokens.begin() + static_cast<std::ptrdiff_t>(verb) && named->at == subjectAt &&
        model.WordIn(i - 1, WordList::Conjunctions)) {
      if (const auto first = SideAt(model, model.SpanAt(i - 2))) {
        return FilledReading(model, score, first, subject, Relation::Drawn, verb, context);
      }
    }
    const auto other = OpponentAfter(model, verb + 1, score + kPrepositionReach,
                                     WordList::DrawPrepositions, context);
    return FilledReading(model, score, subject, other, Relation::Drawn, verb, context);
  }
  return std::nullopt;
}

std::optional<Reading> ReadMeetingClause(const SentenceModel& model, std::size_t score,
                                         const ReadingContext& context) {
  for (const std::size_t participle : WordsBefore(model, score)) {
    const auto relation = ParticipleRelation(model, participle);
    if (!relation) continue;
    if (NamesASideIn(model, participle + 1, score)) return std::nullopt;
    const WordList prepositions = *relation == Relation::SubjectLost ? WordList::LossPrepositions
                                  : *relation == Relation::Drawn     ? WordList::DrawPrepositions
                                                                     : WordList::WinPrepositions;
    if (OpponentAfter(model, score + 1, score + kPrepositionReach, prepositions, context)) {
      return std::nullopt;
    }
    const auto meeting = model.LastBefore(participle, IsMeetingVerb);
    if (!meeting) return std::nullopt;
    // Before a meeting to come, only the first leg of the same tie was against the same side.
    if (model.WordIn(*meeting, WordList::ReturnMeetingVerbs) && !LegAfter(model, score)) {
      return std::nullopt;
    }
    const auto subject = SubjectOf(model, *meeting, context);
    if (!subject) return std::nullopt;
    const auto object = ObjectOrDescribed(model, *meeting + 1, participle, context, subject->name);
    return FilledReading(model, score, subject, object, *relation, participle, context);
  }
  return std::nullopt;
}
