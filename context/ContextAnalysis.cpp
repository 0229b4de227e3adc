#include "context/ContextAnalysis.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "context/ArticleModel.h"
#include "context/Characters.h"
#include "context/NotAResult.h"
#include "context/ResultRules.h"
#include "context/Sentences.h"
#include "context/Statement.h"

namespace {

// "first won", "second won" or neither, from the numbers alone; a set line by sets won.
GameOutcome OutcomeOfNumbers(std::string_view score) {
  int balance = 0;
  std::size_t count = 0;
  ScorePair first;
  ScorePairReader reader(score);
  while (const auto pair = reader.Next()) {
    if (count++ == 0) first = *pair;
    if (pair->first != pair->second) balance += pair->first > pair->second ? 1 : -1;
  }
  if (count == 1 && first.first != first.second) {
    return first.first > first.second ? GameOutcome::FirstTeamWon : GameOutcome::SecondTeamWon;
  }
  if (balance == 0) return GameOutcome::Draw;
  return balance > 0 ? GameOutcome::FirstTeamWon : GameOutcome::SecondTeamWon;
}

// The rule's name, and after it how the article gave a side the sentence does not name:
// "win-verb+description".
std::string RuleOf(const Reading& reading) {
  std::string rule(reading.rule->name);
  for (const Side* side : {&reading.subject, &reading.other}) {
    if (!side->source.empty() &&
        (side == &reading.subject || side->source != reading.subject.source)) {
      rule += '+';
      rule += side->source;
    }
  }
  return rule;
}

// Who owns which number follows from who the sentence says won: the winner's is the larger.
ContextResult ResultOf(std::string_view sentence, std::string_view statement,
                       std::string_view score, const Reading& reading) {
  ContextResult result{sentence,
                       statement,
                       std::string(reading.subject.name),
                       std::string(reading.other.name),
                       score,
                       OutcomeOfNumbers(score),
                       {},
                       RuleOf(reading)};
  result.explanation = {{}, reading.keyWord, reading.subject.name, reading.other.name};
  const bool subjectWon = reading.relation == Relation::SubjectWon;
  const bool subjectLost = reading.relation == Relation::SubjectLost;
  if ((subjectWon && result.outcome == GameOutcome::SecondTeamWon) ||
      (subjectLost && result.outcome == GameOutcome::FirstTeamWon)) {
    std::swap(result.firstTeam, result.secondTeam);
  }
  return result;
}

// A digit, perhaps a space, then the dash that starts at `dash` and is `length` bytes long, then
// perhaps a space and a digit: the shape of every score token.
bool DigitsAround(std::string_view line, std::size_t dash, std::size_t length) {
  std::size_t before = dash;
  if (before > 0 && line[before - 1] == ' ') --before;
  std::size_t after = dash + length;
  if (after < line.size() && line[after] == ' ') ++after;
  return before > 0 && IsDigit(line[before - 1]) && after < line.size() && IsDigit(line[after]);
}

// Whether a dash that starts in [from, to) of a line or sentence stands between digits, as in a
// score. Most lines hold none; they are split into sentences only when a later sentence needs
// their topic.
bool MayHoldScore(std::string_view line, std::size_t from, std::size_t to) {
  const std::string_view dashes = line.substr(0, to);
  for (std::size_t at = dashes.find('-', from); at != std::string_view::npos;
       at = dashes.find('-', at + 1)) {
    if (DigitsAround(line, at, 1)) return true;
  }
  // An en dash is E2 80 93.
  const std::string_view enDashEnds = line.substr(0, to + 2);
  for (std::size_t at = enDashEnds.find('\x93', from + 2); at != std::string_view::npos;
       at = enDashEnds.find('\x93', at + 1)) {
    if (line.substr(at - 2, 2) == "\xE2\x80" && DigitsAround(line, at - 2, 3)) return true;
  }
  return false;
}

bool MayHoldScore(std::string_view line) { return MayHoldScore(line, 0, line.size()); }

// The end of the line that starts at byte `from`: its LF or lone CR, or the end of the text.
std::size_t LineEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && !IsLineEnd(text[from])) ++from;
  return from;
}

// Tells the caller how far the reading has come: after each sentence read, and whenever 32 KiB
// have passed since it last heard; once it says stop, the reading stops.
class ProgressReport {
 public:
  static constexpr std::size_t kStep = 32 * 1024;

  explicit ProgressReport(const ContextProgress& onProgress) : m_onProgress(onProgress) {}

  bool Tell(std::size_t done) {
    if (m_going && m_onProgress) {
      m_told = done;
      m_going = m_onProgress(done);
    }
    return m_going;
  }
  bool Reached(std::size_t done) { return done - m_told < kStep ? m_going : Tell(done); }

 private:
  const ContextProgress& m_onProgress;
  std::size_t m_told = 0;
  bool m_going = true;
};

}  // namespace

void ReadResults(std::string_view text, const SideList& sides, const ContextResultSink& onResult,
                 const ContextProgress& onProgress) {
  ProgressReport progress(onProgress);
  ArticleModel article(sides);
  article.ReadOpening(text);
  // What the sentences before were about: the topic of the latest that has one and does not
  // open with "He" or "The Swiss" (which are still about the side before them).
  std::optional<Side> topic;
  std::string statement;
  SentenceModel model(sides);
  const auto readSentence = [&](std::string_view sentence) {
    const auto at = static_cast<std::size_t>(sentence.data() - text.data());
    if (!progress.Reached(at)) return false;
    model.Read(sentence);
    if (MayHoldScore(sentence)) {
      const ReadingContext context{topic, &article};
      for (std::size_t i = 0; i < model.Size(); ++i) {
        if (!model.IsScore(i) || IsNotAResult(model, i)) continue;
        if (const auto reading = ReadResult(model, i, context)) {
          const std::string_view score = model.Tokens()[i].text;
          ContextResult result =
              ResultOf(sentence, StatementOf(sentence, score, statement), score, *reading);
          result.explanation.rule = result.rule;
          onResult(result);
        }
      }
    }
    // Learnt after the sentence's own results: a description there stands for a side before it.
    article.Learn(model);
    if (!model.OpensWithReference()) {
      if (auto sentenceTopic = model.Topic(model.Size())) topic = sentenceTopic;
    }
    return progress.Tell(at + sentence.size());
  };
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = LineEnd(text, begin);
    if (!ForEachSentence(text.substr(begin, end - begin), readSentence)) return;
    if (!progress.Reached(end)) return;
    begin = end + 1;
  }
  progress.Tell(text.size());
}
