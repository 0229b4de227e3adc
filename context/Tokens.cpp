#include "context/Tokens.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "text/CharacterClass.h"

namespace {

unsigned char Byte(std::string_view text, std::size_t at) {
  return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
}

// The typographic marks of UTF-8 text all begin E2 80: quotes, apostrophes and dashes.
bool IsTypographic(std::string_view text, std::size_t at) {
  return Byte(text, at) == 0xE2 && Byte(text, at + 1) == 0x80;
}
bool IsCurlyApostrophe(std::string_view text, std::size_t at) {
  return IsTypographic(text, at) && (Byte(text, at + 2) == 0x98 || Byte(text, at + 2) == 0x99);
}
bool IsEnDash(std::string_view text, std::size_t at) {
  return IsTypographic(text, at) && Byte(text, at + 2) == 0x93;
}

// Bytes of a word: ASCII letters and the bytes of non-ASCII letters (any byte above 0x7F that
// does not start a typographic mark).
bool IsLetterAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return false;
  if (IsAsciiLetter(text[at])) return true;
  return Byte(text, at) >= 0x80 && !IsTypographic(text, at);
}

bool IsCapital(std::string_view text, std::size_t at) {
  const unsigned char c = Byte(text, at);
  if (c >= 'A' && c <= 'Z') return true;
  // Latin-1 capitals in UTF-8 (C3 80 to C3 9E, but not the multiplication sign).
  return c == 0xC3 && Byte(text, at + 1) >= 0x80 && Byte(text, at + 1) <= 0x9E &&
         Byte(text, at + 1) != 0x97;
}

// The length of the apostrophe at `at` (1 or 3 bytes), or 0.
std::size_t ApostropheAt(std::string_view text, std::size_t at) {
  if (at < text.size() && text[at] == '\'') return 1;
  return IsCurlyApostrophe(text, at) ? 3 : 0;
}

std::size_t DigitsEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// The end of a score "digits [space] dash [space] digits" that begins at `at`, or 0.
std::size_t PlainScoreEnd(std::string_view text, std::size_t at, bool allowSpaces) {
  std::size_t i = DigitsEnd(text, at);
  if (i == at) return 0;
  if (allowSpaces && i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '-') {
    ++i;
  } else if (IsEnDash(text, i)) {
    i += 3;
  } else {
    return 0;
  }
  if (allowSpaces && i < text.size() && text[i] == ' ') ++i;
  const std::size_t end = DigitsEnd(text, i);
  // "3-2-1" or "4-4-2" is a formation, not a score.
  if (end == i || (end < text.size() && (text[end] == '-' || IsLetterAt(text, end)))) return 0;
  return end;
}

bool IsSetScore(const ScorePair& pair) {
  const long long high = std::max(pair.first, pair.second);
  const long long low = std::min(pair.first, pair.second);
  if (high == 6) return low <= 4;
  if (high == 7) return low == 5 || low == 6;
  return high > 7 && high - low == 2;  // a long final set
}

// A set begun but not finished, which ends a line where a player retired: "6-2 3-0".
bool IsUnfinishedSet(const ScorePair& pair) {
  return std::max(pair.first, pair.second) <= 6 && !IsSetScore(pair);
}

// "(7-4)", "(7/4)" or "(4)" after a tie-break set.
std::size_t TieBreakEnd(std::string_view text, std::size_t at) {
  std::size_t i = at;
  if (i < text.size() && text[i] == ' ') ++i;
  if (i >= text.size() || text[i] != '(') return 0;
  std::size_t end = DigitsEnd(text, i + 1);
  if (end == i + 1) return 0;
  if (end < text.size() && (text[end] == '-' || text[end] == '/')) {
    const std::size_t pointsEnd = DigitsEnd(text, end + 1);
    if (pointsEnd == end + 1) return 0;
    end = pointsEnd;
  }
  return end < text.size() && text[end] == ')' ? end + 1 : 0;
}

// A match of the longest kind, best of five sets.
constexpr int kMaxSets = 5;

// Extends a set score over the sets that follow it ("6-3 6-4", "6-3, 6-4", "1-6,4-6",
// tie-breaks), and over one unfinished set at the end of them; `sets` is how many it holds.
std::size_t SetLineEnd(std::string_view text, std::size_t begin, std::size_t end, int& sets) {
  sets = 1;
  if (!IsSetScore(FirstScorePair(text.substr(begin, end - begin)))) return end;
  std::size_t last = end;
  for (;;) {
    // A tie-break's points belong to the set before them.
    if (const std::size_t tieBreak = TieBreakEnd(text, last)) last = tieBreak;
    std::size_t next = last;
    const bool comma = next < text.size() && text[next] == ',';
    if (comma) ++next;
    if (next < text.size() && text[next] == ' ') {
      ++next;
    } else if (!comma) {
      break;
    }
    const std::size_t setEnd = PlainScoreEnd(text, next, false);
    if (!setEnd) break;
    const ScorePair set = FirstScorePair(text.substr(next, setEnd - next));
    if (IsUnfinishedSet(set)) {
      last = setEnd;
      ++sets;
      break;
    }
    if (!IsSetScore(set)) break;
    last = setEnd;
    ++sets;
  }
  return sets > 1 ? last : end;
}

// A figure too long to hold reads as the largest number: it still outweighs every smaller one,
// and what large numbers are taken for (years, runs) holds for it too.
long long NumberOf(std::string_view digits) {
  long long value = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return read.ec == std::errc::result_out_of_range ? std::numeric_limits<long long>::max() : value;
}

}  // namespace

std::optional<ScorePair> ScorePairReader::Next() {
  while (m_at < m_score.size()) {
    if (m_score[m_at] == '(') {  // a tie-break's points decide nothing of the match
      const std::size_t close = m_score.find(')', m_at);
      m_at = close == std::string_view::npos ? m_score.size() : close + 1;
      continue;
    }
    if (!IsDigit(m_score[m_at])) {
      ++m_at;
      continue;
    }
    ScorePair pair;
    const std::size_t firstEnd = DigitsEnd(m_score, m_at);
    pair.first = NumberOf(m_score.substr(m_at, firstEnd - m_at));
    std::size_t j = firstEnd;
    while (j < m_score.size() && !IsDigit(m_score[j])) ++j;
    const std::size_t secondEnd = DigitsEnd(m_score, j);
    pair.second = NumberOf(m_score.substr(j, secondEnd - j));
    m_at = secondEnd;
    return pair;
  }
  return std::nullopt;
}

std::vector<ScorePair> ScorePairs(std::string_view score) {
  std::vector<ScorePair> pairs;
  ScorePairReader reader(score);
  while (const auto pair = reader.Next()) pairs.push_back(*pair);
  return pairs;
}

ScorePair FirstScorePair(std::string_view score) {
  return ScorePairReader(score).Next().value_or(ScorePair{});
}

bool IsSetLine(std::string_view score) {
  ScorePairReader reader(score);
  return reader.Next() && reader.Next();
}

std::vector<Token> Tokenise(std::string_view sentence) {
  std::vector<Token> tokens;
  Tokenise(sentence, tokens);
  return tokens;
}

void Tokenise(std::string_view sentence, std::vector<Token>& tokens) {
  tokens.clear();
  std::size_t i = 0;
  while (i < sentence.size()) {
    const char c = sentence[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    Token token;
    token.at = i;
    std::size_t end = i;
    if (IsDigit(c)) {
      if (const std::size_t scoreEnd = PlainScoreEnd(sentence, i, true)) {
        int sets = 0;
        end = SetLineEnd(sentence, i, scoreEnd, sets);
        // More sets than a match has report no match: one mark, which no rule reads, so that
        // no statement is longer than its bound for a score too long to cut.
        token.kind = sets > kMaxSets ? Token::Kind::Mark : Token::Kind::Score;
      } else {
        token.kind = Token::Kind::Number;
        end = DigitsEnd(sentence, i);
        while (end + 1 < sentence.size() && (sentence[end] == '.' || sentence[end] == ',') &&
               IsDigit(sentence[end + 1])) {
          end = DigitsEnd(sentence, end + 1);
        }
        // "25-year-old" and "49-match" are words, and so is a formation such as "4-4-2", and a
        // name or an ordinal that starts with digits ("76ers", "6th").
        if (IsLetterAt(sentence, end) ||
            (end + 1 < sentence.size() && sentence[end] == '-' && IsLetterAt(sentence, end + 1))) {
          token.kind = Token::Kind::Word;
        }
        while (end + 1 < sentence.size() && sentence[end] == '-' && IsDigit(sentence[end + 1])) {
          end = DigitsEnd(sentence, end + 1);
        }
      }
    }
    if (token.kind == Token::Kind::Word ||
        (token.kind == Token::Kind::Mark && IsLetterAt(sentence, i))) {
      token.kind = Token::Kind::Word;
      token.capitalised = IsCapital(sentence, i);
      for (;;) {
        while (IsLetterAt(sentence, end) || (end < sentence.size() && IsDigit(sentence[end])))
          ++end;
        const std::size_t apostrophe = ApostropheAt(sentence, end);
        const std::size_t joiner = apostrophe ? apostrophe : (Byte(sentence, end) == '-' ? 1 : 0);
        if (!joiner || !IsLetterAt(sentence, end + joiner)) break;
        end += joiner;
      }
      token.text = sentence.substr(i, end - i);
      // "Leeds's" and "Wales'" own what follows them. The possessive is grammar the tokens are
      // cut by, before any word list is looked at, so it stays here.
      for (const std::string_view ending :
           {std::string_view("'s"), std::string_view("\xE2\x80\x99s")}) {
        if (token.text.size() > ending.size() && token.text.ends_with(ending)) {
          token.text.remove_suffix(ending.size());
          token.possessive = true;
        }
      }
      if (const std::size_t apostrophe = ApostropheAt(sentence, end);
          apostrophe && !token.possessive && token.text.ends_with('s')) {
        token.possessive = true;
        end += apostrophe;
      }
      tokens.push_back(token);
      i = end;
      continue;
    }
    if (token.kind == Token::Kind::Mark && end == i) end = i + (IsTypographic(sentence, i) ? 3 : 1);
    // "&" stands for a word, "and", inside a name: "Brighton & Hove Albion".
    if (c == '&') token.kind = Token::Kind::Word;
    token.text = sentence.substr(i, end - i);
    tokens.push_back(token);
    i = end;
  }
}
