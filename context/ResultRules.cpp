#include "context/ResultRules.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "context/Vocabulary.h"

namespace {

using namespace std::string_view_literals;

constexpr std::array kBy = {"by"sv};
constexpr std::array kLossPrepositions = {"to"sv, "against"sv, "at"sv, "by"sv};
constexpr std::array kDrawPrepositions = {"with"sv, "against"sv, "at"sv, "by"sv};
constexpr std::array kWinPrepositions = {"against"sv, "over"sv, "at"sv, "away"sv};
constexpr std::array kWinNounPrepositions = {"over"sv, "against"sv, "at"sv};
constexpr std::array kLossNounPrepositions = {"by"sv, "to"sv, "against"sv, "at"sv};
constexpr std::array kDrawNounPrepositions = {"with"sv, "against"sv, "at"sv};

// How far from the score a result's verb or preposition may stand, in tokens.
constexpr std::size_t kVerbReach = 10;
constexpr std::size_t kPrepositionReach = 8;
constexpr std::size_t kNounReach = 5;

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return !word.empty() && std::find(words.begin(), words.end(), word) != words.end();
}

// "a 5-0 beating", "the draw": the word is a noun there, not a verb.
bool StandsAsNoun(const SentenceModel& model, std::size_t word) {
  if (word == 0) return false;
  return model.IsScore(word - 1) || model.Tokens()[word - 1].possessive ||
         OneOf(model.Word(word - 1), {"a", "an", "the", "their", "his", "her", "its", "our"});
}

bool IsPassiveHelper(std::string_view word) {
  return OneOf(word, {"were", "was", "been", "be", "being", "is", "are", "get", "got"});
}

// The verbs before the score, nearest first, within reach and not across a clause mark that
// starts something new.
std::vector<std::size_t> WordsBefore(const SentenceModel& model, std::size_t score) {
  std::vector<std::size_t> words;
  for (std::size_t i = score; i > 0 && score - i < kVerbReach; --i) {
    if (model.IsMark(i - 1, ";") || model.IsMark(i - 1, "(") || model.IsMark(i - 1, "\"")) break;
    if (!model.Word(i - 1).empty()) words.push_back(i - 1);
  }
  return words;
}

std::optional<Side> SideAt(const SentenceModel& model, std::optional<Span> span) {
  if (!span) return std::nullopt;
  return model.SideOf(*span);
}

// What a pronoun subject stands for: a side named earlier in the sentence, or else the one
// the sentence before was about.
std::optional<Side> ResolvePronoun(const SentenceModel& model, std::size_t before,
                                   const ReadingContext& context) {
  if (auto topic = model.Topic(before)) return topic;
  return context.previousTopic;
}

bool IsPronounSpan(const SentenceModel& model, const Span& span) {
  return span.end - span.begin == 1 && vocabulary::IsPronoun(model.Word(span.begin));
}

// The side a verb at `verb` is said of: the name right before it, past helpers, adverbs,
// commas and an aside between dashes; or what a pronoun there stands for.
std::optional<Side> SubjectOf(const SentenceModel& model, std::size_t verb,
                              const ReadingContext& context) {
  std::size_t i = verb;
  while (i > 0) {
    --i;
    const Token& token = model.Tokens()[i];
    if (model.IsMark(i, ",")) continue;
    if (model.IsMark(i, "-")) {
      std::size_t open = i;
      while (open > 0 && !model.IsMark(open - 1, "-")) --open;
      if (open == 0) return std::nullopt;
      i = open - 1;
      continue;
    }
    const std::string_view word = model.Word(i);
    if (!word.empty() && !token.capitalised &&
        (vocabulary::IsAuxiliary(word) || IsPassiveHelper(word) || word.ends_with("ly"))) {
      continue;
    }
    break;
  }
  if (const auto span = model.SpanAt(i); span && !IsPronounSpan(model, *span)) {
    return model.SideOf(*span);
  }
  if (vocabulary::IsPronoun(model.Word(i))) return ResolvePronoun(model, i, context);
  return std::nullopt;
}

// The side after the first of `prepositions` from `from` on, skipping grounds ("at Anfield").
std::optional<Side> OpponentAfter(const SentenceModel& model, std::size_t from, std::size_t until,
                                  std::span<const std::string_view> prepositions) {
  for (std::size_t i = from; i < until && i < model.Size(); ++i) {
    const std::string_view word = model.Word(i);
    if (word.empty() ||
        std::find(prepositions.begin(), prepositions.end(), word) == prepositions.end()) {
      continue;
    }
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
  return Reading{*subject, *other, relation, key};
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
    const bool phrase = vocabulary::IsWinPhrase(model.Word(verb), model.Word(verb + 1));
    if (!phrase && !vocabulary::IsWinVerb(model.Word(verb))) continue;
    if (StandsAsNoun(model, verb) || (verb > 0 && IsPassiveHelper(model.Word(verb - 1)))) continue;
    const std::size_t objectAt = verb + (phrase ? 2 : 1);
    auto object = SideAt(model, model.ObjectFrom(objectAt, score));
    if (!object && objectAt == score)
      object = SideAt(model, model.ObjectFrom(score + 1, model.Size()));
    if (!object && OneOf(model.Word(objectAt), {"them", "him", "her"})) {
      object = ResolvePronoun(model, verb, context);
    }
    return MakeReading(SubjectOf(model, verb, context), object, Relation::SubjectWon, verb);
  }
  return std::nullopt;
}

std::optional<Reading> ReadPassiveVerb(const SentenceModel& model, std::size_t score,
                                       const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    if (!vocabulary::IsPassiveWinVerb(model.Word(verb))) continue;
    const auto winner = OpponentAfter(model, verb + 1, score + kPrepositionReach, kBy);
    if (!winner) continue;
    return MakeReading(SubjectOf(model, verb, context), winner, Relation::SubjectLost, verb);
  }
  return std::nullopt;
}

std::optional<Reading> ReadLossVerb(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    const std::string_view word = model.Word(verb);
    if (!vocabulary::IsLossVerb(word) || StandsAsNoun(model, verb)) continue;
    const bool goesDown = OneOf(word, {"went", "go", "goes", "going", "crashed", "bowed"});
    if (goesDown && !OneOf(model.Word(verb + 1), {"down", "out"})) continue;
    const auto winner =
        OpponentAfter(model, verb + 1, score + kPrepositionReach, kLossPrepositions);
    return MakeReading(SubjectOf(model, verb, context), winner, Relation::SubjectLost, verb);
  }
  return std::nullopt;
}

std::optional<Reading> ReadDrawVerb(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    if (!vocabulary::IsDrawVerb(model.Word(verb)) || StandsAsNoun(model, verb)) continue;
    const auto subject = SubjectOf(model, verb, context);
    if (const auto other =
            OpponentAfter(model, verb + 1, score + kPrepositionReach, kDrawPrepositions)) {
      return MakeReading(subject, other, Relation::Drawn, verb);
    }
    // "Leeds and Hull drew 1-1": the subject is the second side, the first stands before "and".
    if (!subject) return std::nullopt;
    const std::size_t subjectAt =
        static_cast<std::size_t>(subject->name.data() - model.Text().data());
    for (std::size_t i = 0; i + 1 < verb; ++i) {
      if (model.Tokens()[i].at != subjectAt || i < 2 || model.Word(i - 1) != "and") continue;
      if (const auto first = SideAt(model, model.SpanAt(i - 2))) {
        return MakeReading(first, subject, Relation::Drawn, verb);
      }
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Reading> ReadWonVerb(const SentenceModel& model, std::size_t score,
                                   const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    if (!vocabulary::IsWonVerb(model.Word(verb)) || StandsAsNoun(model, verb)) continue;
    const auto loser = OpponentAfter(model, verb + 1, score + kPrepositionReach, kWinPrepositions);
    return MakeReading(SubjectOf(model, verb, context), loser, Relation::SubjectWon, verb);
  }
  return std::nullopt;
}

std::optional<Reading> ReadResultNoun(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& context) {
  for (std::size_t noun = score + 1; noun < model.Size() && noun <= score + kNounReach; ++noun) {
    const std::string_view word = model.Word(noun);
    if (word.empty()) return std::nullopt;  // only the words of a result's name come between
    Relation relation;
    std::span<const std::string_view> prepositions;
    if (vocabulary::IsWinNoun(word)) {
      relation = Relation::SubjectWon;
      prepositions = kWinNounPrepositions;
    } else if (vocabulary::IsLossNoun(word)) {
      relation = Relation::SubjectLost;
      prepositions = kLossNounPrepositions;
    } else if (vocabulary::IsDrawNoun(word)) {
      relation = Relation::Drawn;
      prepositions = kDrawNounPrepositions;
    } else {
      continue;
    }
    const auto other = OpponentAfter(model, noun + 1, noun + 4, prepositions);
    // The owner: "Wales' 11-9 win", "their side's 3-0 win", "a 2-1 win" in a sentence about Leeds.
    std::optional<Side> owner;
    if (const auto span = model.SpanAt(score - 1); score > 0 && span) {
      owner = model.SideOf(*span);
    } else {
      owner = ResolvePronoun(model, score, context);
    }
    if (owner && other && owner->name == other->name) {
      owner = context.previousTopic;
    }
    return MakeReading(owner, other, relation, noun);
  }
  return std::nullopt;
}

std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context) {
  using Rule = std::optional<Reading> (*)(const SentenceModel&, std::size_t, const ReadingContext&);
  constexpr Rule kRules[] = {ReadBareForm, ReadPassiveVerb, ReadLossVerb,  ReadWinVerb,
                             ReadDrawVerb, ReadWonVerb,     ReadResultNoun};
  std::optional<Reading> best;
  const auto distance = [&](const Reading& reading) {
    return reading.key > score ? reading.key - score : score - reading.key;
  };
  for (const Rule rule : kRules) {
    auto reading = rule(model, score, context);
    if (!reading || !model.CanBeSide(reading->subject) || !model.CanBeSide(reading->other) ||
        reading->subject.name == reading->other.name) {
      continue;
    }
    if (!best || distance(*reading) < distance(*best)) best = reading;
  }
  return best;
}
