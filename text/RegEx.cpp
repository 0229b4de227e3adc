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

}  // namespace

struct RegEx::Compiled {
  boost::regex expression;
  boost::match_flag_type rule = boost::match_posix;
};

RegEx::RegEx(const char* pattern, bool caseFolding) : m_compiled(std::make_unique<Compiled>()) {
  // Digits and white space are those of the classic locale, independent of the user's settings.
  m_compiled->expression.imbue(std::locale::classic());
  m_compiled->expression.assign(pattern, caseFolding ? boost::regex::perl | boost::regex::icase
                                                     : boost::regex::perl);
  if (g_referenceRuleScopes == 0 && FirstMatchIsLongest(pattern)) {
    m_compiled->rule = boost::match_default;
  }
}

RegEx::~RegEx() = default;

unsigned RegEx::Grep(std::vector<CString>& matches, const CString& text, unsigned flags) const {
  const std::string_view subject = text.View();
  const auto flagsUsed = m_compiled->rule | static_cast<boost::match_flag_type>(flags);
  unsigned appended = 0;
  try {
    for (boost::cregex_iterator it(subject.data(), subject.data() + subject.size(),
                                   m_compiled->expression, flagsUsed),
         end;
         it != end; ++it) {
      const auto& whole = (*it)[0];
      matches.emplace_back(whole.first, static_cast<int>(whole.length()));
      ++appended;
    }
  } catch (const std::runtime_error&) {
    // Boost raises a plain runtime_error, not a regex_error, when a search exceeds its
    // complexity bound or its backtracking stack; nothing else is raised while matching.
    throw RegExWorkLimitExceeded();
  }
  return appended;
}

RegEx::ReferenceRuleScope::ReferenceRuleScope() { ++g_referenceRuleScopes; }
RegEx::ReferenceRuleScope::~ReferenceRuleScope() { --g_referenceRuleScopes; }
