// Feeds arbitrary bytes through the whole analysis: the first two bytes give the length of a
// stop-word file (little-endian), the next that many bytes are that file, the rest the document.
// Besides crashes and sanitizer reports it checks what must hold for every input:
// - the result is "Sorry, no info could be found." or a run of well-formed report entries, or
//   the analysis failed with one message and left the result empty;
// - the statement scanner finds exactly what Boost's backtracking search over the whole text
//   finds, wherever that search does not stop at its work limit;
// - on small texts, where the leftmost-longest search stays cheap, that all three scanners find
//   what it finds, and that team extraction chooses what its literal form chooses;
// - that reading the document in one go gives the same text as reading it line by line.

#include <boost/regex.hpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/ReportSink.h"
#include "dialog/ResultorEngine.h"
#include "tests/support/LiteralTeams.h"
#include "tests/support/ReferenceSearch.h"
#include "text/Patterns.h"
#include "text/RegEx.h"
#include "text/StdioFile.h"

namespace {

constexpr std::size_t kReferenceRuleLimit = 4096;

[[noreturn]] void Fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz check failed: %s %.*s\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

const std::filesystem::path& WorkDirectory() {
  static const std::filesystem::path directory = [] {
    char name[] = "/tmp/resultor-fuzz-XXXXXX";
    if (!mkdtemp(name)) Fail("mkdtemp");
    return std::filesystem::path(name);
  }();
  return directory;
}

std::string WriteFile(const char* name, std::string_view bytes) {
  const auto path = (WorkDirectory() / name).string();
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
  return path;
}

// The document text by the line-reading rule: every line followed by one LF, read as the engine
// reads a document (a byte order mark says the encoding). The engine reads it in one go, which
// must give the same bytes as reading line by line.
CString ReadText(const std::string& path) {
  constexpr unsigned kAsADocument = CStdioFile::typeText | CStdioFile::readByteOrderMark;
  CStdioFile byLine;
  if (!byLine.Open(CString(path.c_str()), kAsADocument)) Fail("cannot reopen the document");
  CString text;
  CString line;
  while (byLine.ReadString(line)) {
    text += line;
    text += '\n';
  }
  CStdioFile whole;
  if (!whole.Open(CString(path.c_str()), kAsADocument)) Fail("cannot reopen the document");
  CString wholeText;
  whole.ReadText(wholeText);
  if (!(wholeText == text)) Fail("ReadText differs from ReadString");
  return text;
}

// Takes `prefix`, then everything up to `until`, which is taken too; false when either is missing.
bool Take(std::string_view& rest, std::string_view prefix, std::string_view until,
          std::string_view& field) {
  if (!rest.starts_with(prefix)) return false;
  rest.remove_prefix(prefix.size());
  const auto end = rest.find(until);
  if (end == std::string_view::npos) return false;
  field = rest.substr(0, end);
  rest.remove_prefix(end + until.size());
  return true;
}

// Every entry belongs to the next statements in order, names two teams and the winner among
// them, and the report holds nothing else.
void CheckReport(std::string_view report, const std::vector<std::string>& statements) {
  if (report == "Sorry, no info could be found.") return;
  if (report.empty()) Fail("empty report");
  std::size_t next = 0;
  while (!report.empty()) {
    while (next < statements.size() &&
           !report.starts_with("Related Statement: " + statements[next] + "\r\nTeams: ")) {
      ++next;
    }
    if (next == statements.size()) Fail("entry for no statement in order");
    report.remove_prefix(std::string_view("Related Statement: ").size() + statements[next].size() +
                         2);
    ++next;
    std::string_view teams, score, winner;
    if (!Take(report, "Teams: ", "\r\nScore: ", teams) || !Take(report, "", "\r\n", score) ||
        !Take(report, "Winner: ", "\r\n\r\n", winner)) {
      Fail("malformed report entry");
    }
    const auto split = teams.find(" vs ");
    if (split == std::string_view::npos || score.empty()) Fail("entry without teams or score");
    if (winner != "Dogfall" && !teams.starts_with(winner) && !teams.ends_with(winner)) {
      Fail("winner is neither team", winner);
    }
  }
}

struct Search {
  std::vector<std::string> statements;
  bool workLimit = false;
};

std::vector<std::string> SearchWithScanner(const Pattern& pattern, std::string_view text) {
  std::vector<std::string> matches;
  RegEx(pattern).ForEachMatch(text, [&](std::string_view match) { matches.emplace_back(match); });
  return matches;
}

Search SearchWithReferenceRule(const Pattern& pattern, std::string_view text) {
  Search search;
  try {
    search.statements = ReferenceSearch(pattern).AllMatches(text);
  } catch (const ReferenceSearchStopped&) {
    search.workLimit = true;
  }
  return search;
}

// One backtracking search over the whole text, which finds the leftmost-longest statements too.
Search SearchWholeText(const CString& text) {
  Search search;
  boost::regex expression;
  expression.imbue(std::locale::classic());
  expression.assign(kStatementPattern.text, boost::regex::perl);
  const std::string_view bytes = text.View();
  try {
    for (boost::cregex_iterator it(bytes.data(), bytes.data() + bytes.size(), expression), end;
         it != end; ++it) {
      search.statements.emplace_back((*it)[0].first, (*it)[0].second);
    }
  } catch (const std::runtime_error&) {
    search = Search();
    search.workLimit = true;
  }
  return search;
}

// Each statement's scores, names and teams, against the reference rule and the literal form.
void CheckStatement(const CResultorEngine& engine, const std::string& statement) {
  for (const Pattern* pattern : {&kScorePattern, &kTeamNamePattern}) {
    const Search reference = SearchWithReferenceRule(*pattern, statement);
    if (!reference.workLimit && reference.statements != SearchWithScanner(*pattern, statement)) {
      Fail("scanner differs from the leftmost-longest search", pattern->text);
    }
  }
  CString score;
  if (!engine.ExtractScore(statement, score)) return;
  CString teams;
  const int found = engine.ExtractTeams(statement, teams, score);
  CString literalTeams;
  const int literalFound = LiteralExtractTeams(statement, literalTeams, score, engine.StopWords());
  if (found != literalFound || !(teams == literalTeams)) {
    Fail("team extraction differs from its literal form", statement);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t stopWordLength = 0;
  if (size >= 2) stopWordLength = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
  const std::string_view stopWords = size >= 2 ? input.substr(2, stopWordLength) : "";
  const std::string_view document = input.substr(size >= 2 ? 2 + stopWordLength : 0);

  const std::string stopWordPath = WriteFile("stopwords.dat", stopWords);
  const std::string documentPath = WriteFile("document.txt", document);

  CResultorEngine engine;
  // The list is written as "stopwords.dat", where the engine looks beside a program.
  const std::vector<Message> loadMessages =
      engine.LoadStopWords(CString((WorkDirectory() / "resultor-fuzz").string()));
  if (!loadMessages.empty()) Fail("stop words not loaded", loadMessages.front().text.View());
  CReportSink processed;
  const int returned = engine.ProcessDocument(CString(documentPath.c_str()), processed);

  const CString text = ReadText(documentPath);
  const std::vector<std::string> found = SearchWithScanner(kStatementPattern, text.View());
  const Search wholeText = SearchWholeText(text);
  if (!wholeText.workLimit && found != wholeText.statements) {
    Fail("statement search differs from the whole-text search");
  }
  if (text.GetLength() <= static_cast<int>(kReferenceRuleLimit)) {
    const Search longest = SearchWithReferenceRule(kStatementPattern, text.View());
    if (!longest.workLimit && longest.statements != found) {
      Fail("statement search differs from the leftmost-longest search");
    }
    for (const std::string& statement : found) CheckStatement(engine, statement);
  }

  if (returned != 1) Fail("a readable document was not analysed");
  if (processed.Failure()) Fail("message on success", processed.Failure()->text.View());
  CheckReport(processed.Report().Bytes(0, processed.Report().GetLength()), found);
  return 0;
}
