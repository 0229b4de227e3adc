#include "context/ResultRules.h"

#include <vector>

#include "context/NotAResult.h"
#include "context/RecapRules.h"
#include "context/ResultNounRules.h"
#include "context/SideResolver.h"
#include "context/TennisRules.h"
#include "context/ToldResults.h"
#include "context/VerbRules.h"
#include "context/Vocabulary.h"

namespace {

// Ties between equally near key words are settled as they have always been: these priorities,
// and the verb shapes' in data/context/verb-shapes.dat, follow the order in which the rules were
// once tried, the first reading kept. So the passive reading of "Oxley, defeated 2-1 by Ardens"
// beats the active one of the same word, and a verb before the score beats a result noun as far
// after it.
constexpr ResultRule kRuleFunctions[] = {
    {"bare-form", 70, ReadBareForm},
    {"win-verb", 40, ReadWinVerb},
    {"draw-verb", 30, ReadDrawVerb},
    {"result-noun", 10, ReadResultNoun},
    {"trailing-result-noun", 9, ReadTrailingResultNoun},
    {"retirement", 65, ReadRetirement},
    {"result-line", 75, ReadResultLine},
    {"meeting-clause", 8, ReadMeetingClause},
    {"winning-margin", 15, ReadWinningMargin},
    {"main-draw", 2, ReadMainDraw},
    {"told-description", 35, ReadToldByDescription},
    {"told-match-end", 4, ReadToldMatchEnd},
    {"earlier-meeting", 12, ReadEarlierMeeting, false},
    {"told-pronoun", 1, ReadToldByPronoun},
};

// The rules above, the verb shapes, and last the one that reads the score before by all the
// others.
const std::vector<ResultRule>& Table() {
  static const std::vector<ResultRule> table = [] {
    std::vector<ResultRule> rules(std::begin(kRuleFunctions), std::end(kRuleFunctions));
    for (const VerbShape& shape : vocabulary::VerbShapes()) {
      rules.push_back({shape.name, shape.priority, nullptr, true, &shape});
    }
    rules.push_back({"coordinated-score", 3, ReadCoordinatedScore});
    return rules;
  }();
  return table;
}

// The rules that read a score by its own words.
std::span<const ResultRule> OwnWordRules() { return std::span(Table()).first(Table().size() - 1); }

}  // namespace

std::optional<Reading> ReadBy(const ResultRule& rule, const SentenceModel& model, std::size_t score,
                              const ReadingContext& context) {
  if (rule.shape) return ReadVerbShape(*rule.shape, model, score, context);
  return rule.read(model, score, context);
}

std::optional<Reading> ReadCoordinatedScore(const SentenceModel& model, std::size_t score,
                                            const ReadingContext& context) {
  if (score < 2 || !model.WordIn(score - 1, WordList::Conjunctions)) return std::nullopt;
  std::size_t earlier = score - 1;
  while (earlier > 0 && score - earlier < kVerbReach && !model.IsScore(earlier - 1)) {
    if (model.Tokens()[--earlier].kind == Token::Kind::Mark) return std::nullopt;
  }
  if (earlier == 0 || !model.IsScore(--earlier) || IsNotAResult(model, earlier)) {
    return std::nullopt;
  }
  const auto reading = ReadResult(model, earlier, context, OwnWordRules());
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

std::span<const ResultRule> ResultRules() { return Table(); }

std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context) {
  return ReadResult(model, score, context, Table());
}

std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context, std::span<const ResultRule> rules,
                                  std::vector<LostReading>* lost) {
  std::optional<Reading> best;
  const auto distance = [&](const Reading& reading) {
    return reading.key > score ? reading.key - score : score - reading.key;
  };
  const auto better = [&](const Reading& reading) {
    if (!best) return true;
    if (distance(reading) != distance(*best)) return distance(reading) < distance(*best);
    return reading.rule->priority > best->rule->priority;
  };
  if (lost) lost->clear();
  for (const ResultRule& rule : rules) {
    auto reading = ReadBy(rule, model, score, context);
    if (!reading) continue;
    reading->rule = &rule;
    const bool sides = model.CanBeSide(reading->subject) && model.CanBeSide(reading->other);
    if (!sides || OneSide(reading->subject, reading->other)) {
      if (lost) lost->push_back({*reading, sides ? LossReason::OneSide : LossReason::NotASide});
      continue;
    }
    if (better(*reading)) {
      if (lost && best) lost->push_back({*best, LossReason::Priority});
      best = reading;
    } else if (lost) {
      lost->push_back({*reading, LossReason::Priority});
    }
  }
  if (best) best->keyWord = model.Tokens()[best->key].text;
  if (lost) {
    // Decided against the one chosen, not against the best at the time the reading came.
    for (LostReading& loser : *lost) {
      loser.reading.keyWord = model.Tokens()[loser.reading.key].text;
      if (best && loser.reason == LossReason::Priority &&
          distance(loser.reading) != distance(*best)) {
        loser.reason = LossReason::NearerKeyWord;
      }
    }
  }
  return best;
}
