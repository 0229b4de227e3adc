#include "context/SentenceModel.h"

#include "context/Vocabulary.h"

SentenceModel::SentenceModel(std::string_view text, const SideList& sides)
    : m_text(text), m_tokens(Tokenise(text)), m_spanOf(m_tokens.size(), -1), m_sides(sides) {
  for (const Token& token : m_tokens) {
    if (token.kind == Token::Kind::Score && ScorePairs(token.text).size() > 1) m_tennis = true;
    if (token.kind == Token::Kind::Word && vocabulary::IsTennisWord(token.text)) {
      m_tennis = true;
    }
  }
  const auto capitalised = [&](std::size_t i) {
    return i < m_tokens.size() && m_tokens[i].kind == Token::Kind::Word && m_tokens[i].capitalised;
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
             vocabulary::IsNameConnector(Word(next))) {
        ++next;
      }
      if (!capitalised(next)) break;
      // "of the" belongs inside a name; "Leeds the" does not start one.
      if (next > span.end && Word(span.end) == "the") break;
      span.end = next + 1;
    }
    // Openers and a nationality in front of a longer name are not part of it.
    while (span.end - span.begin > 1 && (vocabulary::IsSentenceWord(Word(span.begin)) ||
                                         vocabulary::IsNationality(Word(span.begin)))) {
      ++span.begin;
    }
    for (std::size_t t = span.begin; t < span.end; ++t)
      m_spanOf[t] = static_cast<int>(m_spans.size());
    m_spans.push_back(span);
    i = span.end;
  }
}

std::string_view SentenceModel::Word(std::size_t index) const {
  if (index >= m_tokens.size() || m_tokens[index].kind != Token::Kind::Word) return {};
  return m_tokens[index].text;
}

bool SentenceModel::IsScore(std::size_t index) const {
  return index < m_tokens.size() && m_tokens[index].kind == Token::Kind::Score;
}

bool SentenceModel::IsMark(std::size_t index, std::string_view mark) const {
  return index < m_tokens.size() && m_tokens[index].kind == Token::Kind::Mark &&
         m_tokens[index].text == mark;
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

Side SentenceModel::SideOf(const Span& span) const {
  Side side{NameOf(span), SideKind::Unknown};
  if (m_sides.Contains(side.name)) {
    side.kind = SideKind::Listed;
    return side;
  }
  for (std::size_t t = span.begin; t < span.end; ++t) {
    if (vocabulary::IsMonth(Word(t))) side.kind = SideKind::NotASide;
  }
  if (NamesNoOne(span) || vocabulary::IsGroundOpener(Word(span.begin)) ||
      vocabulary::IsCompetitionOrGroundWord(Word(span.end - 1)) ||
      vocabulary::IsGround(side.name)) {
    side.kind = SideKind::NotASide;
  }
  if (side.kind != SideKind::Unknown) return side;
  // "striker Smith", "Arsenal's Patrick Vieira", "Smith, 20,": a person, not a side.
  const std::size_t before = span.begin;
  if (before > 0 && vocabulary::IsRoleWord(Word(before - 1))) side.kind = SideKind::Person;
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
      return m_tennis;
    case SideKind::NotASide:
      break;
  }
  return false;
}

std::optional<Span> SentenceModel::ObjectFrom(std::size_t index, std::size_t limit) const {
  constexpr std::size_t kReach = 4;
  for (std::size_t i = index; i < limit && i < index + kReach; ++i) {
    if (const auto span = SpanAt(i)) {
      if (m_tokens[span->end - 1].possessive && span->end < limit) {
        if (const auto owned = SpanAt(span->end)) return owned;
      }
      return span;
    }
    // Only articles and lower-case words may stand between the word and the name.
    if (m_tokens[i].kind != Token::Kind::Word) return std::nullopt;
  }
  return std::nullopt;
}

bool SentenceModel::NamesNoOne(const Span& span) const {
  for (std::size_t t = span.begin; t < span.end; ++t) {
    if (!vocabulary::IsSentenceWord(Word(t)) && !vocabulary::IsNationality(Word(t))) return false;
  }
  return true;
}

bool SentenceModel::OpensWithReference() const {
  const std::size_t first = Word(0) == "The" ? 1 : 0;
  if (const auto span = SpanAt(first)) return NamesNoOne(*span);
  return Word(first).ends_with("-year-old");
}

std::optional<Side> SentenceModel::Topic(std::size_t before, std::string_view other) const {
  std::optional<Side> unknown;
  for (const Span& span : m_spans) {
    if (span.begin >= before) break;
    const Side side = SideOf(span);
    // "the former Oxley coach" now works elsewhere: Oxley is not what the sentence is about.
    if (side.name == other || (span.begin > 0 && vocabulary::IsFormerWord(Word(span.begin - 1))))
      continue;
    if (side.kind == SideKind::Listed) return side;
    if (!unknown && CanBeSide(side)) unknown = side;
  }
  return unknown;
}
