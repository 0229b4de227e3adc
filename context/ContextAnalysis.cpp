#include "context/ContextAnalysis.h"

#include "context/NotAResult.h"
#include "context/ResultRules.h"
#include "context/Sentences.h"

namespace {

// "first won", "second won" or neither, from the numbers alone; a set line by sets won.
GameOutcome OutcomeOfNumbers(std::string_view score) {
  int balance = 0;
  const std::vector<ScorePair> pairs = ScorePairs(score);
  for (const ScorePair& pair : pairs) {
    if (pair.first != pair.second) balance += pair.first > pair.second ? 1 : -1;
  }
  if (pairs.size() == 1 && pairs.front().first != pairs.front().second) {
    return pairs.front().first > pairs.front().second ? GameOutcome::FirstTeamWon
                                                      : GameOutcome::SecondTeamWon;
  }
  if (balance == 0) return GameOutcome::Draw;
  return balance > 0 ? GameOutcome::FirstTeamWon : GameOutcome::SecondTeamWon;
}

// Who owns which number follows from who the sentence says won: the winner's is the larger.
ContextResult ResultOf(std::string_view sentence, std::string_view score, const Reading& reading) {
  ContextResult result{sentence, std::string(reading.subject.name), std::string(reading.other.name),
                       score, OutcomeOfNumbers(score)};
  const bool subjectWon = reading.relation == Relation::SubjectWon;
  const bool subjectLost = reading.relation == Relation::SubjectLost;
  if ((subjectWon && result.outcome == GameOutcome::SecondTeamWon) ||
      (subjectLost && result.outcome == GameOutcome::FirstTeamWon)) {
    std::swap(result.firstTeam, result.secondTeam);
  }
  return result;
}

}  // namespace

void ReadResults(std::string_view text, const SideList& sides, const ContextResultSink& onResult) {
  ReadingContext context;
  for (const std::string_view sentence : SplitSentences(text)) {
    const SentenceModel model(sentence, sides);
    for (std::size_t i = 0; i < model.Size(); ++i) {
      if (!model.IsScore(i) || IsNotAResult(model, i)) continue;
      if (const auto reading = ReadResult(model, i, context)) {
        onResult(ResultOf(sentence, model.Tokens()[i].text, *reading));
      }
    }
    // A sentence about "He" or "The Swiss" is still about the side before it.
    if (const auto topic = model.Topic(model.Size()); topic && !model.OpensWithReference()) {
      context.previousTopic = topic;
    }
  }
}
