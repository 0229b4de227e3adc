#include "context/ContextAnalysis.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "context/Characters.h"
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

GameExplanation ExplanationOf(const Reading& reading) {
  return {reading.rule->name, reading.keyWord, reading.subject.name, reading.other.name};
}

// Who owns which number follows from who the sentence says won: the winner's is the larger.
ContextResult ResultOf(std::string_view sentence, std::string_view score, const Reading& reading) {
  ContextResult result{sentence, std::string(reading.subject.name), std::string(reading.other.name),
                       score,    OutcomeOfNumbers(score),           ExplanationOf(reading)};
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

// Whether a line or sentence may hold a score. Most hold none; they are split into sentences
// only when a later sentence needs their topic.
bool MayHoldScore(std::string_view line) {
  for (std::size_t at = line.find('-'); at != std::string_view::npos; at = line.find('-', at + 1)) {
    if (DigitsAround(line, at, 1)) return true;
  }
  // An en dash is E2 80 93.
  for (std::size_t at = line.find('\x93'); at != std::string_view::npos;
       at = line.find('\x93', at + 1)) {
    if (at >= 2 && line.substr(at - 2, 2) == "\xE2\x80" && DigitsAround(line, at - 2, 3)) {
      return true;
    }
  }
  return false;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// What the sentences before a given one were about: the topic of the latest that has one and
// does not open with "He" or "The Swiss" (which are still about the side before them). Asked
// in text order; each sentence is modelled at most once, and only when it is asked about.
class EarlierTopic {
 public:
  EarlierTopic(const std::vector<std::string_view>& lines, const SideList& sides)
      : m_lines(lines), m_sides(sides) {}

  // Before sentence `sentence` of line `line`, whose sentences are `sentences`.
  std::optional<Side> Before(std::size_t line, const std::vector<std::string_view>& sentences,
                             std::size_t sentence) {
    std::optional<Side> found;
    const std::size_t lowest = line == m_line ? m_sentence : 0;
    for (std::size_t i = sentence; i > lowest && !found; --i) found = TopicOf(sentences[i - 1]);
    for (std::size_t l = line; l > m_line && !found; --l) {
      const std::vector<std::string_view> earlier = SplitSentences(m_lines[l - 1]);
      const std::size_t from = l - 1 == m_line ? m_sentence : 0;
      for (std::size_t i = earlier.size(); i > from && !found; --i) found = TopicOf(earlier[i - 1]);
    }
    if (found) m_topic = found;
    m_line = line;
    m_sentence = sentence;
    return m_topic;
  }

 private:
  std::optional<Side> TopicOf(std::string_view sentence) const {
    const SentenceModel model(sentence, m_sides);
    auto topic = model.Topic(model.Size());
    if (model.OpensWithReference()) return std::nullopt;
    return topic;
  }

  const std::vector<std::string_view>& m_lines;
  const SideList& m_sides;
  // m_topic is what the sentences before sentence m_sentence of line m_line were about.
  std::size_t m_line = 0;
  std::size_t m_sentence = 0;
  std::optional<Side> m_topic;
};

}  // namespace

void ReadResults(std::string_view text, const SideList& sides, const ContextResultSink& onResult) {
  const std::vector<std::string_view> lines = SplitLines(text);
  EarlierTopic earlier(lines, sides);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (!MayHoldScore(lines[line])) continue;
    const std::vector<std::string_view> sentences = SplitSentences(lines[line]);
    for (std::size_t s = 0; s < sentences.size(); ++s) {
      if (!MayHoldScore(sentences[s])) continue;
      const SentenceModel model(sentences[s], sides);
      std::optional<ReadingContext> context;
      for (std::size_t i = 0; i < model.Size(); ++i) {
        if (!model.IsScore(i) || IsNotAResult(model, i)) continue;
        if (!context) context = ReadingContext{earlier.Before(line, sentences, s)};
        if (const auto reading = ReadResult(model, i, *context)) {
          onResult(ResultOf(sentences[s], model.Tokens()[i].text, *reading));
        }
      }
    }
  }
}
