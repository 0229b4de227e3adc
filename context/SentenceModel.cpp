#include "context/SentenceModel.h"

#include <algorithm>

#include "context/Records.h"
#include "context/Vocabulary.h"
#include "text/CharacterClass.h"

namespace {

// What `read` says of the sentence's span at `index`, kept in `answers` (one per span) so that
// it is worked out once; a span not of the sentence is read each time.
template <class Value, class Read>
Value ReadOnce(std::vector<std::optional<Value>>& answers, std::optional<std::size_t> index,
               std::size_t spans, const Read& read) {
  if (!index) return read();
  if (answers.empty()) answers.resize(spans);
  std::optional<Value>& answer = answers[*index];
  if (!answer) answer = read();
  return *answer;
}

}  // namespace

SentenceModel::SentenceModel(std::string_view text, const SideList& sides) : SentenceModel(sides) {
  Read(text);
}

SentenceModel::SentenceModel(const SideList& sides) : SentenceModel(sides, vocabulary::Sports()) {}

void SentenceModel::Read(std::string_view text) {
  m_text = text;
  Tokenise(text, m_tokens);
  m_spans.clear();
  m_setLine = false;
  m_sideOfSpan.clear();
  m_namesNoOne.clear();
  m_topics.reset();
  for (auto& table : m_lastBefore) table.second.clear();
  m_wordsBefore.stops = nullptr;
  const WordLists& lists = vocabulary::English();
  // Locals, which the stores into the tokens do not make the loop read again.
  const SportTable& sports = m_sports;
  ConventionSet conventions = sports.Everywhere();
  bool setLine = false;
  for (Token& token : m_tokens) {
    if (token.kind == Token::Kind::Score && IsSetLine(token.text)) {
      setLine = true;
      conventions |= sports.RevealedBy(ScoreShape::SetLine);
    }
    if (token.kind == Token::Kind::Word) {
      // A listed name that starts with digits ("76ers") is a name as a capitalised one is.
      if (IsDigit(token.text.front()) && m_sides.Contains(token.text)) token.capitalised = true;
      token.lists = lists.ListsOf(token.text);
      conventions |= sports.RevealedBy(token.text);
    }
  }
  m_setLine = setLine;
  m_conventions = SportConventions(conventions);
  // A search for a bracket costs less than a look at every token.
  if (m_conventions.RecordsAfterSides() && text.find('(') != std::string_view::npos) {
    DropRecordsAfterSides(m_tokens);
  }
  m_spanOf.assign(m_tokens.size(), -1);
  const auto capitalised = [&](std::size_t i) {
    return i < m_tokens.size() && m_tokens[i].kind == Token::Kind::Word && m_tokens[i].capitalised;
  };
  // A record taken out between two words ("Leeds Lions (19-23) Friday") parts two names.
  const auto bracketBetween = [&](std::size_t last, std::size_t next) {
    const std::size_t end = m_tokens[last].at + m_tokens[last].text.size();
    return m_text.substr(end, m_tokens[next].at - end).find('(') != std::string_view::npos;
  };
  for (std::size_t i = 0; i < m_tokens.size();) {
    if (!capitalised(i)) {
      ++i;
      continue;
    }
    Span span{i, i + 1};
    while (!m_tokens[span.end - 1].possessive) {
      std::size_t next = span.end;
      while (next < m_tokens.size() && next - span.end < 2 &&
             WordIn(next, WordList::NameConnectors)) {
        ++next;
      }
      if (!capitalised(next) || bracketBetween(span.end - 1, next)) break;
      // "of the" belongs inside a name; "Leeds the" does not start one.
      if (next > span.end && WordIn(span.end, WordList::DefiniteArticles)) break;
      span.end = next + 1;
    }
    i = span.end;
    if (span.end - span.begin > 1) span = TrimmedName(span);
    // What a name leaves out after it ("of Germany") still stands with the name: "Ruiz of
    // Spain lost" is said of Ruiz.
    for (std::size_t t = span.begin; t < i; ++t) m_spanOf[t] = static_cast<int>(m_spans.size());
    m_spans.push_back(span);
  }
  if (m_conventions.DoublesPairs()) JoinDoublesPairs();
}

Span SentenceModel::TrimmedName(Span span) const {
  // Openers, nationalities and words of no side in front of a longer name are not part of it.
  static const WordListSet kBeforeNames =
      Bit(WordList::SentenceWords) | Bit(WordList::Nationalities) | Bit(WordList::NoSideWords) |
      Bit(WordList::NationalityPhrases);
  while (span.end - span.begin > 1 && (m_tokens[span.begin].lists & kBeforeNames).any()) {
    if (PhraseAt(span.begin, WordList::NationalityPhrases) && span.end - span.begin > 2) {
      span.begin += 2;
    } else if (WordIn(span.begin, WordList::SentenceWords) ||
               WordIn(span.begin, WordList::Nationalities) ||
               WordIn(span.begin, WordList::NoSideWords)) {
      ++span.begin;
    } else {
      break;
    }
  }
  // "Petra Vogel of Germany", "Real Oxley of Spain": a country or club after "of" says where
  // the side before it comes from, unless the whole is a side's name ("Republic of Ireland").
  for (std::size_t t = span.begin + 1; t + 1 < span.end; ++t) {
    if (!WordIn(t, WordList::NameConnectors) || !WordIn(t, WordList::OriginPrepositions)) continue;
    const std::size_t from = WordIn(t + 1, WordList::DefiniteArticles) ? t + 2 : t + 1;
    if (from >= span.end) break;
    const Span origin{from, span.end};
    if (m_sides.Contains(NameOf(origin)) && !m_sides.Contains(NameOf(span))) span.end = t;
    break;
  }
  return span;
}

// "Tom and Ned Hale beat Ruiz and Soto", "the Hale brothers": in doubles a pair is one side.
// The sentence shows a doubles match by its words, or by two pairs of names joined by "and" (or
// by "/" in a result line), which a singles report seldom writes.
void SentenceModel::JoinDoublesPairs() {
  // "and", "/", or "and her partner" between the two players of a pair.
  const auto joinerLength = [&](std::size_t at) -> std::size_t {
    if (IsMark(at, "/")) return 1;
    if (!WordIn(at, WordList::Conjunctions)) return 0;
    return WordIn(at + 1, WordList::OwnerPronouns) && WordIn(at + 2, WordList::DoublesWords) ? 3
                                                                                             : 1;
  };
  const auto joinsPair = [&](std::size_t span) {
    if (span + 1 >= m_spans.size()) return false;
    const Span& first = m_spans[span];
    const Span& second = m_spans[span + 1];
    const std::size_t joiner = joinerLength(first.end);
    return joiner > 0 && second.begin == first.end + joiner && !first.pair && !second.pair &&
           !m_tokens[first.end - 1].possessive && !m_sides.Contains(NameOf(first)) &&
           !m_sides.Contains(NameOf(second)) && !ReadNamesNoOne(first) && !ReadNamesNoOne(second);
  };
  std::size_t pairs = 0;
  bool doubles = false;
  // "the Hale brothers": one name for both players.
  for (std::size_t s = 0; s < m_spans.size(); ++s) {
    Span& span = m_spans[s];
    if (!WordIn(span.end, WordList::PairNouns) || m_tokens[span.end - 1].possessive ||
        ReadNamesNoOne(span) || m_sides.Contains(NameOf(span))) {
      continue;
    }
    m_spanOf[span.end++] = static_cast<int>(s);
    span.pair = true;
    ++pairs;
  }
  for (std::size_t s = 0; s < m_spans.size(); ++s) {
    if (joinsPair(s)) ++pairs;
  }
  for (const Token& token : m_tokens) {
    if (Holds(token.lists, WordList::DoublesWords)) doubles = true;
  }
  if (pairs == 0 || (pairs < 2 && !doubles)) return;
  // Each span's new index, the joiner between a pair taken into the pair.
  std::vector<int> joined(m_spans.size());
  std::size_t kept = 0;
  for (std::size_t s = 0; s < m_spans.size(); ++s) {
    Span span = m_spans[s];
    joined[s] = static_cast<int>(kept);
    if (joinsPair(s)) {
      for (std::size_t t = span.end; t < m_spans[s + 1].begin; ++t) {
        m_spanOf[t] = static_cast<int>(s);
      }
      span.end = m_spans[++s].end;
      span.pair = true;
      joined[s] = static_cast<int>(kept);
    }
    m_spans[kept++] = span;
  }
  m_spans.resize(kept);
  for (int& span : m_spanOf) {
    if (span >= 0) span = joined[static_cast<std::size_t>(span)];
  }
}

bool SentenceModel::PhraseAt(std::size_t index, WordList list) const {
  return WordIn(index, list) &&
         vocabulary::English().ContainsPhrase(list, Word(index), Word(index + 1));
}

std::optional<Span> SentenceModel::SpanAt(std::size_t index) const {
  if (index >= m_spanOf.size() || m_spanOf[index] < 0) return std::nullopt;
  return m_spans[m_spanOf[index]];
}

std::string_view SentenceModel::NameOf(const Span& span) const {
  const Token& first = m_tokens[span.begin];
  const Token& last = m_tokens[span.end - 1];
  return m_text.substr(first.at, last.at + last.text.size() - first.at);
}

std::optional<std::size_t> SentenceModel::IndexOf(const Span& span) const {
  const int index = span.begin < m_spanOf.size() ? m_spanOf[span.begin] : -1;
  if (index < 0 || m_spans[index].begin != span.begin || m_spans[index].end != span.end) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(index);
}

// The rules ask about the same spans for score after score: each span is read once.
Side SentenceModel::SideOf(const Span& span) const {
  return ReadOnce(m_sideOfSpan, IndexOf(span), m_spans.size(), [&] { return ReadSideOf(span); });
}

Side SentenceModel::NamedSide(std::string_view name) const {
  const std::uint32_t listed = m_sides.SideOf(name);
  return {name, listed != 0 ? SideKind::Listed : SideKind::Unknown, listed, {}};
}

bool SentenceModel::NamesNoOne(const Span& span) const {
  return ReadOnce(m_namesNoOne, IndexOf(span), m_spans.size(),
                  [&] { return ReadNamesNoOne(span); });
}

Side SentenceModel::ReadSideOf(const Span& span) const {
  Side side{NameOf(span), SideKind::Unknown, {}};
  side.pair = span.pair;
  // No side's name runs that long, and each entry repeats its sides: a report would grow with
  // the square of a document that reused one capitalised run over and over.
  if (side.name.size() > kMaxSideNameLength) {
    side.kind = SideKind::NotASide;
    return side;
  }
  if (const std::uint32_t listed = m_sides.SideOf(side.name); listed != 0) {
    // "Wimbledon champion Roger Federer": a ground is where the match was, though a club of its
    // name is listed.
    if (m_conventions.GroundsArePlaces() && vocabulary::IsGround(side.name)) {
      side.kind = SideKind::NotASide;
    } else {
      side.kind = SideKind::Listed;
      side.listedAs = listed;
    }
    return side;
  }
  // A month that opens a longer name may be a player's first name ("Jan Hart").
  const bool firstName = m_conventions.MonthFirstNames() && span.end - span.begin > 1;
  for (std::size_t t = firstName ? span.begin + 1 : span.begin; t < span.end; ++t) {
    if (WordIn(t, WordList::Months)) side.kind = SideKind::NotASide;
  }
  if (NamesNoOne(span) || WordIn(span.begin, WordList::GroundOpeners) ||
      WordIn(span.begin, WordList::NoSideWords) || WordIn(span.end - 1, WordList::NoSideWords) ||
      WordIn(span.end - 1, WordList::CompetitionOrGroundWords) || vocabulary::IsGround(side.name)) {
    side.kind = SideKind::NotASide;
  }
  if (side.kind != SideKind::Unknown) return side;
  // "striker Smith", "Arsenal's Patrick Vieira", "Smith, 20,": a person, not a side.
  const std::size_t before = span.begin;
  if (before > 0 && WordIn(before - 1, WordList::RoleWords)) side.kind = SideKind::Person;
  if (before > 0 && m_tokens[before - 1].possessive) side.kind = SideKind::Person;
  if (IsMark(span.end, ",") && span.end + 1 < m_tokens.size() &&
      m_tokens[span.end + 1].kind == Token::Kind::Number) {
    side.kind = SideKind::Person;
  }
  return side;
}

bool SentenceModel::CanBeSide(const Side& side) const {
  if (side.name.empty()) return false;
  switch (side.kind) {
    case SideKind::Listed:
    case SideKind::Unknown:
      return true;
    case SideKind::Person:
      return m_conventions.PlayersAreSides();
    case SideKind::NotASide:
      break;
  }
  return false;
}

std::optional<Span> SentenceModel::DescribedAfter(const Span& span, std::size_t limit) const {
  constexpr std::size_t kReach = 4;
  for (std::size_t i = span.end; i < limit && i < span.end + kReach; ++i) {
    if (const auto named = SpanAt(i)) {
      const bool described = WordIn(i - 1, WordList::RoleWords) ||
                             WordIn(i - 1, WordList::AgeEndings) ||
                             (i >= 2 && WordIn(i - 2, WordList::RankNouns));
      if (named->begin == i && described && !NamesNoOne(*named)) return named;
      return std::nullopt;
    }
    if (Word(i).empty() || m_tokens[i].capitalised) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Span> SentenceModel::ObjectFrom(std::size_t index, std::size_t limit) const {
  constexpr std::size_t kReach = 5;  // "the world number one Ana Ruiz"
  for (std::size_t i = index; i < limit && i < index + kReach; ++i) {
    if (const auto span = SpanAt(i)) {
      if (m_tokens[span->end - 1].possessive && span->end < limit) {
        if (const auto owned = SpanAt(span->end)) return owned;
      }
      // "Russian qualifier Olga Petrova", "the Swiss world number one Ana Ruiz"
      if (NamesNoOne(*span)) {
        if (const auto described = DescribedAfter(*span, limit)) return described;
      }
      return span;
    }
    // Only articles and lower-case words may stand between the word and the name.
    if (m_tokens[i].kind != Token::Kind::Word) return std::nullopt;
  }
  return std::nullopt;
}

bool SentenceModel::ReadNamesNoOne(const Span& span) const {
  for (std::size_t t = span.begin; t < span.end; ++t) {
    if (!WordIn(t, WordList::SentenceWords) && !WordIn(t, WordList::Nationalities)) return false;
  }
  return true;
}

bool SentenceModel::OpensWithReference() const {
  // "Despite losing 28-17, Italy ...": the opener's clause is said of the name after it.
  if (WordIn(0, WordList::ClauseOpeners)) return false;
  const std::size_t first = WordIn(0, WordList::OpeningArticles) ? 1 : 0;
  if (const auto span = SpanAt(first)) return NamesNoOne(*span);
  return WordIn(first, WordList::AgeEndings);
}

bool SentenceModel::SameSide(const Side& first, const Side& second) {
  return first.name == second.name || (first.listedAs != 0 && first.listedAs == second.listedAs);
}

bool SentenceModel::Names(const Side& side, std::string_view name) const {
  // Only a listed side has other forms: the list need not be asked of any other name.
  if (side.name == name) return true;
  return side.listedAs != 0 && m_sides.SideOf(name) == side.listedAs;
}

std::optional<Side> SentenceModel::Topic(std::size_t before, std::string_view other) const {
  if (!m_topics) m_topics = FindTopics();
  // Around a set line the players are the sides: a known name there is as often a country or a
  // city ("in the Lyon final").
  const TopicCandidates& first = m_setLine ? m_topics->unknown : m_topics->listed;
  const TopicCandidates& second = m_setLine ? m_topics->listed : m_topics->unknown;
  if (auto topic = TopicFrom(first, before, other)) return topic;
  return TopicFrom(second, before, other);
}

std::optional<Side> SentenceModel::TopicFrom(const TopicCandidates& candidates, std::size_t before,
                                             std::string_view other) const {
  for (const std::optional<std::size_t>& span : {candidates.first, candidates.second}) {
    if (!span || m_spans[*span].begin >= before) return std::nullopt;
    if (const Side side = SideOf(m_spans[*span]); !Names(side, other)) {
      return side;
    }
  }
  return std::nullopt;
}

SentenceModel::Topics SentenceModel::FindTopics() const {
  Topics topics;
  const auto offer = [&](TopicCandidates& candidates, std::size_t span, const Side& side) {
    if (!candidates.first) {
      candidates.first = span;
    } else if (!candidates.second && !SameSide(SideOf(m_spans[*candidates.first]), side)) {
      candidates.second = span;
    }
  };
  for (std::size_t i = 0; i < m_spans.size() && !(topics.listed.second && topics.unknown.second);
       ++i) {
    const Span& span = m_spans[i];
    // "the former Oxley coach" now works elsewhere: Oxley is not what the sentence is about.
    if (span.begin > 0 && WordIn(span.begin - 1, WordList::FormerWords)) continue;
    // "Britain's Tim Henman": the country owns the player the sentence is about.
    if (m_conventions.PlayersAreSides() && m_tokens[span.end - 1].possessive &&
        span.end < m_spanOf.size() && m_spanOf[span.end] >= 0) {
      continue;
    }
    // A name met before offers no new candidate: whether it is listed goes by the name alone.
    const std::string_view name = NameOf(span);
    const auto named = [&](const TopicCandidates& candidates) {
      return candidates.first && NameOf(m_spans[*candidates.first]) == name;
    };
    if (named(topics.listed) || named(topics.unknown)) continue;
    const Side side = SideOf(span);
    if (side.kind == SideKind::Listed) {
      offer(topics.listed, i, side);
    } else if (CanBeSide(side)) {
      offer(topics.unknown, i, side);
    }
  }
  return topics;
}

std::optional<std::size_t> SentenceModel::LastBefore(std::size_t index, TokenTest test) const {
  auto table = std::find_if(m_lastBefore.begin(), m_lastBefore.end(),
                            [&](const auto& entry) { return entry.first == test; });
  if (table == m_lastBefore.end()) table = m_lastBefore.emplace(m_lastBefore.end(), test, 0);
  // A table of the sentence read before is emptied, not freed.
  if (std::vector<std::uint32_t>& last = table->second; last.empty()) {
    last.assign(m_tokens.size() + 1, 0);
    for (std::size_t i = 0; i < m_tokens.size(); ++i) {
      last[i + 1] = test(*this, i) ? static_cast<std::uint32_t>(i + 1) : last[i];
    }
  }
  const std::uint32_t found = table->second[std::min(index, m_tokens.size())];
  if (found == 0) return std::nullopt;
  return found - 1;
}

std::span<const std::size_t> SentenceModel::WordsBefore(std::size_t index, std::size_t reach,
                                                        MarkTest stops) const {
  WordsBeforeAnswer& answer = m_wordsBefore;
  if (answer.stops == stops && answer.index == index && answer.reach == reach) {
    return answer.words;
  }
  answer = {index, reach, stops, std::move(answer.words)};
  answer.words.clear();
  for (std::size_t i = std::min(index, m_tokens.size()); i > 0 && index - i < reach; --i) {
    const Token& token = m_tokens[i - 1];
    if (token.kind == Token::Kind::Word) {
      answer.words.push_back(i - 1);
    } else if (token.kind == Token::Kind::Mark && stops(token)) {
      break;
    }
  }
  return answer.words;
}
