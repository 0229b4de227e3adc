/*
 * Answers where a given text first occurs in one statement, how many spaces come before a
 * position, and which two bytes lie just before it. Index either leaves the texts to be searched
 * on each request or finds them all in one SubstringSet scan, keeping the results sorted by text.
 * Both paths end in CountSpaces, and one of the two indexing calls must run before any question is
 * asked.
 */
#include "engine/StatementIndex.h"

#include <algorithm>

#include "text/SubstringSet.h"

namespace {

// Below this product of the statement's length and the texts' total length a search per text
// costs less than making the one-pass search, and its worst case stays small.
constexpr std::size_t kSearchEachLimit = 1 << 20;

int SpacesIn(std::string_view bytes) {
  return static_cast<int>(std::count(bytes.begin(), bytes.end(), ' '));
}

}  // namespace

// Example: a 1000-byte statement with 1000 bytes of texts gives 1,000,000, which is under the
// 1,048,576 limit, so each text is searched when it is asked for.
bool StatementIndex::SearchesEach(std::size_t statementLength, std::size_t textsLength) {
  return statementLength * textsLength <= kSearchEachLimit;
}

void StatementIndex::IndexForSearches(std::string_view statement) {
  m_statement = statement;
  m_searchEach = true;
  m_firstOccurrences.clear();
  CountSpaces();
}

void StatementIndex::Index(std::string_view statement, const std::vector<std::string_view>& texts) {
  std::size_t total = 0;
  for (const std::string_view text : texts) total += text.size();
  if (SearchesEach(statement.size(), total)) {
    IndexForSearches(statement);
    return;
  }
  m_statement = statement;
  m_searchEach = false;
  m_firstOccurrences.clear();
  SubstringSet set;
  std::vector<int> ids;
  // Empty texts get no id and are later recorded at 0, which matches FirstOccurrence's rule for
  // them.
  for (const std::string_view text : texts) ids.push_back(text.empty() ? -1 : set.Add(text));
  std::vector<int> first(set.GetCount(), -1);
  set.Scan(statement, [&](int id, std::size_t begin) {
    if (first[id] == -1) first[id] = static_cast<int>(begin);
  });
  m_firstOccurrences.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    m_firstOccurrences.emplace_back(texts[i], ids[i] == -1 ? 0 : first[ids[i]]);
  }
  // Sorting by text lets FirstOccurrence find a text's pair with lower_bound; the text asked for
  // must be one given here.
  std::sort(m_firstOccurrences.begin(), m_firstOccurrences.end());
  CountSpaces();
}

void StatementIndex::CountSpaces() {
  m_spacesBeforeBlock.clear();
  m_spacesBeforeBlock.push_back(0);
  // Entry k holds the spaces in the first k blocks, and only whole blocks count. A 130-byte
  // statement gets entries for 0, 64 and 128 bytes.
  for (std::size_t block = 0; block + kBlock <= m_statement.size(); block += kBlock) {
    m_spacesBeforeBlock.push_back(m_spacesBeforeBlock.back() +
                                  SpacesIn(m_statement.substr(block, kBlock)));
  }
}

int StatementIndex::FirstOccurrence(std::string_view text) const {
  if (m_searchEach) {
    // Names are short and mostly found near the start: their first bytes compared in place
    // cost less than the library's search set-up.
    if (text.empty()) return 0;
    const std::size_t last =
        m_statement.size() < text.size() ? 0 : m_statement.size() - text.size() + 1;
    for (std::size_t at = 0; at < last; ++at) {
      if (m_statement[at] != text[0]) continue;
      std::size_t same = 1;
      while (same < text.size() && m_statement[at + same] == text[same]) ++same;
      if (same == text.size()) return static_cast<int>(at);
    }
    return -1;
  }
  return std::lower_bound(m_firstOccurrences.begin(), m_firstOccurrences.end(),
                          std::pair<std::string_view, int>(text, -1))
      ->second;
}

int StatementIndex::SpacesBefore(int position) const {
  // Example: position 130 uses the count before byte 128, plus the spaces in bytes 128 and 129.
  const int block = position / kBlock;
  return m_spacesBeforeBlock[block] +
         SpacesIn(m_statement.substr(static_cast<std::size_t>(block) * kBlock,
                                     static_cast<std::size_t>(position % kBlock)));
}

std::string_view StatementIndex::LettersBefore(int position) const {
  // position - 3 is clamped into 0 to the length. Position 10 gives bytes 7 and 8, positions below
  // 3 give the first two bytes, and near the end fewer bytes come back.
  const auto first =
      std::min(static_cast<std::size_t>(std::max(position - 3, 0)), m_statement.size());
  return m_statement.substr(first, 2);
}
