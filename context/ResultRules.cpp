#include "context/ResultRules.h"

#include <algorithm>

#include "context/TennisRules.h"
#include "context/Vocabulary.h"

namespace {

// How far from the score a result's verb or preposition may stand, in tokens.
constexpr std::size_t kVerbReach = 10;
constexpr std::size_t kPrepositionReach = 8;
constexpr std::size_t kNounReach = 5;

// "a 5-0 beating", "the draw": the word is a noun there, not a verb.
bool StandsAsNoun(const SentenceModel& model, std::size_t word) {
  if (word == 0) return false;
  return model.IsScore(word - 1) || model.Tokens()[word - 1].possessive ||
         model.WordIn(word - 1, WordList::NounDeterminers);
}

// The verbs before the score, nearest first, within reach and not across a clause mark that
// starts something new. Every verb rule asks this of the same score: the model keeps the answer.
bool StopsNearbyWords(const Token& mark) {
  return mark.text.size() == 1 &&
         (mark.text[0] == ';' || mark.text[0] == '(' || mark.text[0] == '"');
}

std::span<const std::size_t> WordsBefore(const SentenceModel& model, std::size_t score) {
  return model.WordsBefore(score, kVerbReach, StopsNearbyWords);
}

std::optional<Side> SideAt(const SentenceModel& model, std::optional<Span> span) {
  if (!span) return std::nullopt;
  return model.SideOf(*span);
}

// What a pronoun stands for: a side named earlier in the sentence, or else the one the
// sentence before was about; never `other`, the side it plays against.
std::optional<Side> ResolvePronoun(const SentenceModel& model, std::size_t before,
                                   const ReadingContext& context, std::string_view other = {}) {
  if (auto topic = model.Topic(before, other)) return topic;
  if (context.previousTopic && context.previousTopic->name != other) return context.previousTopic;
  return std::nullopt;
}

// "He", "The Swiss", "the 22-year-old", "the top seed": words that stand for a side named
// before.
bool StandsForNamedSide(const SentenceModel& model, std::size_t word) {
  if (const auto span = model.SpanAt(word)) return model.NamesNoOne(*span);
  const std::string_view text = model.Word(word);
  // "the world number one"
  const bool rank = word > 0 && model.Word(word - 1) == "number";
  return model.WordIn(word, WordList::Pronouns) || model.WordIn(word, WordList::RoleWords) ||
         rank || text.ends_with("-year-old");
}

// Where a clause's subject shows: a helper verb right after a name, or one that opens the
// sentence (whose subject is then unnamed).
bool IsHelperAfterSubject(const SentenceModel& model, std::size_t i) {
  if (!model.WordIn(i, WordList::ClauseHelpers)) return false;
  if (i == 0) return true;
  const auto span = model.SpanAt(i - 1);
  return span && !model.NamesNoOne(*span);
}

// The subject of a clause that a participle continues ("Burnley have had two outings,
// drawing 1-1 at Derby and losing 1-0 at Preston"): the nearest name before a helper verb.
std::optional<Side> ClauseSubject(const SentenceModel& model, std::size_t participle) {
  const auto helper = model.LastBefore(participle, IsHelperAfterSubject);
  if (!helper || *helper == 0) return std::nullopt;
  return model.SideOf(*model.SpanAt(*helper - 1));
}

bool IsDash(const SentenceModel& model, std::size_t i) { return model.IsMark(i, "-"); }

bool SkippableBeforeVerb(const SentenceModel& model, std::size_t i) {
  const std::string_view word = model.Word(i);
  return !word.empty() && !model.Tokens()[i].capitalised &&
         (model.WordIn(i, WordList::Auxiliaries) || model.WordIn(i, WordList::PassiveHelpers) ||
          word.ends_with("ly"));
}

// The side a verb at `verb` is said of: the name right before it, past helpers, adverbs, an
// aside between commas or dashes; or what a word standing for a side stands for.
std::optional<Side> SubjectOf(const SentenceModel& model, std::size_t verb,
                              const ReadingContext& context) {
  const bool participle = model.Word(verb).ends_with("ing");
  if (participle && verb > 0 && (model.IsMark(verb - 1, ",") || model.Word(verb - 1) == "and")) {
    return ClauseSubject(model, verb);
  }
  constexpr std::size_t kAsideReach = 8;
  std::size_t i = verb;
  bool afterComma = false;
  while (i > 0) {
    --i;
    if (model.IsMark(i, ",")) {
      afterComma = true;
      continue;
    }
    if (model.IsMark(i, "-")) {
      const auto open = model.LastBefore(i, IsDash);
      if (!open) return std::nullopt;
      i = *open;
      continue;
    }
    if (SkippableBeforeVerb(model, i)) continue;
    // "Rotherham, from the second level, beat them": past the aside to the name before it.
    if (afterComma && !model.SpanAt(i)) {
      for (std::size_t c = i; c > 1 && i - c < kAsideReach; --c) {
        if (model.IsMark(c - 1, ",") && model.SpanAt(c - 2)) {
          i = c - 2;
          break;
        }
      }
    }
    break;
  }
  if (StandsForNamedSide(model, i)) return ResolvePronoun(model, i, context);
  if (const auto span = model.SpanAt(i)) return model.SideOf(*span);
  // "Leeds came from behind to beat Hull 2-1": an infinitive is said of the sentence's side.
  if (model.Word(verb - 1) == "to") return model.Topic(verb);
  return std::nullopt;
}

// The side after the first of the words of `prepositions` from `from` on, skipping grounds ("at
// Anfield").
std::optional<Side> OpponentAfter(const SentenceModel& model, std::size_t from, std::size_t until,
                                  WordList prepositions) {
  for (std::size_t i = from; i < until && i < model.Size(); ++i) {
    if (!model.WordIn(i, prepositions)) continue;
    // A tennis match is played at a place, never at the opponent's.
    if (model.Word(i) == "at" && model.Tennis()) continue;
    if (const auto side = SideAt(model, model.ObjectFrom(i + 1, model.Size()));
        side && model.CanBeSide(*side)) {
      return side;
    }
  }
  return std::nullopt;
}

std::optional<Reading> MakeReading(std::optional<Side> subject, std::optional<Side> other,
                                   Relation relation, std::size_t key) {
  if (!subject || !other) return std::nullopt;
  return Reading{*subject, *other, relation, key, nullptr, {}};
}

}  // namespace

std::optional<Reading> ReadBareForm(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& /*context*/) {
  if (score == 0 || model.Tokens()[score - 1].possessive) return std::nullopt;
  const auto first = model.SpanAt(score - 1);
  const auto second = model.SpanAt(score + 1);
  if (!first || !second || second->begin != score + 1) return std::nullopt;
  return MakeReading(model.SideOf(*first), model.SideOf(*second), Relation::InOrder, score);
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
    auto object = SideAt(model, model.ObjectFrom(objectAt, score));
    if (!object && objectAt == score) {
      object = SideAt(model, model.ObjectFrom(score + 1, model.Size()));
    }
    // An object pronoun looks back further than a subject one: the sentence's own sides are
    // mostly the subject's company.
    if (!object && subject && model.WordIn(objectAt, WordList::ObjectPronouns)) {
      object = context.previousTopic && context.previousTopic->name != subject->name
                   ? context.previousTopic
                   : model.Topic(verb, subject->name);
    }
    return MakeReading(subject, object, Relation::SubjectWon, verb);
  }
  return std::nullopt;
}

std::optional<Reading> ReadPassiveVerb(const SentenceModel& model, std::size_t score,
                                       const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    if (!model.WordIn(verb, WordList::PassiveWinVerbs)) continue;
    const auto winner =
        OpponentAfter(model, verb + 1, score + kPrepositionReach, WordList::PassivePrepositions);
    if (!winner) continue;
    return MakeReading(SubjectOf(model, verb, context), winner, Relation::SubjectLost, verb);
  }
  return std::nullopt;
}

std::optional<Reading> ReadLossVerb(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    const bool goesDown = model.WordIn(verb, WordList::GoingDownVerbs);
    if ((!goesDown && !model.WordIn(verb, WordList::LossVerbs)) || StandsAsNoun(model, verb)) {
      continue;
    }
    if (goesDown && !model.WordIn(verb + 1, WordList::GoingDownParticles)) continue;
    const auto winner =
        OpponentAfter(model, verb + 1, score + kPrepositionReach, WordList::LossPrepositions);
    return MakeReading(SubjectOf(model, verb, context), winner, Relation::SubjectLost, verb);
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
    if (model.Word(verb) == "held") {
      if (const auto held = SideAt(model, model.ObjectFrom(verb + 1, score))) {
        return MakeReading(subject, held, Relation::Drawn, verb);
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
        model.Word(i - 1) == "and") {
      if (const auto first = SideAt(model, model.SpanAt(i - 2))) {
        return MakeReading(first, subject, Relation::Drawn, verb);
      }
    }
    const auto other =
        OpponentAfter(model, verb + 1, score + kPrepositionReach, WordList::DrawPrepositions);
    return MakeReading(subject, other, Relation::Drawn, verb);
  }
  return std::nullopt;
}

std::optional<Reading> ReadWonVerb(const SentenceModel& model, std::size_t score,
                                   const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    if (!model.WordIn(verb, WordList::WonVerbs) || StandsAsNoun(model, verb)) continue;
    const auto loser =
        OpponentAfter(model, verb + 1, score + kPrepositionReach, WordList::WinPrepositions);
    return MakeReading(SubjectOf(model, verb, context), loser, Relation::SubjectWon, verb);
  }
  return std::nullopt;
}

std::optional<Reading> ReadResultNoun(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& context) {
  for (std::size_t noun = score + 1; noun < model.Size() && noun <= score + kNounReach; ++noun) {
    if (model.Word(noun).empty())
      return std::nullopt;  // only the words of a result's name come between
    Relation relation;
    WordList prepositions;
    if (model.WordIn(noun, WordList::WinNouns)) {
      relation = Relation::SubjectWon;
      prepositions = WordList::WinNounPrepositions;
    } else if (model.WordIn(noun, WordList::LossNouns)) {
      relation = Relation::SubjectLost;
      prepositions = WordList::LossNounPrepositions;
    } else if (model.WordIn(noun, WordList::DrawNouns)) {
      relation = Relation::Drawn;
      prepositions = WordList::DrawNounPrepositions;
    } else {
      continue;
    }
    const auto other = OpponentAfter(model, noun + 1, noun + 4, prepositions);
    // The owner: "Wales' 11-9 win", "their side's 3-0 win", "a 2-1 win" in a sentence about Leeds.
    std::optional<Side> owner;
    const auto span = score > 0 ? model.SpanAt(score - 1) : std::nullopt;
    if (span && !model.NamesNoOne(*span)) {
      owner = model.SideOf(*span);
    } else {
      owner = ResolvePronoun(model, score, context, other ? other->name : std::string_view());
    }
    return MakeReading(owner, other, relation, noun);
  }
  return std::nullopt;
}

namespace {

// Ties between equally near key words are settled as they have always been: these priorities
// follow the order in which the rules were once tried, the first reading kept. So the passive
// reading of "Oxley, defeated 2-1 by Ardens" beats the active one of the same word, and a verb
// before the score beats a result noun as far after it.
constexpr ResultRule kRules[] = {
    {"bare-form", 70, ReadBareForm},     {"passive-verb", 60, ReadPassiveVerb},
    {"loss-verb", 50, ReadLossVerb},     {"win-verb", 40, ReadWinVerb},
    {"draw-verb", 30, ReadDrawVerb},     {"won-verb", 20, ReadWonVerb},
    {"result-noun", 10, ReadResultNoun}, {"retirement", 65, ReadRetirement},
    {"result-line", 75, ReadResultLine},
};

}  // namespace

std::span<const ResultRule> ResultRules() { return kRules; }

std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context) {
  return ReadResult(model, score, context, kRules);
}

std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context,
                                  std::span<const ResultRule> rules) {
  std::optional<Reading> best;
  const auto distance = [&](const Reading& reading) {
    return reading.key > score ? reading.key - score : score - reading.key;
  };
  const auto better = [&](const Reading& reading) {
    if (!best) return true;
    if (distance(reading) != distance(*best)) return distance(reading) < distance(*best);
    return reading.rule->priority > best->rule->priority;
  };
  for (const ResultRule& rule : rules) {
    auto reading = rule.read(model, score, context);
    if (!reading || !model.CanBeSide(reading->subject) || !model.CanBeSide(reading->other) ||
        reading->subject.name == reading->other.name) {
      continue;
    }
    reading->rule = &rule;
    if (better(*reading)) best = reading;
  }
  if (best) best->keyWord = model.Tokens()[best->key].text;
  return best;
}
