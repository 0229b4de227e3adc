#pragma once

#include <string_view>
#include <utility>
#include <vector>

// What the team rule asks of one statement, each answered quickly however long the statement
// and however many names it holds: where a text first occurs (as CString::Find gives it), how
// many spaces stand before a position, and which two bytes Mid(position - 3, 2) gives.
class StatementIndex {
 public:
  StatementIndex() = default;
  StatementIndex(std::string_view statement, const std::vector<std::string_view>& texts) {
    Index(statement, texts);
  }

  // `texts` are all the texts whose first occurrence will be asked for; in a long statement they
  // are looked for together, in one pass over it. The statement and the texts must outlive the
  // index. The index keeps its room from one statement to the next.
  void Index(std::string_view statement, const std::vector<std::string_view>& texts);
  // Whether a statement of `statementLength` bytes is searched for each text when it is asked
  // for, given texts of `textsLength` bytes in all; then it is indexed without them.
  static bool SearchesEach(std::size_t statementLength, std::size_t textsLength);
  void IndexForSearches(std::string_view statement);

  int GetLength() const { return static_cast<int>(m_statement.size()); }
  // -1 when `text` (one of those given) does not occur; an empty text is found at 0.
  int FirstOccurrence(std::string_view text) const;
  // The spaces in the statement's first `position` bytes; `position` from 0 to the length.
  int SpacesBefore(int position) const;
  // The two bytes at position - 3 and position - 2; near the start, the statement's first two.
  std::string_view LettersBefore(int position) const;

 private:
  static constexpr int kBlock = 64;

  void CountSpaces();

  std::string_view m_statement;
  // A short statement is searched for each text when it is asked for.
  bool m_searchEach = true;
  // Otherwise by text, for a binary search.
  std::vector<std::pair<std::string_view, int>> m_firstOccurrences;
  std::vector<int> m_spacesBeforeBlock;  // the spaces before each kBlock-byte block
};
