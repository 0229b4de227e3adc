#include "context/ContextAnalysis.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "context/ArticleModel.h"
#include "context/Descriptions.h"
#include "context/NotAResult.h"
#include "context/ResultRules.h"
#include "context/Sentences.h"
#include "context/Statement.h"
#include "text/CharacterClass.h"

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
// "win-verb+description". Inline, as it was while the winner's was its one use.
inline std::string RuleOf(const Reading& reading) {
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
                       {{}, reading.keyWord, reading.subject.name, reading.other.name, {}},
                       RuleOf(reading)};
  const bool subjectWon = reading.relation == Relation::SubjectWon;
  const bool subjectLost = reading.relation == Relation::SubjectLost;
  // Sets level ended early ("beat Marx 6-1 4-6 ret."): the sentence says who won.
  if (result.outcome == GameOutcome::Draw && (subjectWon || subjectLost) && IsSetLine(score)) {
    result.outcome = GameOutcome::FirstTeamWon;
  }
  if ((subjectWon && result.outcome == GameOutcome::SecondTeamWon) ||
      (subjectLost && result.outcome == GameOutcome::FirstTeamWon)) {
    std::swap(result.firstTeam, result.secondTeam);
  }
  return result;
}

std::string_view DecidedBy(LossReason reason) {
  switch (reason) {
    case LossReason::NearerKeyWord:
      return "nearer-key-word";
    case LossReason::Priority:
      return "priority";
    case LossReason::NotASide:
      return "guard:not-a-side";
    case LossReason::OneSide:
      break;
  }
  return "guard:one-side";
}

// The readings of a score that lost, kept from one result to the next, and the texts that the
// explanation of the result handed over views.
struct LostTrace {
  std::vector<LostReading> readings;
  std::vector<std::string> rules;
  std::vector<LostExplanation> explained;

  // Their rules named as the winner's is.
  void ExplainIn(ContextResult& result) {
    rules.clear();
    explained.clear();
    for (const LostReading& loser : readings) rules.push_back(RuleOf(loser.reading));
    for (std::size_t i = 0; i < readings.size(); ++i) {
      const Reading& reading = readings[i].reading;
      explained.push_back({rules[i], reading.keyWord, reading.subject.name, reading.other.name,
                           DecidedBy(readings[i].reason)});
    }
    result.explanation.lost = explained;
  }
};

// A digit, perhaps a space, then the dash that starts at `dash` and is `length` bytes long, then
// perhaps a space and a digit: the shape of every score token.
bool DigitsAround(std::string_view line, std::size_t dash, std::size_t length) {
  std::size_t before = dash;
  if (before > 0 && line[before - 1] == ' ') --before;
  std::size_t after = dash + length;
  if (after < line.size() && line[after] == ' ') ++after;
  return before > 0 && IsDigit(line[before - 1]) && after < line.size() && IsDigit(line[after]);
}

// Where the first dash that starts in [from, to) of a line or sentence and stands between
// digits, as in a score, begins; `to` when none does.
std::size_t FirstScoreDash(std::string_view line, std::size_t from, std::size_t to) {
  std::size_t first = to;
  const std::string_view hyphens = line.substr(0, to);
  for (std::size_t at = hyphens.find('-', from); at != std::string_view::npos;
       at = hyphens.find('-', at + 1)) {
    if (DigitsAround(line, at, 1)) {
      first = at;
      break;
    }
  }
  // An en dash is E2 80 93; only one before the first hyphen found matters.
  const std::string_view enDashEnds = line.substr(0, first + 2);
  for (std::size_t at = enDashEnds.find('\x93', from + 2); at != std::string_view::npos;
       at = enDashEnds.find('\x93', at + 1)) {
    if (line.substr(at - 2, 2) == "\xE2\x80" && DigitsAround(line, at - 2, 3)) return at - 2;
  }
  return first;
}

// Whether a dash in the sentence stands between digits, as in a score. Most lines hold none;
// they are split into sentences only when a later sentence needs their topic.
bool MayHoldScore(std::string_view sentence) {
  return FirstScoreDash(sentence, 0, sentence.size()) < sentence.size();
}

// MayHoldScore for the sentences of a line, asked in line order. A dash between digits in a
// sentence stands between digits in the line too, so a sentence before the line's next such dash
// holds none, and only the few others are looked at again on their own. The line is searched
// once, a window at a time so that no question reads far ahead.
class ScoreDashes {
 public:
  // Where the line's first dash between digits begins is known from its search.
  void StartLine(std::string_view line, std::size_t first) {
    m_line = line;
    m_next = first;
  }

  bool MayBeIn(std::string_view sentence) {
    const auto begin = static_cast<std::size_t>(sentence.data() - m_line.data());
    if (m_next < begin) {
      m_next = FirstScoreDash(m_line, begin, std::min(m_line.size(), begin + kWindow));
    }
    return m_next < begin + sentence.size() && MayHoldScore(sentence);
  }

 private:
  static constexpr std::size_t kWindow = 32 * 1024;

  std::string_view m_line;
  // From the start of the sentence last asked about to m_next, no dash stands between digits.
  std::size_t m_next = 0;
};

// The ends of the text's lines, asked in text order: each LF or CR, or the end of the text.
// Most texts hold no CR, so the next one is looked for only once it has been passed; the whole
// text is searched for each kind of end once.
class LineEnds {
 public:
  explicit LineEnds(std::string_view text)
      : m_text(text), m_cr(Find('\r', 0)), m_lf(Find('\n', 0)) {}

  // The end of the line that starts at byte `from`.
  std::size_t After(std::size_t from) {
    if (m_cr < from) m_cr = Find('\r', from);
    if (m_lf < from) m_lf = Find('\n', from);
    return std::min(m_cr, m_lf);
  }

 private:
  std::size_t Find(char c, std::size_t from) const {
    const void* found = std::memchr(m_text.data() + from, c, m_text.size() - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_text.data())
                 : m_text.size();
  }

  std::string_view m_text;
  std::size_t m_cr;
  std::size_t m_lf;
};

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

// FirstScoreDash for a line of any length, telling the progress on the way: the line's size when
// it holds none, or the reading was stopped.
std::size_t LineScoreDash(std::string_view line, std::size_t lineAt, ProgressReport& progress) {
  for (std::size_t from = 0; from < line.size(); from += ProgressReport::kStep) {
    if (!progress.Reached(lineAt + from)) break;
    const std::size_t to = std::min(line.size(), from + ProgressReport::kStep);
    if (const std::size_t first = FirstScoreDash(line, from, to); first < to) return first;
  }
  return line.size();
}

// What the sentences before a given one were about: the topic of the latest that has one and
// does not open with "He" or "The Swiss" (which are still about the side before them). Asked
// in text order; each sentence is modelled at most once, and only when it is asked about.
class EarlierTopic {
 public:
  // What it reads it tells `article` too.
  EarlierTopic(std::string_view text, const SideList& sides, ArticleModel& article)
      : m_text(text), m_model(sides), m_article(article) {}

  // Before the sentence that starts at byte `sentence` of the text.
  std::optional<Side> Before(std::size_t sentence) {
    std::optional<Side> found;
    // Back line by line over what was not read since the last question.
    for (std::size_t end = sentence; end > m_asked && !found;) {
      if (IsLineEnd(m_text[end - 1])) {
        --end;
        continue;
      }
      std::size_t begin = end;
      while (begin > m_asked && !IsLineEnd(m_text[begin - 1])) --begin;
      const std::vector<std::string_view> earlier =
          SplitSentences(m_text.substr(begin, end - begin));
      for (std::size_t i = earlier.size(); i > 0 && !found; --i) found = TopicOf(earlier[i - 1]);
      end = begin;
    }
    if (found) m_topic = found;
    m_asked = sentence;
    return m_topic;
  }

  // The sentence last asked about, whose model is `model`, ends at byte `end`: the next
  // question need not read it again.
  void Read(const SentenceModel& model, std::size_t end) {
    if (const auto topic = TopicOf(model)) m_topic = topic;
    m_asked = end;
  }

 private:
  std::optional<Side> TopicOf(const SentenceModel& model) const {
    if (model.OpensWithReference()) return std::nullopt;
    // "The defending champion beat Nair. He then ...": the side the article described so, or,
    // when it names none, the one before.
    if (const auto opening = OpeningReference(model)) {
      const auto description = DescriptionAt(model, *opening);
      return description ? m_article.Described(*description, {}) : std::nullopt;
    }
    return model.Topic(model.Size());
  }
  std::optional<Side> TopicOf(std::string_view sentence) {
    m_model.Read(sentence);
    m_article.Learn(m_model, static_cast<std::size_t>(sentence.data() - m_text.data()));
    return TopicOf(m_model);
  }

  std::string_view m_text;
  SentenceModel m_model;  // for the sentences that were not read for their scores
  ArticleModel& m_article;
  // m_topic is what the sentences before the one at byte m_asked were about.
  std::size_t m_asked = 0;
  std::optional<Side> m_topic;
};

// The sentence right before the one being read: the last one read, or the last of a line passed
// over for holding no score, which is split only when the sentence after it asks. Each
// sentence is so modelled once at most.
class SentenceBefore {
 public:
  explicit SentenceBefore(const SideList& sides) : m_model(sides) {}

  void Passed(std::string_view line) {
    if (std::all_of(line.begin(), line.end(), [](char c) { return IsSpace(c); })) return;
    m_text = line;
    m_whole = true;
    m_paired.reset();
  }
  void Read(std::string_view sentence) {
    m_text = sentence;
    m_whole = false;
    m_paired.reset();
  }

  std::optional<PairedSides> Paired() {
    if (!m_paired) {
      std::string_view sentence = m_text;
      if (m_whole) {
        const std::vector<std::string_view> sentences = SplitSentences(m_text);
        sentence = sentences.empty() ? std::string_view() : sentences.back();
      }
      m_model.Read(sentence);
      m_paired = PairedSidesOf(m_model);
    }
    return *m_paired;
  }

 private:
  SentenceModel m_model;
  std::string_view m_text;
  bool m_whole = false;
  std::optional<std::optional<PairedSides>> m_paired;
};

}  // namespace

void ReadResults(std::string_view text, const SideList& sides, const ContextResultSink& onResult,
                 const ContextProgress& onProgress, bool traceLosers) {
  ProgressReport progress(onProgress);
  ArticleModel article(sides);
  article.ReadOpening(text);
  EarlierTopic earlier(text, sides, article);
  SentenceBefore before(sides);
  std::string statement;
  SentenceModel model(sides);
  LostTrace lost;
  ScoreDashes scoreDashes;
  const auto readSentence = [&](std::string_view sentence) {
    const auto at = static_cast<std::size_t>(sentence.data() - text.data());
    if (!progress.Reached(at)) return false;
    if (scoreDashes.MayBeIn(sentence)) {
      model.Read(sentence);
      std::optional<ReadingContext> context;
      for (std::size_t i = 0; i < model.Size(); ++i) {
        if (!model.IsScore(i) || IsNotAResult(model, i)) continue;
        if (!context) {
          context.emplace([&] { return earlier.Before(at); }, &article,
                          [&] { return before.Paired(); });
        }
        if (const auto reading = ReadResult(model, i, *context, ResultRules(),
                                            traceLosers ? &lost.readings : nullptr)) {
          const std::string_view score = model.Tokens()[i].text;
          ContextResult result =
              ResultOf(sentence, StatementOf(sentence, score, statement), score, *reading);
          result.explanation.rule = result.rule;
          if (traceLosers) lost.ExplainIn(result);
          onResult(result);
          if (reading->rule->mayBeMainMatch) {
            article.Reported(reading->subject, reading->other, score);
          }
        }
      }
      // Learnt after the sentence's own results: a description there stands for a side before.
      article.Learn(model, at);
      // Unasked, the sentence is left for a later question to read back over.
      if (context && context->AskedForPrevious()) earlier.Read(model, at + sentence.size());
    }
    before.Read(sentence);
    return progress.Tell(at + sentence.size());
  };
  LineEnds lineEnds(text);
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = lineEnds.After(begin);
    const std::string_view line = text.substr(begin, end - begin);
    if (const std::size_t first = LineScoreDash(line, begin, progress); first == line.size()) {
      before.Passed(line);
    } else {
      scoreDashes.StartLine(line, first);
      if (!ForEachSentence(line, readSentence)) return;
    }
    if (!progress.Reached(end)) return;
    begin = end + 1;
  }
  progress.Tell(text.size());
}
