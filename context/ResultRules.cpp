#include "context/ResultRules.h"

#include "context/NotAResult.h"
#include "context/ResultNounRules.h"
#include "context/SideResolver.h"
#include "context/TennisRules.h"
#include "context/ToldResults.h"
#include "context/VerbRules.h"

namespace {

// Ties between equally near key words are settled as they have always been: these priorities
// follow the order in which the rules were once tried, the first reading kept. So the passive
// reading of "Oxley, defeated 2-1 by Ardens" beats the active one of the same word, and a verb
// before the score beats a result noun as far after it.
constexpr ResultRule kRules[] = {
    {"bare-form", 70, ReadBareForm},
    {"passive-verb", 60, ReadPassiveVerb},
    {"loss-verb", 50, ReadLossVerb},
    {"win-verb", 40, ReadWinVerb},
    {"draw-verb", 30, ReadDrawVerb},
    {"won-verb", 20, ReadWonVerb},
    {"result-noun", 10, ReadResultNoun},
    {"retirement", 65, ReadRetirement},
    {"result-line", 75, ReadResultLine},
    {"series-verb", 5, ReadSeriesVerb},
    {"meeting-clause", 8, ReadMeetingClause},
    {"winning-margin", 15, ReadWinningMargin},
    {"main-draw", 2, ReadMainDraw},
    {"told-description", 35, ReadToldByDescription},
    {"told-match-end", 4, ReadToldMatchEnd},
    {"earlier-meeting", 12, ReadEarlierMeeting, false},
    {"told-pronoun", 1, ReadToldByPronoun},
    // Last: it reads the score before by the rules above it alone.
    {"coordinated-score", 3, ReadCoordinatedScore},
};

// The rules that read a score by its own words.
constexpr std::span<const ResultRule> kOwnWordRules =
    std::span(kRules).first(std::size(kRules) - 1);

}  // namespace

std::optional<Reading> ReadCoordinatedScore(const SentenceModel& model, std::size_t score,
                                            const ReadingContext& context) {
  if (score < 2 || model.Word(score - 1) != "and") return std::nullopt;
  std::size_t earlier = score - 1;
  while (earlier > 0 && score - earlier < kVerbReach && !model.IsScore(earlier - 1)) {
    if (model.Tokens()[--earlier].kind == Token::Kind::Mark) return std::nullopt;
  }
  if (earlier == 0 || !model.IsScore(--earlier) || IsNotAResult(model, earlier)) {
    return std::nullopt;
  }
  const auto reading = ReadResult(model, earlier, context, kOwnWordRules);
  if (!reading) return std::nullopt;
  // A side between them other than these two makes the second score its own.
  for (std::size_t i = earlier + 1; i < score; ++i) {
    const auto span = model.SpanAt(i);
    if (!span || model.NamesNoOne(*span)) continue;
    const Side side = model.SideOf(*span);
    if (model.CanBeSide(side) && side.name != reading->subject.name &&
        side.name != reading->other.name) {
      return std::nullopt;
    }
  }
  return Reading{reading->subject, reading->other, reading->relation, score - 1, nullptr, {}};
}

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
        OneSide(reading->subject, reading->other)) {
      continue;
    }
    reading->rule = &rule;
    if (better(*reading)) best = reading;
  }
  if (best) best->keyWord = model.Tokens()[best->key].text;
  return best;
}
