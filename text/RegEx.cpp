#include "RegEx.h"

#include <boost/regex.hpp>
#include <cstring>
#include <locale>

#include "Patterns.h"

namespace {

int g_referenceRuleScopes = 0;

// Boost offers leftmost-longest only as match_posix, which is far slower than its backtracking
// (leftmost-first) search and runs into its complexity bound on long clauses and digit runs.
// For the statement and score patterns both rules find the same matches: from any start each
// has one possible end, except the statement pattern's choice of dash score, and there the
// backtracking search takes the latest score of the first clause, which is the one whose second
// number reaches furthest. The team-name pattern differs (leftmost-first stops after its first
// word), so it keeps match_posix, which is linear for it since a match spans at most three words.
bool FirstMatchIsLongest(const char* pattern) {
  return std::strcmp(pattern, kStatementPattern) == 0 || std::strcmp(pattern, kScorePattern) == 0;
}

// The bytes that the statement pattern's \d and \s stand for (classic locale).
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
bool EndsStretch(char ch) { return ch == '.' || ch == ',' || ch == ';'; }

// Below this length a digit run keeps the backtracking search's work per byte far under Boost's
// bound (about 1500 steps per byte of the text for this pattern), so splitting the text into
// stretches cannot change whether the bound is reached. A longer run costs work that grows with
// its square; then the whole text is searched at once, exactly as without the split.
constexpr std::size_t kLongDigitRun = 64;

// Every run of kLongDigitRun digits covers a multiple of kLongDigitRun - 1, so only the runs
// through those positions are measured.
bool HoldsLongDigitRun(std::string_view text) {
  constexpr std::size_t kStep = kLongDigitRun - 1;
  for (std::size_t probe = 0; probe < text.size(); probe += kStep) {
    if (!IsDigit(text[probe])) continue;
    std::size_t first = probe;
    while (first > 0 && IsDigit(text[first - 1])) --first;
    std::size_t last = probe + 1;
    while (last < text.size() && IsDigit(text[last]) && last - first < kLongDigitRun) ++last;
    if (last - first >= kLongDigitRun) return true;
  }
  return false;
}

// Calls `search(first, last)` for each stretch between periods, commas and semicolons that holds
// a digit, optional white space, a dash, optional white space and a digit, in order. No match of
// the statement pattern holds one of those three bytes, and a stretch without that core holds
// none at all, so searching these stretches alone finds the same matches in the same order.
// White space includes CR and LF, so a stretch may run over several lines.
template <class Search>
void ForEachScoreStretch(std::string_view text, Search&& search) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* searched = begin;      // every dash before this is dealt with
  const char* stretchFloor = begin;  // the end of the last stretch searched
  while (const void* found = std::memchr(searched, '-', end - searched)) {
    const char* const dash = static_cast<const char*>(found);
    const char* before = dash;
    while (before > searched && IsSpace(before[-1])) --before;
    const char* after = dash + 1;
    while (after < end && IsSpace(*after)) ++after;
    if (before == searched || !IsDigit(before[-1]) || after == end || !IsDigit(*after)) {
      searched = dash + 1;
      continue;
    }
    const char* first = dash;
    while (first > stretchFloor && !EndsStretch(first[-1])) --first;
    const char* last = after;
    while (last < end && !EndsStretch(*last)) ++last;
    search(first, last);
    searched = stretchFloor = last;
  }
}

boost::regex Compile(const char* pattern, bool caseFolding) {
  boost::regex expression;
  // Digits and white space are those of the classic locale, independent of the user's settings.
  expression.imbue(std::locale::classic());
  expression.assign(pattern, caseFolding ? boost::regex::perl | boost::regex::icase
                                         : boost::regex::perl);
  return expression;
}

}  // namespace

struct RegEx::Compiled {
  boost::regex expression;
  boost::match_flag_type rule = boost::match_posix;
  bool searchesScoreStretches = false;

  // Appends every match in [first, last) to `matches`; Boost's work bound is its own error.
  unsigned Search(std::vector<CString>& matches, const char* first, const char* last,
                  boost::match_flag_type flags) const {
    unsigned appended = 0;
    for (boost::cregex_iterator it(first, last, expression, flags), end; it != end; ++it) {
      const auto& whole = (*it)[0];
      matches.emplace_back(whole.first, static_cast<int>(whole.length()));
      ++appended;
    }
    return appended;
  }
};

RegEx::RegEx(const char* pattern, bool caseFolding) : m_compiled(std::make_unique<Compiled>()) {
  m_compiled->expression = Compile(pattern, caseFolding);
  if (g_referenceRuleScopes == 0 && FirstMatchIsLongest(pattern)) {
    m_compiled->rule = boost::match_default;
    m_compiled->searchesScoreStretches =
        !caseFolding && std::strcmp(pattern, kStatementPattern) == 0;
  }
}

RegEx::~RegEx() = default;

unsigned RegEx::Grep(std::vector<CString>& matches, const CString& text, unsigned flags) const {
  const std::string_view subject = text.View();
  const auto flagsUsed = m_compiled->rule | static_cast<boost::match_flag_type>(flags);
  // Boost reports its work bound (and an exhausted backtracking stack) as a plain
  // std::runtime_error, not as a regex_error; in a search nothing else raises one.
  if (m_compiled->searchesScoreStretches && flags == 0 && !HoldsLongDigitRun(subject)) {
    const std::size_t before = matches.size();
    try {
      unsigned appended = 0;
      ForEachScoreStretch(subject, [&](const char* first, const char* last) {
        appended += m_compiled->Search(matches, first, last, flagsUsed);
      });
      return appended;
    } catch (const std::runtime_error&) {
      // A stretch has a smaller bound than the whole text: let the whole text decide.
      matches.resize(before);
    }
  }
  try {
    return m_compiled->Search(matches, subject.data(), subject.data() + subject.size(), flagsUsed);
  } catch (const std::runtime_error&) {
    throw RegExWorkLimitExceeded();
  }
}

RegEx::ReferenceRuleScope::ReferenceRuleScope() { ++g_referenceRuleScopes; }
RegEx::ReferenceRuleScope::~ReferenceRuleScope() { --g_referenceRuleScopes; }
