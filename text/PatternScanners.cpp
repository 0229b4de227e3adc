#include "text/PatternScanners.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The classes of the classic locale, for all 256 bytes: the results must not depend on the
// user's settings, and bytes from 0x80 up are neither digits, white space nor capitals.
enum ByteClass : std::uint8_t {
  kDigit = 1,
  kSpace = 2,
  kCapital = 4,
  kDelimiter = 8,  // ends a clause: . , ; CR LF
};

constexpr std::array<std::uint8_t, 256> kClasses = [] {
  std::array<std::uint8_t, 256> classes{};
  for (int byte = '0'; byte <= '9'; ++byte) classes[byte] |= kDigit;
  for (int byte = '\t'; byte <= '\r'; ++byte) classes[byte] |= kSpace;
  classes[' '] |= kSpace;
  for (int byte = 'A'; byte <= 'Z'; ++byte) classes[byte] |= kCapital;
  for (const char byte : {'.', ',', ';', '\r', '\n'})
    classes[static_cast<unsigned char>(byte)] |= kDelimiter;
  return classes;
}();

bool Is(std::string_view text, std::size_t at, ByteClass byteClass) {
  return at < text.size() && (kClasses[static_cast<unsigned char>(text[at])] & byteClass) != 0;
}

bool IsClauseByte(std::string_view text, std::size_t at) {
  return at < text.size() && !Is(text, at, kDelimiter);
}

// The first position at or after `at` that holds a byte of `byteClass`, or the text's end;
// `negate` looks for the first byte outside it instead.
std::size_t Skip(std::string_view text, std::size_t at, ByteClass byteClass, bool negate) {
  while (at < text.size() &&
         ((kClasses[static_cast<unsigned char>(text[at])] & byteClass) != 0) == negate) {
    ++at;
  }
  return at;
}

std::size_t SkipWhile(std::string_view text, std::size_t at, ByteClass byteClass) {
  return Skip(text, at, byteClass, true);
}

std::size_t SkipUntil(std::string_view text, std::size_t at, ByteClass byteClass) {
  return Skip(text, at, byteClass, false);
}

// A dash score: the last digit of the first number, white space, the dash, white space, the
// first digit of the second number, which a clause byte must follow.
struct DashScore {
  std::size_t lastDigit;
  std::size_t secondNumber;
};

// The dash score through the dash at `dash`, when there is one whose first number lies at or
// after `floor`.
bool DashScoreAt(std::string_view text, std::size_t dash, std::size_t floor, DashScore& score) {
  std::size_t before = dash;
  while (before > floor && Is(text, before - 1, kSpace)) --before;
  if (before == floor || !Is(text, before - 1, kDigit)) return false;
  const std::size_t after = SkipWhile(text, dash + 1, kSpace);
  if (!Is(text, after, kDigit) || !IsClauseByte(text, after + 1)) return false;
  score = {before - 1, after};
  return true;
}

const char* FindDash(std::string_view text, std::size_t from) {
  if (from >= text.size()) return nullptr;
  return static_cast<const char*>(std::memchr(text.data() + from, '-', text.size() - from));
}

}  // namespace

bool ScanStatement(std::string_view text, std::size_t from, MatchSpan& match) {
  // The clause start of the first usable dash score. Delimiters before a candidate score are
  // looked for backwards only down to where the previous look ended, so no byte is read twice.
  std::size_t clauseStart = from;
  std::size_t lookedUpTo = from;
  DashScore last{};
  const char* dash = FindDash(text, from);
  for (;; dash = FindDash(text, dash - text.data() + 1)) {
    if (!dash) return false;
    DashScore score{};
    if (!DashScoreAt(text, dash - text.data(), from, score)) continue;
    for (std::size_t at = score.lastDigit; at > lookedUpTo; --at) {
      if (Is(text, at - 1, kDelimiter)) {
        clauseStart = at;
        break;
      }
    }
    lookedUpTo = score.lastDigit;
    // The clause must hold a byte before the number's last digit.
    if (score.lastDigit > clauseStart) {
      last = score;
      break;
    }
  }

  // The longest match goes through the clause's last dash score. A dash beyond the clause's end
  // can still belong to it when only white space (line ends) lies between; past that one, none.
  const std::size_t clauseEnd = SkipUntil(text, last.lastDigit + 1, kDelimiter);
  for (dash = FindDash(text, dash - text.data() + 1); dash;
       dash = FindDash(text, dash - text.data() + 1)) {
    const std::size_t at = dash - text.data();
    DashScore score{};
    if (DashScoreAt(text, at, clauseStart, score) && score.lastDigit < clauseEnd) last = score;
    if (at > clauseEnd) break;
  }
  match = {clauseStart, SkipUntil(text, last.secondNumber + 1, kDelimiter)};
  return true;
}

bool ScanScore(std::string_view text, std::size_t from, MatchSpan& match) {
  auto isSeparator = [&](std::size_t at) {
    return at < text.size() && (text[at] == '-' || text[at] == ':');
  };
  for (std::size_t first = SkipUntil(text, from, kDigit); first < text.size();
       first = SkipUntil(text, first, kDigit)) {
    std::size_t at = SkipWhile(text, first, kDigit);
    const std::size_t runEnd = at;
    if (Is(text, at, kSpace) && isSeparator(at + 1)) ++at;
    if (isSeparator(at)) {
      ++at;
      if (Is(text, at, kSpace) && Is(text, at + 1, kDigit)) ++at;
      if (Is(text, at, kDigit)) {
        match = {first, SkipWhile(text, at, kDigit)};
        return true;
      }
    }
    // No start inside this digit run can do better: each must run to its end.
    first = runEnd;
  }
  return false;
}

bool ScanTeamName(std::string_view text, std::size_t from, MatchSpan& match) {
  // A word: a capital and at least one more byte that is not white space.
  auto isWordStart = [&](std::size_t at) {
    return Is(text, at, kCapital) && at + 1 < text.size() && !Is(text, at + 1, kSpace);
  };
  for (std::size_t at = from; at < text.size(); ++at) {
    if (!isWordStart(at)) continue;
    std::size_t end = SkipUntil(text, at + 1, kSpace);
    for (int words = 1; words < 3 && Is(text, end, kSpace) && isWordStart(end + 1); ++words) {
      end = SkipUntil(text, end + 2, kSpace);
    }
    match = {at, end};
    return true;
  }
  return false;
}
