// Feeds arbitrary bytes to the context analysis and its side list: the first two bytes give the
// length of a side list (little-endian), the next that many bytes are that list, the rest the
// document. Besides crashes, sanitizer reports and (through the fuzzer's timeout) runs slower
// than linear, it checks what must hold for every input:
// - the list's loader and AddLines take every plain line as a name, and the loader reads a
//   short list whole;
// - every result names two different sides, each a piece of the document;
// - its statement is a piece of the document, or such a piece cut with "..." at either end,
//   and its score is a piece of the statement;
// - the report of all results stays within a fixed multiple of the document's size;
// - the heap the analysis takes stays within a fixed multiple of the document's size, and within
//   a share of it plus a constant however many results and descriptions it holds;
// - the same holds with the list's names made forms that many sides share.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "context/ContextAnalysis.h"
#include "context/SideList.h"
#include "fuzz/HeapPeak.h"
#include "fuzz/SubstringIndex.h"

namespace {

// The report may grow by at most this much per byte of document, plus a constant: an entry
// needs a score of its own, so a bounded entry keeps the report in proportion to the input.
constexpr std::size_t kReportBytesPerDocumentByte = 256;
constexpr std::size_t kReportBytesBeyond = 4096;

// The heap the analysis may take beyond the document and the list: what it keeps of results and
// descriptions, in proportion to a short document (a result needs a few bytes of it; 20 times
// them at most seen) and within a constant and a share of a long one, and a sentence's model.
constexpr std::size_t kHeapBytesPerDocumentByte = 32;
constexpr std::size_t kHeapBytesKept = 32 << 20;
constexpr std::size_t kHeapBytesBeyond = 1 << 20;

std::size_t HeapBound(std::size_t document) {
  return std::min(kHeapBytesPerDocumentByte * document, kHeapBytesKept + document / 2) +
         kHeapBytesBeyond;
}

// Each plain name of the list becomes a form shared by this many sides.
constexpr int kSharingSides = 64;

[[noreturn]] void Fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz check failed: %s %.*s\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

std::string ListPath() {
  static const std::string path = [] {
    char name[] = "/tmp/resultor-fuzz-context-XXXXXX";
    if (!mkdtemp(name)) Fail("mkdtemp");
    return (std::filesystem::path(name) / "sides.dat").string();
  }();
  return path;
}

// The names that any reading of the list must take: lines of printable ASCII, spaces and tabs
// (and the CR of a CR LF), trimmed, neither empty nor a comment.
std::vector<std::string_view> PlainNames(std::string_view list) {
  std::vector<std::string_view> names;
  while (!list.empty()) {
    const std::size_t end = list.find('\n');
    std::string_view line = list.substr(0, end);
    list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    bool plain = true;
    for (const char c : line) plain = plain && ((c >= ' ' && c <= '~') || c == '\t');
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (plain && !line.empty() && line.front() != '#') names.push_back(line);
  }
  return names;
}

void ExpectNames(const SideList& sides, std::string_view list, const char* reader) {
  for (const std::string_view name : PlainNames(list)) {
    if (!sides.Contains(name)) Fail(reader, name);
  }
}

SideList LoadList(std::string_view list) {
  SideList fromLines;
  fromLines.AddLines(list);
  ExpectNames(fromLines, list, "AddLines lost the name");

  std::ofstream(ListPath(), std::ios::binary).write(list.data(), static_cast<long>(list.size()));
  const LoadedSides fromFile = LoadSideFile(CString(ListPath().c_str()));
  // A list read in part, or not at all, says so; only one read whole must hold every name.
  if (!fromFile.sides || fromFile.outOfMemory || !fromFile.messages.empty()) return fromLines;
  // Ctrl-Z ends a text file, as it does a document.
  ExpectNames(*fromFile.sides, list.substr(0, list.find('\x1A')), "LoadSideFile lost the name");
  return *fromFile.sides;
}

// The statement without the "..." that mark where a long sentence was cut.
std::string_view Uncut(std::string_view statement) {
  constexpr std::string_view kCut = "...";
  if (statement.starts_with(kCut)) statement.remove_prefix(kCut.size());
  if (statement.ends_with(kCut)) statement.remove_suffix(kCut.size());
  return statement;
}

// The entry's size in the text report: its four lines and the empty line after them.
std::size_t ReportSize(const ContextResult& result) {
  std::size_t winner = std::string_view("Dogfall").size();
  if (result.outcome == GameOutcome::FirstTeamWon) winner = result.firstTeam.size();
  if (result.outcome == GameOutcome::SecondTeamWon) winner = result.secondTeam.size();
  return std::string_view("Related Statement: \r\nTeams:  vs \r\nScore: \r\nWinner: \r\n\r\n")
             .size() +
         result.statement.size() + result.firstTeam.size() + result.secondTeam.size() +
         result.score.size() + winner;
}

void CheckResult(const ContextResult& result, const SubstringIndex& document) {
  if (result.firstTeam.empty() || result.secondTeam.empty()) Fail("a side without a name");
  if (result.firstTeam == result.secondTeam) Fail("a side plays itself", result.firstTeam);
  for (const std::string& side : {result.firstTeam, result.secondTeam}) {
    if (!document.Contains(side)) Fail("a side that is not in the document", side);
  }
  const std::string_view statement = result.statement;
  if (statement.empty()) Fail("an empty statement");
  if (!document.Contains(Uncut(statement))) Fail("a statement not in the document", statement);
  if (result.score.empty() || statement.find(result.score) == std::string_view::npos) {
    Fail("a score that is not in its statement", result.score);
  }
}

// The list's names, each a form of kSharingSides sides of their own: a list shaped as no list
// the rules were tuned on, whose look-ups must cost what the delivered list's do.
std::string SharedFormsOf(std::string_view list) {
  std::string shared;
  const std::vector<std::string_view> names = PlainNames(list);
  for (const std::string_view name : names) shared.append(name).append("\n");
  for (int side = 0; side < kSharingSides && !names.empty(); ++side) {
    shared.append("Sharing Side ").append(std::to_string(side)).append("\n");
    for (const std::string_view name : names) shared.append("  ").append(name).append("\n");
  }
  return shared;
}

void Analyse(std::string_view document, const SideList& sides, const SubstringIndex& index) {
  std::size_t reportSize = 0;
  const std::size_t before = LiveHeapBytes();
  ResetHeapPeak();
  ReadResults(document, sides, [&](const ContextResult& result) {
    CheckResult(result, index);
    reportSize += ReportSize(result);
    if (reportSize > kReportBytesPerDocumentByte * document.size() + kReportBytesBeyond) {
      Fail("the report outgrows its document");
    }
  });
  const std::size_t taken = HeapPeakBytes() - before;
  if (taken > HeapBound(document.size())) {
    Fail("the analysis's heap outgrows its document", std::to_string(taken));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t listLength = 0;
  if (size >= 2) listLength = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
  const std::string_view list = size >= 2 ? input.substr(2, listLength) : "";
  const std::string_view document = input.substr(size >= 2 ? 2 + listLength : 0);

  // What the first analysis makes once for all (the word lists) is not an input's.
  static const bool warm = [] {
    ReadResults("Ruiz, 24, beat Soto 6-3 6-2. The Spaniard won.", SideList(),
                [](const ContextResult&) {});
    return true;
  }();
  (void)warm;
  const SubstringIndex index(document);
  Analyse(document, LoadList(list), index);
  if (!list.empty()) {
    SideList shared;
    shared.AddLines(SharedFormsOf(list));
    Analyse(document, shared, index);
  }
  return 0;
}
